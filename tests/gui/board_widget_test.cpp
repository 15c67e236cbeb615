#include "gui/board_widget.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QScrollBar>
#include <QTest>

#include "core/board/board_layout.h"
#include "core/board/board_window.h"
#include "frame_fixture.h"

namespace tallow {
namespace {

using testing::FrameTest;

const QColor kRed(255, 0, 0);

class BoardImageTest : public FrameTest {
  protected:
    // The sample month, built, in a frame large enough for every column.
    void Open() {
        StartFrame(WriteSampleFile("APR.jx2", true));
        mainFrame->resize(1920, 1080);
        QCoreApplication::processEvents();
        ASSERT_TRUE(mainFrame->Board().BoardBuilt());
    }

    QImage Render() {
        QWidget* viewport = mainFrame->BoardArea().viewport();
        QImage image(viewport->size(), QImage::Format_RGB32);
        image.fill(Qt::black);
        viewport->render(&image);
        return image;
    }

    const BoardView& View() { return mainFrame->Board().View(); }
    // Screen x of the first red line at the month's end: the column's
    // day line, one pixel left of it.
    int MonthEndX() { return ColumnLeft(View(), Schedule().dayCount) + 1 - 1 - View().ScrollX(); }
    int RowsBottomY() { return RowsBottom(View(), Schedule().displayedRows) - View().ScrollY(); }
};

TEST_F(BoardImageTest, DrawsTheRedDoubleLineAtTheMonthsEnd) {
    Open();
    const QImage image = Render();
    const int x = MonthEndX();
    ASSERT_LT(x + 2, image.width());
    const int bottom = std::min(RowsBottomY(), image.height());
    // The two lines run down the header, where nothing covers them.
    for (int y = 0; y < View().headerHeight; ++y) {
        EXPECT_EQ(image.pixelColor(x, y), kRed) << "y " << y;
        EXPECT_EQ(image.pixelColor(x + 2, y), kRed) << "y " << y;
        EXPECT_NE(image.pixelColor(x + 1, y), kRed) << "y " << y;
    }
    // And in every row, above the bars that may run past the month's end.
    const int rowHeight = View().rowHeight;
    for (int top = View().headerHeight; top + rowHeight <= bottom; top += rowHeight) {
        for (int y = top + 1; y <= top + 3; ++y) {
            EXPECT_EQ(image.pixelColor(x, y), kRed) << "y " << y;
            EXPECT_EQ(image.pixelColor(x + 2, y), kRed) << "y " << y;
        }
    }
    EXPECT_NE(image.pixelColor(x - 3, View().headerHeight / 2), kRed);
}

TEST_F(BoardImageTest, LeavesTheBackgroundColourWhereNothingIsDrawn) {
    Open();
    // Scrolled to the end, the summary band and the free area below it show.
    mainFrame->BoardArea().verticalScrollBar()->setValue(
        mainFrame->BoardArea().verticalScrollBar()->maximum());
    QCoreApplication::processEvents();
    const QImage image = Render();
    const Color background = View().Custom(kBoardBackgroundColor);
    const QColor expected(background.red, background.green, background.blue);
    // Left of the summary labels' numbers, in the band under the rows.
    const int below = RowsBottomY() + 4 + 5 * View().rowHeight;
    ASSERT_LT(below, image.height());
    EXPECT_EQ(image.pixelColor(MonthEndX() + 10, below), expected);
    // The day lines end at the last row.
    EXPECT_EQ(image.pixelColor(MonthEndX(), RowsBottomY() - 1), kRed);
    EXPECT_EQ(image.pixelColor(MonthEndX(), RowsBottomY() + 1), expected);
    // The free corner between the header band's texts.
    EXPECT_EQ(image.pixelColor(View().namesWidth - 4, 2), expected);
}

TEST_F(BoardImageTest, ScrollingKeepsTheNamesAreaAndMovesTheDays) {
    Open();
    const QImage before = Render();
    const int x = MonthEndX();
    const int namesRowY = View().headerHeight + View().rowHeight / 2;
    const QImage namesBefore = before.copy(0, 0, View().namesWidth, View().headerHeight);

    mainFrame->BoardArea().horizontalScrollBar()->setValue(3);
    QCoreApplication::processEvents();
    EXPECT_EQ(View().firstColumn, 3);
    const QImage after = Render();
    EXPECT_EQ(after.pixelColor(x - 3 * View().dayWidth, View().headerHeight / 3), kRed);
    EXPECT_NE(after.pixelColor(x, View().headerHeight / 3), kRed);
    // The corner with the icons stays where it was.
    EXPECT_EQ(after.copy(0, 0, View().namesWidth, View().headerHeight), namesBefore);
    EXPECT_EQ(after.copy(0, namesRowY, View().daysOffX - 3, 1),
              before.copy(0, namesRowY, View().daysOffX - 3, 1));
}

TEST_F(BoardImageTest, ScrollRangesStopAtTheLastColumnAndTheRowsBeyondTheEmployees) {
    Open();
    QScrollBar& across = *mainFrame->BoardArea().horizontalScrollBar();
    QScrollBar& down = *mainFrame->BoardArea().verticalScrollBar();
    const QSize size = mainFrame->BoardArea().viewport()->size();
    const int columns = (size.width() - View().namesWidth) / View().dayWidth;
    const int rows = (size.height() - View().headerHeight) / View().rowHeight;
    EXPECT_EQ(across.maximum(), std::max(kBoardColumns - columns, 0));
    EXPECT_EQ(down.maximum(), std::max(Schedule().RowsInUse() + kExtraScrollRows - rows, 0));
    EXPECT_EQ(across.singleStep(), 1);
    EXPECT_EQ(down.pageStep(), 1);
}

TEST_F(BoardImageTest, WheelAndArrowKeysScrollWholeRows) {
    Open();
    mainFrame->resize(900, 500);
    QCoreApplication::processEvents();
    BoardWidget& board = mainFrame->BoardArea();
    ASSERT_GT(board.verticalScrollBar()->maximum(), 3);
    QWheelEvent notchDown(QPointF(300, 200), board.viewport()->mapToGlobal(QPointF(300, 200)),
                          QPoint(), QPoint(0, -240), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(board.viewport(), &notchDown);
    EXPECT_EQ(View().firstRow, 2);
    QTest::keyClick(&board, Qt::Key_Up);
    EXPECT_EQ(View().firstRow, 1);
    QTest::keyClick(&board, Qt::Key_Down);
    QTest::keyClick(&board, Qt::Key_Down);
    EXPECT_EQ(View().firstRow, 3);
}

TEST_F(BoardImageTest, LeftArrowShowsLastMonthWhileHeld) {
    Open();
    BoardWidget& board = mainFrame->BoardArea();
    QTest::keyPress(&board, Qt::Key_Left);
    EXPECT_TRUE(View().lastMonthView);
    // The last-month view draws no line at the month's end.
    EXPECT_NE(Render().pixelColor(MonthEndX(), 2), kRed);
    QTest::keyRelease(&board, Qt::Key_Left);
    EXPECT_FALSE(View().lastMonthView);
    EXPECT_EQ(Render().pixelColor(MonthEndX(), 2), kRed);
}

TEST_F(BoardImageTest, AnUnbuiltBoardShowsOnlyItsBackground) {
    StartFrame(WriteSampleFile("APR.jx2", false));
    const QImage image = Render();
    const Color background = View().Custom(kBoardBackgroundColor);
    const QColor expected(background.red, background.green, background.blue);
    int others = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            others += image.pixelColor(x, y) == expected ? 0 : 1;
        }
    }
    EXPECT_EQ(others, 0);
}

}  // namespace
}  // namespace tallow
