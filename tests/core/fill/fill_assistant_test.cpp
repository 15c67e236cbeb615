// The fill on small months whose right answer is known: who may take a
// pairing, bids before even credit, the block-credit limits, what the fill
// must leave alone, the chosen days, determinism and Cancel.

#include "core/fill/fill_assistant.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/fill/fill_apply.h"
#include "fill_fixture.h"

namespace tallow::testing {
namespace {

using Given = std::vector<std::string>;

// One trip on day 5, reporting at 08:00. SMITH's vacation and JONES's short rest leave only BROWN,
// row 2, so the fill gives the pairing to BROWN although 900 minutes carried in would otherwise
// rank BROWN last under even credit.
TEST(FillAssistant, APairingOnlyOneLineCanTakeGoesToThatLine) {
    FillMonth month;
    month.AddEmployee("SMITH");
    month.AddEmployee("JONES");
    month.AddEmployee("BROWN");
    const int wanted = month.AddTrip(8101, 5);
    // SMITH is on vacation that day; JONES is back from a night trip at
    // 06:00, two hours before the report; BROWN has the most credit already.
    month.PlaceCode(0, 5, 0, 0, false, "VAC");
    // AddSeat's arguments follow AddTrip's. Reporting at 1200 (20:00) for 600 minutes on day 4,
    // the duty ends at 06:00 on day 5.
    month.Hold(1, month.AddSeat(8102, 1200, 600, 1, 300, {4}), 4);
    month.Row(2).carryInCredit = 900;
    month.Ready();

    // Given turns each proposal into "row seat day", so this expects exactly one proposal: row 2,
    // the wanted seat, day 5.
    EXPECT_EQ(FillMonth::Given(month.Fill()), Given{Format("2 %d 5", wanted)});
}

// One bid case: the filter and bid text given to BIDDER, whether BIDDER is free on day 10, and the
// row expected to get 8101.
struct BidCase {
    const char* name;
    std::string filter;
    std::string bid;
    bool bidderFree;  // the bidder can take the pairing legally
    int expectedRow;
};

class FillBids : public ::testing::TestWithParam<BidCase> {};

TEST_P(FillBids, ABidIsHonouredWhenLegal) {
    const BidCase& c = GetParam();
    FillMonth month;
    month.AddEmployee("LOW");
    month.AddEmployee("BIDDER");
    const int wanted = month.AddTrip(8101, 10);
    month.AddTrip(8130, 20);
    // Even credit alone would give the pairing to LOW.
    month.Row(1).carryInCredit = 600;
    month.Row(1).pairingFilterText = c.filter;
    month.Row(1).bidText = c.bid;
    if (!c.bidderFree) {
        month.PlaceCode(1, 10, 0, 0, false, "VAC");
    }
    month.Ready();

    const FillResult result = month.Fill();
    ASSERT_EQ(result.proposals.size(), 2u);
    // The order of the two proposals is not relied on; the one for the wanted seat is picked out
    // by its seat number.
    const FillProposal& given =
        result.proposals[0].seat == wanted ? result.proposals[0] : result.proposals[1];
    EXPECT_EQ(given.row, c.expectedRow);
    // The bid flag and the honoured count must be set exactly when row 1 gets the pairing, and
    // stay clear when LOW gets it on credit.
    EXPECT_EQ(given.bid, c.expectedRow == 1);
    EXPECT_EQ(result.totals.bidsHonoured, c.expectedRow == 1 ? 1 : 0);
}

// A filter needs the TEXT marker after the number, and a bid line must name base letter V to
// count. A bidder on VAC on day 10 loses 8101 to LOW even though the filter asks for it.
INSTANTIATE_TEST_SUITE_P(
    Requests, FillBids,
    ::testing::Values(BidCase{"FilterNumber", "8101TEXT;", "", true, 1},
                      BidCase{"PreferenceLine", "", "(1). V8101 ON THE 10TH\n", true, 1},
                      BidCase{"PrefPairsLine", "", "\nPREF PAIRS: V8101\n", true, 1},
                      BidCase{"FilterWithoutTextMarker", "8101", "", true, 0},
                      BidCase{"OtherBaseLetter", "", "(1). Z8101\n", true, 0},
                      BidCase{"BidderNotFree", "8101TEXT;", "", false, 0}),
    [](const ::testing::TestParamInfo<BidCase>& param) { return std::string(param.param.name); });

// Seat 8101 operates on days 3 and 12. The bid sends one day of it to BIDDER, while the other day
// and seat 1 on day 25 go to LOW on credit. The honoured count is one because the pairing was
// asked for once.
TEST(FillAssistant, ABidIsForThePairingNotForEveryDayOfIt) {
    FillMonth month;
    month.AddEmployee("LOW");
    month.AddEmployee("BIDDER");
    const int asked = month.AddSeat(8101, 480, 600, 1, 300, {3, 12});
    month.AddTrip(8130, 25);
    month.Row(1).carryInCredit = 600;
    month.Row(1).pairingFilterText = "8101TEXT;";
    month.Ready();

    const FillResult result = month.Fill();
    // Compared in order, so the proposals must list row 0's two entries before row 1's one.
    EXPECT_EQ(FillMonth::Given(result),
              (Given{Format("0 %d 12", asked), "0 1 25", Format("1 %d 3", asked)}));
    EXPECT_EQ(result.totals.bidsHonoured, 1) << "one pairing asked for, given once";
}

// A line with credit carried in and an optional maximum of its own, and whether a 300-minute trip
// still fits.
struct LimitCase {
    const char* name;
    int32_t credit;       // carried in
    int32_t maxOverride;  // the line's own maximum; 0 for the month's 2400
    bool given;
};

class FillLimits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(FillLimits, ALineNeverPassesItsMaximum) {
    const LimitCase& c = GetParam();
    FillMonth month;
    month.AddEmployee("ONLY");
    month.Row(0).carryInCredit = c.credit;
    month.Row(0).maxBlockOverride = c.maxOverride;
    month.Row(0).minBlockOverride = c.maxOverride == 0 ? 0 : 1;
    month.AddTrip(8101, 10, 300);
    month.Ready();

