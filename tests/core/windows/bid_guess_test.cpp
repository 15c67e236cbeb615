// The guess of a bid: requested days off and pairings per preference line.

#include "core/windows/bid_guess.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/schedule.h"
#include "support/scripted_desktop.h"

namespace tallow::testing {
namespace {

using Days = std::vector<int32_t>;

// Copies a zero-terminated table row into a vector, stopping at the first 0. Zero therefore marks
// the end and is never returned as a value, and a full row with no zero yields all N entries. For
// example, {5, 6, 9, 0, ...} gives {5, 6, 9}.
template <size_t N>
Days Entries(const std::array<int32_t, N>& line) {
    Days values;
    for (int32_t value : line) {
        if (value == 0) {
            break;
        }
        values.push_back(value);
    }
    return values;
}

// April 2027 (Thursday the 1st; weekends 3-4, 10-11, 17-18, 24-25) with
// pairings V8101, V8102 and V8200.
class BidGuessTest : public ::testing::Test {
  protected:
    // Each pairing number goes into the slot after lastPairing, and lastPairing is advanced first.
    // The fixture's three pairings all share one series code and differ only by number.
    BidGuessTest() {
        SetPeriod(Date::FromDmy(1, 4, 2027), Date::FromDmy(30, 4, 2027));
        for (int32_t number : {8101, 8102, 8200}) {
            TPair& seat = schedule.pairings[static_cast<size_t>(++schedule.lastPairing)];
            seat.number = number;
            seat.seriesCode = "V81";
        }
    }
    // ASSERT_TRUE in a void helper returns only from the helper, so a failed SetPeriod does not
    // stop the calling test.
    void SetPeriod(Date first, Date last) { ASSERT_TRUE(schedule.SetPeriod(first, last, desktop)); }

