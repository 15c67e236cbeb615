// "Other Assignment Details": a toolbox day of the period shown and stored
// back, and a day of last month shown read-only.

#include "core/rules/other_assignment_form.h"

#include <gtest/gtest.h>

#include "assignment_fixture.h"

namespace tallow::testing {
namespace {

// Board day 9 is the toolbox day set up by the fixture; the days next to it stay free.
constexpr int kDay = 9;  // 10 April 2025

class OtherAssignmentFormTest : public ::testing::Test {
  protected:
    OtherAssignmentFormTest() {
        row = month.AddEmployee("SMITH J");
        // This gives the day the duty toolbox code "RES", starting at minute 1140 with 720 minutes
        // at work and 240 of credit, which Load shows as 19:00, 12:00 and 04:00.
        month.PlaceCode(row, kDay, 1140, 720, true, "RES", 240);
        TPilot& e = month.Row(row);
        e.dayCrewCode[kDay] = "RB";
        // The detail fields are set directly so that Load has a known crew code, zero hard time to
        // show as 00:00, and the reserve and exclude-credit flags set.
        e.dayDetail[kDay][kDetailHard] = 0;
        e.dayDetail[kDay][kDetailReserve] = 1;
        e.dayDetail[kDay][kDetailExcludeCredit] = 1;
    }

    // This returns the stored values of the fixture's day, which the tests compare whole against
    // the expected ten-value arrays.
    DayValues& Detail() { return month.Row(row).dayDetail[kDay]; }

