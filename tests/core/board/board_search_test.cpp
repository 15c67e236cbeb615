// The board search: splitting the search text and the marks each kind of
// match gives.

#include "core/board/board_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/schedule.h"
#include "support/scripted_desktop.h"

namespace tallow::testing {
namespace {

using Strings = std::vector<std::string>;

TEST(SplitSearchTextTest, RunsBetweenBlanksAndCommasInUpperCase) {
    struct Case {
        std::string text;
        Strings strings;
    };
    const std::vector<Case> cases = {
        {"", {}},
        {"   ", {}},
        {" , ,", {}},
        {"smith", {"SMITH"}},
        {"smith,v8101  rgd", {"SMITH", "V8101", "RGD"}},
        {",,a,,b ,", {"A", "B"}},
        // Only the first 100 characters are read: the 101st starts "Z".
        {std::string(99, ' ') + "QZ", {"Q"}},
    };
    for (const Case& c : cases) {
        const SearchStrings split = SplitSearchText(c.text);
        EXPECT_EQ(split.strings, c.strings) << '"' << c.text << '"';
        EXPECT_FALSE(split.limitReached) << '"' << c.text << '"';
    }
}

TEST(SplitSearchTextTest, TheTwentiethStringStopsTheSplitAndIsSaid) {
    std::string nineteen;
    for (int i = 0; i < 19; ++i) {
        nineteen += std::to_string(i) + ' ';
    }
    EXPECT_FALSE(SplitSearchText(nineteen).limitReached);
    EXPECT_EQ(SplitSearchText(nineteen).strings.size(), 19u);

    const SearchStrings twenty = SplitSearchText(nineteen + "X");
    EXPECT_TRUE(twenty.limitReached);
    ASSERT_EQ(twenty.strings.size(), 20u);
    EXPECT_EQ(twenty.strings.back(), "X");

    const SearchStrings more = SplitSearchText(nineteen + "X Y Z");
    EXPECT_TRUE(more.limitReached);
    EXPECT_EQ(more.strings, twenty.strings);
}

// Two employees in a 30-day period; only the first has a pairing, a code,
// a bid and the number 12345.
class BoardSearchTest : public ::testing::Test {
  protected:
    BoardSearchTest() {
        EXPECT_TRUE(
            schedule.SetPeriod(Date::FromDmy(1, 4, 2027), Date::FromDmy(30, 4, 2027), desktop));
        schedule.employeeCount = 2;
        schedule.lastPairing = 0;
        schedule.pairings[0].number = 8101;
        schedule.pairings[0].displayText = "V8101 YVR-YYC-YVR";
        TPilot& first = Employee(0);
        first.name = "SMITH J";
        first.employeeNumber = 12345;
        first.bidText = "(1). V8101 WEEKENDS OFF";
        first.dayPairing[4] = 0;
        first.dayCode[40] = "VAC";  // past the month's end, inside N + 30
        TPilot& second = Employee(1);
        second.name = "JONES K";
        second.employeeNumber = 777;
    }

    TPilot& Employee(int row) { return schedule.employees[static_cast<size_t>(row)]; }

    ScriptedDesktop desktop;
    TSchedule schedule;
};

TEST_F(BoardSearchTest, EachKindMatchesOnlyWhenItsBoxIsChecked) {
    // Check boxes in tool bar order: Names, Emp Nums, Pairs + Abs, Bids.
    constexpr SearchKinds kAll{true, true, true, true};
    constexpr SearchKinds kNone{false, false, false, false};
    struct Case {
        std::string text;
        SearchKinds kinds;
        SearchMarks first;  // name, number, bid, pairing or code, empty, matches
        bool secondMatches;
    };
    const std::vector<Case> cases = {
        {"smith", kAll, {1, 0, 0, 0, 0, 1}, false},
        {"smith", {false, true, true, true}, {0, 0, 0, 0, 0, 0}, false},
        // Numbers are written with six digits, so "0123" is part of 012345.
        {"0123", kAll, {0, 1, 0, 0, 0, 1}, false},
        {"000777", {false, true, false, false}, {0, 0, 0, 0, 0, 0}, true},
        {"yyc", kAll, {0, 0, 0, 1, 0, 1}, false},
        {"yyc", {true, true, false, true}, {0, 0, 0, 0, 0, 0}, false},
        // A code must be equal, not a part.
        {"vac", kAll, {0, 0, 0, 1, 0, 1}, false},
        {"va", {false, false, true, false}, {0, 0, 0, 0, 0, 0}, false},
        {"weekends", kAll, {0, 0, 1, 0, 0, 1}, false},
        {"weekends", {true, true, true, false}, {0, 0, 0, 0, 0, 0}, false},
        // Any string of several: name of one, number of the other.
        {"jones,smith", kAll, {1, 0, 0, 0, 0, 1}, true},
        {"", kNone, {0, 0, 0, 0, 1, 1}, true},
    };
    for (const Case& c : cases) {
        SearchEmployees(schedule, SplitSearchText(c.text).strings, c.kinds);
        const SearchMarks& got = Employee(0).searchMarks;
        EXPECT_EQ(got.name, c.first.name) << c.text;
        EXPECT_EQ(got.employeeNumber, c.first.employeeNumber) << c.text;
        EXPECT_EQ(got.bid, c.first.bid) << c.text;
        EXPECT_EQ(got.pairingOrCode, c.first.pairingOrCode) << c.text;
        EXPECT_EQ(got.emptySearch, c.first.emptySearch) << c.text;
        EXPECT_EQ(got.matches, c.first.matches) << c.text;
        EXPECT_EQ(Employee(1).searchMarks.matches, c.secondMatches ? 1 : 0) << c.text;
    }
}

TEST_F(BoardSearchTest, BidsAreNotSearchedInFlightAttendantFiles) {
    schedule.crewGroup = CrewGroup::FlightAttendants;
    SearchEmployees(schedule, {"WEEKENDS"}, {true, true, true, true});
    EXPECT_EQ(Employee(0).searchMarks.matches, 0);
}

TEST_F(BoardSearchTest, PairingsOnlyCountOnPeriodDaysAndBadSeatsAreSkipped) {
    Employee(0).dayPairing[4] = kDayFree;
    Employee(0).dayPairing[35] = 0;   // after the period: not a pairing of the month
    Employee(1).dayPairing[2] = 999;  // no such seat
    Employee(1).dayPairing[3] = -7;
    SearchEmployees(schedule, {"YYC"}, {false, false, true, false});
    EXPECT_EQ(Employee(0).searchMarks.matches, 0);
    EXPECT_EQ(Employee(1).searchMarks.matches, 0);
}

}  // namespace
}  // namespace tallow::testing
