// The bids window and the pairing filters window as the board shows them:
// commands, the names-area click and the pairings window following the
// filters.

#include <gtest/gtest.h>

#include "board_window_fixture.h"
#include "core/board/board_layout.h"
#include "core/model/text_format.h"

namespace tallow::testing {
namespace {

// Start writes the sample month file with the given status, "CA" or "FA", opens it, and requires a
// built board.
class BoardBidsTest : public BoardWindowTest {
  protected:
    void Start(const std::string& status) {
        WriteSampleFile(kMonthFile, true, {}, status);
        StartWith(kMonthFile);
        ASSERT_TRUE(board->BoardBuilt());
    }
    // A left click on displayed row `row`'s name.
    void ClickName(int row) {
        // x 10 falls in the names area and RowTop plus 5 lies inside the displayed row; the press
        // followed by the release makes one click.
        const BoardMouse mouse{{10, RowTop(board->View(), row) + 5}, {}};
        board->Interaction().Press(MouseButton::Left, mouse);
        board->Interaction().Release(MouseButton::Left, mouse);
    }
};

TEST_F(BoardBidsTest, TheBidsWindowShowsTheClickedEmployeesBidAndFilters) {
    Start("CA");
    TSchedule& month = Schedule();
    // rowOrder maps displayed row 4 to an index into employees, so clicking displayed row 4 must
    // select this employee.
    const int row = month.rowOrder[4];
    TPilot& employee = month.employees[static_cast<size_t>(row)];
    const int32_t number = month.pairings[0].number;
    const char letter = month.pairings[0].seriesCode.front();
    // The bid names the first pairing by its series letter and four-digit number, so letter 'A'
    // with number 101 gives "(1). A0101"; the filter text starts with the same four digits.
    employee.bidText = Format("(1). %c%04d", letter, number);
    employee.pairingFilterText = Format("%04dTEXT", number);

    ASSERT_TRUE(board->Execute(cmd::kBidsWindow));
    EXPECT_TRUE(board->State().bidsWindowVisible);
    EXPECT_EQ(host.toolWindows.back(), std::make_pair(ToolWindow::Bids, true));
    // The window has one tab per displayed row, and the first tab is selected.
    EXPECT_EQ(board->Bids().tabs.size(), static_cast<size_t>(month.displayedRows));
    EXPECT_EQ(board->Bids().selectedTab, 0);

    ClickName(4);
    EXPECT_EQ(board->Bids().SelectedRow(), row);
    EXPECT_EQ(board->Bids().bidEmployee, employee.employeeNumber);
    // The guess box lists the number found in the bid, followed by ", ".
    EXPECT_NE(board->Bids().guessBox.find(Format("%04d, ", number)), std::string::npos);

    // The switch narrows the pairings window to the employee's pairing.
    board->ApplyBidsEffect(board->Bids().SwitchFilters());
    // With filters on, every occupied cell of the lane grid (a negative value is empty) must hold
    // a pairing with that number. laneGrid is laid out day by day, with kMaxLanes cells per day.
    EXPECT_EQ(month.filtersOn, 1);
    EXPECT_EQ(board->PairWindow().caption, "Filters On for " + employee.name);
    for (int lane = 0; lane < board->Lanes().laneCount; ++lane) {
        for (int day = 0; day < month.dayCount; ++day) {
            const int32_t seat =
                board->Lanes().laneGrid[static_cast<size_t>(day * kMaxLanes + lane)];
            if (seat >= 0) {
                EXPECT_EQ(month.pairings[static_cast<size_t>(seat)].number, number);
            }
        }
    }

    // Hiding saves the shown bid (same length: without asking).
    board->Bids().bidBox = Format("(2). %c%04d", letter, number);
    // Running the bids command again hides the window, and the edited bid, which has the same
    // length as the old one, is stored without a question.
    ASSERT_TRUE(board->Execute(cmd::kBidsWindow));
    EXPECT_FALSE(board->State().bidsWindowVisible);
    EXPECT_EQ(employee.bidText, Format("(2). %c%04d", letter, number));
    EXPECT_TRUE(desktop.messages.empty());
}

// Pilot ("CA") files have only the bids window and reach the filters through it. Flight-attendant
// ("FA") files refuse the bids window and open the filter window directly.
TEST_F(BoardBidsTest, EachFileKindHasOnlyItsOwnFilterWindow) {
    Start("CA");
    ASSERT_TRUE(board->Execute(cmd::kFiltersWindow));
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, "Please Select the Filter Window from the Bids Window");
    EXPECT_FALSE(board->View().filtersVisible);

    // The board is closed before the other file kind is started.
    board->CloseBoard();
    Start("FA");
    desktop.messages.clear();
    ASSERT_TRUE(board->Execute(cmd::kBidsWindow));
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, "This Feauture is for Pilot use only.");
    EXPECT_FALSE(board->State().bidsWindowVisible);
    ASSERT_TRUE(board->Execute(cmd::kFiltersWindow));
    EXPECT_TRUE(board->View().filtersVisible);
    EXPECT_EQ(host.toolWindows.back(), std::make_pair(ToolWindow::Filters, true));
}

}  // namespace
}  // namespace tallow::testing