    const FillResult result = month.Fill();
    EXPECT_EQ(result.proposals.size(), c.given ? 1u : 0u);
    for (const FillProposal& proposal : result.proposals) {
        // creditAfter is the carried credit plus the trip's 300 minutes.
        EXPECT_EQ(proposal.creditAfter, c.credit + 300);
    }
}

// The maximum is inclusive. 2100 + 300 = 2400 reaches the month's maximum and is given, while 2101
// + 300 = 2401 passes it and is not. Against a maximum of 1500, 1200 + 300 = 1500 fits and 1300 +
// 300 = 1600 does not.
INSTANTIATE_TEST_SUITE_P(Credit, FillLimits,
                         ::testing::Values(LimitCase{"AtTheMaximum", 2400, 0, false},
                                           LimitCase{"LessRoomThanThePairing", 2101, 0, false},
                                           LimitCase{"ExactlyRoomForIt", 2100, 0, true},
                                           LimitCase{"ReducedMaximum", 1300, 1500, false},
                                           LimitCase{"UnderTheReducedMaximum", 1200, 1500, true}),
                         [](const ::testing::TestParamInfo<LimitCase>& param) {
                             return std::string(param.param.name);
                         });

// Six lines and one trip on day 5. Only FREE may take it; the others are a reserve bidder, a
// complete block, a day-off request on day 5, an OFC code on day 5 and a locked held seat on day
// 5.
TEST(FillAssistant, LeavesAssignmentsCodesReserveBiddersAndCompleteLinesAlone) {
    FillMonth month;
    const int reserve = month.AddEmployee("RESERVE");
    const int complete = month.AddEmployee("COMPLETE");
    const int request = month.AddEmployee("REQUEST");
    const int coded = month.AddEmployee("CODED");
    const int locked = month.AddEmployee("LOCKED");
    const int free = month.AddEmployee("FREE");
    month.Row(reserve).reserveBidder = 1;
    month.Row(complete).blockComplete = 1;
    month.Row(request).dayOffRequest[5] = 13;
    month.PlaceCode(coded, 5, 480, 480, true, "OFC");
    const int held = month.AddSeat(8102, 480, 600, 1, 300, {5});
    month.Hold(locked, held, 5);
    month.Row(locked).dayLocked[5] = 1;
    // Credit first to the lines the fill must pass over, so that even credit
    // would choose them.
    month.Row(free).carryInCredit = 1000;
    const int wanted = month.AddTrip(8101, 5);
    month.Ready();
    // A snapshot of every line, compared below for each passed-over row after the proposal is
    // applied.
    const LineState before = Capture(month.schedule);

    const FillResult result = month.Fill();
    EXPECT_EQ(FillMonth::Given(result), Given{Format("%d %d 5", free, wanted)});

    const FillApplied applied = ApplyFill(month.context, result.proposals);
    EXPECT_EQ(applied.placed, 1);
    const LineState after = Capture(month.schedule);
    // Applying the proposal must also leave each passed-over row's whole line state as it was,
    // including the code and the lock on day 5.
    for (int row : {reserve, complete, request, coded, locked}) {
        EXPECT_EQ(after.lines[static_cast<size_t>(row)], before.lines[static_cast<size_t>(row)])
            << month.Row(row).name;
    }
    EXPECT_EQ(month.Row(coded).dayCode[5], "OFC");
    EXPECT_EQ(month.Row(locked).dayLocked[5], 1);
    EXPECT_TRUE(month.desktop.messages.empty()) << "the fill asks the scheduler nothing";
}

// The same month is filled with and without even credit. With it, the three 300-minute trips go to
// three lines; without it, all three go to row 0. The covered credit is 900 either way, and only
// the count of lines touched changes.
TEST(FillAssistant, EvenCreditSpreadsThePairingsOverTheLines) {
    for (const bool even : {true, false}) {
        FillMonth month;
        for (const char* name : {"ONE", "TWO", "THREE"}) {
            month.AddEmployee(name);
        }
        const int first = month.AddTrip(8101, 3);
        const int second = month.AddTrip(8102, 12);
        const int third = month.AddTrip(8103, 21);
        month.Ready();
        FillSettings settings = WholeMonth(month.schedule);
        settings.evenCredit = even;

        const FillResult result = ProposeFill(month.schedule, settings);
        const Given expected = even ? Given{Format("0 %d 3", first), Format("1 %d 12", second),
                                            Format("2 %d 21", third)}
                                    : Given{Format("0 %d 3", first), Format("0 %d 12", second),
                                            Format("0 %d 21", third)};
        EXPECT_EQ(FillMonth::Given(result), expected) << "even " << even;
        EXPECT_EQ(result.totals.creditCovered, 900);
        EXPECT_EQ(result.totals.linesTouched, even ? 3 : 1);
    }
}

// Days 5 to 15 hold only the day-10 trip. It is the one proposal, and the open credit counts only
// its 300 minutes, not the month's 900.
TEST(FillAssistant, ProposesOnlyInTheChosenDays) {
    FillMonth month;
    month.AddEmployee("ONE");
    month.AddTrip(8101, 2);
    const int inside = month.AddTrip(8102, 10);
    month.AddTrip(8103, 20);
    month.Ready();
    FillSettings settings = WholeMonth(month.schedule);
    settings.firstDay = 5;
    settings.lastDay = 15;

    const FillResult result = ProposeFill(month.schedule, settings);
    EXPECT_EQ(FillMonth::Given(result), Given{Format("0 %d 10", inside)});
    EXPECT_EQ(result.totals.openCredit, 300) << "the open credit of the chosen days";
}

// Eight random months, each filled twice from the same state, must give equal proposals. The
// non-empty check keeps the comparison from passing on two empty lists.
TEST(FillAssistant, TheSameMonthGivesTheSameProposals) {
    for (unsigned seed = 1; seed <= 8; ++seed) {
        FillMonth month;
        std::mt19937 rng(seed);
        FillRandomMonth(month, rng);
        month.Ready();
        const FillResult first = month.Fill();
        const FillResult second = month.Fill();
        EXPECT_EQ(first.proposals, second.proposals) << "seed " << seed;
        EXPECT_FALSE(first.proposals.empty()) << "seed " << seed;
    }
}

// The callback returns false at its first report, so the fill stops there. That leaves one report,
// cancelled set, no proposals and the line state unchanged.
TEST(FillAssistant, CancelProposesNothingAndLeavesTheMonth) {
    FillMonth month;
    month.AddEmployee("ONE");
    month.AddTrip(8101, 2);
    month.Ready();
    const LineState before = Capture(month.schedule);
    std::vector<int> reported;

    const FillResult result =
        ProposeFill(month.schedule, WholeMonth(month.schedule), [&reported](int percent) {
            reported.push_back(percent);
            return false;
        });
    EXPECT_TRUE(result.cancelled);
    EXPECT_TRUE(result.proposals.empty());
    EXPECT_EQ(reported.size(), 1u);
    EXPECT_EQ(Capture(month.schedule), before);
}

// A callback that always continues must see reports in non-decreasing order, ending at 100.
TEST(FillAssistant, ReportsProgressUpToAHundred) {
    FillMonth month;
    month.AddEmployee("ONE");
    month.AddTrip(8101, 2);
    month.Ready();
    std::vector<int> reported;

    ProposeFill(month.schedule, WholeMonth(month.schedule), [&reported](int percent) {
        reported.push_back(percent);
        return true;
    });
    ASSERT_FALSE(reported.empty());
    EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
    EXPECT_EQ(reported.back(), 100);
}

}  // namespace
}  // namespace tallow::testing
