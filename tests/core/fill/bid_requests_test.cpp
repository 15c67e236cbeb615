// What a line asked for: the pairing filter's number run, the bid's
// preference lines as the bids window guesses them, and its "Pref Pairs".

#include "core/fill/bid_requests.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/windows/bid_guess.h"
#include "fill_fixture.h"

namespace tallow::testing {
namespace {

using Numbers = std::vector<int32_t>;

// A filter text, a bid text and the pairing numbers RequestedPairings must return for them.
struct RequestCase {
    const char* name;
    std::string filter;
    std::string bid;
    Numbers expected;
};

class Requests : public ::testing::TestWithParam<RequestCase> {};

TEST_P(Requests, ReadFromFilterAndBid) {
    const RequestCase& c = GetParam();
    FillMonth month;
    // Four trips and one employee, whose filter and bid texts come from the case.
    for (int32_t number : {8101, 8102, 8103, 8120}) {
        month.AddTrip(number, 3);
    }
    month.AddEmployee("PILOT");
    month.Row(0).pairingFilterText = c.filter;
    month.Row(0).bidText = c.bid;
    EXPECT_EQ(RequestedPairings(month.schedule, PairingNumbers(month.schedule), month.Row(0)),
              c.expected);
}

// A filter run of four-digit numbers counts only when followed by TEXT and is kept even for
// numbers not in the month. Bid lines (1) to (8) give the month's V-prefixed numbers in ascending
// order, skipping ranges on OFF lines; line (9), other prefixes and the comments line give
// nothing, and a number from several sources appears once.
INSTANTIATE_TEST_SUITE_P(
    Lines, Requests,
    ::testing::Values(
        RequestCase{"Nothing", "", "", {}},
        RequestCase{"FilterRun", "81208101TEXTYYZ;", "", {8101, 8120}},
        RequestCase{"FilterWithoutText", "8101", "", {}},
        RequestCase{"FilterNumberNotInTheMonth", "9999TEXT;", "", {9999}},
        RequestCase{
            "PreferenceLines", "", "(1). V8103, V8101\n(8). V8102 PLEASE\n", {8101, 8102, 8103}},
        RequestCase{"UnknownAndForeignPairings", "", "(2). V7777 Z8101 8102 V\n", {}},
        RequestCase{"NumberInAWordAfterTheLetter", "", "(3). V8101.\n", {8101}},
        RequestCase{"DaysOffLineSkipsRanges", "", "(1). OFF 3-5 V8120 V8101-V8102\n", {8120}},
        RequestCase{"LineNineIsNoPreference", "", "(9). V8101\n", {}},
        RequestCase{"PrefPairsLine",
                    "",
                    "\nPREF PAIRS: V8102 V8103\n\nCOMMENTS THIS: V8101\n",
                    {8102, 8103}},
        RequestCase{
            "EachOnceAcrossSources", "8101TEXT;", "(1). V8101\nPREF PAIRS: V8101\n", {8101}}),
    [](const ::testing::TestParamInfo<RequestCase>& param) {
        return std::string(param.param.name);
    });

// A month of one pairing yields no guess; once a second pairing exists, 8101 is found.
TEST(Requests, NothingIsGuessedInAMonthOfOnePairing) {
    FillMonth month;
    month.AddTrip(8101, 3);
    EXPECT_TRUE(GuessRequestedPairings(month.schedule, "(1). V8101\n").empty());
    month.AddTrip(8102, 3);
    EXPECT_EQ(GuessRequestedPairings(month.schedule, "(1). V8101\n"), Numbers{8101});
}

TEST(Requests, AtMostFiftyPairingsOfOneLine) {
    FillMonth month;
    std::string line = "(1).";
    // Sixty listed pairings on one preference line, of which only fifty are kept.
    for (int k = 0; k < 60; ++k) {
        month.AddTrip(8100 + k, 3);
        line += Format(" V%04d", 8100 + k);
    }
    EXPECT_EQ(GuessRequestedPairings(month.schedule, line + "\n").size(), 50u);
}

}  // namespace
}  // namespace tallow::testing
