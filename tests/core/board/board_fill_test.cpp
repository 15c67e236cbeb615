// The board's "Fill Open Pairings..." and "Undo Fill": the dialog's form
// works on the board's month, the board hears of each change while the
// dialog is open, and Undo Fill (or F1) takes the whole fill back.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board_window_fixture.h"
#include "core/board/command_table.h"
#include "core/fill/fill_form.h"
#include "scripted_board_dialogs.h"

namespace tallow {
namespace {

using testing::kMonthFile;

// Tests of Fill and Undo Fill. The scripted fill dialog drives the real form against the board's
// month.
class BoardFillTest : public testing::BoardWindowTest {
  protected:
    void OpenMonth(bool built) {
        WriteSampleFile(kMonthFile, built);
        StartWith(kMonthFile);
        board->SetDialogs(&dialogs);
        ASSERT_EQ(board->BoardBuilt(), built);
    }

    // Working-format bytes of the whole month, used as a snapshot. Equal snapshots before and
    // after Undo Fill mean the fill was taken back completely.
    std::string Saved() { return ScheduleBytes(Schedule(), FileKind::Working, {}).value_or(""); }

    // The dialog as the scheduler uses it: Propose, then Apply.
    void ProposeAndApply() {
        // The form offers one day choice for each day of the period.
        dialogs.fill = [this](FillForm& form, const std::function<void()>& changed) {
            EXPECT_EQ(form.dayChoices.size(), static_cast<size_t>(Schedule().PeriodDays()));
            EXPECT_TRUE(form.Propose({}));
            const int repaints = host.repaints;
            placed = form.Apply().placed;
            changed();
            EXPECT_GT(host.repaints, repaints) << "the board shows the fill under the dialog";
            // Returning false closes the dialog, yet the applied fill stays in the month, as the
            // tests check after Execute.
            return false;
        };
    }

    testing::ScriptedBoardDialogs dialogs;
    int placed = 0;
};

// Fill needs a built board and attached dialogs, and Undo Fill needs a fill made since.
TEST_F(BoardFillTest, TheCommandsNeedTheBuiltBoardAndAFillToUndo) {
    OpenMonth(false);
    EXPECT_FALSE(IsEnabled(cmd::kFillOpenPairings, board->State()));
    EXPECT_FALSE(board->Execute(cmd::kFillOpenPairings));
    board->BuildBlocks(false, false, false);
    EXPECT_TRUE(IsEnabled(cmd::kFillOpenPairings, board->State()));
    EXPECT_FALSE(IsEnabled(cmd::kUndoFill, board->State()));
    EXPECT_FALSE(board->Execute(cmd::kUndoFill));
    // Detaching the dialogs disables Fill even on a built board.
    board->SetDialogs(nullptr);
    EXPECT_FALSE(IsEnabled(cmd::kFillOpenPairings, board->State()));
}

TEST_F(BoardFillTest, ApplyFillsTheBoardAndUndoFillEmptiesItAgain) {
    OpenMonth(true);
    const std::string before = Saved();
    ProposeAndApply();

    EXPECT_TRUE(board->Execute(cmd::kFillOpenPairings));
    EXPECT_EQ(dialogs.shown, std::vector<std::string>{"Fill"});
    EXPECT_GT(placed, 0);
    EXPECT_NE(Saved(), before);
    EXPECT_EQ(Schedule().modified, 1);
    ASSERT_TRUE(IsEnabled(cmd::kUndoFill, board->State()));

    EXPECT_TRUE(board->Execute(cmd::kUndoFill));
    EXPECT_EQ(Saved(), before);
    EXPECT_FALSE(IsEnabled(cmd::kUndoFill, board->State()));
}

TEST_F(BoardFillTest, F1RightAfterAFillTakesItAllBack) {
    OpenMonth(true);
    const std::string before = Saved();
    ProposeAndApply();
    ASSERT_TRUE(board->Execute(cmd::kFillOpenPairings));
    // More than one placement ensures that the F1 check below proves the whole fill is undone, not
    // just its last step.
    ASSERT_GT(placed, 1);

    EXPECT_TRUE(board->ExecuteKey(CommandForKey("F1")));
    EXPECT_EQ(Saved(), before);
}

}  // namespace
}  // namespace tallow
