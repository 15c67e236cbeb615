// Real mouse and key events on the frame's board, pairings window and
// toolbox, and what the month became.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QWheelEvent>

#include "board_clicks_fixture.h"
#include "core/app/setting_keys.h"
#include "core/windows/toolbox.h"

namespace tallow {
namespace {

using testing::BoardClicksTest;
using testing::OnNextDialog;

// Clicking a lane selects its seat without entering toolbox mode, and clicking the same day on a
// free employee's row then assigns it. OpenLaneCell picks a seat whose operates value has
// magnitude 1, and the test expects that to become 2 once the seat is assigned.
TEST_F(BoardClicksTest, APairingPickedInTheWindowLandsOnTheClickedDay) {
    const LaneCell cell = OpenLaneCell();
    ASSERT_GE(cell.seat, 0);
    // The row lies below the pairings window, so the board click is not covered by it, and it is
    // free for two days on either side of the four-day span.
    const int row = FreeRowBelowWindow(cell.day, 4);
    ASSERT_GE(row, 0);

    QTest::mouseClick(Lanes(), Qt::LeftButton, {}, LanePoint(cell));
    EXPECT_EQ(Board().Selection().selectedPair, cell.seat);
    EXPECT_FALSE(Board().Tools().Mode());
    EXPECT_TRUE(Board().PairWindow().caption.starts_with("Pair ")) << Board().PairWindow().caption;

    QTest::mouseClick(BoardArea(), Qt::LeftButton, {}, Cell(cell.day, row));
    EXPECT_EQ(DayOf(row, cell.day), cell.seat);
    EXPECT_EQ(std::abs(Schedule()
                           .pairings[static_cast<size_t>(cell.seat)]
                           .operates[static_cast<size_t>(cell.day)]),
              2);
    // The lanes were laid out again: the seat is drawn as assigned or gone.
    EXPECT_EQ(Board().Selection().selectedPair, -1);
}

// Pressing on an assigned cell and releasing on another row's same day moves the seat; while the
// button is held over the target, the cursor is an up arrow.
TEST_F(BoardClicksTest, DragMovesAPairingAndAFailedDropBeepsAndPutsItBack) {
    const LaneCell cell = OpenLaneCell();
    ASSERT_GE(cell.seat, 0);
    const int from = FreeRowBelowWindow(cell.day, 4);
    // Skips `from`, so the two rows differ.
    const int to = FreeRowBelowWindow(cell.day, 4, from);
    ASSERT_GE(to, 0);
    AssignWithClicks(cell, from);
    ASSERT_EQ(DayOf(from, cell.day), cell.seat);

    QTest::mousePress(BoardArea(), Qt::LeftButton, {}, Cell(cell.day, from));
    QTest::mouseMove(BoardArea(), Cell(cell.day, to));
    EXPECT_EQ(BoardArea()->cursor().shape(), Qt::UpArrowCursor);
    QTest::mouseRelease(BoardArea(), Qt::LeftButton, {}, Cell(cell.day, to));
    EXPECT_EQ(DayOf(to, cell.day), cell.seat);
    EXPECT_EQ(DayOf(from, cell.day), kDayFree);

    // A day taken by a code refuses the drop.
    const std::array<int32_t, kDayDetailSlots> detail{};
    // Puts a code on the source row's day, so the drop back onto that row has to fail.
    ASSERT_TRUE(PlaceCode(Row(from), cell.day, "VAC", "VC", detail));
    // The beep count is read before the drag, so exactly one new beep is expected.
    const int beeps = desktop.beeps;
    QTest::mousePress(BoardArea(), Qt::LeftButton, {}, Cell(cell.day, to));
    QTest::mouseRelease(BoardArea(), Qt::LeftButton, {}, Cell(cell.day, from));
    EXPECT_EQ(desktop.beeps, beeps + 1);
    EXPECT_EQ(DayOf(to, cell.day), cell.seat);
}

// Ctrl-click sets dayLocked, and a locked seat cannot be dragged: it stays put and a message is
// shown. A right press then removes it after two questions, freeing the day and restoring the
// seat's operates magnitude to 1.
TEST_F(BoardClicksTest, CtrlClickLocksAndALockedPairingAsksBeforeRemoval) {
    const LaneCell cell = OpenLaneCell();
    ASSERT_GE(cell.seat, 0);
    const int row = FreeRowBelowWindow(cell.day, 4);
    const int other = FreeRowBelowWindow(cell.day, 4, row);
    ASSERT_GE(other, 0);
    AssignWithClicks(cell, row);

    QTest::mouseClick(BoardArea(), Qt::LeftButton, Qt::ControlModifier, Cell(cell.day, row));
    EXPECT_EQ(Row(row).dayLocked[static_cast<size_t>(cell.day)], 1);
    QTest::mousePress(BoardArea(), Qt::LeftButton, {}, Cell(cell.day, row));
    QTest::mouseRelease(BoardArea(), Qt::LeftButton, {}, Cell(cell.day, other));
    EXPECT_EQ(DayOf(row, cell.day), cell.seat);
    EXPECT_EQ(desktop.MessageTexts(), std::vector<std::string>{"Can't Drag a Locked in Pairing"});

    // Both answers are queued before the press, since the questions are asked while the press is
    // handled.
    desktop.Answer(Answer::Yes);  // send it to open anyway
    desktop.Answer(Answer::Yes);  // confirm the removal
    QTest::mousePress(BoardArea(), Qt::RightButton, {}, Cell(cell.day, row));
    EXPECT_EQ(DayOf(row, cell.day), kDayFree);
    EXPECT_EQ(std::abs(Schedule()
                           .pairings[static_cast<size_t>(cell.seat)]
                           .operates[static_cast<size_t>(cell.day)]),
              1);
}

// A request button then a day click stores the request number in dayOffRequest (X3 gives 3). A
// code button then a click marks the day kDayToolbox, stores the code text and sets modified.
TEST_F(BoardClicksTest, TheToolboxPlacesACodeAndARequest) {
    const LaneCell cell = OpenLaneCell();
    // A length of 2 keeps cell.day + 1 free as well, which the code placement below uses.
    const int row = FreeRowBelowWindow(cell.day, 2);
    ASSERT_GE(row, 0);
    ASSERT_NE(ToolboxButton("X3"), nullptr);
    QTest::mouseClick(ToolboxButton("X3"), Qt::LeftButton);
    QTest::mouseClick(BoardArea(), Qt::LeftButton, {}, Cell(cell.day, row));
    EXPECT_EQ(Row(row).dayOffRequest[static_cast<size_t>(cell.day)], 3);

    QPushButton* vacation = ToolboxButton("VAC");
    ASSERT_NE(vacation, nullptr);
    QTest::mouseClick(vacation, Qt::LeftButton);
    QTest::mouseClick(BoardArea(), Qt::LeftButton, {}, Cell(cell.day + 1, row));
    EXPECT_EQ(DayOf(row, cell.day + 1), kDayToolbox);
    EXPECT_EQ(Row(row).dayCode[static_cast<size_t>(cell.day + 1)], "VAC");
    EXPECT_EQ(Schedule().modified, 1);

    // Shift-right-click takes it off without a question.
    QTest::mousePress(BoardArea(), Qt::RightButton, Qt::ShiftModifier, Cell(cell.day + 1, row));
    EXPECT_EQ(DayOf(row, cell.day + 1), kDayFree);
    // No question means that no message was recorded at all.
    EXPECT_TRUE(desktop.messages.empty());
}

// One notch is -120 on the vertical angle delta. The lanes should scroll by exactly one, and the
// board's first row must not move.
TEST_F(BoardClicksTest, AWheelNotchOverThePairingsWindowScrollsOnlyIt) {
    PairWindowWidget& window = mainFrame->PairingsWindow();
    // With nothing to scroll, firstLane could not change, so the test is skipped.
    if (window.LaneBar().maximum() == 0) {
        GTEST_SKIP() << "every lane fits the window";
    }
    const int firstRow = View().firstRow;
    const QPoint at(20, 20);
    QWheelEvent wheel(at, Lanes()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Lanes(), &wheel);
    EXPECT_EQ(Board().PairWindow().firstLane, 1);
    EXPECT_EQ(View().firstRow, firstRow);
}

// While Left is held, the board shows the previous month and F4 leaves the pairings window shown.
// After the release, F4 and F5 hide the pairings window and the toolbox, and a second F4 brings
// the pairings window back.
TEST_F(BoardClicksTest, F4AndF5HideTheToolWindowsAndLeftHeldKeepsThem) {
    ASSERT_TRUE(mainFrame->PairingsWindow().isVisible());
    ASSERT_TRUE(mainFrame->ToolboxPalette().isVisible());
    mainFrame->BoardArea().setFocus();
    QTest::keyPress(&mainFrame->BoardArea(), Qt::Key_Left);
    EXPECT_TRUE(View().lastMonthView);
    QTest::keyClick(&mainFrame->BoardArea(), Qt::Key_F4);
    EXPECT_TRUE(mainFrame->PairingsWindow().isVisible());
    QTest::keyRelease(&mainFrame->BoardArea(), Qt::Key_Left);
    EXPECT_FALSE(View().lastMonthView);

    QTest::keyClick(&mainFrame->BoardArea(), Qt::Key_F4);
    QTest::keyClick(&mainFrame->BoardArea(), Qt::Key_F5);
    EXPECT_FALSE(mainFrame->PairingsWindow().isVisible());
    EXPECT_FALSE(mainFrame->ToolboxPalette().isVisible());
    QTest::keyClick(&mainFrame->BoardArea(), Qt::Key_F4);
    EXPECT_TRUE(mainFrame->PairingsWindow().isVisible());
}

TEST_F(BoardClicksTest, TabFromTheBoardSwitchesTheWindowToOpenPairings) {
    // The offscreen platform activates every window it shows, the toolbox too.
    mainFrame->activateWindow();
    // Lets the activation settle before focus is given to the board.
    QApplication::processEvents();
    mainFrame->BoardArea().setFocus();
    ASSERT_TRUE(mainFrame->BoardArea().hasFocus());
    const uint8_t before = Schedule().showAssignedPairings;
    // Tab on the board flips showAssignedPairings instead of moving focus to the next widget.
    QTest::keyClick(&mainFrame->BoardArea(), Qt::Key_Tab);
    EXPECT_NE(Schedule().showAssignedPairings, before);
    EXPECT_TRUE(mainFrame->BoardArea().hasFocus());
}

// OnNextDialog installs a handler for the next dialog before the right press opens it. The handler
// ticks every check box whose text contains Complete and accepts, so the stored flag must change.
TEST_F(BoardClicksTest, ARightClickOnAFreeDayOpensQuickEmployeeAndItsOkStoresTheFlag) {
    const LaneCell cell = OpenLaneCell();
    const int row = FreeRowBelowWindow(cell.day, 1);
    ASSERT_GE(row, 0);
    const int32_t before = Row(row).blockComplete;
    OnNextDialog([](QDialog& dialog) {
        for (QCheckBox* box : dialog.findChildren<QCheckBox*>()) {
            if (box->text().contains(QStringLiteral("Complete"))) {
                box->click();
            }
        }
        dialog.accept();
    });
    QTest::mousePress(BoardArea(), Qt::RightButton, {}, Cell(cell.day, row));
    EXPECT_NE(Row(row).blockComplete, before);
}

// x = 10 falls in the names column at the row's height. modified is cleared first, so only the
// dialog's OK can set it.
TEST_F(BoardClicksTest, ANameClickOpensEmployeeInfoAndItsOkMarksTheMonthModified) {
    const LaneCell cell = OpenLaneCell();
    const int row = FreeRowBelowWindow(cell.day, 1);
    ASSERT_GE(row, 0);
    Schedule().modified = 0;
    bool shown = false;
    OnNextDialog([&shown](QDialog& dialog) {
        shown = dialog.windowTitle() == QStringLiteral("Employee Info");
        dialog.accept();
    });
    QTest::mouseClick(BoardArea(), Qt::LeftButton, {}, QPoint(10, Cell(0, row).y()));
    EXPECT_TRUE(shown);
    EXPECT_EQ(Schedule().modified, 1);
}

// A right press on a lane cell opens the list of employees who can take the seat; choosing the
// first and pressing Assign... should leave the seat with operates magnitude 2.
TEST_F(BoardClicksTest, ARightClickInThePairingsWindowOpensWhoIsLegalAndAssignsFromIt) {
    const LaneCell cell = OpenLaneCell();
    ASSERT_GE(cell.seat, 0);
    OnNextDialog([](QDialog& dialog) {
        auto* legal = dialog.findChild<QListWidget*>();
        ASSERT_NE(legal, nullptr);
        ASSERT_GT(legal->count(), 0);
        legal->setCurrentRow(0);
        for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
            if (button->text() == QStringLiteral("Assign...")) {
                button->click();
            }
        }
    });
    QTest::mousePress(Lanes(), Qt::RightButton, {}, LanePoint(cell));
    EXPECT_EQ(std::abs(Schedule()
                           .pairings[static_cast<size_t>(cell.seat)]
                           .operates[static_cast<size_t>(cell.day)]),
              2);
}

// Clicking a day that holds a code opens its details. The handler checks that the code shows as
// VAC, replaces it with SIM and accepts, and the new text must reach dayCode.
TEST_F(BoardClicksTest, AClickOnACodeOpensItsDetailsAndOkStoresTheEdit) {
    const LaneCell cell = OpenLaneCell();
    const int row = FreeRowBelowWindow(cell.day, 1);
    ASSERT_GE(row, 0);
    const std::array<int32_t, kDayDetailSlots> detail{};
    ASSERT_TRUE(PlaceCode(Row(row), cell.day, "VAC", "VC", detail));
    OnNextDialog([](QDialog& dialog) {
        // The first line edit is the code.
        auto* code = dialog.findChild<QLineEdit*>();
        ASSERT_NE(code, nullptr);
        ASSERT_EQ(code->text(), QStringLiteral("VAC"));
        code->setText(QStringLiteral("SIM"));
        dialog.accept();
    });
    QTest::mouseClick(BoardArea(), Qt::LeftButton, {}, Cell(cell.day, row));
    EXPECT_EQ(Row(row).dayCode[static_cast<size_t>(cell.day)], "SIM");
}

// A right press in the names column opens a list of positions, and picking the first and accepting
// moves the employee to row 0. The row is at least 2, so the employee starts away from the top,
// and names are compared because the move reorders employees.
TEST_F(BoardClicksTest, ARightClickOnANameMovesTheEmployeeWhereTheListSays) {
    const LaneCell cell = OpenLaneCell();
    const int row = FreeRowBelowWindow(cell.day, 1);
    ASSERT_GT(row, 1);
    const std::string name = Row(row).name;
    OnNextDialog([](QDialog& dialog) {
        auto* positions = dialog.findChild<QListWidget*>();
        ASSERT_NE(positions, nullptr);
        positions->setCurrentRow(0);
        dialog.accept();
    });
    QTest::mousePress(BoardArea(), Qt::RightButton, {}, QPoint(10, Cell(0, row).y()));
    EXPECT_EQ(Row(0).name, name);
}

}  // namespace
}  // namespace tallow
