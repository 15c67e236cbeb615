// The view toggles' rules of combination and the displayed rows they leave.

#include "core/board/displayed_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/board/command_table.h"
#include "core/model/schedule.h"

namespace tallow::testing {
namespace {

using Toggles = std::array<bool, kBoardToggleCount>;

Toggles With(std::initializer_list<int> ids) {
    Toggles down{};
    for (int id : ids) {
        down[BoardToggleIndex(id)] = true;
    }
    return down;
}

// Six employees, one trait each, so every toggle picks a known set:
// 0 a block holder, 1 below the line with a complete block, 2 on leave all
// month (reserve bidder), 3 a checker, 4 a line-training captain (block
// holder), 5 a reserve bidder.
class DisplayedRowsTest : public ::testing::Test {
  protected:
    DisplayedRowsTest() {
        schedule.employeeCount = 6;
        Employee(1).belowLine = 1;
        Employee(1).blockComplete = 1;
        Employee(2).absentWholePeriod = 1;
        Employee(2).reserveBidder = 1;
        Employee(3).specialQualification = 3;
        Employee(3).belowLine = 1;
        Employee(4).specialQualification = 1;
        Employee(5).reserveBidder = 1;
        for (int r = 0; r < 6; ++r) {
            Employee(r).searchMarks.matches = 1;
        }
    }

    TPilot& Employee(int row) { return schedule.employees[static_cast<size_t>(row)]; }

    std::vector<int> Rows(const Toggles& down) {
        ComputeDisplayedRows(schedule, down, false);
        return std::vector<int>(schedule.rowOrder.begin(),
                                schedule.rowOrder.begin() + schedule.displayedRows);
    }

