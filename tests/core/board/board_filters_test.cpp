// The board window's view toggles and search box on a generated month.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "board_window_fixture.h"
#include "core/board/board_search.h"
#include "core/model/text_format.h"

namespace tallow::testing {
namespace {

// Starts from a built sample month with more than 10 rows shown, so every filter has rows to
// remove.
class BoardFiltersTest : public BoardWindowTest {
  protected:
    void SetUp() override {
        WriteSampleFile(kMonthFile, true);
        StartWith(kMonthFile);
        ASSERT_TRUE(board->BoardBuilt());
        ASSERT_GT(Schedule().displayedRows, 10);
    }

    // The first displayedRows entries of rowOrder are the employee rows the board shows, in board
    // order.
    std::vector<int> Shown() {
        const TSchedule& s = Schedule();
        return std::vector<int>(s.rowOrder.begin(), s.rowOrder.begin() + s.displayedRows);
    }
    const TPilot& Row(int row) { return Schedule().employees[static_cast<size_t>(row)]; }
};

// The toggles exclude each other: turning on LTC-only turns Hide Completed off. Toggling LTC-only
// a second time brings back every row.
TEST_F(BoardFiltersTest, TogglesNarrowTheRowsAndStayInTheirGroups) {
    const int all = Schedule().displayedRows;
    Schedule().employees[2].blockComplete = 1;
    Schedule().employees[5].blockComplete = 1;
    ASSERT_TRUE(board->Execute(cmd::kHideCompleted));
    EXPECT_EQ(Schedule().displayedRows, all - 2);
    for (int row : Shown()) {
        EXPECT_EQ(Row(row).blockComplete, 0) << row;
    }
    EXPECT_TRUE(IsChecked(cmd::kHideCompleted, board->State()));

    Schedule().employees[7].specialQualification = 1;
    ASSERT_TRUE(board->Execute(cmd::kShowOnlyLtc));
    EXPECT_FALSE(IsChecked(cmd::kHideCompleted, board->State()));
    EXPECT_TRUE(IsChecked(cmd::kShowOnlyLtc, board->State()));
    std::vector<int> ltc;
    for (int r = 0; r < Schedule().employeeCount; ++r) {
        // LTC rows are those with specialQualification 1, listed in employee order to match
        // rowOrder.
        if (Row(r).specialQualification == 1) {
            ltc.push_back(r);
        }
    }
    EXPECT_EQ(Shown(), ltc);

    ASSERT_TRUE(board->Execute(cmd::kShowOnlyLtc));
    EXPECT_EQ(Schedule().displayedRows, all);
}

TEST_F(BoardFiltersTest, TypingInTheSearchBoxNarrowsTheBoardOnlyWithTheSearchFilter) {
    const int all = Schedule().displayedRows;
    // Check 0 is "Names", and every other check is turned off.
    for (size_t check = 1; check < kSearchCheckCount; ++check) {
        board->SetSearchCheck(check, false);  // names only
    }
    // The surname alone: a blank or comma would make the rest a search string too.
    const std::string name = SplitSearchText(Row(3).name).strings.front();
    board->SearchTextEdited(name);
    // Without the filter the matches are only marked.
    EXPECT_EQ(Schedule().displayedRows, all);
    EXPECT_EQ(Row(3).searchMarks.name, 1);

    const int repaints = host.repaints;
    ASSERT_TRUE(board->Execute(cmd::kSearchFilter));
    EXPECT_EQ(Schedule().searchActive, 1);
    EXPECT_TRUE(board->View().searchActive);
    EXPECT_GT(host.repaints, repaints);
    const std::vector<int> shown = Shown();
    EXPECT_LT(shown.size(), static_cast<size_t>(all));
    EXPECT_NE(std::find(shown.begin(), shown.end(), 3), shown.end());
    for (int row : shown) {
        EXPECT_NE(Row(row).name.find(name), std::string::npos) << Row(row).name;
    }

    // Unchecking "Names" too leaves nobody matching.
    board->SetSearchCheck(0, false);
    // With every check off, nothing can match, so the filter leaves zero rows shown.
    EXPECT_FALSE(board->SearchChecks()[0]);
    EXPECT_EQ(Schedule().displayedRows, 0);

    // An empty search brings back all rows and raises no message.
    board->SearchTextEdited("");
    EXPECT_EQ(Schedule().displayedRows, all);
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(BoardFiltersTest, TheTwentiethSearchStringIsSaidOnce) {
    std::string text;
    // Twenty-five comma-separated strings go past the limit. The warning appears once, not once
    // for each extra string.
    for (int i = 0; i < 25; ++i) {
        text += "Q" + std::to_string(i) + ",";
    }
    board->SearchTextEdited(text);
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, kTooManySearchStringsText);
    EXPECT_EQ(desktop.messages[0].caption, "Tallowbright");
}

TEST_F(BoardFiltersTest, FewerRowsThanTheFirstVisibleRowScrollTheBoardToTheTop) {
    board->View().firstRow = 8;
    // Turning on the filter with no text leaves firstRow at 8.
    ASSERT_TRUE(board->Execute(cmd::kSearchFilter));
    EXPECT_EQ(board->View().firstRow, 8);
    // The employee number is padded to six digits, so 1000 becomes "001000". Few rows match it,
    // and since firstRow 8 would then be past the end, the view scrolls back to 0.
    board->SearchTextEdited(Format("%06d", Row(0).employeeNumber));
    EXPECT_LT(Schedule().displayedRows, 8);
    EXPECT_EQ(board->View().firstRow, 0);
}

TEST_F(BoardFiltersTest, TheSearchBoxBeforeBuildBlocksOnlyKeepsItsText) {
    // With the board closed, the search stores its text in the view and sets the rows' marks.
    board->CloseBoard();
    board->SearchTextEdited("NOBODY");
    EXPECT_EQ(Row(0).searchMarks.matches, 1);
    EXPECT_EQ(board->View().searchText, "NOBODY");
}

}  // namespace
}  // namespace tallow::testing
