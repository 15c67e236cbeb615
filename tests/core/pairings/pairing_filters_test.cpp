// Pairing filter definitions, their application to the seats and the list
// of remembered text filters.

#include "core/pairings/pairing_filters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/schedule.h"
#include "support/scripted_desktop.h"

namespace tallow::testing {
namespace {

using Strings = std::vector<std::string>;

// Tests the pairing filters. These cover splitting a text list, parsing and composing a stored
// definition, the filters box text and the INDOC1 leg test. They also cover applying a definition
// or a text filter to the schedule's seats through their filterMatch marks, and the list of
// remembered text filters. The free functions are tested alone, while the fixture builds five
// seats and two employees for the functions that change the schedule. Matches() reads each seat's
// mark, and in these tests 1 marks a pinned seat and 2 a text match.
TEST(PairingFilterTextTest, ListsSplitIntoInclusionsAndExclusions) {
    struct Case {
        std::string list;
        Strings inclusions;
        Strings exclusions;
    };
    // Items are split on commas and the list ends at the first semicolon. A leading "!" makes an
    // item an exclusion, empty items and a bare "!" are dropped, and with no semicolon the rest of
    // the text is one item.
    const std::vector<Case> cases = {
        {"", {}, {}},
        {";", {}, {}},
        {"Z,!YTZ;", {"Z"}, {"YTZ"}},
        {"A,,B,!,!C;ignored,D", {"A", "B"}, {"C"}},
        {"no end", {"no end"}, {}},
        {"!X,!Y;", {}, {"X", "Y"}},
    };
    for (const Case& c : cases) {
        const TextFilter filter = SplitTextFilter(c.list, kFilterWordLimit);
        EXPECT_EQ(filter.inclusions, c.inclusions) << c.list;
        EXPECT_EQ(filter.exclusions, c.exclusions) << c.list;
    }
}

// Each kind keeps only its first entries up to the limit: 50 with the normal limit and 30 with the
// cabin limit.
TEST(PairingFilterTextTest, AtMostTheLimitOfEachKindIsKept) {
    std::string list;
    for (int i = 0; i < 60; ++i) {
        list += "I" + std::to_string(i) + ",!E" + std::to_string(i) + ",";
    }
    const TextFilter filter = SplitTextFilter(list + ";", kFilterWordLimit);
    ASSERT_EQ(filter.inclusions.size(), 50u);
    ASSERT_EQ(filter.exclusions.size(), 50u);
    EXPECT_EQ(filter.inclusions.back(), "I49");
    EXPECT_EQ(filter.exclusions.back(), "E49");
    EXPECT_EQ(SplitTextFilter(list, kCabinFilterWordLimit).inclusions.size(), 30u);
}

// A definition is a run of four-digit numbers, then "TEXT", then the text list. Composing pads
// each number to four digits and writes "TEXT" whenever either part is present.
TEST(PairingFilterTextTest, DefinitionsParseAndCompose) {
    const FilterDefinition full = ParseFilterDefinition("12340042TEXTZ,!YTZ;");
    EXPECT_TRUE(full.hasText);
    EXPECT_EQ(full.numbers, (std::vector<int32_t>{1234, 42}));
    EXPECT_EQ(full.textList, "Z,!YTZ;");
    // Numbers without "TEXT" are not a definition that applies.
    const FilterDefinition bare = ParseFilterDefinition("1234");
    EXPECT_FALSE(bare.hasText);
    EXPECT_TRUE(bare.numbers.empty());
    // A cut number at the end is left out.
    EXPECT_EQ(ParseFilterDefinition("123412TEXT").numbers, (std::vector<int32_t>{1234}));

    EXPECT_EQ(ComposeFilterDefinition({1234, 42}, "Z;"), "12340042TEXTZ;");
    EXPECT_EQ(ComposeFilterDefinition({7}, ""), "0007TEXT");
    EXPECT_EQ(ComposeFilterDefinition({}, "Z;"), "TEXTZ;");
    EXPECT_EQ(ComposeFilterDefinition({}, ""), "");
}

// The box lists pinned numbers, then inclusions, then exclusions, and leaves out any heading whose
// part is empty.
TEST(PairingFilterTextTest, TheFiltersBoxNamesEachPart) {
    EXPECT_EQ(FilterBoxText(""), "--- Pairing Filters: ---\nNo Filters. Click to Edit\n");
    EXPECT_EQ(FilterBoxText("12340042TEXTZ,HOTEL,!YTZ;"),
              "--- Pairing Filters: ---\nAlways Show:\n1234, 0042, \n"
              "Also Show Pairings Containing:\nZ,HOTEL\nBut Not Containing:\nYTZ");
    EXPECT_EQ(FilterBoxText("TEXT!YTZ;"), "--- Pairing Filters: ---\nBut Not Containing:\nYTZ");
    EXPECT_EQ(FilterBoxText("1234TEXT"), "--- Pairing Filters: ---\nAlways Show:\n1234, \n");
}

// A header line, then leg records: departure at column 28, arrival at 43.
std::string Leg(std::string_view from, std::string_view to, char type = '2') {
    // Each record is 70 characters wide, with the record type in the first character.
    std::string line(70, ' ');
    line[0] = type;
    line.replace(28, 3, from);
    line.replace(43, 3, to);
    return line;
}

// A seat matches INDOC when its first leg's departure equals its second leg's arrival. Both
// records after the header must be type '2', and Windows line ends are accepted.
TEST(IndocTest, FirstDepartureMustBeTheSecondLegsArrival) {
    struct Case {
        std::string name;
        std::string source;
        bool matches;
    };
    const std::string header = "1V8101";
    const std::vector<Case> cases = {
        {"out and back", header + "\n" + Leg("YVR", "YYC") + "\n" + Leg("YYC", "YVR"), true},
        {"windows line ends",
         header + "\r\n" + Leg("YVR", "YYC") + "\r\n" + Leg("YYC", "YVR") + "\r\n", true},
        {"goes on", header + "\n" + Leg("YVR", "YYC") + "\n" + Leg("YYC", "YEG"), false},
        {"second is no leg", header + "\n" + Leg("YVR", "YYC") + "\n" + Leg("YYC", "YVR", '3'),
         false},
        {"one leg", header + "\n" + Leg("YVR", "YYC"), false},
        {"short lines", header + "\n2\n2", false},
        {"empty", "", false},
    };
    for (const Case& c : cases) {
        TPair seat;
        seat.sourceText = c.source;
        EXPECT_EQ(IndocMatches(seat), c.matches) << c.name;
    }
    // Only three exact spellings count as the key word: all capitals, all lower case, or a capital
    // followed by lower case.
    for (std::string_view item : {"INDOC1", "indoc1", "Indoc1"}) {
        EXPECT_TRUE(IsIndocItem(item)) << item;
    }
    for (std::string_view item : {"InDoc1", "INDOC", "INDOC12"}) {
        EXPECT_FALSE(IsIndocItem(item)) << item;
    }
}

// Five seats: 1234 twice (two captains), 2000 "YYZ-YTZ", 3000 "YYZ-YOW",
// 4000 an out-and-back to YUL.
class PairingFiltersTest : public ::testing::Test {
  protected:
    PairingFiltersTest() {
        schedule.employeeCount = 2;
        Row(0).name = "ADAMS A";
        Row(0).employeeNumber = 111;
        Row(1).name = "BAKER B";
        Row(1).employeeNumber = 222;
        AddSeat(1234, "V1234 YYZ-YUL");
        AddSeat(1234, "V1234 YYZ-YUL");
        AddSeat(2000, "V2000 YYZ-YTZ");
        AddSeat(3000, "V3000 YYZ-YOW");
        const int indoc = AddSeat(4000, "V4000 YYZ-YUL-YYZ");
        Seat(indoc).sourceText = "1\n" + Leg("YYZ", "YUL") + "\n" + Leg("YUL", "YYZ");
    }

