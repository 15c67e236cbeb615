/*
 * Builds the pairing report text and puts it on the clipboard. PairingReportText writes one line
 * per seat from PairingCreditFigures and then the carry-over total. It then adds the occurrences
 * table, where AppendOccurrences walks every period day and every seat and counts each seat that
 * starts that day into the column OccurrenceColumn picks. The schedule's segment summary goes
 * last, unchanged. PairingReportToClipboard shows its message only after the clipboard has taken
 * the text.
 */
#include "core/reports/pairing_report_text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/model/pairing_report.h"
#include "core/model/schedule.h"
#include "core/model/text_format.h"
#include "core/model/time_text.h"
#include "core/platform/desktop.h"
#include "core/rules/assignment_context.h"

namespace tallow {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Columns of the occurrences table: One to Six, C/D, Seven+.
constexpr size_t kLengthColumns = 8;
constexpr size_t kContinuousDutyColumn = 6;
constexpr size_t kSevenOrMoreColumn = 7;
constexpr uint8_t kLongestOwnColumn = 6;  // counted days with a column of their own

// The column a start of the seat counts in; none for a seat without a
// counted day.
std::optional<size_t> OccurrenceColumn(const TPair& seat) {
    // A seat with no counted days falls in no column, so it adds to no count.
    if (seat.countedDays == 0) {
        return std::nullopt;
    }
    // A two-day continuous duty counts under C/D instead of Two; a continuous duty of any other
    // length falls through to the length columns.
    if (seat.continuousDuty != 0 && seat.countedDays == 2) {
        return kContinuousDutyColumn;
    }
    // Seven or more counted days share the last column: 9 days gives column 7.
    if (seat.countedDays > kLongestOwnColumn) {
        return kSevenOrMoreColumn;
    }
    // One to six days map to columns 0 to 5: 3 days gives column 2, under "Three".
    return static_cast<size_t>(seat.countedDays) - 1;
}

void AppendSeatLines(std::string& text, const TSchedule& schedule) {
    const PairingCredits figures = PairingCreditFigures(schedule);
    for (const SeatCredit& seat : figures.seats) {
        // The running total is in minutes and is printed as hours and minutes: 754 gives "12:34".
        // Each seat line ends with CR LF through the last argument.
        text += Format("Pair %04d  Credit %s  Hard %s  OP %02d  RT %d:%02d%s", seat.number,
                       FormatTime(seat.credit, false, true).c_str(),
                       FormatTime(seat.hard, false, true).c_str(), seat.operatingDays,
                       static_cast<int>(seat.runningTotal / 60),
                       static_cast<int>(seat.runningTotal % 60), "\r\n");
    }
    text += kLineEnd;
    // The total has no line end of its own; the occurrences heading starts with two.
    text += Format("Total Hours including Carry Over %d:%02d",
                   static_cast<int>(figures.totalWithCarryOver / 60),
                   static_cast<int>(figures.totalWithCarryOver % 60));
}

// Seats reserved for a second captain (negative operates) are left out.
void AppendOccurrences(std::string& text, const TSchedule& schedule) {
    text += "\r\n\r\nPairing Occurances Report\r\n\r\n";
    text += "        One    Two    Three  Four   Five   Six    C/D    Seven+\r\n";
    for (int d = 0; d < schedule.PeriodDays(); ++d) {
        // Counts start at zero for each day, so each row shows only that day's starts.
        std::array<int, kLengthColumns> counts{};
        // Seats run from index 0 until IsSeat first says no.
        for (int s = 0; IsSeat(schedule, s); ++s) {
            const TPair& seat = schedule.pairings[static_cast<size_t>(s)];
            // An operate value of zero or below means no start that day; negative values also
            // leave out the second-captain seats.
            if (seat.operates[static_cast<size_t>(d)] <= 0) {
                continue;
            }
            if (const std::optional<size_t> column = OccurrenceColumn(seat)) {
                ++counts[*column];
            }
        }
        // Each row gives the calendar day and the day's name, then eight counts of seven
        // characters each ("%3d" and four blanks), which line them up under the seven-character
        // header columns.
        text += Format(" %02d %2s  ", schedule.days[static_cast<size_t>(d)].day,
                       std::string(schedule.DayName(d)).c_str());
        for (int count : counts) {
            text += Format("%3d    ", count);
        }
        text += kLineEnd;
    }
    text += kLineEnd;
}

}  // namespace

std::string PairingReportText(const TSchedule& schedule) {
    const std::string month(schedule.MonthNameText());
    const std::string year(schedule.YearText());
    std::string text = Format("Pairing Report for %s %s Carry Over Removed from Running Total",
                              month.c_str(), year.c_str());
    text += "\r\n\r\n";
    AppendSeatLines(text, schedule);
    AppendOccurrences(text, schedule);
    // These two are bare line feeds, not CR LF, between the report and the summary.
    text += "\n\n";
    text += schedule.segmentSummary;
    return text;
}

bool PairingReportToClipboard(const TSchedule& schedule, Desktop& desktop) {
    // A failed clipboard write returns at once, with no message shown.
    if (!desktop.SetClipboardText(PairingReportText(schedule))) {
        return false;
    }
    ShowInfo(desktop,
             "Pairing Report Copied to Windows Clipboard. To view select Edit, Paste from your "
             "Word Processing program.",
             "Tallowbright");
    return true;
}

}  // namespace tallow
