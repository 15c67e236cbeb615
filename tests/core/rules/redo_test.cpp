/*
 * Checks that RedoList undoes and redoes edits of a sample schedule so that each step restores the
 * saved bytes of the matching earlier state. It also checks that a new edit made after an undo
 * leaves nothing to redo, and that the undo and redo menu texts describe the next action. Whole
 * working-file images are compared, so any field an undo misses shows up as a byte difference.
 */
#include "core/rules/redo.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/files/schedule_file.h"
#include "core/pairings/pairing_selection.h"
#include "core/rules/assignment.h"
#include "support/quiet_desktop.h"
#include "support/random_edits.h"
#include "support/sample_schedule.h"

namespace tallow {
namespace {

class RedoTest : public ::testing::Test {
  protected:
    void SetUp() override {
        sample::SampleOptions options;
        options.employees = 12;
        options.pairings = 14;
        // A fixed seed keeps the sample, and so which rows accept which seats, the same on every
        // run.
        options.seed = 21;
        owned = testing::BuildSampleSchedule(options, desktop);
        ASSERT_NE(owned, nullptr);
    }
    std::string Bytes() const { return ScheduleBytes(*owned, FileKind::Working, {}).value(); }
    EditContext Edit() { return {*owned, desktop, selection}; }

    // Assigns open seats to free lines; the month after each, first the one before.
    std::vector<std::string> AssignSome(int count) {
        // months[0] is the state before any placement, so months[k] is the state after k
        // placements.
        std::vector<std::string> months{Bytes()};
        EditContext edit = Edit();
        // The loop ends once count + 1 images exist. A seat with no open day gives day -1 and is
        // skipped, and each seat goes to the first row that accepts it.
        for (int seat = 0; seat <= owned->lastPairing && static_cast<int>(months.size()) <= count;
             ++seat) {
            const int day = testing::OpenDayOf(*owned, seat, 0);
            for (int row = 0; day >= 0 && row < owned->RowsInUse(); ++row) {
                // With the checks, as redo makes it again.
                if (AssignPairing(edit, row, seat, day, false) == AssignResult::Placed) {
                    months.push_back(Bytes());
                    break;
                }
            }
        }
        EXPECT_EQ(static_cast<int>(months.size()), count + 1);
        return months;
    }

    QuietDesktop desktop;
    PairingSelection selection;
    std::unique_ptr<TSchedule> owned;
    RedoList redo;
};

TEST_F(RedoTest, UndoThenRedoGivesBackEachMonthByteForByteInOrder) {
    const std::vector<std::string> months = AssignSome(3);
    EditContext edit = Edit();
    // A removal among the assignments, so that both kinds are redone.
    const TAction last = owned->undoHistory.Front();
    ASSERT_EQ(RemovePairing(edit, last.row, last.pairing, last.day), RemoveResult::Removed);
    const std::string removed = Bytes();

    // Four undos walk back through the removal, giving months[3], and then through the three
    // assignments down to months[0]. The redos replay the same steps in the opposite order, ending
    // with the removal.
    for (const std::string& expected : {months[3], months[2], months[1], months[0]}) {
        ASSERT_EQ(redo.Undo(edit), UndoResult::Undone);
        EXPECT_EQ(Bytes(), expected);
    }
    for (const std::string& expected : {months[1], months[2], months[3], removed}) {
        ASSERT_EQ(redo.Redo(edit), RedoResult::Redone);
        EXPECT_EQ(Bytes(), expected);
    }
    // Once everything has been redone, Redo reports Empty and leaves the bytes as they were.
    EXPECT_EQ(redo.Redo(edit), RedoResult::Empty);
    EXPECT_EQ(Bytes(), removed);
}

TEST_F(RedoTest, AnEditAfterAnUndoLeavesNothingToRedo) {
    const std::vector<std::string> months = AssignSome(2);
    EditContext edit = Edit();
    ASSERT_EQ(redo.Undo(edit), UndoResult::Undone);
    // Next is read against the current undo history and gives the action that Redo would replay.
    ASSERT_TRUE(redo.Next(owned->undoHistory).has_value());
    const TAction undone = *redo.Next(owned->undoHistory);
    // The same seat again, on the same line: an edit all the same.
    ASSERT_EQ(AssignPairing(edit, undone.row, undone.pairing, undone.day, true),
              AssignResult::Placed);
    // Placing the undone seat again counts as a new edit, so Next has no value and Redo has
    // nothing to do.
    EXPECT_FALSE(redo.Next(owned->undoHistory).has_value());
    const std::string afterEdit = Bytes();
    EXPECT_EQ(redo.Redo(edit), RedoResult::Empty);
    EXPECT_EQ(Bytes(), afterEdit);
}

TEST_F(RedoTest, TheMenuNamesWhatUndoAndRedoWillDo) {
    // With nothing to undo or redo, each text holds only its label and key; "&" marks the menu's
    // access letter.
    EXPECT_EQ(UndoMenuText(*owned), "&Undo F1");
    EXPECT_EQ(RedoMenuText(*owned, redo), "&Redo Ctrl+Y");
    AssignSome(1);
    const TAction entry = owned->undoHistory.Front();
    const TPilot& employee = owned->employees[static_cast<size_t>(entry.row)];
    const CalendarDate& date = owned->days[static_cast<size_t>(entry.day)];
    // Day and month are padded to two digits, so a seat on 6 April is shown as "(06/04)".
    const std::string what =
        std::string("Assign ") + owned->BaseLetter() +
        std::to_string(owned->pairings[static_cast<size_t>(entry.pairing)].number) + " to " +
        employee.name + " (" + (date.day < 10 ? "0" : "") + std::to_string(date.day) + "/" +
        (date.month < 10 ? "0" : "") + std::to_string(date.month) + ")";
    EXPECT_EQ(UndoMenuText(*owned), "&Undo F1: " + what);

    EditContext edit = Edit();
    ASSERT_EQ(redo.Undo(edit), UndoResult::Undone);
    EXPECT_EQ(UndoMenuText(*owned), "&Undo F1");
    // After the undo, the description moves from the undo text to the redo text.
    EXPECT_EQ(RedoMenuText(*owned, redo), "&Redo Ctrl+Y: " + what);
}

}  // namespace
}  // namespace tallow
