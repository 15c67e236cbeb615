#include "core/board/board_layout.h"

#include <gtest/gtest.h>

#include "core/platform/recording_canvas.h"

namespace tallow {
namespace {

struct GeometryCase {
    const char* what;
    Font font;
    int xPadding;
    int yPadding;
    int dayWidth;
    int rowHeight;
    int namesWidth;
    int headerHeight;
    int creditX;
    int daysOffX;
};

class LayoutBoardTest : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(LayoutBoardTest, GeometryFollowsTheFontAndPaddings) {
    const GeometryCase& c = GetParam();
    SCOPED_TRACE(c.what);
    RecordingCanvas canvas;
    BoardView view;
    view.boardFont = c.font;
    view.xPadding = c.xPadding;
    view.yPadding = c.yPadding;
    LayoutBoard(view, canvas);
    EXPECT_EQ(view.dayWidth, c.dayWidth);
    EXPECT_EQ(view.rowHeight, c.rowHeight);
    EXPECT_EQ(view.namesWidth, c.namesWidth);
    EXPECT_EQ(view.headerHeight, c.headerHeight);
    EXPECT_EQ(view.creditX, c.creditX);
    EXPECT_EQ(view.daysOffX, c.daysOffX);
}

INSTANTIATE_TEST_SUITE_P(
    Fonts, LayoutBoardTest,
    ::testing::Values(
        GeometryCase{"default Arial 16/7, paddings 9 and 5",
                     {"Arial", 16, 7, false},
                     9,
                     5,
                     34,
                     23,
                     204,
                     49,
                     160,
                     132},
        GeometryCase{"paddings before the settings are read",
                     {"Arial", 16, 7, false},
                     4,
                     2,
                     29,
                     20,
                     174,
                     43,
                     130,
                     102},
        // A small font meets every minimum: names 120, header 40, credit 90, days off 75.
        GeometryCase{"tiny font", {"Arial", 8, 3, false}, 0, 0, 13, 10, 120, 40, 100, 84},
        GeometryCase{"tinier font", {"Arial", 6, 2, false}, 0, 0, 10, 8, 120, 40, 106, 93},
        GeometryCase{
            "font without a width", {"Arial", 32, 0, false}, 9, 5, 55, 39, 330, 81, 244, 195}));

TEST(LayoutBoardMinimumsTest, CreditAndDaysOffKeepTheirMinimums) {
    RecordingCanvas canvas;
    BoardView view;
    view.boardFont = {"Arial", 5, 5, false};
    view.xPadding = 0;
    view.yPadding = 0;
    LayoutBoard(view, canvas);
    EXPECT_EQ(view.dayWidth, 19);
    EXPECT_EQ(view.namesWidth, 120);
    EXPECT_EQ(view.headerHeight, 40);
    EXPECT_EQ(view.creditX, 90);   // 120 - 30 - 2 would be 88
    EXPECT_EQ(view.daysOffX, 75);  // 90 - 15 - 7 would be 68
}

TEST(BoardScrollRangesTest, SixtyTwoColumnsAndTenRowsPastTheEmployees) {
    EXPECT_EQ(BoardScrollRanges(0).columns, 62);
    EXPECT_EQ(BoardScrollRanges(0).rows, 10);
    EXPECT_EQ(BoardScrollRanges(1000).rows, 1010);
    EXPECT_EQ(BoardScrollRanges(-5).rows, 10);
    EXPECT_EQ(BoardScrollRanges(3).step, 1);
}

class BoardGeometryTest : public ::testing::Test {
  protected:
    BoardGeometryTest() {
        view.dayWidth = 34;
        view.rowHeight = 23;
        view.namesWidth = 204;
        view.headerHeight = 49;
    }
    BoardView view;
};

TEST_F(BoardGeometryTest, ColumnsAndRowsMapToBoardCoordinates) {
    EXPECT_EQ(ColumnLeft(view, 0), 204);
    EXPECT_EQ(ColumnLeft(view, 31), 31 * 34 + 204);
    EXPECT_EQ(RowTop(view, 0), 49);
    EXPECT_EQ(RowTop(view, 4), 4 * 23 + 49);
    EXPECT_EQ(RowsBottom(view, 0), 49);
    // 34 pixels a day: 12:00 is 17 pixels in, 06:00 8.5 pixels, truncated.
    EXPECT_EQ(MinutesX(view, 204, 720), 221);
    EXPECT_EQ(MinutesX(view, 204, 360), 212);
    EXPECT_EQ(MinutesX(view, 204, 1440 * 3), 204 + 102);
}

TEST_F(BoardGeometryTest, HitTestTruncatesTowardZeroFromTheScrollPosition) {
    struct Case {
        Point client;
        int firstColumn;
        int firstRow;
        int column;
        int row;
    };
    const Case cases[] = {
        {{204, 51}, 0, 0, 0, 0},   // first pixel of the first cell, y reduced by 2
        {{204, 50}, 0, 0, 0, 0},   // y 50 reads as 48: still row 0 by truncation
        {{237, 71}, 0, 0, 0, 0},   // last pixel of the cell
        {{238, 74}, 0, 0, 1, 1},   // y 74 reads as 72: row 1
        {{238, 74}, 5, 7, 6, 8},   // scrolled: counted from the first visible cell
        {{170, 60}, 0, 0, -1, 0},  // a dayWidth left of column 0: the names area
        {{180, 60}, 0, 0, 0, 0},   // truncation keeps the names area's right end at 0
        {{1, 2}, 0, 0, -5, -2},    // y 2 is not reduced
    };
    for (const Case& c : cases) {
        view.firstColumn = c.firstColumn;
        view.firstRow = c.firstRow;
        const BoardCell cell = HitTest(view, c.client);
        EXPECT_EQ(cell.column, c.column) << c.client.x << "," << c.client.y;
        EXPECT_EQ(cell.row, c.row) << c.client.x << "," << c.client.y;
    }
}

// The day cells keep the board fonts while any three capitals and four
// digits fit a day less 4 pixels, and otherwise take the family's own
// proportions at the largest height that fits. Here a character is as wide
// as a set width, or 7/16 of the height rounded.
TEST(LayoutBoardCells, CellFontsFitThreeLettersAndFourDigits) {
    const Font bold{"Arial", 14, 5, true};
    struct Case {
        Font board;
        int xPadding;
        Font cell;
        Font cellBold;
    };
    const Case cases[] = {
        // 34-pixel days: "0000" takes 28 of 30.
        {{"Arial", 16, 7, false}, 9, {"Arial", 16, 7, false}, bold},
        // 32-pixel days: 28 of 28.
        {{"Arial", 16, 7, false}, 7, {"Arial", 16, 7, false}, bold},
        // 31: 7 pixels a digit down to height 15, 6 at 14.
        {{"Arial", 16, 7, false}, 6, {"Arial", 14, 0, false}, bold},
        // 25: 6 pixels at 13, 5 at 12; the bold font's 20 still fit.
        {{"Arial", 16, 7, false}, 0, {"Arial", 12, 0, false}, bold},
        // 49: Courier's set 12 pixels are too wide, its own 7 fit.
        {{"Courier", 16, 12, false}, 9, {"Courier", 16, 0, false}, bold},
        // 7: nothing fits, the smallest height is taken.
        {{"Arial", 40, 1, false}, 0, {"Arial", 6, 0, false}, {"Arial", 6, 0, true}},
    };
    for (const Case& c : cases) {
        RecordingCanvas canvas;
        BoardView view;
        view.boardFont = c.board;
        view.xPadding = c.xPadding;
        LayoutBoard(view, canvas);
        EXPECT_EQ(view.cellFont, c.cell) << c.board.family << " " << c.board.width << " pad "
                                         << c.xPadding << ": day " << view.dayWidth;
        EXPECT_EQ(view.cellBoldFont, c.cellBold) << c.board.family << " pad " << c.xPadding;
    }
}

TEST_F(BoardGeometryTest, RangesMeetingARectangle) {
    // Column 1's lines and header cell reach x 274; column 4 starts at 340.
    const IndexRange columns = ColumnsMeeting(view, {273, 0, 341, 10}, 0, 61);
    EXPECT_EQ(columns.first, 1);
    EXPECT_EQ(columns.last, 4);
    EXPECT_EQ(ColumnsMeeting(view, {275, 0, 341, 10}, 0, 61).first, 2);
    EXPECT_TRUE(ColumnsMeeting(view, {273, 0, 341, 10}, 10, 61).IsEmpty());
    EXPECT_TRUE(ColumnsMeeting(view, {275, 0, 275, 10}, 0, 61).IsEmpty());

    // Row 1 spans 72..95 with its separator on 95.
    const IndexRange rows = RowsMeeting(view, {0, 95, 10, 96}, 0, 10);
    EXPECT_EQ(rows.first, 1);
    EXPECT_EQ(rows.last, 2);
    EXPECT_TRUE(RowsMeeting(view, {0, 0, 10, 49}, 0, 10).IsEmpty());
    EXPECT_EQ(RowsMeeting(view, {0, 0, 10, 4000}, 0, 2).last, 2);
}

}  // namespace
}  // namespace tallow
