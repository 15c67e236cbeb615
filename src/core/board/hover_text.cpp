/*
 * Builds the hover text for a point on the board. BoardHoverText rejects points before the board
 * is built or inside the header, hit-tests the cell, and maps its display row through rowOrder to
 * an employee. It then describes either the names column or a day column. A day comes from last
 * month's history in the last-month view; otherwise it comes from that day's pairing or toolbox
 * entry, followed by the duty totals.
 */
#include "core/board/hover_text.h"

#include <algorithm>

#include "core/board/board_layout.h"
#include "core/model/text_format.h"
#include "core/model/time_text.h"
#include "core/rules/rule_line.h"

namespace tallow {
namespace {

constexpr int kLastMonthColumns = 61;

std::string Clock(int32_t minutes) {
    return FormatTime(minutes, false, true);
}

std::string ClockOrEmpty(int32_t minutes) {
    return minutes < 0 ? std::string() : Clock(minutes);
}

// " Duty %s %s %s" of the day's duty, 7-day and 28-day sums; empty when the
// day has none.
std::string DutyText(const TPilot& employee, int day) {
    // The day is shifted by kPreviousDays into the timeline arrays; outside them there is nothing
    // to show.
    const int t = day + kPreviousDays;
    if (t < 0 || t >= kTimelineDays) {
        return {};
    }
    const auto& totals = employee.dutyTotals[static_cast<size_t>(t)];
    // All three totals at zero mean the day has no duty, so it gets no text.
    if (std::all_of(totals.begin(), totals.end(), [](int32_t v) { return v == 0; })) {
        return {};
    }
    return Format(" Duty %s %s %s", FormatTime(totals[0], true, true).c_str(),
                  FormatTime(totals[1], true, true).c_str(),
                  FormatTime(totals[2], true, true).c_str());
}

std::string LastMonthText(const TPilot& employee, int column) {
    // Last-month columns index the history arrays directly, 0 to 60, and an empty code leaves the
    // column without text.
    if (column < 0 || column >= kLastMonthColumns) {
        return {};
    }
    const auto t = static_cast<size_t>(column);
    const std::string& code = employee.historyCode[t];
    if (code.empty()) {
        return {};
    }
    const DayValues& history = employee.history[t];
    const int32_t worked = history[kHistoryWorked];
    // Any worked value other than 0 or 1 is shown as Res.
    const char* duty = worked == 0 ? "No" : (worked == 1 ? "Yes" : "Res");
    return Format("%s  On %s  TAFB %s  Duty %s", code.c_str(),
                  Clock(history[kHistoryPairingStart]).c_str(),
                  Clock(history[kHistoryTafb]).c_str(), duty);
}

std::string DayText(const TSchedule& schedule, const TPilot& employee, int day) {
    const int n = schedule.PeriodDays();
    // Days after the period, up to 29 past its last day, carry only the duty totals.
    if (day < 0 || day > n + 29) {
        return {};
    }
    if (day >= n) {
        return DutyText(employee, day);
    }
    // A pairing on the day wins over a toolbox entry. The number is zero-padded to four digits, so
    // 42 reads 0042.
    if (const TPair* pairing = PairingOn(schedule, employee, day)) {
        return Format("Pair %04d  On %s  Off %s  Credit %s  Type %s ", pairing->number,
                      Clock(pairing->reportTime).c_str(), Clock(pairing->releaseTime).c_str(),
                      Clock(pairing->totalCredit).c_str(), pairing->position.c_str()) +
               DutyText(employee, day);
    }
    // A negative start or time at work leaves that field empty, while credit and hard time are
    // always formatted.
    if (const DayValues* toolbox = ToolboxOn(employee, day)) {
        return Format("%s  On %s  TAFB %s  Credit %s  Hard %s ",
                      employee.dayCode[static_cast<size_t>(day)].c_str(),
                      ClockOrEmpty((*toolbox)[kDetailStart]).c_str(),
                      ClockOrEmpty((*toolbox)[kDetailTimeAtWork]).c_str(),
                      Clock((*toolbox)[kDetailCredit]).c_str(),
                      Clock((*toolbox)[kDetailHard]).c_str()) +
               DutyText(employee, day);
    }
    return DutyText(employee, day);
}

std::string NamesText(const TPilot& employee) {
    // Illegalities follow the name directly; warnings get the WARN marker only when there are any.
    std::string text = employee.name + employee.illegalitiesText;
    if (!employee.warningsText.empty()) {
        text += " WARN " + employee.warningsText;
    }
    return text;
}

}  // namespace

HoverText BoardHoverText(const TSchedule& schedule, const BoardView& view, Point client) {
    HoverText hover;
    if (!view.boardBuilt || client.y < view.headerHeight) {
        return hover;
    }
    const BoardCell cell = HitTest(view, client);
    // The count is clamped to rowOrder's size before the hit row is checked against it.
    const int displayed = std::clamp(schedule.displayedRows, 0, kMaxEmployees);
    if (cell.row < 0 || cell.row >= displayed) {
        return hover;
    }
    const int row = schedule.rowOrder[static_cast<size_t>(cell.row)];
    if (row < 0 || row >= schedule.RowsInUse()) {
        return hover;
    }
    const TPilot& employee = schedule.employees[static_cast<size_t>(row)];
    // This is the display row, not the employee index.
    hover.row = cell.row;
    if (client.x < view.namesWidth) {
        hover.area = HoverArea::Names;
        hover.text = NamesText(employee);
        return hover;
    }
    hover.area = HoverArea::Day;
    // In the last-month view this column is a history column rather than a day of the period.
    hover.day = cell.column;
    hover.text = view.lastMonthView ? LastMonthText(employee, cell.column)
                                    : DayText(schedule, employee, cell.column);
    return hover;
}

}  // namespace tallow
