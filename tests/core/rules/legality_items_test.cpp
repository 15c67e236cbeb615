/*
 * Exercises the code that turns flagged days into legality items. AppendDayItem writes a heading
 * and a day list, in one of several styles, into either the exceptions or the warnings text, and
 * sets the matching per-day flags. AppendItem adds a plain item, MarkDay sets one flag,
 * ClearLegalityResults empties everything, and ItemLines splits a text back into its items.
 * DayList takes timeline days, where last month's days come before board day 0, or it takes board
 * days directly. Each item appended in these tests ends with "+".
 */
#include "core/rules/legality_items.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "block_rules_fixture.h"

namespace tallow::testing::blocks {
namespace {

// Adding kDayZero to a board day gives its timeline index, so kDayZero + 9 is board day 9, which
// is printed as day 10.
constexpr int kDayZero = kPreviousDays;  // timeline day of board day 0

struct DayListCase {
    // The name also becomes the generated test name, so each one must be unique and use only
    // letters, digits and underscores, as googletest requires.
    const char* name;
    DayListStyle style;
    // These are handed to DayList::Flag, so any value below kDayZero falls in last month.
    std::vector<int> timelineDays;
    std::string expected;          // empty: nothing appended
    std::vector<int> flaggedDays;  // board days that get the day flag
};

class DayListStyleTest : public ::testing::TestWithParam<DayListCase> {};

// Both texts and both flag tables are checked, so an exceptions item must leave the warnings text
// and the warning flags untouched. Flagged(row) must hold only the board days the printed list
// accounts for, which is not always every day that was flagged.
TEST_P(DayListStyleTest, PrintsDaysAndFlagsTheDaysItNames) {
    const DayListCase& c = GetParam();
    RuleMonth month;  // April 2024: board day 30 is 1 May, timeline day 30 is 31 March
    const int row = month.AddEmployee();
    DayList days;
    for (int t : c.timelineDays) {
        days.Flag(t);
    }
    const bool appended = AppendDayItem(month.Schedule(), month.Len(), month.Employee(row),
                                        ItemList::Exceptions, " Head", days, c.style);
    // The return value must match whether any text was added, including the case where "Last
    // Month" alone makes an item.
    EXPECT_EQ(appended, !c.expected.empty());
    EXPECT_EQ(month.Employee(row).illegalitiesText, c.expected);
    EXPECT_EQ(month.Flagged(row), c.flaggedDays);
    EXPECT_EQ(month.Employee(row).warningsText, "");
    EXPECT_TRUE(month.Flagged(row, false).empty());
}

// In month style, days after the month are dropped: kDayZero + 30 is 1 May, so the third case
// prints only 30 and flags board day 29. PilotRest keeps later days, printing 1> and 3> for board
// days 30 and 32. HardTime prints 1 and then C/Out, and flags days 30 and 31 but not 32. The
// consecutive style dates timeline days 29 and 30 as 30 MAR and 31 MAR and prints nothing for day
// 28.
INSTANTIATE_TEST_SUITE_P(
    Styles, DayListStyleTest,
    ::testing::Values(
        DayListCase{"NothingFlagged", kMonthDayList, {}, "", {}},
        DayListCase{
            "MonthDays", kMonthDayList, {kDayZero + 0, kDayZero + 9}, " Head 1 10+", {0, 9}},
        DayListCase{"MonthDaysHideLaterAndEarlierDays",
                    kMonthDayList,
                    {5, kDayZero + 29, kDayZero + 30},
                    " Head 30+",
                    {29}},
        DayListCase{"OnlyHiddenDaysAppendNothing", kMonthDayList, {kDayZero + 31}, "", {}},
        DayListCase{"PilotRestMarksEveryLaterDay",
                    kPilotRestDayList,
                    {kDayZero + 29, kDayZero + 30, kDayZero + 32},
                    " Head 30 1> 3>+",
                    {29, 30, 32}},
        DayListCase{"HardTimePrintsFirstDayOfNextMonthThenCarriesOut",
                    kHardTimeDayList,
                    {kDayZero + 30, kDayZero + 31, kDayZero + 32},
                    " Head 1 C/Out+",
                    {30, 31}},
        DayListCase{"TwelveHourDutyMarksLastMonthOnceAndCarriesOverAtMonthEnd",
                    kTwelveHourDutyDayList,
                    {3, 20, kDayZero + 2, kDayZero + 30, kDayZero + 33},
                    " Head Last Month 3 C/O+",
                    {2, 30}},
        DayListCase{"DutyHoursCarryOverWithFullStop",
                    kDutyHoursDayList,
                    {kDayZero + 30},
                    " Head C/O.+",
                    {30}},
        DayListCase{"ConsecutiveDaysDateTheLastTwoDaysOfLastMonth",
                    kConsecutiveDayList,
                    {28, 29, 30, kDayZero + 0, kDayZero + 30, kDayZero + 31, kDayZero + 35},
                    " Head 30 MAR  <- 31 MAR  1 1 NextMonth.+",
                    {0, 30, 31}},
        DayListCase{"CabinConsecutiveCarryOutWithFullStop",
                    kCabinConsecutiveDayList,
                    {kDayZero + 30, kDayZero + 31},
                    " Head 1 C/Out.+",
                    {30, 31}},
        DayListCase{"RbGroupingMarksLastMonthAndHidesLaterDays",
                    kRbGroupingDayList,
                    {17, kDayZero + 4, kDayZero + 30},
                    " Head Last Month 5+",
                    {4}},
        DayListCase{
            "RbGroupingLastMonthAloneIsAnItem", kRbGroupingDayList, {17}, " Head Last Month+", {}}),
    [](const ::testing::TestParamInfo<DayListCase>& tested) { return tested.param.name; });

TEST(LegalityItems, WarningsGoToTheirOwnTextAndFlags) {
    RuleMonth month;
    const int row = month.AddEmployee();
    DayList days;
    // FlagBoardDay takes a board day directly, so board day 3 is printed as 4.
    days.FlagBoardDay(3);
    AppendDayItem(month.Schedule(), month.Len(), month.Employee(row), ItemList::Warnings, " W",
                  days, kMonthDayList);
    EXPECT_EQ(month.Employee(row).warningsText, " W 4+");
    // The second argument false makes Flagged read the warning flags instead of the exception
    // flags.
    EXPECT_EQ(month.Flagged(row, false), std::vector<int>{3});
    EXPECT_EQ(month.Employee(row).illegalitiesText, "");
    EXPECT_TRUE(month.Flagged(row).empty());
}

TEST(LegalityItems, ItemsAppendInOrderAndPlainItemsCarryNoDays) {
    RuleMonth month;
    const int row = month.AddEmployee();
    AppendItem(month.Employee(row), ItemList::Exceptions, "First");
    DayList days;
    days.FlagBoardDay(0);
    AppendDayItem(month.Schedule(), month.Len(), month.Employee(row), ItemList::Exceptions,
                  " Second", days, kMonthDayList);
    // The plain item gets only its closing "+", and the next item follows with no separator, so
    // the heading's leading space is what keeps the two apart.
    EXPECT_EQ(month.Employee(row).illegalitiesText, "First+ Second 1+");
}

TEST(LegalityItems, LastMonthAcrossTheYearBoundaryIsNamedDec) {
    RuleMonth month(CrewGroup::Captains, Date::FromDmy(1, 1, 2025), Date::FromDmy(30, 1, 2025));
    const int row = month.AddEmployee();
    DayList days;
    // kPreviousDays - 1 is the last timeline day before board day 0; with the board month set to
    // January 2025, that day is 31 December.
    days.Flag(kPreviousDays - 1);
    AppendDayItem(month.Schedule(), month.Len(), month.Employee(row), ItemList::Warnings, " C",
                  days, kConsecutiveDayList);
    // The last day of last month is dated with the previous year's month name, and the text keeps
    // a space before the closing "+".
    EXPECT_EQ(month.Employee(row).warningsText, " C <- 31 DEC +");
}

TEST(LegalityItems, DaysOutsideTheTablesAreIgnored) {
    RuleMonth month;
    const int row = month.AddEmployee();
    DayList days;
    // -1, kTimelineDays and kCalendarDays each lie just outside the range of the call that
    // receives them, so no flag is set and Any stays false.
    days.Flag(-1);
    days.Flag(kTimelineDays);
    days.FlagBoardDay(kCalendarDays);
    EXPECT_FALSE(days.Any());
    // MarkDay ignores the same out-of-range board days rather than setting a flag.
    MarkDay(month.Employee(row), ItemList::Exceptions, -1);
    MarkDay(month.Employee(row), ItemList::Exceptions, kCalendarDays);
    EXPECT_TRUE(month.Flagged(row).empty());
}

TEST(LegalityItems, ClearingEmptiesAllThreeTextsAndBothFlagTables) {
    RuleMonth month;
    const int row = month.AddEmployee();
    TPilot& employee = month.Employee(row);
    employee.illegalitiesText = "a+";
    employee.warningsText = "b+";
    employee.carsText = "c+";
    // One flag is set in each table so that the clear has something to remove from both.
    MarkDay(employee, ItemList::Exceptions, 61);
    MarkDay(employee, ItemList::Warnings, 0);
    ClearLegalityResults(employee);
    EXPECT_EQ(employee.illegalitiesText + employee.warningsText + employee.carsText, "");
    EXPECT_TRUE(month.Flagged(row).empty());
    EXPECT_TRUE(month.Flagged(row, false).empty());
}

// ItemLines cuts at "+" but keeps a plus that belongs to a heading such as " 3+ 12 Hr Duty", "
// 112+ Hours Hard", " 300+ Hours Hard" or " 192h+/28d" when an item begins with it. Text after the
// last "+" becomes a final item, and "++" yields an empty item.
TEST(LegalityItems, ItemLinesEndEachItemWhereTheRulesEndedIt) {
    const struct {
        const char* name;
        std::string list;
        std::vector<std::string> items;
    } cases[] = {
        {"Empty", "", {}},
        {"PlainItems", " Rest 4 5+ Consec Days On 3+", {" Rest 4 5", " Consec Days On 3"}},
        {"TwelveHourDuties", " 3+ 12 Hr Duty on 4+", {" 3+ 12 Hr Duty on 4"}},
        {"HardTimeOneAfterTheOther",
         " 112+ Hours Hard in 28 on 28+ 300+ Hours Hard in 90 on 1 C/Out+",
         {" 112+ Hours Hard in 28 on 28", " 300+ Hours Hard in 90 on 1 C/Out"}},
        {"DutyHoursAfterAnotherItem",
         " Rest 4+ 192h+/28d On 5 C/O.+ 3+ 12 Hr Duty on Last Month 3 C/O+",
         {" Rest 4", " 192h+/28d On 5 C/O.", " 3+ 12 Hr Duty on Last Month 3 C/O"}},
        // A heading's own "+" counts only where the item begins with it.
        {"HeadingTextLaterInAnItem", " Note 3+ 12 Hr Duty on 4+", {" Note 3", " 12 Hr Duty on 4"}},
        // The duty-check log ends each of its lines, some of them in one piece.
        {"DutyCheckLog",
         "RULE CHECKING DATA ARRAYS+LNR IS LOCAL NIGHT REST+2LNR&SDFD+",
         {"RULE CHECKING DATA ARRAYS", "LNR IS LOCAL NIGHT REST", "2LNR&SDFD"}},
        {"TextAfterTheLastPlus", " Rest 4+ Rest 6", {" Rest 4", " Rest 6"}},
        {"HeadingWithoutItsEnd", " 192h+/28d On 5", {" 192h+/28d On 5"}},
        {"EmptyItems", "A++B+", {"A", "", "B"}},
    };
    for (const auto& c : cases) {
        // The case name is streamed with the failure because this loop has no SCOPED_TRACE.
        EXPECT_EQ(ItemLines(c.list), c.items) << c.name;
    }
}

}  // namespace
}  // namespace tallow::testing::blocks
