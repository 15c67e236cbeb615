/*
 * Lays out a fixed-width text grid of all roster rows for the clipboard. Each employee gets a
 * dates line, a weekday line and five lines that join an 11-character label to one four-character
 * cell per day. DayCells decides each day's cell from carry-in rest, pairings, layovers and
 * toolbox entries, and Downwards and Letters draw what goes in the cells. A header repeats every
 * six employees, and PrintBlocksToClipboard hands the result to the Desktop clipboard.
 */
#include "core/reports/blocks_grid_text.h"

#include <array>
#include <string_view>
#include <vector>

#include "core/model/schedule.h"
#include "core/model/text_format.h"
#include "core/model/time_text.h"
#include "core/platform/desktop.h"
#include "core/rules/block_holder_line.h"
#include "core/rules/days_off.h"
#include "core/rules/rule_line.h"

namespace tallow {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr int kCellLines = 5;
constexpr size_t kCellWidth = 4;
constexpr size_t kLabelWidth = 11;
constexpr int kRowsPerHeader = 6;
// Rest minutes subtracted from legalCheckIn before carry-in days are marked; flight attendant
// schedules use kCabinRest instead.
constexpr int32_t kPilotRest = 660;
constexpr int32_t kCabinRest = 720;

using CellLine = std::array<char, kCellWidth>;
using DayCell = std::array<CellLine, kCellLines>;

constexpr CellLine kBlankLine = {' ', ' ', ' ', ' '};
constexpr CellLine kArrowLine = {'-', '>', ' ', ' '};
constexpr DayCell kBlankCell = {kBlankLine, kBlankLine, kBlankLine, kBlankLine, kBlankLine};
// Carry-in cell: "C/I" runs down the second column, with arrows on the last two lines.
constexpr DayCell kCarryInCell = {
    {{' ', 'C', ' ', ' '}, {' ', '/', ' ', ' '}, {' ', 'I', ' ', ' '}, kArrowLine, kArrowLine}};
constexpr CellLine kContinuesLine = {' ', '-', '>', ' '};
constexpr DayCell kContinuesCell = {kContinuesLine, kContinuesLine, kContinuesLine, kContinuesLine,
                                    kContinuesLine};

// A character of a cell's text; a text too short for the cell leaves blanks.
char At(std::string_view text, size_t position) {
    return position < text.size() ? text[position] : ' ';
}

// Two texts written downwards side by side, one character per line. Only
// their first five characters fit in the cell.
DayCell Downwards(char lead, std::string_view left, std::string_view right) {
    DayCell cell = kBlankCell;
    for (size_t line = 0; line < cell.size(); ++line) {
        // The columns are the lead mark, the left text, a bar and the right text; a text longer
        // than five characters is cut after its fifth.
        cell[line] = {line == 0 ? lead : ' ', At(left, line), '|', At(right, line)};
    }
    return cell;
}

// Three letters downwards on the first three lines.
DayCell Letters(std::string_view letters) {
    DayCell cell = kBlankCell;
    for (size_t line = 0; line < 3; ++line) {
        cell[line][1] = At(letters, line);
    }
    return cell;
}

bool IsFree(const TPilot& employee, int day) {
    return employee.dayPairing[static_cast<size_t>(day)] == kDayFree;
}

DayCell PairingCell(const TSchedule& schedule, const TPair& pairing) {
    const bool purser =
        schedule.crewGroup == CrewGroup::FlightAttendants && pairing.position == "PU";
    // The first letter of the series code, or a blank when there is none, followed by the number
    // in four digits. A series code starting with B and pairing 42 give "B0042", which fills the
    // five lines exactly.
    const std::string name = At(pairing.seriesCode, 0) + Format("%04d", pairing.number);
    return Downwards(purser ? '*' : ' ', name, FormatTime(pairing.reportTime, false, true));
}

// Fills the free days after a pairing: a layover station per day, or the
// arrow of a continuous duty. Stops at the first day that holds something
// and at the month's end.
void AddFollowingDays(const TPilot& employee, const TPair& pairing, int day,
                      std::vector<DayCell>& cells) {
    const int days = static_cast<int>(cells.size());
    if (pairing.continuousDuty != 0) {
        // A continuous duty marks only the next day, and only when that day is free and inside the
        // period.
        if (day + 1 < days && IsFree(employee, day + 1)) {
            cells[static_cast<size_t>(day + 1)] = kContinuesCell;
        }
        return;
    }
    const std::string_view route = pairing.route;
    // The route is read three characters per station, and station k lands on day + 1 + k. A route
    // "AAABBB" from day 4 puts AAA on day 5 and BBB on day 6.
    for (size_t station = 0; station * 3 < route.size(); ++station) {
        const int next = day + 1 + static_cast<int>(station);
        if (next >= days || !IsFree(employee, next)) {
            return;
        }
        cells[static_cast<size_t>(next)] = Letters(route.substr(station * 3, 3));
    }
}

std::vector<DayCell> DayCells(const TSchedule& schedule, const TPilot& employee) {
    const int days = schedule.PeriodDays();
    std::vector<DayCell> cells(static_cast<size_t>(days), kBlankCell);
    int d = 0;
    const int32_t rest =
        schedule.crewGroup == CrewGroup::FlightAttendants ? kCabinRest : kPilotRest;
    // Widened to 64 bits so that subtracting a day at a time cannot wrap. Each pass with a
    // positive remainder marks one more leading free day. A check-in exactly one day past the rest
    // marks day 0 only; one minute more marks days 0 and 1.
    for (int64_t carryIn = int64_t{employee.legalCheckIn} - rest;
         carryIn > 0 && d < days && IsFree(employee, d); carryIn -= kMinutesPerDay, ++d) {
        cells[static_cast<size_t>(d)] = kCarryInCell;
    }
    for (; d < days; ++d) {
        const auto day = static_cast<size_t>(d);
        if (const TPair* pairing = PairingOn(schedule, employee, d)) {
            cells[day] = PairingCell(schedule, *pairing);
            AddFollowingDays(employee, *pairing, d, cells);
        } else if (const DayValues* values = ToolboxOn(employee, d)) {
            const std::string& code = employee.dayCode[day];
            // A toolbox day with duty shows its code beside the start time; one without duty shows
            // the code as letters.
            cells[day] =
                (*values)[kDetailContainsDuty] != 0
                    ? Downwards(' ', code, FormatTime((*values)[kDetailStart], false, true))
                    : Letters(code);
        }
    }
    return cells;
}

// A label of the five lines, kept to its column so the day cells stay
// under their dates however large a figure grows.
std::string Label(std::string text) {
    // Pads with blanks or cuts to 11 characters, so a 14-character name loses its last three.
    text.resize(kLabelWidth, ' ');
    return text;
}

void AppendEmployee(std::string& text, const TSchedule& schedule, int row) {
    const TPilot& employee = schedule.employees[static_cast<size_t>(row)];
    const int days = schedule.PeriodDays();
    text += Label(employee.name);
    text += ' ';
    for (int d = 0; d < days; ++d) {
        // Each date takes four characters, the width of a cell, so every date stands over its
        // cell.
        text += Format("%02d  ", schedule.days[static_cast<size_t>(d)].day);
    }
    text += kLineEnd;
    // Eleven label columns plus the separating space, so the day names start under the dates.
    text.append(kLabelWidth + 1, ' ');
    for (int d = 0; d < days; ++d) {
        text += Format("%2s  ", std::string(schedule.DayName(d)).c_str());
    }
    text += kLineEnd;

    const int32_t credit = BlockMinutes(employee);
    // IN and OUT both show the credit and differ only in FormatTime's second argument.
    std::array<std::string, kCellLines> lines = {
        Label("IN  " + FormatTime(credit, false, true) + "  "),
        Label("OUT " + FormatTime(credit, true, true) + "  "),
        Label(Format("OFF %02d     ", DaysOff(schedule, row))),
        Label("C/I " + FormatTime(employee.carryInCredit, false, true) + "  "),
        Label("DC  " + FormatTime(employee.draftCredits, false, true) + "  "),
    };
    for (const DayCell& cell : DayCells(schedule, employee)) {
        for (size_t line = 0; line < lines.size(); ++line) {
            // Each day appends its four characters to every one of the five lines.
            lines[line].append(cell[line].data(), cell[line].size());
        }
    }
    for (const std::string& line : lines) {
        text += line;
        text += kLineEnd;
    }
    text += kLineEnd;
}

// The schedule file's name without its folder and extension.
std::string BareFileName(std::string_view path) {
    // Either separator counts: "C:\data\june.sch" and "/data/june.sch" both give "june". A name
    // without a dot is kept whole.
    const size_t slash = path.find_last_of("\\/");
    if (slash != std::string_view::npos) {
        path.remove_prefix(slash + 1);
    }
    return std::string(path.substr(0, path.rfind('.')));
}

}  // namespace

std::string BlocksGridText(const TSchedule& schedule) {
    const std::string month(schedule.MonthNameText());
    const std::string year(schedule.YearText());
    const std::string header = Format("Crew Lines for %s %s  %s\n", month.c_str(), year.c_str(),
                                      BareFileName(schedule.fileName).c_str());
    std::string text;
    for (int r = 0; r < schedule.RowsInUse(); ++r) {
        // The header comes before rows 0, 6, 12 and so on.
        if (r % kRowsPerHeader == 0) {
            text += header;
            text += kLineEnd;
        }
        AppendEmployee(text, schedule, r);
    }
    return text;
}

bool PrintBlocksToClipboard(const TSchedule& schedule, Desktop& desktop) {
    // A failed clipboard write returns false with no message; the note is shown only after
    // success.
    if (!desktop.SetClipboardText(BlocksGridText(schedule))) {
        return false;
    }
    ShowInfo(desktop,
             "Blocks copied to Windows Clipboard. To view select Edit, Paste from your Word "
             "Processing program.",
             "Tallowbright");
    return true;
}

}  // namespace tallow
