#pragma once
// The bids window's model: one tab per displayed board row, the shown
// employee's bid (editable), the FILTERS box with the employee's pairing
// filter definition, the GUESS box with what the bid asks for, and the
// buttons that turn the guess into the employee's pairing filter and
// requested days off. The Qt window binds its controls to these fields.

#include <cstdint>
#include <string>
#include <vector>

#include "core/windows/bid_guess_lines.h"

namespace tallow {

class Desktop;
class TSchedule;

inline constexpr size_t kBidTextLimit = 10000;
// Day-off requests read from bids are numbered from 20 ("X1").
inline constexpr uint8_t kFirstBidRequest = 20;

// What the board must do after a button of the window.
struct BidsFormEffect {
    bool pairingsChanged = false;  // the pairing filters were applied or switched off
    int repaintRow = -1;           // employee row whose board row changed
};

class BidsForm {
  public:
    BidsForm(TSchedule& schedule, Desktop& desktop) : schedule_(schedule), desktop_(desktop) {}

    // The tabs from the displayed rows; selects the shown employee's tab,
    // else the first, and shows its bid.
    BidsFormEffect RefreshTabs();
    // Saves the shown bid, then shows the employee of tab `tab`.
    BidsFormEffect SelectTab(int tab);
    // Selects the tab of displayed row `row` (a click on the board's names).
    BidsFormEffect ShowBidOf(int row);
    // Stores the BIDS box into the shown employee's bid, asking when its
    // length changed; false when the user kept the stored bid.
    bool SaveShownBid();
    // Recomputes the guess and the GUESS box from the BIDS box.
    void Guess();

    // "SET FILTERS": the guessed pairings become the employee's pinned
    // pairings, keeping the text list.
    BidsFormEffect SetFilters();
    // "SET DAY OFF REQ": the guessed days become requested days off.
    BidsFormEffect SetDayOffRequests();
    // The filter switch: pairing filters on for the shown employee, or off.
    BidsFormEffect SwitchFilters();
    // The switch's caption.
    std::string SwitchCaption() const;
    // The employee row of the selected tab; -1 when none.
    int SelectedRow() const;

    std::vector<std::string> tabs;
    int selectedTab = -1;
    std::string bidBox;
    std::string filtersBox;
    std::string guessBox;
    int32_t bidEmployee = -1;
    BidGuess guess;

  private:
    BidsFormEffect ShowSelected();
    BidsFormEffect ReapplyFilters();

    TSchedule& schedule_;
    Desktop& desktop_;
    std::vector<int> tabRows_;
};

}  // namespace tallow
