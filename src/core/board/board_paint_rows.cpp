// The employee rows: separators, the search highlight, the names area, the
// viewer watermark, and the day cells with their marks, requests, toolbox
// codes and pairings.

#include <array>
#include <string>
#include <string_view>

#include "core/board/board_paint.h"
#include "core/rules/rule_line.h"

namespace tallow {
namespace {

constexpr Color kWatermarkGrey{160, 160, 160};
// Each watermark line is cut to exactly 176 characters.
constexpr size_t kWatermarkLength = 176;

// The repeated texts of the viewer file kinds PreBuild, PreSked and Final.
constexpr std::array<std::string_view, 3> kWatermarkPatterns = {
    "P  R  E  B  U  I  L  D  ", "P  R  E  S  K  E  D   ", "F  I  N  A  L   "};

// The pattern is repeated until the line reaches the limit and is then cut to it. The 16-character
// final pattern fits exactly 11 times, while the 24-character PreBuild pattern is built to 192
// characters and cut back. The pattern must not be empty, or the loop never ends.
std::string Watermark(std::string_view pattern) {
    std::string line;
    while (line.size() < kWatermarkLength) {
        line += pattern;
    }
    line.resize(kWatermarkLength);
    return line;
}

// An empty or all-blank text counts as no search.
bool HasSearchText(std::string_view text) {
    return text.find_first_not_of(' ') != std::string_view::npos;
}

// The white band is skipped while searchActive is set. It spans from x = 0 to the start of column
// dayCount and keeps 1 pixel clear of each separator.
void PaintSearchHighlight(const BoardPaint& paint, int top, const TPilot& employee) {
    if (paint.view.searchActive || !HasSearchText(paint.view.searchText) ||
        employee.searchMarks.matches == 0) {
        return;
    }
    paint.canvas.FillRect(
        {0, top + 1, paint.ColumnLeft(paint.dayCount), top + paint.view.rowHeight - 1}, kWhite);
}

void PaintWatermark(const BoardPaint& paint, int top) {
    // Built once, on the first call, and reused by every later paint.
    static const std::array<std::string, 3> lines = {Watermark(kWatermarkPatterns[0]),
                                                     Watermark(kWatermarkPatterns[1]),
                                                     Watermark(kWatermarkPatterns[2])};
    const auto kind = static_cast<int32_t>(paint.schedule.fileKind);
    // File kinds 1 to 3 select patterns 0 to 2; any other kind gets no watermark. Nothing is drawn
    // either when the update region ends at or left of the watermark's start.
    if (kind < 1 || kind > 3 || paint.update.right <= paint.view.namesWidth + 2) {
        return;
    }
    paint.DrawText(paint.view.namesWidth + 2, top + 4, lines[static_cast<size_t>(kind - 1)],
                   kWatermarkGrey);
}

// Marks of rule results that reach back into last month, over the credit.
void PaintPreviousMonthMark(const BoardPaint& paint, int top, const TPilot& employee) {
    Color color;
    // An illegality wins over a warning. Two 2-pixel lines cover the last day-width of the names
    // area.
    if (Contains(employee.illegalitiesText, "<-")) {
        color = kRed;
    } else if (Contains(employee.warningsText, "<-")) {
        color = kBlue;
    } else {
        return;
    }
    const int right = paint.namesLeft + paint.view.namesWidth;
    for (int y : {top + 2, top + 3}) {
        paint.DrawLine({right - paint.view.dayWidth + 3, y}, {right - 3, y}, color);
    }
}

void PaintCarryInRest(const BoardPaint& paint, int top, const TPilot& employee) {
    // A zero or negative legalCheckIn draws no bar. Otherwise the rest bar starts at the day
    // cells' left edge and is as long as legalCheckIn minutes.
    if (employee.legalCheckIn <= 0) {
        return;
    }
    const int left = paint.view.namesWidth + 1;
    paint.canvas.FillRect(
        {left, top + 4, paint.X(left, employee.legalCheckIn), top + paint.view.rowHeight - 2},
        paint.view.Custom(kRestColor));
}

void PaintDayMarks(const BoardPaint& paint, int top, const TPilot& employee,
                   const IndexRange& columns) {
    // The column range is inclusive at both ends.
    for (int c = columns.first; c <= columns.last; ++c) {
        const auto day = static_cast<size_t>(c);
        Color color;
        // Illegal wins over warning. The mark runs from 3 pixels inside the column to its full
        // width.
        if (employee.dayIllegal[day] != 0) {
            color = kRed;
        } else if (employee.dayWarning[day] != 0) {
            color = kBlue;
        } else {
            continue;
        }
        const int left = paint.ColumnLeft(c);
        for (int y : {top + 2, top + 3}) {
            paint.DrawLine({left + 3, y}, {left + paint.view.dayWidth, y}, color);
        }
    }
}

void PaintRequests(const BoardPaint& paint, int top, const TPilot& employee,
                   const IndexRange& columns) {
    for (int c = columns.first; c <= columns.last; ++c) {
        const auto day = static_cast<size_t>(c);
        // Request names are drawn only on free days. Names of three or more characters start at
        // left + 3, shorter ones at left + 6.
        if (employee.dayPairing[day] != kDayFree || employee.dayOffRequest[day] == 0) {
            continue;
        }
        const std::string code = DayOffRequestName(employee.dayOffRequest[day]);
        if (code.empty()) {
            continue;
        }
        const int left = paint.ColumnLeft(c);
        paint.DrawCellText(code.size() >= 3 ? left + 3 : left + 6, top + 4, code, kBlue);
    }
}

bool RequestMatchesCode(std::string_view code, uint8_t request) {
    // Only GDO with request 13 and PDO with request 14 count as agreeing.
    return (code == "GDO" && request == 13) || (code == "PDO" && request == 14);
}

void PaintToolboxCodes(const BoardPaint& paint, int top, const TPilot& employee,
                       const IndexRange& columns) {
    for (int c = columns.first; c <= columns.last; ++c) {
        const auto day = static_cast<size_t>(c);
        if (employee.dayPairing[day] != kDayToolbox) {
            continue;
        }
        const std::string_view code = employee.dayCode[day];
        const int left = paint.ColumnLeft(c);
        // The grey band is filled before the code text, so the text stays readable on it.
        if (paint.cabinCrew && code == "RB") {
            const DayValues& detail = employee.dayDetail[day];
            const long long start = detail[kDetailStart];
            paint.canvas.FillRect(
                {paint.X(left, start), top + 4, paint.X(left, start + detail[kDetailTimeAtWork]),
                 top + paint.view.rowHeight - 2},
                kLightGrey);
        }
        if (code.empty()) {
            continue;
        }
        const uint8_t request = employee.dayOffRequest[day];
        // Red marks a day-off request that does not agree with the toolbox code. At most 3
        // characters are drawn, indented 2, 5 or 8 pixels for lengths of 3 or more, 2, or 1.
        const Color color = request != 0 && !RequestMatchesCode(code, request) ? kRed : kBlack;
        const int x = code.size() >= 3 ? left + 2 : (code.size() == 2 ? left + 5 : left + 8);
        paint.DrawCellText(x, top + 4, code.substr(0, 3), color);
    }
}

void PaintDayCells(const BoardPaint& paint, int top, const TPilot& employee) {
    const Rect cells{paint.NamesRight(), top, paint.update.right, top + paint.view.rowHeight};
    if (cells.IsEmpty()) {
        return;
    }
    // Nothing of the days may cover the names area.
    paint.canvas.PushClip(cells);
    PaintCarryInRest(paint, top, employee);
    const IndexRange columns =
        ColumnsMeeting(paint.view, cells, paint.firstColumn, paint.dayCount + 29);
    PaintDayMarks(paint, top, employee, columns);
    PaintRequests(paint, top, employee, columns);
    PaintToolboxCodes(paint, top, employee, columns);
    // Pairings are painted last, so their bars cover the marks, requests and codes drawn before
    // them.
    PaintPairings(paint, top, employee);
    paint.canvas.PopClip();
}

Color SeparatorColor(int row) {
    // Separators alternate by row parity.
    return row % 2 == 0 ? kLightGrey : kGrey;
}

}  // namespace

void PaintRowSeparators(const BoardPaint& paint, int row) {
    // The separator line stops at the left edge of column dayCount + 31.
    const int right = paint.ColumnLeft(paint.dayCount + 31);
    const int bottom = paint.RowBottom(row);
    // Only the first painted row draws its top line, in the colour of the row above it; every
    // other row's top is the previous row's bottom line.
    if (row == paint.firstRow) {
        const int top = paint.RowTop(row);
        paint.DrawLine({0, top}, {right, top}, SeparatorColor(row - 1));
    }
    paint.DrawLine({0, bottom}, {right, bottom}, SeparatorColor(row));
}

void ForEachPaintedRow(
    const BoardPaint& paint,
    const std::function<void(int top, int employeeRow, bool namesShown)>& paintRow) {
    const IndexRange rows =
        RowsMeeting(paint.view, paint.update, paint.firstRow, paint.displayedRows - 1);
    // The names area needs painting only when the update region starts left of its right edge.
    const bool namesShown = paint.update.left < paint.NamesRight();
    for (int r = rows.first; r <= rows.last; ++r) {
        PaintRowSeparators(paint, r);
        const int employeeRow = paint.EmployeeRowOf(r);
        // Rows with no employee still get their separators.
        if (employeeRow < 0) {
            continue;
        }
        const int top = paint.RowTop(r);
        if (paint.MeetsRows(top, paint.RowBottom(r))) {
            paintRow(top, employeeRow, namesShown);
        }
    }
}

void PaintRows(const BoardPaint& paint) {
    // The highlight goes first and the day cells last, so each item lies over the ones before it.
    // The watermark comes after the names area and under the day cells.
    ForEachPaintedRow(paint, [&paint](int top, int employeeRow, bool namesShown) {
        const TPilot& employee = paint.schedule.employees[static_cast<size_t>(employeeRow)];
        PaintSearchHighlight(paint, top, employee);
        if (namesShown) {
            PaintNamesArea(paint, top, employeeRow, NamePrefixes::Board);
        }
        PaintWatermark(paint, top);
        if (namesShown) {
            PaintPreviousMonthMark(paint, top, employee);
        }
        PaintDayCells(paint, top, employee);
    });
}

}  // namespace tallow
