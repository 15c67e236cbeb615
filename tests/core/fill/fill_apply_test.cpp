// Applying a fill to the sample month and taking it back: one history entry,
// no new exception day, and after Undo Fill or F1 the saved file is the
// file saved before the fill, byte for byte.

#include "core/fill/fill_apply.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/files/schedule_file.h"
#include "core/pairings/pairing_selection.h"
#include "core/rules/assignment.h"
#include "fill_fixture.h"
#include "support/quiet_desktop.h"
#include "support/sample_schedule.h"

namespace tallow::testing {
namespace {

// Returns the month's working-file bytes. A failed save is recorded as a test failure but still
// yields an empty string, so the byte comparisons below still run and report.
std::string Saved(const TSchedule& month) {
    const std::optional<std::string> bytes = ScheduleBytes(month, FileKind::Working, {});
    EXPECT_TRUE(bytes.has_value());
    return bytes.value_or("");
}

// Members are built in declaration order. The desktop therefore exists before the constructor
// hands it to BuildSampleSchedule, and context, declared last, can dereference month and bind
// selection. Declaring context above month would read the month before it is built.
struct SampleFill {
    SampleFill() : month(BuildSampleSchedule(sample::SampleOptions{}, desktop)) {}

    QuietDesktop desktop;
    std::unique_ptr<TSchedule> month;
    PairingSelection selection;
    EditContext context{*month, desktop, selection};
};

enum class TakeBack { UndoFill, F1 };

class FillUndo : public ::testing::TestWithParam<TakeBack> {};

// The parameter picks the command that takes the fill back. Both commands must restore exactly the
// bytes saved before the fill.
TEST_P(FillUndo, ApplyThenUndoGivesBackTheMonthByteForByte) {
    SampleFill sample;
    ASSERT_NE(sample.month, nullptr);
    TSchedule& month = *sample.month;
    // The baseline is taken before anything is proposed: the saved bytes, the history length and
    // each in-use row's illegal days. All three are compared after the fill, and the bytes again
    // after the undo.
    const std::string before = Saved(month);
    const size_t history = month.undoHistory.Size();
    std::vector<PerDay<uint8_t>> redDays;
    for (int r = 0; r < month.RowsInUse(); ++r) {
        redDays.push_back(month.employees[static_cast<size_t>(r)].dayIllegal);
    }

    const FillResult result = ProposeFill(month, WholeMonth(month));
    // More than ten proposals, so the single-entry check below covers a fill of many placements,
    // not of one.
    ASSERT_GT(result.proposals.size(), 10u);
    const FillApplied applied = ApplyFill(sample.context, result.proposals);
    EXPECT_EQ(applied.placed, static_cast<int>(result.proposals.size()));
    EXPECT_EQ(sample.desktop.messages, 0) << "no question, no message";
    EXPECT_NE(Saved(month), before);
    // ApplyFill must group every placement into one history entry. One entry per pairing would
    // leave history plus proposals.size() entries instead.
    EXPECT_EQ(month.undoHistory.Size(), history + 1) << "the whole fill is one entry";
    EXPECT_TRUE(FillIsNewest(month));
    for (int r = 0; r < month.RowsInUse(); ++r) {
        EXPECT_EQ(month.employees[static_cast<size_t>(r)].dayIllegal,
                  redDays[static_cast<size_t>(r)])
            << "no new red day on row " << r;
    }

    // F1 runs the general Undo, which takes back the newest history entry. The fill is that entry,
    // so both paths must answer Undone and give the same bytes.
    const UndoResult undone =
        GetParam() == TakeBack::F1 ? Undo(sample.context) : UndoFill(sample.context);
    EXPECT_EQ(undone, UndoResult::Undone);
    EXPECT_EQ(Saved(month), before);
    EXPECT_FALSE(FillIsNewest(month));
}

INSTANTIATE_TEST_SUITE_P(Commands, FillUndo, ::testing::Values(TakeBack::UndoFill, TakeBack::F1),
                         [](const ::testing::TestParamInfo<TakeBack>& param) {
                             return std::string(param.param == TakeBack::F1 ? "F1" : "UndoFill");
                         });

// One line and two open trips, on days 3 and 9, so the fill gives both to ONE. The history shows a
// single line counting two pairings; the size check also requires that neither the fixture nor
// Ready left a history entry of its own.
TEST(FillApply, TheHistoryNamesTheFill) {
    FillMonth month;
    month.AddEmployee("ONE");
    month.AddTrip(8101, 3);
    month.AddTrip(8102, 9);
    month.Ready();

    ApplyFill(month.context, month.Fill().proposals);
    const std::vector<std::string> lines = month.schedule.undoHistory.DisplayLines(
        month.schedule, month.schedule.pairings, month.schedule.lastPairing,
        month.schedule.employees, month.schedule.employeeCount);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Fill Open Pairings: 2 pairings"), std::string::npos) << lines[0];
}

TEST(FillApply, UndoFillOnlyTakesBackAFillThatIsTheNewestChange) {
    FillMonth month;
    month.AddEmployee("ONE");
    month.AddEmployee("TWO");
    month.AddTrip(8101, 3);
    const int later = month.AddTrip(8102, 20);
    month.Ready();
    // A last day of 10 keeps the day-20 trip out of the fill, leaving it open for the hand
    // assignment below.
    FillSettings firstDays = WholeMonth(month.schedule);
    firstDays.lastDay = 10;
    ApplyFill(month.context, ProposeFill(month.schedule, firstDays).proposals);
    ASSERT_TRUE(FillIsNewest(month.schedule));

    // A click on the board after the fill: Undo Fill no longer applies.
    ASSERT_EQ(AssignPairing(month.context, 1, later, 20, false), AssignResult::Placed);
    EXPECT_FALSE(FillIsNewest(month.schedule));
    // UndoFill answers Empty when the newest entry is not a fill, and the hand placement on row 1,
    // day 20 stays held.
    EXPECT_EQ(UndoFill(month.context), UndoResult::Empty);
    EXPECT_EQ(month.Held(1, 20), later);
}

TEST(FillApply, AProposalTheMonthNoLongerTakesIsRefusedAndTheRestApplied) {
    FillMonth month;
    month.AddEmployee("ONE");
    month.AddEmployee("TWO");
    const int taken = month.AddTrip(8101, 3);
    month.AddTrip(8102, 12);
    month.Ready();
    const FillResult result = month.Fill();
    ASSERT_EQ(result.proposals.size(), 2u);
    // Someone assigned the first seat by hand since the proposals were made.
    const int other = result.proposals[0].row == 0 ? 1 : 0;
    ASSERT_EQ(result.proposals[0].seat, taken);
    ASSERT_EQ(AssignPairing(month.context, other, taken, 3, false), AssignResult::Placed);

    // ApplyFill checks each proposal against the month as it is now. The first proposal is refused
    // and returned unchanged in refused, the second is still placed, and the hand assignment is
    // left in place.
    const FillApplied applied = ApplyFill(month.context, result.proposals);
    EXPECT_EQ(applied.placed, 1);
    ASSERT_EQ(applied.refused.size(), 1u);
    EXPECT_EQ(applied.refused[0], result.proposals[0]);
    EXPECT_EQ(month.Held(other, 3), taken);
}

}  // namespace
}  // namespace tallow::testing