    TSchedule schedule;
};

TEST_F(DisplayedRowsTest, EachToggleAndCombinationKeepsItsRows) {
    struct Case {
        std::string name;
        Toggles down;
        std::vector<int> rows;
    };
    const std::vector<Case> cases = {
        {"none", {}, {0, 1, 2, 3, 4, 5}},
        {"hide completed", With({cmd::kHideCompleted}), {0, 2, 3, 4, 5}},
        {"hide leave", With({cmd::kHideLeave}), {0, 1, 3, 4, 5}},
        {"hide check pilots", With({cmd::kHideCheckPilots}), {0, 1, 2, 4, 5}},
        {"hide block holders", With({cmd::kHideBlockHolders}), {1, 2, 3, 5}},
        // Below the line with a complete block: hidden by either toggle.
        {"hide holders and completed",
         With({cmd::kHideBlockHolders, cmd::kHideCompleted}),
         {2, 3, 5}},
        {"only block holders", With({cmd::kShowOnlyBlockholders}), {0, 4}},
        {"only check pilots", With({cmd::kShowOnlyCheckPilots}), {3}},
        {"only LTC", With({cmd::kShowOnlyLtc}), {4}},
        {"only check pilots or LTC", With({cmd::kShowOnlyCheckPilots, cmd::kShowOnlyLtc}), {3, 4}},
        // The groups narrow one after the other when both are on (as a
        // stored state can have them).
        {"hide leave, only block holders",
         With({cmd::kHideLeave, cmd::kShowOnlyBlockholders}),
         {0, 4}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Rows(c.down), c.rows) << c.name;
    }
}

TEST_F(DisplayedRowsTest, TheSearchFilterKeepsOnlyMatchesAndAddsToTheOtherToggles) {
    Employee(0).searchMarks.matches = 0;
    Employee(3).searchMarks.matches = 0;
    EXPECT_EQ(Rows({}), (std::vector<int>{0, 1, 2, 3, 4, 5}));  // marks alone change nothing
    EXPECT_EQ(Rows(With({cmd::kSearchFilter})), (std::vector<int>{1, 2, 4, 5}));
    EXPECT_EQ(Rows(With({cmd::kSearchFilter, cmd::kHideLeave})), (std::vector<int>{1, 4, 5}));
    EXPECT_EQ(Rows(With({cmd::kSearchFilter, cmd::kShowOnlyBlockholders})), (std::vector<int>{4}));
}

TEST_F(DisplayedRowsTest, PressingAToggleOfOneGroupPopsUpTheOtherGroup) {
    Toggles down = With({cmd::kHideLeave, cmd::kHideCompleted, cmd::kSearchFilter});
    ASSERT_TRUE(PressBoardToggle(down, cmd::kShowOnlyLtc));
    EXPECT_EQ(down, With({cmd::kShowOnlyLtc, cmd::kSearchFilter}));
    EXPECT_EQ(Rows(down), (std::vector<int>{4}));

    ASSERT_TRUE(PressBoardToggle(down, cmd::kShowOnlyCheckPilots));
    EXPECT_EQ(down, With({cmd::kShowOnlyLtc, cmd::kShowOnlyCheckPilots, cmd::kSearchFilter}));

    ASSERT_TRUE(PressBoardToggle(down, cmd::kHideBlockHolders));
    EXPECT_EQ(down, With({cmd::kHideBlockHolders, cmd::kSearchFilter}));

    // The search toggle leaves both groups alone; a second press lifts a toggle.
    ASSERT_TRUE(PressBoardToggle(down, cmd::kSearchFilter));
    EXPECT_EQ(down, With({cmd::kHideBlockHolders}));
    ASSERT_TRUE(PressBoardToggle(down, cmd::kHideBlockHolders));
    EXPECT_EQ(down, Toggles{});

    EXPECT_FALSE(PressBoardToggle(down, cmd::kHistory));
    EXPECT_EQ(down, Toggles{});
}

TEST_F(DisplayedRowsTest, ARepaintIsAskedWhenTheRowsChangeOrTheCallerForcesIt) {
    ComputeDisplayedRows(schedule, {}, false);
    // No toggle and nothing changed: nothing to repaint.
    EXPECT_FALSE(ComputeDisplayedRows(schedule, {}, false).repaint);
    EXPECT_TRUE(ComputeDisplayedRows(schedule, {}, true).repaint);

    const DisplayedRowsChange hidden =
        ComputeDisplayedRows(schedule, With({cmd::kHideLeave}), false);
    EXPECT_TRUE(hidden.rowsChanged);
    // A hide toggle repaints every time, even when the rows stay.
    const DisplayedRowsChange again =
        ComputeDisplayedRows(schedule, With({cmd::kHideLeave}), false);
    EXPECT_FALSE(again.rowsChanged);
    EXPECT_TRUE(again.repaint);

    // With the search filter only a change (here one of order-preserving
    // count) is worth it.
    const Toggles search = With({cmd::kSearchFilter});
    ComputeDisplayedRows(schedule, search, false);
    EXPECT_FALSE(ComputeDisplayedRows(schedule, search, false).repaint);
    Employee(5).searchMarks.matches = 0;
    const DisplayedRowsChange narrowed = ComputeDisplayedRows(schedule, search, false);
    EXPECT_TRUE(narrowed.rowsChanged);
    EXPECT_TRUE(narrowed.repaint);
    EXPECT_EQ(schedule.displayedRows, 5);
}

TEST_F(DisplayedRowsTest, ARosterPastTheTableIsCutAtTheTable) {
    schedule.employeeCount = kMaxEmployees + 5;
    ComputeDisplayedRows(schedule, {}, false);
    EXPECT_EQ(schedule.displayedRows, kMaxEmployees);
    EXPECT_EQ(schedule.rowOrder[kMaxEmployees - 1], kMaxEmployees - 1);
    schedule.employeeCount = -3;
    ComputeDisplayedRows(schedule, With({cmd::kHideLeave}), false);
    EXPECT_EQ(schedule.displayedRows, 0);
}

}  // namespace
}  // namespace tallow::testing