    ScriptedDesktop desktop;
    TSchedule schedule;
};

TEST_F(BidGuessTest, LinesGiveTheirDaysAndPairings) {
    struct Case {
        std::string name;
        std::string bid;
        Days days;      // line 1
        Days pairings;  // line 1
    };
    const std::vector<Case> cases = {
        {"days off", "(1). 5,6 9 OFF", {5, 6, 9}, {}},
        {"days without OFF are no requests", "(1). 5 6 9", {}, {}},
        {"range", "(1). OFF 12-15", {12, 13, 14, 15}, {}},
        {"backward range", "(1). OFF 15-12", {15, 14, 13, 12}, {}},
        {"range past the month", "(1). OFF 29-33", {}, {}},
        {"weekends", "(1). weekends off", {3, 4, 10, 11, 17, 18, 24, 25}, {}},
        {"weekends and a day", "(1). WEEKENDS OFF 5", {3, 4, 10, 11, 17, 18, 24, 25, 5}, {}},
        {"pairings", "(1). V8101, v8200 V9999", {}, {8101, 8200}},
        {"without the letter", "(1). 8101", {}, {}},
        {"another letter", "(1). Y8101", {}, {}},
        {"pairings and days", "(1). V8102 OFF 2", {2}, {8102}},
        {"days past the month", "(1). OFF 31 45", {}, {}},
        {"a one-character line", "(1).5", {}, {}},
        {"line ends at the break", "(1). OFF 5\r\n6 V8101", {5}, {}},
        {"no marker", "1. OFF 5", {}, {}},
        {"repeats within a line", "(1). OFF 5 5 4-6 V8101 V8101", {5, 4, 6}, {8101}},
    };
    // Each case runs a fresh guess, and the case name is streamed into any failure message.
    for (const Case& c : cases) {
        const BidGuess guess = GuessTheBid(schedule, c.bid);
        EXPECT_EQ(Entries(guess.days[0]), c.days) << c.name;
        EXPECT_EQ(Entries(guess.pairings[0]), c.pairings) << c.name;
    }
}

// Marker (n) fills index n-1, so (4) and (8) land at 3 and 7. Line (1) already holds V8101 and day
// 3, so line (4) keeps only 8102 and day 4.
TEST_F(BidGuessTest, AValueIsKeptOnlyInTheFirstLineThatHasIt) {
    const BidGuess guess = GuessTheBid(schedule,
                                       "(1). V8101 OFF 3\n(2). nothing\n(4). V8101 V8102 OFF 3 4\n"
                                       "(8). V8200 OFF 30");
    EXPECT_EQ(Entries(guess.pairings[0]), (Days{8101}));
    EXPECT_EQ(Entries(guess.pairings[3]), (Days{8102}));
    EXPECT_EQ(Entries(guess.days[3]), (Days{4}));
    EXPECT_EQ(Entries(guess.days[7]), (Days{30}));
    EXPECT_EQ(Entries(guess.pairings[7]), (Days{8200}));
    // Pairings are listed by marker number, not by text order: (1)'s 8200 comes first, and the
    // second 8102 is dropped.
    EXPECT_EQ(GuessRequestedPairings(schedule, "(4). V8102\n(1). V8200 V8102"), (Days{8200, 8102}));
    // GuessText writes each day as two digits followed by ", " and a newline, puts a blank line
    // between the days and pairings sections, and drops repeated values.
    EXPECT_EQ(GuessText(guess),
              "--- Requested Days Off ---\n03, \n04, \n30, \n\n"
              "--- Requested Pairings ---\n8101, \n8102, \n8200, \n");
}

// With a 15 April to 14 May period, ranges walk the period's dates, so 28-2 runs through 30 to 1
// and back.
TEST_F(BidGuessTest, RangesFollowThePeriodAcrossTheMonthsEnd) {
    SetPeriod(Date::FromDmy(15, 4, 2027), Date::FromDmy(14, 5, 2027));
    EXPECT_EQ(Entries(GuessTheBid(schedule, "(3). OFF 28-2").days[2]), (Days{28, 29, 30, 1, 2}));
    EXPECT_EQ(Entries(GuessTheBid(schedule, "(3). OFF 2-28").days[2]), (Days{2, 1, 30, 29, 28}));
    // A period from the 30th: the 28th is near its end, the 2nd near its start.
    SetPeriod(Date::FromDmy(30, 3, 2027), Date::FromDmy(28, 4, 2027));
    const Days days = Entries(GuessTheBid(schedule, "(3). OFF 28-2").days[2]);
    // The count of 27 is 28 down to 2 inclusive: with this period the 28th lies near its end and
    // the 2nd near its start, so the range walks backward through the dates.
    ASSERT_EQ(days.size(), 27u);
    EXPECT_EQ(days.front(), 28);
    EXPECT_EQ(days.back(), 2);
    // The 31st (of March) and the 1st (of April) are adjacent dates, so the range holds just those
    // two.
    EXPECT_EQ(Entries(GuessTheBid(schedule, "(3). OFF 31-1").days[2]), (Days{31, 1}));
}

TEST_F(BidGuessTest, NothingIsGuessedWithFewerThanTwoPairings) {
    // With lastPairing reset to 0, even a line naming an existing V8101 yields no pairings.
    schedule.lastPairing = 0;
    EXPECT_TRUE(Entries(GuessTheBid(schedule, "(1). V8101").pairings[0]).empty());
}

// Each of the 30 days appears twice and 300 valid pairings follow, so the days table keeps one
// copy of each day. The pairings are cut at the per-line table size, and the requested-pairings
// list is cut at its own limit.
TEST_F(BidGuessTest, LinesPastTheirTablesAreCut) {
    std::string many = "(1). OFF";
    for (int day = 1; day <= 30; ++day) {
        many += " " + std::to_string(day) + " " + std::to_string(day);
    }
    for (int k = 0; k < 300; ++k) {
        // These are numbered 1000 to 1299 and are appended after the fixture's three pairings.
        schedule.pairings[static_cast<size_t>(++schedule.lastPairing)].number = 1000 + k;
        many += " V" + std::to_string(1000 + k);
    }
    const BidGuess guess = GuessTheBid(schedule, many);
    EXPECT_EQ(Entries(guess.days[0]).size(), 30u);
    EXPECT_EQ(Entries(guess.pairings[0]).size(), kGuessPairingsPerLine);
    EXPECT_EQ(GuessRequestedPairings(schedule, many).size(), kGuessedPairingsPerLine);
}

}  // namespace
}  // namespace tallow::testing
