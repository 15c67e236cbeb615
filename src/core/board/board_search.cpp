/*
 * Splits the tool bar's search text into upper-case strings and sets each employee's search marks
 * from them. SplitSearchText produces the strings that SearchEmployees is given. Each mark is set
 * when any one string matches its kind, and matches is the OR of the four marks, which the board
 * painting reads.
 */
#include "core/board/board_search.h"

#include <algorithm>

#include "core/model/schedule.h"
#include "core/model/text_format.h"
#include "core/model/time_text.h"

namespace tallow {
namespace {

constexpr size_t kNamesCheck = 0;
constexpr size_t kEmployeeNumbersCheck = 1;
constexpr size_t kPairingsCheck = 2;
// Codes are looked for past the month's end, into the days trips run into.
constexpr int kCodeDaysAfterPeriod = 30;

bool Contains(std::string_view text, const std::string& part) {
    return text.find(part) != std::string_view::npos;
}

bool PairingOrCodeMatches(const TSchedule& schedule, const TPilot& employee,
                          const std::string& part) {
    // Pairings are searched only on days within the month, and a seat index is used only when it
    // is below both SeatCount and kPairingSlots.
    const int periodDays = std::clamp(schedule.dayCount, 0, kCalendarDays);
    for (int d = 0; d < periodDays; ++d) {
        const int32_t seat = employee.dayPairing[static_cast<size_t>(d)];
        if (seat >= 0 && seat < schedule.SeatCount() && seat < kPairingSlots &&
            Contains(schedule.pairings[static_cast<size_t>(seat)].displayText, part)) {
            return true;
        }
    }
    // Pairing texts match by substring, but day codes must equal the string in full. Codes are
    // checked up to 31 days past the month.
    const int codeDays = std::clamp(schedule.dayCount + kCodeDaysAfterPeriod + 1, 0, kCalendarDays);
    for (int d = 0; d < codeDays; ++d) {
        if (employee.dayCode[static_cast<size_t>(d)] == part) {
            return true;
        }
    }
    return false;
}

void MarkEmployee(const TSchedule& schedule, TPilot& employee,
                  const std::vector<std::string>& strings, const SearchKinds& kinds,
                  bool bidsCount) {
    SearchMarks& marks = employee.searchMarks;
    // The number is zero-padded to six digits, so 1234 becomes "001234" and the string "0012"
    // finds it.
    const std::string number = Format("%06d", employee.employeeNumber);
    for (const std::string& part : strings) {
        if (kinds[kEmployeeNumbersCheck] && Contains(number, part)) {
            marks.employeeNumber = 1;
        }
        if (kinds[kNamesCheck] && Contains(employee.name, part)) {
            marks.name = 1;
        }
        if (bidsCount && Contains(employee.bidText, part)) {
            marks.bid = 1;
        }
        if (kinds[kPairingsCheck] && PairingOrCodeMatches(schedule, employee, part)) {
            marks.pairingOrCode = 1;
        }
    }
    marks.matches = marks.name | marks.employeeNumber | marks.bid | marks.pairingOrCode;
}

}  // namespace

SearchStrings SplitSearchText(std::string_view text) {
    // Only the first 100 characters are taken. A leading blank is prepended before upper-casing.
    std::string upper = " " + std::string(text.substr(0, kSearchTextLimit));
    UpperCase(upper);
    SearchStrings result;
    size_t at = 0;
    while (at < upper.size()) {
        at = upper.find_first_not_of(" ,", at);
        if (at == std::string::npos) {
            break;
        }
        // Runs of blanks and commas are skipped as one separator, so "ab, cd" gives "AB" and "CD".
        const size_t end = std::min(upper.find_first_of(" ,", at), upper.size());
        result.strings.push_back(upper.substr(at, end - at));
        at = end;
        // limitReached is set as soon as the 20th string is taken.
        if (result.strings.size() == kMaxSearchStrings) {
            result.limitReached = true;
            break;
        }
    }
    return result;
}

void SearchEmployees(TSchedule& schedule, const std::vector<std::string>& strings,
                     const SearchKinds& kinds) {
    // Bids count only when their check box is set and the file's crew group is not flight
    // attendants.
    const bool bidsCount =
        kinds[kBidsSearchCheck] && schedule.crewGroup != CrewGroup::FlightAttendants;
    for (int r = 0; r < schedule.RowsInUse(); ++r) {
        TPilot& employee = schedule.employees[static_cast<size_t>(r)];
        // Marks are cleared on every search, so stale matches never carry over.
        employee.ClearSearchMarks();
        if (strings.empty()) {
            employee.searchMarks.emptySearch = 1;
            employee.searchMarks.matches = 1;
            continue;
        }
        MarkEmployee(schedule, employee, strings, kinds, bidsCount);
    }
}

}  // namespace tallow
