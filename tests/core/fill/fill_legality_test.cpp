// What the fill proposes is what the board would accept: on random small
// months of each crew group, every trial placement decides as the assignment
// and the rules decide, and the proposals, applied with the assignment,
// ask nothing, change no line's exceptions and keep every line within its
// maximum.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/fill/fill_apply.h"
#include "core/fill/silent_desktop.h"
#include "core/fill/trial_month.h"
#include "core/rules/assignment.h"
#include "fill_fixture.h"

namespace tallow::testing {
namespace {

// Each line's exception text and per-day illegal marks. The defaulted equality compares both
// vectors row by row.
struct Exceptions {
    std::vector<std::string> items;
    std::vector<PerDay<uint8_t>> days;
    friend bool operator==(const Exceptions&, const Exceptions&) = default;
};

// Covers employeeCount rows in row order, so two snapshots line up row for row.
Exceptions ExceptionsOf(const TSchedule& month) {
    Exceptions exceptions;
    for (int r = 0; r < month.employeeCount; ++r) {
        exceptions.items.push_back(month.employees[static_cast<size_t>(r)].illegalitiesText);
        exceptions.days.push_back(month.employees[static_cast<size_t>(r)].dayIllegal);
    }
    return exceptions;
}

// Reruns every line's rules, then the cross-line check the crew group has: two-captain pairings
// for captains, stale lines for flight attendants and none for first officers.
void RunEveryLine(TSchedule& month) {
    for (int r = 0; r < month.employeeCount; ++r) {
        CheckEmployee(month, r, false);
    }
    if (month.crewGroup == CrewGroup::Captains) {
        CheckTwoCaptainPairings(month);
    } else if (month.crewGroup == CrewGroup::FlightAttendants) {
        RecheckStaleLines(month);
    }
}

// A random month with what makes crews interact: seats sharing a number,
// French pairings and French-qualified cabin crew, captains over 60 on
// two-captain pairings, a reserve bidder and short rests.
void MakeMonth(FillMonth& month, unsigned seed) {
    std::mt19937 rng(seed);
    FillRandomMonth(month, rng);
    for (int s = 0; s <= month.schedule.lastPairing; ++s) {
        month.Seat(s).displayText = s % 3 == 0 ? "FRENCH PAIRING" : "";
    }
    month.schedule.lastImportedPairing = month.schedule.lastPairing / 2;
    for (int r = 0; r < month.schedule.employeeCount; ++r) {
        month.Row(r).ageMedFlags = r % 3 == 1 ? 1 : 0;
    }
    // The last row is a reserve bidder on odd seeds only.
    month.Row(month.schedule.employeeCount - 1).reserveBidder = seed % 2;
    month.Ready();
    // The rules are run once here, so the baseline exceptions each test takes already reflect the
    // month as built.
    RunEveryLine(month.schedule);
}

class FillLegality : public ::testing::TestWithParam<CrewGroup> {};

// Each row, seat and day where the seat operates with 1 or -1 gets a trial placement, compared
// with the real assignment's answer. Over six seeds, both outcomes must occur.
TEST_P(FillLegality, TrialPlacementsDecideAsTheAssignmentAndTheRules) {
    for (unsigned seed = 1; seed <= 6; ++seed) {
        FillMonth month(GetParam());
        MakeMonth(month, seed);
        TrialMonth trial(month.schedule);
        SilentDesktop no;
        EditContext oracle{month.schedule, no, month.selection};
        const Exceptions before = ExceptionsOf(month.schedule);
        int placed = 0;
        int refused = 0;
        for (int r = 0; r < month.schedule.employeeCount; ++r) {
            const int32_t max = LimitsOf(month.schedule, month.Row(r)).max;
            for (int s = 0; s <= month.schedule.lastPairing; ++s) {
                for (int d = 0; d < month.schedule.dayCount; ++d) {
                    const int32_t operates = month.Operates(s, d);
                    if (operates != 1 && operates != -1) {
                        continue;
                    }
                    // Marking and rolling back returns the trial month to its built state, so each
                    // trial starts from the same place.
                    const size_t mark = trial.Mark();
                    const bool tried = trial.Place(r, s, d, max).placed;
                    trial.RollBack(mark);

                    // The assignment with every question answered No, then
                    // every line's exceptions and the line's credit.
                    bool accepted = AssignPairing(oracle, r, s, d, false) == AssignResult::Placed;
                    // An accepted assignment must also keep the line within its maximum and add no
                    // exception on any line. The pairing is then removed and the rules rerun,
                    // restoring the month for the next trial. A refused assignment is not removed,
                    // so the loop relies on a refusal leaving the month as it was.
                    if (accepted) {
                        accepted = BlockMinutes(month.Row(r)) <= max &&
                                   ExceptionsOf(month.schedule) == before;
                        RemovePairing(oracle, r, s, d);
                        RunEveryLine(month.schedule);
                    }
                    ASSERT_EQ(tried, accepted)
                        << "seed " << seed << " row " << r << " seat " << s << " day " << d;
                    (tried ? placed : refused) += 1;
                }
            }
        }
        // Both counts above zero show the seeds exercise placements as well as refusals.
        EXPECT_GT(placed, 0) << "seed " << seed;
        EXPECT_GT(refused, 0) << "seed " << seed;
    }
}

// Twelve seeds. Every proposal applies with nothing refused or asked, rerunning the rules gives
// the same exceptions as before, each line stays within its maximum and no proposal names a
// reserve bidder.
TEST_P(FillLegality, AppliedProposalsAskNothingAndAddNoException) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
        FillMonth month(GetParam());
        MakeMonth(month, seed);
        const Exceptions before = ExceptionsOf(month.schedule);

        const FillResult result = month.Fill();
        ASSERT_FALSE(result.proposals.empty()) << "seed " << seed;
        const FillApplied applied = ApplyFill(month.context, result.proposals);
        EXPECT_EQ(applied.placed, static_cast<int>(result.proposals.size())) << "seed " << seed;
        EXPECT_TRUE(applied.refused.empty()) << "seed " << seed;
        // The scripted desktop fails the test on any question.
        EXPECT_TRUE(month.desktop.messages.empty()) << "seed " << seed;

        RunEveryLine(month.schedule);
        EXPECT_EQ(ExceptionsOf(month.schedule), before) << "seed " << seed;
        for (int r = 0; r < month.schedule.employeeCount; ++r) {
            EXPECT_LE(BlockMinutes(month.Row(r)), LimitsOf(month.schedule, month.Row(r)).max)
                << "seed " << seed << " row " << r;
        }
        for (const FillProposal& proposal : result.proposals) {
            EXPECT_EQ(month.Row(proposal.row).reserveBidder, 0) << "seed " << seed;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Groups, FillLegality,
                         ::testing::Values(CrewGroup::Captains, CrewGroup::FirstOfficers,
                                           CrewGroup::FlightAttendants),
                         [](const ::testing::TestParamInfo<CrewGroup>& param) {
                             return std::string(param.param == CrewGroup::Captains ? "Captains"
                                                : param.param == CrewGroup::FirstOfficers
                                                    ? "FirstOfficers"
                                                    : "Cabin");
                         });

}  // namespace
}  // namespace tallow::testing
