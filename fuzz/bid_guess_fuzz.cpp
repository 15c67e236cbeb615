// Feeds arbitrary text to the readers of typed text: the guess of a bid
// (then its requested days off and pairing filters), the pairing filter
// definitions and the board's search, and checks that every result stays
// inside its tables and names only what the month has.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/board/board_search.h"
#include "core/model/schedule.h"
#include "core/pairings/pairing_filters.h"
#include "core/windows/bid_guess.h"
#include "core/windows/bids_form.h"
#include "fuzz_check.h"
#include "support/quiet_desktop.h"

namespace {

using namespace tallow;

constexpr int kRows = 3;
// Pairing numbers of the month's seats; a guess, request or filter may name no other number.
constexpr int32_t kNumbers[] = {8101, 8102, 1234, 9999};

// A February period, so the month shift and its question are reached.
std::unique_ptr<TSchedule> MakeSchedule(Desktop& desktop) {
    auto schedule = std::make_unique<TSchedule>();
    // Spans 31 January to 1 March, so the period crosses two month ends.
    schedule->SetPeriod(Date::FromDmy(31, 1, 2027), Date::FromDmy(1, 3, 2027), desktop);
    schedule->employeeCount = kRows;
    for (int r = 0; r < kRows; ++r) {
        TPilot& employee = schedule->employees[static_cast<size_t>(r)];
        employee.name = "PILOT " + std::to_string(r);
        employee.employeeNumber = 100 + r;
        // Identity row order, with displayedRows set, so all three rows are shown in their own
        // order.
        schedule->rowOrder[static_cast<size_t>(r)] = r;
    }
    schedule->displayedRows = kRows;
    for (int32_t number : kNumbers) {
        TPair& seat = schedule->pairings[static_cast<size_t>(++schedule->lastPairing)];
        seat.number = number;
        seat.seriesCode = "Z81";
        seat.displayText = "Z" + std::to_string(number) + " YYZ-YUL";
        seat.sourceText = "1\n2\n2";
    }
    // Row 1 gets one held pairing and one day code, the month's only such entries.
    schedule->employees[1].dayPairing[3] = 0;
    schedule->employees[1].dayCode[9] = "VAC";
    return schedule;
}

bool Known(int32_t number) {
    return std::find(std::begin(kNumbers), std::end(kNumbers), number) != std::end(kNumbers);
}

// A line is a fixed array filled from the front and ended by the first zero. Each used entry must
// pass valid and appear only once, and every slot after the first zero must stay zero. For
// example, {8101, 1234, 0, 0} passes, {8101, 8101, 0, 0} fails on the repeat, and {8101, 0, 1234,
// 0} fails on the trailing slots.
template <size_t N>
void CheckLine(const std::array<int32_t, N>& line, bool (*valid)(int32_t, const TSchedule&),
               const TSchedule& schedule) {
    size_t used = 0;
    while (used < N && line[used] != 0) {
        Check(valid(line[used], schedule));
        Check(std::count(line.begin(), line.begin() + static_cast<long>(used), line[used]) == 0);
        ++used;
    }
    Check(std::all_of(line.begin() + static_cast<long>(used), line.end(),
                      [](int32_t value) { return value == 0; }));
}

// A day passes when it equals the day field of one of the first dayCount entries of the days
// table.
bool PeriodDay(int32_t day, const TSchedule& schedule) {
    for (int d = 0; d < schedule.dayCount; ++d) {
        if (schedule.days[static_cast<size_t>(d)].day == day) {
            return true;
        }
    }
    return false;
}

// Matches CheckLine's function pointer type; the schedule is not needed.
bool KnownPairing(int32_t number, const TSchedule&) {
    return Known(number);
}

void CheckGuess(const TSchedule& schedule, std::string_view text) {
    const BidGuess guess = GuessTheBid(schedule, text);
    // Both tables are indexed by the days table's size, so the pairing lines are read for the same
    // line numbers.
    for (size_t line = 0; line < guess.days.size(); ++line) {
        CheckLine(guess.days[line], PeriodDay, schedule);
        CheckLine(guess.pairings[line], KnownPairing, schedule);
    }
    for (int32_t number : GuessRequestedPairings(schedule, text)) {
        Check(Known(number));
    }
}

void CheckBidsForm(TSchedule& schedule, Desktop& desktop, std::string_view text) {
    BidsForm form(schedule, desktop);
    form.RefreshTabs();
    // The text goes into the box after the tabs are refreshed. Guess reads it, and the two setters
    // write their results onto row 0, which the checks below read.
    form.bidBox = std::string(text);
    form.Guess();
    form.SetFilters();
    form.SetDayOffRequests();
    const TPilot& employee = schedule.employees[0];
    for (size_t d = 0; d < employee.dayOffRequest.size(); ++d) {
        // Every request is zero, or lies inside the period's dayCount and is at least 20.
        Check(employee.dayOffRequest[d] == 0 ||
              (d < static_cast<size_t>(schedule.dayCount) && employee.dayOffRequest[d] >= 20));
    }
    const FilterDefinition definition = ParseFilterDefinition(employee.pairingFilterText);
    for (int32_t number : definition.numbers) {
        Check(Known(number));
    }
    form.SaveShownBid();
    Check(employee.bidText.size() <= kBidTextLimit);
}

void CheckFilters(TSchedule& schedule, Desktop& desktop, std::string_view text) {
    for (size_t limit : {kFilterWordLimit, kCabinFilterWordLimit}) {
        const TextFilter filter = SplitTextFilter(text, limit);
        Check(filter.inclusions.size() <= limit && filter.exclusions.size() <= limit);
    }
    // Row 2's employee number is 100 + 2 = 102, so the filter text just written is the one
    // FilterForEmployee applies.
    schedule.employees[2].pairingFilterText = std::string(text);
    Check(FilterForEmployee(schedule, 102, desktop));
    for (int s = 0; s < schedule.SeatCount(); ++s) {
        Check(schedule.pairings[static_cast<size_t>(s)].filterMatch <= kFilterTextMatch);
    }
    FilterBoxText(text);
    std::string typed(text);
    ApplyTextFilter(schedule, typed, desktop);
    // ApplyTextFilter may rewrite the typed text, which must end no more than one character past
    // kFilterTextLimit.
    Check(typed.size() <= kFilterTextLimit + 1);
    Check(std::count_if(schedule.pairingFilters.begin(), schedule.pairingFilters.end(),
                        [](const std::string& f) { return !f.empty(); }) <= kPairingFilters);
    // The month is static and shared by all inputs, so the filters are turned off before the next
    // input.
    FiltersOff(schedule);
}

void CheckSearch(TSchedule& schedule, std::string_view text) {
    const SearchStrings split = SplitSearchText(text);
    Check(split.strings.size() <= kMaxSearchStrings);
    for (const std::string& part : split.strings) {
        // Split parts are never empty and hold no space or comma.
        Check(!part.empty() && part.find_first_of(" ,") == std::string::npos);
    }
    SearchEmployees(schedule, split.strings, {true, true, true, true});
    for (int r = 0; r < kRows; ++r) {
        const SearchMarks& marks = schedule.employees[static_cast<size_t>(r)].searchMarks;
        // matches must be exactly the OR of the separate marks.
        Check(marks.matches == (marks.name | marks.employeeNumber | marks.bid |
                                marks.pairingOrCode | marks.emptySearch));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QuietDesktop desktop;
    // Built once per process. The bids form's writes to row 0 and row 2's filter text carry over
    // into later inputs, and the guess runs first on each input.
    static const std::unique_ptr<TSchedule> schedule = MakeSchedule(desktop);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckGuess(*schedule, text);
    CheckBidsForm(*schedule, desktop, text);
    CheckFilters(*schedule, desktop, text);
    CheckSearch(*schedule, text);
    return 0;
}
