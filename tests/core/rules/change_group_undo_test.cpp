// Undo of an import marker: every step taken back in one go, what was taken
// off put back as it was, and what cannot be taken back reported.

#include "core/rules/change_group_undo.h"

#include <gtest/gtest.h>

#include "assignment_fixture.h"
#include "core/rules/assignment.h"
#include "core/rules/day_code_edit.h"

namespace tallow::testing {
namespace {

constexpr char kUnable[] = "Unable to UNDO that Transaction";

// Row 0 "SMITH" holds seat 0 (V8101) on day 3 and an office day on day 12;
// seat 1 (V8102) operates open on day 8.
struct ImportedMonth : AssignmentMonth {
    ImportedMonth() {
        AddEmployee("SMITH", 1001);
        Hold(0, AddSeat(8101, 480, 600, 1, 300, {3}), 3);
        AddSeat(8102, 480, 600, 1, 300, {8});
        PlaceCode(0, 12, 480, 540, true, "OF");
    }

    // Does what an import does: takes the pairing of day 3 and the office
    // day off, places V8102 on day 8 and a vacation day on day 20, then
    // leaves one marker in the history.
    void Import() {
        const DayCode vacation{"VAC", "VC", {720, 240}};
        ChangeGroup group{"A.BAW and A.LIN", {}};
        ASSERT_EQ(RemovePairing(context, 0, 0, 3), RemoveResult::Removed);
        group.steps.push_back({GroupStepKind::PairingRemoved, 0, 3, 0, {}});
        const std::optional<DayCode> office = ClearDayCode(context, 0, 12);
        ASSERT_TRUE(office);
        group.steps.push_back({GroupStepKind::CodeCleared, 0, 12, -1, *office});
        ASSERT_EQ(AssignPairing(context, 0, 1, 8, false), AssignResult::Placed);
        group.steps.push_back({GroupStepKind::PairingAssigned, 0, 8, 1, {}});
        ASSERT_TRUE(PlaceDayCode(context, 0, 20, vacation));
        group.steps.push_back({GroupStepKind::CodePlaced, 0, 20, -1, vacation});
        schedule.undoHistory.Clear();
        schedule.undoHistory.RecordGroup(group);
    }
};

TEST(ChangeGroupUndoTest, OneUndoTakesTheWholeImportBack) {
    ImportedMonth month;
    const LineState before = Capture(month.schedule);
    const DayValues office = month.Row(0).dayDetail[12];
    month.Import();
    month.Row(0).reserveBidder = 1;
    month.desktop.messages.clear();

    EXPECT_EQ(Undo(month.context), UndoResult::Undone);
    LineState after = Capture(month.schedule);
    EXPECT_EQ(after.lines, before.lines);
    EXPECT_EQ(after.seats, before.seats);
    EXPECT_TRUE(month.schedule.undoHistory.Empty());
    EXPECT_EQ(month.Row(0).dayCode[12], "OF");
    EXPECT_EQ(month.Row(0).dayDetail[12], office);
    EXPECT_TRUE(month.desktop.messages.empty())
        << "a pairing put back is not asked about again, even for a reserve bidder";
    EXPECT_EQ(month.Row(0).reserveBidder, 1);
}

TEST(ChangeGroupUndoTest, ADayChangedSinceIsLeftAndReported) {
    ImportedMonth month;
    month.Import();
    // The vacation day was replaced on the board; codes leave no history entry.
    ASSERT_TRUE(ClearDayCode(month.context, 0, 20));
    ASSERT_TRUE(PlaceDayCode(month.context, 0, 20, {"OF", "OC", {480, 540}}));
    month.desktop.messages.clear();

    EXPECT_EQ(Undo(month.context), UndoResult::Undone);
    EXPECT_EQ(month.desktop.MessageTexts(), std::vector<std::string>{kUnable});
    EXPECT_EQ(month.Row(0).dayCode[20], "OF") << "the scheduler's day stays";
    EXPECT_EQ(month.Held(0, 8), kDayFree) << "the rest is taken back";
    EXPECT_EQ(month.Held(0, 3), 0);
    EXPECT_EQ(month.Row(0).dayCode[12], "OF");
    EXPECT_TRUE(month.schedule.undoHistory.Empty());
}

TEST(ChangeGroupUndoTest, AMarkerReadFromAFileIsRefusedAndDropped) {
    ImportedMonth month;
    month.schedule.undoHistory.FromText(
        "0002"
        "02000000000001"
        "01000300000000");
    const LineState before = Capture(month.schedule);

    EXPECT_EQ(Undo(month.context), UndoResult::Refused);
    EXPECT_EQ(month.desktop.MessageTexts(), std::vector<std::string>{kUnable});
    ASSERT_EQ(month.schedule.undoHistory.Size(), 1u);
    EXPECT_EQ(month.schedule.undoHistory.Front(), (TAction{1, 3, 0, 0}));
    EXPECT_EQ(Capture(month.schedule).lines, before.lines);
    EXPECT_EQ(Capture(month.schedule).seats, before.seats);
}

}  // namespace
}  // namespace tallow::testing
