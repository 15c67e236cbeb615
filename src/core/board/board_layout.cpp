/*
 * Works out the board's pixel geometry from the board font, converts day columns, displayed rows
 * and times of day into board coordinates, and turns a mouse point or a repaint rectangle back
 * into columns and rows. LayoutBoard fills the BoardView sizes that every other function here
 * reads. HitTest and the two Meeting functions return defaults or empty ranges while dayWidth or
 * rowHeight is not positive, so they can run before a layout. The Meeting functions add the pixels
 * that lines and separators draw past a cell, so a repaint never misses them.
 */
#include "core/board/board_layout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/platform/text_fit.h"

namespace tallow {
namespace {

// Rounds toward negative infinity, where C++ division truncates toward zero: -7 / 3 gives quotient
// -2 and remainder -1, the signs differ, so the result is -3. Rectangles left of or above the day
// area give negative offsets that need this.
int FloorDiv(int value, int divisor) {
    const int quotient = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

// Lines and the header cell reach 2 pixels past a column's width.
constexpr int kColumnOverhang = 2;
// The separator sits on the row's bottom edge.
constexpr int kRowOverhang = 1;
// Bound for MinutesX, far inside int's range, so the cast from double cannot overflow.
constexpr double kFarAway = 1.0e9;

// A day's texts start 2 pixels in and keep 2 pixels from its right edge.
constexpr int kCellMargins = 4;
// The smallest size FontFitting may fall back to when even small steps of the board font are too
// wide.
constexpr int kSmallestCellFont = 6;

// The largest of `font`'s steps in which any three-letter code and any
// four-digit pairing number fit a day.
Font CellFont(const Font& font, int dayWidth, Canvas& canvas) {
    const std::string letters = WidestRun(canvas, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", font, 3);
    const std::string digits = WidestRun(canvas, "0123456789", font, 4);
    const std::array<std::string_view, 2> widest = {letters, digits};
    // The width the texts may use is the day width less both margins, for example 27 - 4 = 23
    // pixels.
    return FontFitting(canvas, widest, {font, kSmallestCellFont}, dayWidth - kCellMargins);
}

}  // namespace

// Worked example: charWidth 7, charHeight 13, xPadding 2, yPadding 2 give dayWidth 27, rowHeight
// 17, namesWidth max(120, 162) = 162, headerHeight max(40, 37) = 40, creditX max(90, 118) = 118
// and daysOffX max(75, 90) = 90.
void LayoutBoard(BoardView& view, Canvas& canvas) {
    const int charWidth = canvas.AverageCharWidth(view.boardFont);
    const int charHeight = canvas.CharHeight(view.boardFont);
    view.dayWidth = 3 * charWidth + view.xPadding + 4;
    view.rowHeight = charHeight + view.yPadding + 2;
    view.namesWidth = std::max(120, 6 * view.dayWidth);
    view.headerHeight = std::max(40, 2 * view.rowHeight + 3);
    view.creditX = std::max(90, view.namesWidth - 6 * charWidth - 2);
    view.daysOffX = std::max(75, view.creditX - 3 * charWidth - 7);
    view.cellFont = CellFont(view.boardFont, view.dayWidth, canvas);
    view.cellBoldFont = CellFont(view.boardBoldFont, view.dayWidth, canvas);
}

ScrollRanges BoardScrollRanges(int employeeCount) {
    ScrollRanges ranges;
    // A negative employee count counts as zero, so the scroller always offers at least the extra
    // rows.
    ranges.rows = std::max(employeeCount, 0) + kExtraScrollRows;
    return ranges;
}

int ColumnLeft(const BoardView& view, int column) {
    return column * view.dayWidth + view.namesWidth;
}

int RowTop(const BoardView& view, int row) {
    return row * view.rowHeight + view.headerHeight;
}

int RowsBottom(const BoardView& view, int displayedRows) {
    return RowTop(view, displayedRows);
}

int MinutesX(const BoardView& view, int columnLeft, long long minutes) {
    // One column spans 1440 minutes: with dayWidth 27, 720 minutes is 13.5 pixels, truncated to 13
    // past columnLeft.
    const double pixelsPerMinute = static_cast<double>(view.dayWidth) / 1440.0;
    const double x =
        static_cast<double>(columnLeft) + static_cast<double>(minutes) * pixelsPerMinute;
    // Damaged times must not carry a coordinate outside int.
    return static_cast<int>(std::clamp(x, -kFarAway, kFarAway));
}

BoardCell HitTest(const BoardView& view, Point client) {
    // A y past 2 is read 2 pixels higher before the row is worked out.
    const int y = client.y > 2 ? client.y - 2 : client.y;
    BoardCell cell;
    if (view.dayWidth > 0) {
        cell.column = (client.x - view.namesWidth) / view.dayWidth + view.firstColumn;
    }
    if (view.rowHeight > 0) {
        cell.row = (y - view.headerHeight) / view.rowHeight + view.firstRow;
    }
    return cell;
}

IndexRange ColumnsMeeting(const BoardView& view, const Rect& area, int first, int last) {
    if (view.dayWidth <= 0 || area.IsEmpty()) {
        return {};
    }
    // Column c spans [left(c), left(c) + dayWidth + overhang].
    const int lowest = FloorDiv(area.left - view.namesWidth - kColumnOverhang, view.dayWidth);
    const int highest = FloorDiv(area.right - 1 - view.namesWidth, view.dayWidth);
    return {std::max(first, lowest), std::min(last, highest)};
}

IndexRange RowsMeeting(const BoardView& view, const Rect& area, int first, int last) {
    if (view.rowHeight <= 0 || area.IsEmpty()) {
        return {};
    }
    // The same as ColumnsMeeting, with one pixel of overhang for the separator on each row's
    // bottom edge.
    const int lowest = FloorDiv(area.top - view.headerHeight - kRowOverhang, view.rowHeight);
    const int highest = FloorDiv(area.bottom - 1 - view.headerHeight, view.rowHeight);
    return {std::max(first, lowest), std::min(last, highest)};
}

}  // namespace tallow
