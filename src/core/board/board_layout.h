#pragma once
// The board's geometry: sizes from the board font and the paddings, the
// scroller's ranges, and the mapping between day columns / displayed rows
// and board coordinates that painting and hit-testing share.

#include "core/board/board_view.h"
#include "core/platform/canvas.h"

namespace tallow {

// Day columns the board scrolls over: the period and the days trips run into.
inline constexpr int kBoardColumns = 62;
// Rows the vertical scroller offers beyond the employees.
inline constexpr int kExtraScrollRows = 10;

struct ScrollRanges {
    int columns = kBoardColumns;
    int rows = kExtraScrollRows;
    // Line and page steps are one column and one row.
    int step = 1;
};

// Sets dayWidth, rowHeight, namesWidth, headerHeight, creditX and daysOffX
// from the board font's metrics on `canvas` and the paddings, and the day
// cells' fonts: the board fonts, or where their letters are too wide for a
// day, the largest smaller size of their family that fits.
void LayoutBoard(BoardView& view, Canvas& canvas);
ScrollRanges BoardScrollRanges(int employeeCount);

// Board coordinates of day column `column`'s left edge and displayed row
// `row`'s top edge.
int ColumnLeft(const BoardView& view, int column);
int RowTop(const BoardView& view, int row);
// The top of the band below `displayedRows` rows.
int RowsBottom(const BoardView& view, int displayedRows);
// x of a time of day `minutes` in the column whose left edge is `columnLeft`.
int MinutesX(const BoardView& view, int columnLeft, long long minutes);

// A mouse position in client coordinates as the board reads it: the column
// and displayed row under it, both counted from the scroll position. A
// column below 0 lies in the names area (only while not scrolled).
struct BoardCell {
    int column = 0;
    int row = 0;
};
BoardCell HitTest(const BoardView& view, Point client);

// The inclusive range of columns or rows that meet a rectangle.
struct IndexRange {
    int first = 0;
    int last = -1;
    bool IsEmpty() const { return last < first; }
};
// Columns from `first` to `last` whose cell, with the lines drawn at its
// edges, meets the x-extent of `area`.
IndexRange ColumnsMeeting(const BoardView& view, const Rect& area, int first, int last);
// Rows from `first` to `last` whose band, separator included, meets the
// y-extent of `area`.
IndexRange RowsMeeting(const BoardView& view, const Rect& area, int first, int last);

}  // namespace tallow
