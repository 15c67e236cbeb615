/*
 * Backs the pairing filter dialog for one employee row. The constructor makes a button for each
 * distinct pairing number among the seats, preselected when the row's stored filter definition
 * names it, and collects the free text and the non-empty recent filters. Click, Clear and Invert
 * change the selection. Ok writes the pinned numbers and the text back to the row.
 */
#include "core/pairings/filter_buttons_form.h"

#include <algorithm>

#include "core/model/schedule.h"
#include "core/pairings/pairing_filters.h"

namespace tallow {

FilterButtonsForm::FilterButtonsForm(TSchedule& schedule, int row)
    : schedule_(schedule), row_(row) {
    const int seats = std::clamp(schedule.SeatCount(), 0, kPairingSlots);
    for (int s = 0; s < seats; ++s) {
        const int32_t number = schedule.pairings[static_cast<size_t>(s)].number;
        // Distinct numbers in first-seen order; selected is built in parallel with this list.
        if (std::find(numbers.begin(), numbers.end(), number) == numbers.end()) {
            numbers.push_back(number);
        }
    }
    const FilterDefinition definition =
        ParseFilterDefinition(schedule.employees[static_cast<size_t>(row)].pairingFilterText);
    for (int32_t number : numbers) {
        selected.push_back(std::find(definition.numbers.begin(), definition.numbers.end(),
                                     number) != definition.numbers.end());
    }
    text = definition.textList;
    for (const std::string& filter : schedule.pairingFilters) {
        if (!filter.empty()) {
            recentFilters.push_back(filter);
        }
    }
}

std::string FilterButtonsForm::Caption() const {
    return "Filters for " + schedule_.employees[static_cast<size_t>(row_)].name;
}

void FilterButtonsForm::Click(size_t cell, bool shift) {
    if (cell >= selected.size()) {
        return;
    }
    const bool state = !selected[cell];
    selected[cell] = state;
    if (!shift) {
        return;
    }
    // Shift extends the new state backward until it reaches a cell already in that state. Example:
    // with cell 1 on and cells 2 to 4 off, a shift-click on 4 turns 2, 3 and 4 on and stops at 1.
    for (size_t k = cell; k-- > 0 && selected[k] != state;) {
        selected[k] = state;
    }
}

void FilterButtonsForm::Clear() {
    std::fill(selected.begin(), selected.end(), false);
    text.clear();
}

void FilterButtonsForm::Invert() {
    selected.flip();
}

void FilterButtonsForm::Ok() {
    // The text is cut to kFilterTextLimit and gets a ';' when it has none. It is then remembered
    // among the recent filters before the definition is composed.
    text.resize(std::min(text.size(), kFilterTextLimit));
    if (!text.empty() && text.find(';') == std::string::npos) {
        text += ';';
    }
    if (!text.empty()) {
        RememberFilter(schedule_, text);
    }
    std::vector<int32_t> pinned;
    for (size_t k = 0; k < numbers.size(); ++k) {
        if (selected[k]) {
            pinned.push_back(numbers[k]);
        }
    }
    schedule_.employees[static_cast<size_t>(row_)].pairingFilterText =
        ComposeFilterDefinition(pinned, text);
}

}  // namespace tallow