    int AddSeat(int32_t number, const std::string& text) {
        const int seat = ++schedule.lastPairing;
        Seat(seat).number = number;
        Seat(seat).displayText = text;
        return seat;
    }
    TPair& Seat(int seat) { return schedule.pairings[static_cast<size_t>(seat)]; }
    TPilot& Row(int row) { return schedule.employees[static_cast<size_t>(row)]; }
    // Collects every seat's filterMatch mark, indexed by seat.
    std::vector<int> Matches() {
        std::vector<int> matches;
        for (int s = 0; s < schedule.SeatCount(); ++s) {
            matches.push_back(Seat(s).filterMatch);
        }
        return matches;
    }

    ScriptedDesktop desktop;
    TSchedule schedule;
};

// The employee is found by employee number, not by row. Applying the definition turns filters on
// and names that employee as the owner.
TEST_F(PairingFiltersTest, AStoredDefinitionPinsItsNumbersAndMatchesItsWords) {
    struct Case {
        std::string definition;
        std::vector<int> matches;
    };
    const std::vector<Case> cases = {
        // A text filter's example: 1234 pinned, Z but not YTZ.
        {"1234TEXTZ,!YTZ;", {1, 1, 0, 2, 2}},
        {"TEXTYOW;", {0, 0, 0, 2, 0}},
        {"TEXTINDOC1;", {0, 0, 0, 0, 2}},
        {"TEXTindoc1,YTZ;", {0, 0, 2, 0, 2}},
        // Key words are case sensitive.
        {"TEXTyow;", {0, 0, 0, 0, 0}},
        // Without "TEXT" nothing shows.
        {"1234", {0, 0, 0, 0, 0}},
        {"", {0, 0, 0, 0, 0}},
        // Excluding what pins nothing: pinned seats stay.
        {"1234TEXTYYZ,!YUL;", {1, 1, 2, 2, 0}},
    };
    for (const Case& c : cases) {
        Row(1).pairingFilterText = c.definition;
        // Pinned numbers take precedence over text: seat 1234 contains Z and YUL but stays marked
        // 1.
        ASSERT_TRUE(FilterForEmployee(schedule, 222, desktop)) << c.definition;
        EXPECT_EQ(Matches(), c.matches) << c.definition;
        EXPECT_EQ(schedule.filtersOn, 1);
        EXPECT_EQ(schedule.filterOwner, "BAKER B");
    }
    EXPECT_TRUE(desktop.messages.empty());
}

// When no employee has the number, the earlier marks and the filter switch stay as they were.
TEST_F(PairingFiltersTest, AnUnknownEmployeeChangesNothingAndIsSaid) {
    Seat(2).filterMatch = kFilterTextMatch;
    EXPECT_FALSE(FilterForEmployee(schedule, 999, desktop));
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, "Unable to Find Employee to Filter");
    EXPECT_EQ(desktop.messages[0].caption, "Tallowbright");
    EXPECT_EQ(schedule.filtersOn, 0);
    EXPECT_EQ(Matches(), (std::vector<int>{0, 0, 2, 0, 0}));
}

TEST_F(PairingFiltersTest, FiltersOffShowsEverythingAgain) {
    Row(0).pairingFilterText = "1234TEXTZ;";
    ASSERT_TRUE(FilterForEmployee(schedule, 111, desktop));
    FiltersOff(schedule);
    EXPECT_EQ(Matches(), (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(schedule.filtersOn, 0);
    EXPECT_TRUE(schedule.filterOwner.empty());
}

// The list holds the 20 most recent entries, newest first. After 21 entries, F1 has been dropped
// and F2 is last.
TEST_F(PairingFiltersTest, TheTwentyFirstRememberedFilterPushesTheOldestOut) {
    for (int i = 1; i <= 21; ++i) {
        RememberFilter(schedule, "F" + std::to_string(i) + ";");
    }
    EXPECT_EQ(schedule.pairingFilters.front(), "F21;");
    EXPECT_EQ(schedule.pairingFilters.back(), "F2;");
    // An equal entry moves to the top instead of being kept twice.
    RememberFilter(schedule, "F10;");
    EXPECT_EQ(schedule.pairingFilters[0], "F10;");
    EXPECT_EQ(schedule.pairingFilters[1], "F21;");
    EXPECT_EQ(std::count(schedule.pairingFilters.begin(), schedule.pairingFilters.end(), "F10;"),
              1);
    EXPECT_EQ(schedule.pairingFilters.back(), "F2;");
}

// A text filter clears only the text matches and keeps the pins. A list without a semicolon asks
// before adding one, and a No answer applies nothing.
TEST_F(PairingFiltersTest, ApplyingATextFilterKeepsThePinsAndAsksForTheSemicolon) {
    Seat(0).filterMatch = kFilterPinned;
    Seat(1).filterMatch = kFilterPinned;
    Seat(4).filterMatch = kFilterTextMatch;

    std::string text = "Z,!YTZ";
    desktop.Answer(Answer::No);
    EXPECT_FALSE(ApplyTextFilter(schedule, text, desktop));
    EXPECT_EQ(text, "Z,!YTZ");
    EXPECT_EQ(schedule.filtersOn, 0);
    EXPECT_EQ(Matches(), (std::vector<int>{1, 1, 0, 0, 2}));

    // A Yes answer appends the semicolon to the caller's string, remembers it and applies it:
    // seats 3000 and 4000 contain Z, and 2000 is excluded by YTZ.
    desktop.Answer(Answer::Yes);
    ASSERT_TRUE(ApplyTextFilter(schedule, text, desktop));
    EXPECT_EQ(desktop.messages.back().text,
              "Text Filter List must end in semi-colon ;. Do you want to Add semi-colon");
    EXPECT_EQ(text, "Z,!YTZ;");
    EXPECT_EQ(schedule.pairingFilters[0], "Z,!YTZ;");
    EXPECT_EQ(Matches(), (std::vector<int>{1, 1, 0, 2, 2}));
    EXPECT_EQ(schedule.filtersOn, 1);

    // The cabin window has no INDOC1 test; an empty text only clears the text matches.
    text = "INDOC1;";
    ASSERT_TRUE(ApplyTextFilter(schedule, text, desktop));
    EXPECT_EQ(Matches(), (std::vector<int>{1, 1, 0, 0, 0}));
    text.clear();
    ASSERT_TRUE(ApplyTextFilter(schedule, text, desktop));
    EXPECT_EQ(schedule.pairingFilters[0], "INDOC1;");
}

}  // namespace
}  // namespace tallow::testing
