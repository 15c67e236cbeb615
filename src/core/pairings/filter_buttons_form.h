#pragma once
// The filter buttons window of pilot files ("Filters for " and the name):
// one push cell per distinct pairing number of the month, selected when the
// employee's definition pins it, and the text filter box. "OK" stores the
// new definition as the employee's `pairingFilterText`.

#include <cstdint>
#include <string>
#include <vector>

namespace tallow {

class TSchedule;

inline constexpr int kFilterCellsPerRow = 20;

class FilterButtonsForm {
  public:
    FilterButtonsForm(TSchedule& schedule, int row);

    std::string Caption() const;
    // A click on cell `cell`; with Shift the cell and the cells before it
    // take its opposite state, back to the first one that already has it.
    void Click(size_t cell, bool shift);
    void Clear();
    void Invert();
    // Stores the definition (the text gets its ";") and remembers the text.
    void Ok();

    std::vector<int32_t> numbers;  // every distinct pairing number, in seat order
    std::vector<bool> selected;
    std::string text;                        // the text filter box
    std::vector<std::string> recentFilters;  // the box's list

  private:
    TSchedule& schedule_;
    int row_;
};

}  // namespace tallow
