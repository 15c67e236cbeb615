/*
 * Checks DaysOffColor, which colours an employee's shown days-off count against what their line
 * needs. Each DaysOffCase sets up employee 1 on the BoardFixture board (crew group, toolbox codes
 * placed on board days, reserve and below-line flags, a minimum override, draft credits and time
 * bank minutes) and names the colour expected for one shown count. Most cases come in pairs one
 * count apart, pinning both edges of the range. The month has 31 days unless thirtyDays moves it
 * to a 30-day April. The fixed tests cover leftover code text on a free day, rows outside the
 * table, and the number the board paints in its colour.
 */
#include "core/board/days_off_color.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "board_fixture.h"

namespace tallow::testing {
namespace {

// One row of the parameterised table. Aggregate initialisation fills fields in order, so a case
// that sets a late field such as timeBankUsed must also spell out every field before it.
struct DaysOffCase {
    const char* what;
    // The count handed to DaysOffColor as if the board showed it.
    int shown;
    BoardColor expected;
    // Placed in this order on employee 1 through PlaceCode, so each entry becomes a real
    // assignment.
    std::vector<std::pair<int, std::string>> codes = {};  // board day, toolbox code
    bool reserve = false;
    bool belowLine = false;
    CrewGroup group = CrewGroup::Captains;
    // Zero keeps the line's own need. In the cases, 8 lowers a block holder's need from 10 to 8,
    // and 15 on a reserve line reads as 22 in a 31-day month but stays 15 in a 30-day one.
    int32_t minDaysOff = 0;
    // The cases show its effect on a reserve line: with two sick days adding two to 12, 300 adds
    // two more to reach 16, while -300 takes one away to reach 11.
    int32_t draftCredits = 0;
    // In the cases, 540 adds two days to the need (10 to 12, or 12 to 14 on reserve) and 269 adds
    // none, so part of a day is dropped.
    int32_t timeBankUsed = 0;
    // Switches the fixture to April 2027, the only 30-day month these cases use.
    bool thirtyDays = false;
};

// Gives count consecutive (day, code) pairs starting at first; a count of zero or less gives an
// empty list.
std::vector<std::pair<int, std::string>> Days(int first, int count, const std::string& code) {
    std::vector<std::pair<int, std::string>> days;
    for (int d = first; d < first + count; ++d) {
        days.emplace_back(d, code);
    }
    return days;
}

// Appends b to a copy of a, keeping order; nesting it builds the three single-day training codes
// on days 1 to 3.
std::vector<std::pair<int, std::string>> Join(std::vector<std::pair<int, std::string>> a,
                                              const std::vector<std::pair<int, std::string>>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Block holders need 10 days off, reserve blocks 12; the month has 31 days.
const DaysOffCase kCases[] = {
    {"enough days off", 10, kInRangeColor},
    {"one short", 9, kOutOfRangeColor},
    {"time bank days count on top",
     11,
     kOutOfRangeColor,
     {},
     false,
     false,
     CrewGroup::Captains,
     0,
     0,
     540},
    {"time bank days met", 12, kInRangeColor, {}, false, false, CrewGroup::Captains, 0, 0, 540},
    {"part of a time bank day is none",
     10,
     kInRangeColor,
     {},
     false,
     false,
     CrewGroup::Captains,
     0,
     0,
     269},
    {"personal minimum", 8, kInRangeColor, {}, false, false, CrewGroup::Captains, 8},
    {"below the personal minimum", 7, kOutOfRangeColor, {}, false, false, CrewGroup::Captains, 8},
    {"deferred days: half lowers the need, all leave the count", 12, kInRangeColor,
     Days(3, 3, "DFD")},
    {"deferred days short", 11, kOutOfRangeColor, Days(3, 3, "DFD")},
    {"training lowers the need by at most two", 8, kInRangeColor,
     Join(Days(1, 1, "GRW"), Join(Days(2, 1, "SIW"), Days(3, 1, "CRW")))},
    {"training short", 7, kOutOfRangeColor, Days(1, 3, "GRW")},
    {"moves are not days off", 12, kInRangeColor, Days(5, 2, "MOV")},
    {"moves short", 11, kOutOfRangeColor, Days(5, 2, "MOV")},
    {"ALB days count as days off", 8, kInRangeColor, Days(5, 2, "ALB")},
    {"ALB short", 7, kOutOfRangeColor, Days(5, 2, "ALB")},
    {"leave prorates the need: ceil(21/31 x 10) + 10", 17, kInRangeColor, Days(0, 10, "LOA")},
    {"leave short", 16, kOutOfRangeColor, Join(Days(0, 5, "LOA"), Days(5, 5, "BST"))},
    {"cabin crew vacation is leave: ceil(26/31 x 10) + 5", 14, kInRangeColor, Days(0, 5, "VAC"),
     false, false, CrewGroup::FlightAttendants},
    {"cabin crew vacation short", 13, kOutOfRangeColor, Days(0, 5, "VTP"), false, false,
     CrewGroup::FlightAttendants},
    {"pilot vacation does not change a block holder's need", 10, kInRangeColor, Days(0, 5, "VAC")},
    {"codes after the month do not count", 10, kInRangeColor, Days(31, 10, "LOA")},
    {"reserve balances exactly", 12, kReserveColor, {}, true},
    {"reserve over", 13, kOutOfRangeColor, {}, true},
    {"reserve under", 11, kOutOfRangeColor, {}, true},
    {"below the line is a reserve block", 12, kReserveColor, {}, false, true},
    {"reserve: sick days and draft credits add", 16, kReserveColor, Days(2, 2, "STT"), true, false,
     CrewGroup::Captains, 0, 300},
    {"reserve: pilot vacation counts as sick", 15, kReserveColor, Days(2, 3, "VAU"), true},
    {"reserve: negative draft credits round up",
     11,
     kReserveColor,
     {},
     true,
     false,
     CrewGroup::Captains,
     0,
     -300},
    {"reserve: time bank days", 14, kReserveColor, {}, true, false, CrewGroup::Captains, 0, 0, 540},
    {"reserve override becomes 22 in a 31-day month",
     22,
     kReserveColor,
     {},
     true,
     false,
     CrewGroup::Captains,
     15},
    {"reserve override kept in a 30-day month",
     15,
     kReserveColor,
     {},
     true,
     false,
     CrewGroup::Captains,
     15,
     0,
     0,
     true},
};

// gtest builds a fresh BoardFixture for each kCases entry, so no case sees another's codes or
// flags.
class DaysOffColorTest : public BoardFixture, public ::testing::WithParamInterface<DaysOffCase> {};

TEST_P(DaysOffColorTest, CountMeetsWhatTheLineNeeds) {
    const DaysOffCase& c = GetParam();
    // Only the thirty-day case changes the month. Every other case keeps the fixture's 31 days,
    // which the prorated leave numbers and the reserve override of 22 rely on.
    if (c.thirtyDays) {
        SetMonth(Date::FromDmy(1, 4, 2027), Date::FromDmy(30, 4, 2027));
    }
    // Set on the schedule, not the employee. It decides whether VAC is leave: it prorates the need
    // for flight attendants but leaves a captain block holder's need at 10.
    schedule.crewGroup = c.group;
    TPilot& employee = Employee(1);
    for (const auto& [day, code] : c.codes) {
        PlaceCode(1, day, code);
    }
    // The employee record holds these flags as integers, so the booleans are mapped to 1 and 0.
    employee.reserveBidder = c.reserve ? 1 : 0;
    employee.belowLine = c.belowLine ? 1 : 0;
    employee.minDaysOffOverride = c.minDaysOff;
    employee.draftCredits = c.draftCredits;
    employee.timeBankUsed = c.timeBankUsed;
    // Row 1 is employee 1 in the fixture. The case's text is streamed so a failure names the case.
    EXPECT_EQ(DaysOffColor(schedule, 1, c.shown), c.expected) << c.what;
}

// Creates one test per kCases entry under the Lines prefix.
INSTANTIATE_TEST_SUITE_P(Lines, DaysOffColorTest, ::testing::ValuesIn(kCases));

class DaysOffCountTest : public BoardFixture {};

TEST_F(DaysOffCountTest, CodeTextOnAFreeDayIsNotAnAssignment) {
    // Writing dayCode directly, without PlaceCode, leaves the day free. The edges stay at 10 and
    // 9, as with no codes at all, so the LOA text neither prorates the need nor leaves the count.
    Employee(0).dayCode[3] = "LOA";  // left over, the day is free
    EXPECT_EQ(DaysOffColor(schedule, 0, 10), kInRangeColor);
    EXPECT_EQ(DaysOffColor(schedule, 0, 9), kOutOfRangeColor);
}

// Row -1 and row 3 give the in-range colour even for a shown count of 0, which on a real block
// holder row would be short.
TEST_F(DaysOffCountTest, RowsOutsideTheTableReadAsInRange) {
    EXPECT_EQ(DaysOffColor(schedule, -1, 0), kInRangeColor);
    EXPECT_EQ(DaysOffColor(schedule, 3, 0), kInRangeColor);
}

TEST_F(DaysOffCountTest, TheBoardDrawsTheCountInItsColour) {
    // A need of 31 is met only by a row free on every day of the 31-day month.
    schedule.setup[kDaysOffBlockHolder] = 31;
    // Distinct custom colours let the test tell which of the two colours each drawn number used.
    view.customColors[kInRangeColor] = {1, 1, 1};
    view.customColors[kOutOfRangeColor] = {2, 2, 2};
    // Takes day 3 from employee 0, so that row shows 30 against a need of 31 while employee 1
    // stays at 31.
    AddPairing(0, 3, 1234, 1, 600, 900);
    Paint();
    // Reads the text drawn at x 132 on each row; Top(1) + 4 and Top(0) + 4 sit just inside the
    // tops of rows 1 and 0.
    const DrawCall* free = TextAt({132, Top(1) + 4});
    ASSERT_NE(free, nullptr);
    EXPECT_EQ(free->text, "31");
    EXPECT_EQ(free->color, (Color{1, 1, 1}));
    const DrawCall* working = TextAt({132, Top(0) + 4});
    ASSERT_NE(working, nullptr);
    EXPECT_EQ(working->text, "30");
    EXPECT_EQ(working->color, (Color{2, 2, 2}));
}

}  // namespace
}  // namespace tallow::testing
