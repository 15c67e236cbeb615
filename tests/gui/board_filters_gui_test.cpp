// The board's search box, view toggles and bids window on the real frame:
// typing and clicking narrow the board, the bids window's buttons narrow the
// pairings window and put requests on the board.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include "core/board/board_search.h"
#include "core/board/board_toolbar.h"
#include "core/model/text_format.h"
#include "core/pairings/pair_lanes.h"
#include "frame_fixture.h"
#include "gui/bids_window.h"
#include "gui/board_tool_bar.h"

namespace tallow::testing {
namespace {

// Opens a sample month on the real frame and waits until the window is exposed, so clicks and key
// presses reach visible widgets. Rows() counts the rows the board currently displays.
class BoardFiltersGuiTest : public FrameTest {
  protected:
    void SetUp() override {
        StartFrame(WriteSampleFile("APR.jx2", true));
        ASSERT_TRUE(mainFrame->Board().BoardBuilt());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mainFrame.get()));
    }
    BoardToolBar& Controls() { return mainFrame->BoardControls(); }
    int Rows() { return Schedule().displayedRows; }
    const TPilot& Employee(int row) { return Schedule().employees[static_cast<size_t>(row)]; }
};

// With the search toggle on and no text, every row matches; typing employee 5's number,
// zero-padded to six digits, leaves that row alone. Unchecking the number kind drops the board to
// zero rows, so none of the other kinds find those digits, and clearing the text brings back every
// row.
TEST_F(BoardFiltersGuiTest, TypingInTheSearchBoxNarrowsTheBoard) {
    const int all = Rows();
    ASSERT_TRUE(Controls().SearchShown());
    QTest::mouseClick(&Controls().Toggle(BoardToggleIndex(cmd::kSearchFilter)), Qt::LeftButton);
    ASSERT_TRUE(Controls().Toggle(BoardToggleIndex(cmd::kSearchFilter)).isChecked());
    EXPECT_EQ(Rows(), all);  // nothing typed: everyone matches

    const std::string number = Format("%06d", Employee(5).employeeNumber);
    QTest::keyClicks(&Controls().SearchBox(), QString::fromStdString(number));
    ASSERT_EQ(Rows(), 1);
    EXPECT_EQ(Schedule().rowOrder[0], 5);

    // Unchecking "Emp Nums" leaves only what the other kinds find.
    QCheckBox& numbers = Controls().Check(1);
    ASSERT_TRUE(numbers.isChecked());
    QTest::mouseClick(&numbers, Qt::LeftButton);
    EXPECT_FALSE(mainFrame->Board().SearchChecks()[1]);
    EXPECT_EQ(Rows(), 0);

    // Select-all then Delete empties the box through key events, as a user would.
    Controls().SearchBox().selectAll();
    QTest::keyClick(&Controls().SearchBox(), Qt::Key_Delete);
    EXPECT_EQ(Rows(), all);
}

// Marks exactly two employees complete, so hiding completed rows must remove two and leave only
// rows with blockComplete 0.
TEST_F(BoardFiltersGuiTest, AToggleHidesWhatItNames) {
    Schedule().employees[1].blockComplete = 1;
    Schedule().employees[2].blockComplete = 1;
    const int all = Rows();
    QToolButton& hide = Controls().Toggle(BoardToggleIndex(cmd::kHideCompleted));
    ASSERT_TRUE(hide.isEnabled());
    QTest::mouseClick(&hide, Qt::LeftButton);
    EXPECT_TRUE(hide.isChecked());
    EXPECT_EQ(Rows(), all - 2);
    for (int i = 0; i < Rows(); ++i) {
        EXPECT_EQ(Employee(Schedule().rowOrder[static_cast<size_t>(i)]).blockComplete, 0);
    }
    // A show-only toggle pops the hide toggle up.
    QTest::mouseClick(&Controls().Toggle(BoardToggleIndex(cmd::kShowOnlyBlockholders)),
                      Qt::LeftButton);
    EXPECT_FALSE(hide.isChecked());
}

// Clears employee 0's bid text and requests, so whatever appears comes from the typed bid.
TEST_F(BoardFiltersGuiTest, BidsWindowButtonsNarrowThePairingsAndSetRequests) {
    TSchedule& month = Schedule();
    const int32_t number = month.pairings[0].number;
    const char letter = month.pairings[0].seriesCode.front();
    month.employees[0].bidText.clear();
    month.employees[0].dayOffRequest.fill(0);

    mainFrame->Raise(cmd::kBidsWindow);
    BidsWindow& bids = mainFrame->BidsPanel();
    ASSERT_TRUE(bids.isVisible());
    EXPECT_EQ(bids.Tabs().count(), Rows());
    // Moving to tab 1 and back makes tab 0 a real change, since QTabBar signals only when the
    // index changes; the bids panel then follows the first displayed row.
    bids.Tabs().setCurrentIndex(1);
    bids.Tabs().setCurrentIndex(0);
    ASSERT_EQ(mainFrame->Board().Bids().SelectedRow(), month.rowOrder[0]);
    const int row = month.rowOrder[0];

    bids.BidsBox().setFocus();
    // The bid names the first pairing by series letter and number and asks for days 5-6 off; the
    // guess box lists the number and the two-digit days.
    QTest::keyClicks(&bids.BidsBox(), QString("(1). %1%2 OFF 5-6").arg(letter).arg(number));
    EXPECT_TRUE(bids.GuessBox().toPlainText().contains(QString("%1, ").arg(number)));
    EXPECT_TRUE(bids.GuessBox().toPlainText().contains("05, 06, "));

    QTest::mouseClick(&bids.Button(0), Qt::LeftButton);  // SET FILTERS
    // SET FILTERS stores the pairing number as four digits followed by TEXT.
    EXPECT_EQ(month.employees[static_cast<size_t>(row)].pairingFilterText,
              Format("%04dTEXT", number));
    QTest::mouseClick(&bids.Button(2), Qt::LeftButton);  // the switch
    EXPECT_EQ(bids.Button(2).text(), "SET FILTERS OFF");
    EXPECT_EQ(month.filtersOn, 1);
    const PairLanes& lanes = mainFrame->Board().Lanes();
    int shown = 0;
    // With filters on, every occupied lane cell holds a pairing with that number, and at least one
    // cell does.
    for (size_t cell = 0; cell < lanes.laneGrid.size(); ++cell) {
        if (lanes.laneGrid[cell] >= 0) {
            EXPECT_EQ(month.pairings[static_cast<size_t>(lanes.laneGrid[cell])].number, number);
            ++shown;
        }
    }
    EXPECT_GT(shown, 0);

    QTest::mouseClick(&bids.Button(1), Qt::LeftButton);  // SET DAY OFF REQ
    // Days 5 and 6 are indices 4 and 5, and the request value set on both is 20.
    EXPECT_EQ(month.employees[static_cast<size_t>(row)].dayOffRequest[4], 20);
    EXPECT_EQ(month.employees[static_cast<size_t>(row)].dayOffRequest[5], 20);

    QTest::mouseClick(&bids.Button(2), Qt::LeftButton);
    EXPECT_EQ(month.filtersOn, 0);
    EXPECT_EQ(bids.Button(2).text(), "SET FILTERS ON");
}

}  // namespace
}  // namespace tallow::testing
