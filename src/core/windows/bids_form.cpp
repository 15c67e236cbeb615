/*
 * Holds the state of the bids window: tabs built from the displayed row order, the shown
 * employee's bid, filter and guess boxes, and the last guess. Switching tabs saves the shown bid
 * first, then loads the new employee. When filters are on it reapplies that employee's pairing
 * filter, and it recomputes the guess. SetFilters and SetDayOffRequests write the guess back into
 * the selected employee: pairing numbers go into the filter definition, and days go into
 * dayOffRequest, numbered from kFirstBidRequest. Each action returns a BidsFormEffect telling the
 * caller whether the pairings changed or which row to repaint.
 */
#include "core/windows/bids_form.h"

#include <algorithm>

#include "core/model/schedule.h"
#include "core/model/text_format.h"
#include "core/model/time_text.h"
#include "core/pairings/pairing_filters.h"
#include "core/platform/desktop.h"

namespace tallow {
namespace {

// Requests from bids sit on the month's first 31 days.
constexpr int kRequestDays = 31;

bool PairingExists(const TSchedule& schedule, int32_t number) {
    // Only the first SeatCount entries are searched, clamped to kPairingSlots.
    const auto end = schedule.pairings.begin() + std::clamp(schedule.SeatCount(), 0, kPairingSlots);
    return std::any_of(schedule.pairings.begin(), end,
                       [&](const TPair& seat) { return seat.number == number; });
}

// February periods begin on January 31st, March periods on March 2nd.
int MonthShift(int month) {
    return month == 2 ? 1 : month == 3 ? -1 : 0;
}

std::vector<int32_t> LineDays(const std::array<int32_t, kGuessDaysPerLine>& line) {
    std::vector<int32_t> days;
    // Only the first 31 of a line's 32 entries are read, and zeros are skipped rather than ending
    // the scan.
    for (size_t k = 0; k < static_cast<size_t>(kRequestDays); ++k) {
        if (line[k] != 0) {
            days.push_back(line[k]);
        }
    }
    return days;
}

}  // namespace

int BidsForm::SelectedRow() const {
    if (selectedTab < 0 || selectedTab >= static_cast<int>(tabRows_.size())) {
        return -1;
    }
    return tabRows_[static_cast<size_t>(selectedTab)];
}

BidsFormEffect BidsForm::RefreshTabs() {
    tabs.clear();
    tabRows_.clear();
    selectedTab = -1;
    const int shown = std::clamp(schedule_.displayedRows, 0, kMaxEmployees);
    for (int i = 0; i < shown; ++i) {
        const int row = schedule_.rowOrder[static_cast<size_t>(i)];
        // rowOrder entries that fall outside the rows in use get no tab.
        if (row < 0 || row >= schedule_.RowsInUse()) {
            continue;
        }
        const TPilot& employee = schedule_.employees[static_cast<size_t>(row)];
        tabs.push_back(Format("%d. %s", row + 1, employee.name.c_str()));
        tabRows_.push_back(row);
        // The tab of the last shown bid's employee is kept across a refresh; otherwise the first
        // tab is chosen.
        if (selectedTab < 0 && employee.employeeNumber == bidEmployee) {
            selectedTab = static_cast<int>(tabRows_.size()) - 1;
        }
    }
    if (selectedTab < 0 && !tabRows_.empty()) {
        selectedTab = 0;
    }
    // With no tabs, the boxes are cleared and no effect is returned.
    if (selectedTab < 0) {
        bidBox.clear();
        filtersBox.clear();
        guessBox.clear();
        return {};
    }
    return ShowSelected();
}

BidsFormEffect BidsForm::SelectTab(int tab) {
    if (tab < 0 || tab >= static_cast<int>(tabRows_.size())) {
        return {};
    }
    SaveShownBid();
    selectedTab = tab;
    return ShowSelected();
}

BidsFormEffect BidsForm::ShowBidOf(int row) {
    const auto found = std::find(tabRows_.begin(), tabRows_.end(), row);
    if (found == tabRows_.end()) {
        return {};
    }
    return SelectTab(static_cast<int>(found - tabRows_.begin()));
}

BidsFormEffect BidsForm::ShowSelected() {
    // Callers reach this only with a selectedTab already in range, so SelectedRow is never -1
    // here.
    const TPilot& employee = schedule_.employees[static_cast<size_t>(SelectedRow())];
    bidBox = employee.bidText;
    filtersBox = FilterBoxText(employee.pairingFilterText);
    bidEmployee = employee.employeeNumber;
    const BidsFormEffect effect = ReapplyFilters();
    Guess();
    return effect;
}

bool BidsForm::SaveShownBid() {
    const int row = SelectedRow();
    if (row < 0) {
        return false;
    }
    TPilot& employee = schedule_.employees[static_cast<size_t>(row)];
    // Only a change of length asks the user and marks the schedule modified. Text of the same
    // length is stored without asking.
    std::string text = bidBox.substr(0, kBidTextLimit);
    if (text.size() != employee.bidText.size()) {
        if (!AskYesNo(desktop_, "Save Changes to Bid for " + employee.name, "Tallowbright")) {
            return false;
        }
        schedule_.modified = 1;
    }
    // The text is upper-cased only after the length comparison, so a change of case alone never
    // asks.
    UpperCase(text);
    employee.bidText = text;
    return true;
}

void BidsForm::Guess() {
    // The guess reads the box, not the stored bid, so unsaved edits are guessed too.
    guess = GuessTheBid(schedule_, bidBox);
    guessBox = GuessText(guess);
}

BidsFormEffect BidsForm::ReapplyFilters() {
    // Nothing is filtered while filters are off or no employee is shown.
    if (schedule_.filtersOn == 0 || bidEmployee < 0) {
        return {};
    }
    BidsFormEffect effect;
    effect.pairingsChanged = FilterForEmployee(schedule_, bidEmployee, desktop_);
    return effect;
}

BidsFormEffect BidsForm::SetFilters() {
    const int row = SelectedRow();
    if (row < 0) {
        return {};
    }
    TPilot& employee = schedule_.employees[static_cast<size_t>(row)];
    // The text list of the existing definition is kept, and its pairing numbers are replaced by
    // the guessed ones.
    const FilterDefinition kept = ParseFilterDefinition(employee.pairingFilterText);
    std::vector<int32_t> numbers;
    std::string missing;
    for (const auto& line : guess.pairings) {
        for (size_t k = 0; k < kGuessedPairingsPerLine && line[k] != 0; ++k) {
            if (PairingExists(schedule_, line[k])) {
                numbers.push_back(line[k]);
            } else {
                missing += Format("%04d, ", line[k]);
            }
        }
    }
    if (!missing.empty()) {
        ShowInfo(desktop_,
                 "The following Pair Numbers were Not Found in the Pairings. They Will Not be "
                 "Added to the Filters. " +
                     missing,
                 "Tallowbright");
    }
    employee.pairingFilterText = ComposeFilterDefinition(numbers, kept.textList);
    filtersBox = FilterBoxText(employee.pairingFilterText);
    return ReapplyFilters();
}

BidsFormEffect BidsForm::SetDayOffRequests() {
    const int row = SelectedRow();
    if (row < 0) {
        return {};
    }
    TPilot& employee = schedule_.employees[static_cast<size_t>(row)];
    for (size_t d = 0; d < static_cast<size_t>(kRequestDays); ++d) {
        // Only requests set from a bid, those numbered from kFirstBidRequest up, are cleared.
        // Smaller requests stay.
        if (employee.dayOffRequest[d] >= kFirstBidRequest) {
            employee.dayOffRequest[d] = 0;
        }
    }
    const int shift = MonthShift(schedule_.scheduleMonth);
    const int periodDays = std::clamp(schedule_.dayCount, 0, kRequestDays);
    int request = kFirstBidRequest;
    for (const auto& line : guess.days) {
        const std::vector<int32_t> days = LineDays(line);
        const bool ascending = std::is_sorted(days.begin(), days.end());
        bool setAny = false;
        for (size_t k = 0; k < days.size(); ++k) {
            const int32_t day = days[k];
            // Example: day 5 lands on position 5 in February, where position 0 is January 31st. It
            // lands on position 3 in March and on position 4 in other months.
            int periodDay = day + shift - 1;
            if (shift == 1 && day == 31) {
                periodDay = 0;
            } else if (shift == 1 && day == 1 &&
                       !AskYesNo(desktop_, "Is this request Feb 1st Off", "Tallowbright")) {
                periodDay = periodDays - 1;
            } else if (shift == -1 && day == 1) {
                ShowInfo(desktop_,
                         "March 1st Is Not in This Schedule Period. Ignoring request for March "
                         "1st",
                         "Tallowbright", MessageIcon::Stop);
                continue;
            }
            // Days outside the period are ignored, and a day that already holds a request is not
            // overwritten.
            if (periodDay >= 0 && periodDay < periodDays &&
                employee.dayOffRequest[static_cast<size_t>(periodDay)] == 0) {
                employee.dayOffRequest[static_cast<size_t>(periodDay)] =
                    static_cast<uint8_t>(std::min(request, 255));
                setAny = true;
            }
            // True when the next listed day is the calendar day that follows this one in the
            // period.
            const bool nextFollows =
                k + 1 < days.size() && periodDay + 1 >= 0 && periodDay + 1 < kCalendarDays &&
                days[k + 1] == schedule_.days[static_cast<size_t>(periodDay + 1)].day;
            // On a line not in ascending order, each break in a run of consecutive days starts a
            // new request number. An ascending line keeps one number throughout. Example: "10, 11,
            // 3" gives 10 and 11 the same number, and 3 the next.
            if (!ascending && k + 1 < days.size() && !nextFollows) {
                ++request;
            }
        }
        // Each line that set a day moves the next line to a new request number.
        if (setAny) {
            ++request;
        }
    }
    BidsFormEffect effect;
    effect.repaintRow = row;
    return effect;
}

BidsFormEffect BidsForm::SwitchFilters() {
    BidsFormEffect effect;
    // The button toggles: filters that are on are turned off; otherwise the shown employee's
    // filter is applied, when there is one.
    if (schedule_.filtersOn != 0) {
        FiltersOff(schedule_);
        effect.pairingsChanged = true;
    } else if (bidEmployee >= 0) {
        effect.pairingsChanged = FilterForEmployee(schedule_, bidEmployee, desktop_);
    }
    return effect;
}

std::string BidsForm::SwitchCaption() const {
    return schedule_.filtersOn != 0 ? "SET FILTERS OFF" : "SET FILTERS ON";
}

}  // namespace tallow