    AssignmentMonth month;
    int row = 0;
};

TEST_F(OtherAssignmentFormTest, ShowsTheToolboxDay) {
    OtherAssignmentForm form(month.schedule, row, kDay);
    ASSERT_TRUE(form.Load());
    EXPECT_EQ(form.caption, "SMITH J Assignment Details");
    EXPECT_EQ(form.date, "Apr 10");
    EXPECT_EQ(form.code, "RES");
    EXPECT_EQ(form.crewCode, "RB");
    EXPECT_EQ(form.start, "19:00");
    EXPECT_EQ(form.atWork, "12:00");
    EXPECT_EQ(form.credit, "04:00");
    EXPECT_EQ(form.hard, "00:00");
    EXPECT_TRUE(form.containsDuty);
    EXPECT_TRUE(form.reserve);
    EXPECT_FALSE(form.carsDuty);
    EXPECT_TRUE(form.excludeCredit);
    EXPECT_FALSE(form.lastMonth);
}

TEST_F(OtherAssignmentFormTest, OkStoresEveryField) {
    const struct {
        const char* name;
        const char* start;
        const char* atWork;
        const char* credit;
        const char* hard;
        // The first four values are start, at work, credit and hard, in minutes: 06:30 is stored
        // as 390 and a credit of 30:00 as 1800.
        DayValues stored;
    } cases[] = {
        {"all read", "06:30", "08:15", "30:00", "02:05", {390, 495, 1800, 125, 0, 0, 0, 1, 0, 0}},
        {"empty start clears the time at work",
         "",
         "08:15",
         "4:00",
         "0:00",
         {0, 0, 240, 0, 0, 0, 0, 1, 0, 0}},
        {"unreadable values become 0",
         "24:00",
         "7:60",
         "-1:00",
         "30:00",
         {0, 0, 0, 0, 0, 0, 0, 1, 0, 0}},
    };
    // Each case opens a fresh form on the same day, so every run overwrites what the previous one
    // stored.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        OtherAssignmentForm form(month.schedule, row, kDay);
        ASSERT_TRUE(form.Load());
        // Every field and flag is changed from what Load showed. Since carsDuty is the only flag
        // left true, the single 1 at index 7 of the expected arrays is its flag.
        form.code = "OFC";
        form.crewCode = "OF";
        form.start = test.start;
        form.atWork = test.atWork;
        form.credit = test.credit;
        form.hard = test.hard;
        form.containsDuty = false;
        form.reserve = false;
        form.carsDuty = true;
        form.excludeCredit = false;
        form.Ok();
        // In the third case, a start of 24:00, minutes of 60 and a negative credit all store 0,
        // and a hard time of 30:00 stores 0 even though a credit of 30:00 was read in the first
        // case.
        EXPECT_EQ(Detail(), test.stored);
        EXPECT_EQ(month.Row(row).dayCode[kDay], "OFC");
        EXPECT_EQ(month.Row(row).dayCrewCode[kDay], "OF");
        EXPECT_EQ(month.Held(row, kDay), kDayToolbox);
    }
}

TEST_F(OtherAssignmentFormTest, LastMonthIsShownAndNothingIsStored) {
    TPilot& e = month.Row(row);
    e.history[28] = {0, 0, 345, 600, 330, 240, 2, 0, 1, 0};
    e.historyCode[28] = "RA";
    // A full copy of the row lets any write made by Ok on a last-month day be caught.
    const TPilot before = e;

    // Negative days reach last month: day -3 reads history[28] and shows 29 March, and day -1
    // reads history[30], which is 31 March.
    OtherAssignmentForm form(month.schedule, row, -3);
    ASSERT_TRUE(form.Load());
    EXPECT_TRUE(form.lastMonth);
    // Last-month dates are given as "day month year", unlike the "Apr 10" form used for days of
    // the period.
    EXPECT_EQ(form.date, "29 3 2025");
    EXPECT_EQ(form.code, "RA");
    EXPECT_EQ(form.start, "05:45");
    EXPECT_EQ(form.atWork, "10:00");
    EXPECT_EQ(form.credit, "05:30");
    EXPECT_EQ(form.hard, "04:00");
    EXPECT_TRUE(form.reserve);
    EXPECT_TRUE(form.containsDuty);
    EXPECT_TRUE(form.carsDuty);
    EXPECT_FALSE(form.excludeCredit);
    // History holds no crew code, so this field stays blank.
    EXPECT_EQ(form.crewCode, "");

    form.start = "01:00";
    form.code = "XX";
    form.Ok();
    EXPECT_EQ(e.history, before.history);
    EXPECT_EQ(e.historyCode, before.historyCode);
    EXPECT_EQ(e.dayDetail, before.dayDetail);

    // With the worked field cleared, Load still opens the day but shows neither reserve nor duty.
    e.history[30][kHistoryWorked] = 0;
    OtherAssignmentForm notWorked(month.schedule, row, -1);
    ASSERT_TRUE(notWorked.Load());
    EXPECT_EQ(notWorked.date, "31 3 2025");
    EXPECT_FALSE(notWorked.reserve);
    EXPECT_FALSE(notWorked.containsDuty);
}

TEST_F(OtherAssignmentFormTest, DaysWithoutAToolboxAssignmentDoNotOpen) {
    const struct {
        const char* name;
        int row;
        int day;
    } cases[] = {
        {"free day", 0, kDay + 1},
        {"before last month's first day", 0, -32},
        {"after the calendar", 0, kCalendarDays},
        {"row outside the roster", 1, kDay},
    };
    // Day -32 lies before the first day of last month, and row 1 is an unused slot past the single
    // employee.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        OtherAssignmentForm form(month.schedule, test.row, test.day);
        EXPECT_FALSE(form.Load());
        // Ok is pressed after a failed Load to show that it writes nothing; the checks after the
        // loop confirm the toolbox day kept its start of 1140 and the next day stayed free and
        // empty.
        form.start = "01:00";
        form.Ok();
    }
    EXPECT_EQ(Detail()[kDetailStart], 1140);
    EXPECT_EQ(month.Held(row, kDay + 1), kDayFree);
    EXPECT_EQ(month.Row(row).dayDetail[kDay + 1], DayValues{});
}

}  // namespace
}  // namespace tallow::testing
