/*
 * Tests ScheduleCalendar and its date helpers. ToDate and ToCalendarDate convert both ways and
 * clamp damaged fields. SetPeriod accepts periods of up to 31 days and fills the day table, the
 * two-letter names, the weekend flags, the month before the period, the schedule month and year,
 * and the clock-change fields. ExtendCalendar continues the table past the period through entry
 * 61. RestoreScheduleYear recovers the year from its text or from the calendar, and
 * FindClockChange places the spring or autumn change within the period. SameCalendar snapshots
 * show that refused or out-of-range calls leave the calendar as it was.
 */
#include "core/model/calendar.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "support/scripted_desktop.h"

namespace tallow {
namespace {

using testing::ScriptedDesktop;

Date Dmy(int day, int month, int year) {
    return Date::FromDmy(day, month, year);
}

// Compares the listed fields one by one. The tests use it to prove that a refused or out-of-range
// call changed nothing.
bool SameCalendar(const ScheduleCalendar& a, const ScheduleCalendar& b) {
    return a.dayCount == b.dayCount && a.firstWeekday == b.firstWeekday && a.days == b.days &&
           a.dayNames == b.dayNames && a.weekend == b.weekend && a.previousDays == b.previousDays &&
           a.scheduleMonth == b.scheduleMonth && a.scheduleYear == b.scheduleYear &&
           a.monthName == b.monthName && a.yearText == b.yearText &&
           a.dstChangeAt == b.dstChangeAt && a.dstShift == b.dstShift &&
           a.dstSpringDate == b.dstSpringDate && a.dstAutumnDate == b.dstAutumnDate;
}

TEST(CalendarDateTest, ConvertsBothWays) {
    // Pins 1 January 2000 to Julian day 2451545. The 29 February round trip shows leap days
    // survive both conversions.
    EXPECT_EQ(ToDate({1, 1, 2000}).JulianDay(), 2451545);
    EXPECT_EQ(ToCalendarDate(Date::FromJulianDay(2451545)), (CalendarDate{1, 1, 2000}));
    EXPECT_EQ(ToCalendarDate(ToDate({29, 2, 2024})), (CalendarDate{29, 2, 2024}));
}

TEST(CalendarDateTest, DamagedFieldsStillGiveADate) {
    const int32_t big = std::numeric_limits<int32_t>::max();
    const int32_t small = std::numeric_limits<int32_t>::min();
    // Fields are clamped rather than rejected: the largest values give 31 December 9999, and zero
    // or the smallest give 1 January 1.
    EXPECT_EQ(ToDate({big, big, big}), ToDate({31, 12, 9999}));
    EXPECT_EQ(ToDate({small, small, small}), ToDate({1, 1, 1}));
    EXPECT_EQ(ToDate({0, 0, 0}), ToDate({1, 1, 1}));
}

TEST(WeekdayCodeTest, SundayFirstAndNothingOutsideTheWeek) {
    // Code 0 is Sunday and 6 is Saturday. Anything outside 0..6 gives an empty string.
    EXPECT_EQ(WeekdayCode(0), "SU");
    EXPECT_EQ(WeekdayCode(1), "MO");
    EXPECT_EQ(WeekdayCode(6), "SA");
    EXPECT_EQ(WeekdayCode(7), "");
    EXPECT_EQ(WeekdayCode(-1), "");
}

TEST(DefaultPeriodTest, FirstQuarterIsCutIntoThirtyDayPeriods) {
    struct Case {
        int month;
        int year;
        Date start;
        Date end;
        int days;
    };
    // The first three months are cut from consecutive spans of about thirty days. January is 1 to
    // 30, so February starts on 31 January and March on 2 March. In 2024, 29 February stretches
    // February's span to 31 days; other months follow the calendar month.
    const Case cases[] = {
        {1, 2023, Dmy(1, 1, 2023), Dmy(30, 1, 2023), 30},
        {2, 2023, Dmy(31, 1, 2023), Dmy(1, 3, 2023), 30},
        {2, 2024, Dmy(31, 1, 2024), Dmy(1, 3, 2024), 31},
        {3, 2023, Dmy(2, 3, 2023), Dmy(31, 3, 2023), 30},
        {4, 2023, Dmy(1, 4, 2023), Dmy(30, 4, 2023), 30},
        {7, 1998, Dmy(1, 7, 1998), Dmy(31, 7, 1998), 31},
        {12, 2023, Dmy(1, 12, 2023), Dmy(31, 12, 2023), 31},
    };
    for (const Case& c : cases) {
        const Period period = ScheduleCalendar::DefaultPeriod(c.month, c.year);
        EXPECT_EQ(period.start, c.start) << c.month << "/" << c.year;
        EXPECT_EQ(period.end, c.end) << c.month << "/" << c.year;
        // Subtracting two Dates gives days, so adding 1 counts both ends: 1 to 30 January is 30.
        EXPECT_EQ(period.end - period.start + 1, c.days) << c.month << "/" << c.year;
    }
}

// Each test gets a fresh calendar and a desktop that records every message shown.
class SetPeriodTest : public ::testing::Test {
  protected:
    ScheduleCalendar calendar;
    ScriptedDesktop desktop;
};

TEST_F(SetPeriodTest, ThirtyOneDaysFillTheCalendar) {
    ASSERT_TRUE(calendar.SetPeriod(Dmy(1, 7, 2023), Dmy(31, 7, 2023), desktop));
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_EQ(calendar.dayCount, 31);
    // Weekdays use the same 0 = Sunday numbering as WeekdayCode, so 6 is Saturday.
    EXPECT_EQ(calendar.firstWeekday, 6);  // 1 July 2023 is a Saturday
    EXPECT_EQ(calendar.days[0], (CalendarDate{1, 7, 2023}));
    EXPECT_EQ(calendar.days[30], (CalendarDate{31, 7, 2023}));
    EXPECT_EQ(calendar.scheduleMonth, 7);
    EXPECT_EQ(calendar.scheduleYear, 2023);
    EXPECT_EQ(calendar.MonthNameText(), "Jul");
    EXPECT_EQ(calendar.YearText(), "2023");

    // The names start at SA because day 0 is Saturday. d % 7 < 2 therefore picks SA and SU as the
    // weekend.
    const char* names[] = {"SA", "SU", "MO", "TU", "WE", "TH", "FR"};
    for (int d = 0; d < 31; ++d) {
        const auto entry = static_cast<size_t>(d);
        EXPECT_EQ(calendar.DayName(d), names[d % 7]) << d;
        // Each name entry holds two letters followed by a terminating NUL.
        EXPECT_EQ(calendar.dayNames[entry][2], '\0') << d;
        EXPECT_EQ(calendar.weekend[entry], d % 7 < 2 ? 1 : 0) << d;
    }
    // previousDays fills from its end: entry 30 is the day before the start, and entry 0 is 31
    // days before it, here 31 May.
    EXPECT_EQ(calendar.previousDays[30], (CalendarDate{30, 6, 2023}));
    EXPECT_EQ(calendar.previousDays[0], (CalendarDate{31, 5, 2023}));
}

TEST_F(SetPeriodTest, ThirtyTwoDaysAreRefusedAndChangeNothing) {
    ASSERT_TRUE(calendar.SetPeriod(Dmy(1, 11, 2023), Dmy(30, 11, 2023), desktop));
    const ScheduleCalendar before = calendar;

    // 1 July to 1 August is 32 days. It is refused with an Exclamation message, and the November
    // calendar set earlier stays intact.
    EXPECT_FALSE(calendar.SetPeriod(Dmy(1, 7, 2023), Dmy(1, 8, 2023), desktop));
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, "The new Month cannot contain more than 31 days.");
    EXPECT_EQ(desktop.messages[0].caption, "Tallowbright");
    EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_FALSE(desktop.messages[0].IsQuestion());
    EXPECT_TRUE(SameCalendar(calendar, before));
}

TEST_F(SetPeriodTest, EndBeforeStartChangesNothing) {
    ASSERT_TRUE(calendar.SetPeriod(Dmy(1, 4, 2023), Dmy(30, 4, 2023), desktop));
    const ScheduleCalendar before = calendar;
    // An end before the start is refused without any message, whether one day earlier or years
    // earlier.
    EXPECT_FALSE(calendar.SetPeriod(Dmy(10, 5, 2023), Dmy(9, 5, 2023), desktop));
    EXPECT_FALSE(calendar.SetPeriod(Dmy(10, 5, 2023), Dmy(1, 1, 2000), desktop));
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_TRUE(SameCalendar(calendar, before));
}

TEST_F(SetPeriodTest, OneDayPeriodIsAccepted) {
    ASSERT_TRUE(calendar.SetPeriod(Dmy(5, 5, 2023), Dmy(5, 5, 2023), desktop));
    EXPECT_EQ(calendar.dayCount, 1);
    EXPECT_EQ(calendar.days[0], (CalendarDate{5, 5, 2023}));
    EXPECT_EQ(calendar.DayName(0), "FR");
}

// The schedule month is taken 15 days after the start: 31 January 2024 gives 15 February, and 17
// December 2023 gives 1 January 2024, which also moves the year.
TEST_F(SetPeriodTest, MonthIsTheOneFifteenDaysAfterTheStart) {
    ASSERT_TRUE(calendar.SetPeriod(Dmy(31, 1, 2024), Dmy(1, 3, 2024), desktop));
    EXPECT_EQ(calendar.scheduleMonth, 2);
    EXPECT_EQ(calendar.scheduleYear, 2024);
    EXPECT_EQ(calendar.MonthNameText(), "Feb");

    ASSERT_TRUE(calendar.SetPeriod(Dmy(17, 12, 2023), Dmy(15, 1, 2024), desktop));
    EXPECT_EQ(calendar.scheduleMonth, 1);
    EXPECT_EQ(calendar.scheduleYear, 2024);
    EXPECT_EQ(calendar.MonthNameText(), "Jan");
    EXPECT_EQ(calendar.YearText(), "2024");
}

TEST_F(SetPeriodTest, PreviousDaysCrossTheYearBoundary) {
    ASSERT_TRUE(calendar.SetPeriod(Dmy(1, 1, 2024), Dmy(30, 1, 2024), desktop));
    EXPECT_EQ(calendar.previousDays[30], (CalendarDate{31, 12, 2023}));
    EXPECT_EQ(calendar.previousDays[29], (CalendarDate{30, 12, 2023}));
    EXPECT_EQ(calendar.previousDays[0], (CalendarDate{1, 12, 2023}));
    EXPECT_EQ(calendar.scheduleYear, 2024);
}

// A 31-day December is continued past its end: entry 31 is 1 January 2024, and entry 61 is the
// 31st of that month.
TEST_F(SetPeriodTest, ExtendsTheCalendarPastThePeriod) {
    ASSERT_TRUE(calendar.SetPeriod(Dmy(1, 12, 2023), Dmy(31, 12, 2023), desktop));
    EXPECT_EQ(calendar.days[31], (CalendarDate{1, 1, 2024}));
    EXPECT_EQ(calendar.DayName(31), "MO");
    EXPECT_EQ(calendar.days[61], (CalendarDate{31, 1, 2024}));
    EXPECT_EQ(calendar.DayName(61), "WE");
    EXPECT_EQ(calendar.weekend[36], 1);  // Saturday 6 January 2024
    EXPECT_EQ(calendar.weekend[61], 0);
}

TEST(ExtendCalendarTest, ContinuesDayByDayFromTheLastPeriodDay) {
    ScheduleCalendar calendar;
    calendar.dayCount = 3;
    // The weekday of entry k is (firstWeekday + k) % 7. Entry 3 gives (4 + 3) % 7 = 0, Sunday, and
    // entry 61 gives 65 % 7 = 2, Tuesday.
    calendar.firstWeekday = 4;  // Thursday 29 February 2024
    calendar.days[2] = {2, 3, 2024};
    calendar.ExtendCalendar();
    EXPECT_EQ(calendar.days[3], (CalendarDate{3, 3, 2024}));
    EXPECT_EQ(calendar.DayName(3), "SU");
    EXPECT_EQ(calendar.weekend[3], 1);
    EXPECT_EQ(calendar.days[61], (CalendarDate{30, 4, 2024}));
    EXPECT_EQ(calendar.DayName(61), "TU");
    EXPECT_EQ(calendar.weekend[61], 0);
    // Entries below dayCount are left alone, and ExtendCalendar gives them no names.
    EXPECT_EQ(calendar.days[2], (CalendarDate{2, 3, 2024}));
    EXPECT_EQ(calendar.DayName(2), "");
}

TEST(ExtendCalendarTest, DayCountOutsideTheTableWritesNothing) {
    // Only counts from 1 to 61 extend the table. Zero, negatives, 62 and beyond write nothing.
    for (int32_t dayCount : {0, -5, 62, 100, std::numeric_limits<int32_t>::min()}) {
        ScheduleCalendar calendar;
        calendar.dayCount = dayCount;
        const ScheduleCalendar before = calendar;
        calendar.ExtendCalendar();
        EXPECT_TRUE(SameCalendar(calendar, before)) << dayCount;
    }
}

TEST(ExtendCalendarTest, DamagedEntriesStillGiveRealNames) {
    ScheduleCalendar calendar;
    calendar.dayCount = 61;
    calendar.firstWeekday = 1000;
    // The damaged last date is clamped to 31 January of year 1 before counting on, so entry 61
    // becomes 1 February of year 1. The weekday of 1000 still yields a two-letter name.
    calendar.days[60] = {std::numeric_limits<int32_t>::max(), -7,
                         std::numeric_limits<int32_t>::min()};
    calendar.ExtendCalendar();
    EXPECT_EQ(calendar.days[61], (CalendarDate{1, 2, 1}));
    EXPECT_EQ(calendar.DayName(61).size(), 2u);
}

TEST(RestoreScheduleYearTest, FromTheYearTextOrElseFromTheCalendar) {
    const struct {
        const char* name;
        Date start;
        Date end;
        // Each case gives a period and an optional year text, and expects the year restored once
        // scheduleYear is cleared.
        const char* yearText;  // null: the one the period set
        int32_t year;
    } cases[] = {
        {"YearText", Dmy(1, 4, 2027), Dmy(30, 4, 2027), nullptr, 2027},
        {"YearTextOfAPeriodStartingTheYearBefore", Dmy(17, 12, 2026), Dmy(16, 1, 2027), nullptr,
         2027},
        {"YearTextWins", Dmy(1, 4, 2027), Dmy(30, 4, 2027), "2031", 2031},
        {"EmptyText", Dmy(1, 4, 2027), Dmy(30, 4, 2027), "", 2027},
        {"EmptyTextStartingTheYearBefore", Dmy(17, 12, 2026), Dmy(16, 1, 2027), "", 2027},
        {"TextThatIsNoYear", Dmy(1, 12, 2026), Dmy(31, 12, 2026), "20X6", 2026},
        {"NegativeText", Dmy(1, 12, 2026), Dmy(31, 12, 2026), "-5", 2026},
        {"ZeroText", Dmy(1, 12, 2026), Dmy(31, 12, 2026), "0", 2026},
    };
    for (const auto& c : cases) {
        ScriptedDesktop desktop;
        ScheduleCalendar calendar;
        ASSERT_TRUE(calendar.SetPeriod(c.start, c.end, desktop)) << c.name;
        if (c.yearText != nullptr) {
            // The array is cleared first and at most size - 1 characters are copied, so the text
            // always ends in NUL.
            calendar.yearText.fill('\0');
            std::string(c.yearText).copy(calendar.yearText.data(), calendar.yearText.size() - 1);
        }
        // The year is cleared so the expected value must come from RestoreScheduleYear itself.
        calendar.scheduleYear = 0;
        calendar.RestoreScheduleYear();
        EXPECT_EQ(calendar.scheduleYear, c.year) << c.name;
    }
}

// With no period and no year text the year becomes 0, overwriting the earlier 2025.
TEST(RestoreScheduleYearTest, NoPeriodAndNoYearTextGiveNoYear) {
    ScheduleCalendar calendar;
    calendar.scheduleYear = 2025;
    calendar.RestoreScheduleYear();
    EXPECT_EQ(calendar.scheduleYear, 0);
}

TEST(DayNameTest, OutsideTheTableIsEmpty) {
    ScheduleCalendar calendar;
    EXPECT_EQ(calendar.DayName(-1), "");
    EXPECT_EQ(calendar.DayName(62), "");
    // Entry 0 of a calendar that has no period yet has no name.
    EXPECT_EQ(calendar.DayName(0), "");
}

class ClockChangeTest : public SetPeriodTest {};

TEST_F(ClockChangeTest, SpringChangeOnTheSecondSundayOfMarch) {
    ASSERT_TRUE(calendar.SetPeriod(Dmy(2, 3, 2024), Dmy(31, 3, 2024), desktop));
    // 10 March 2024 is period day 8.
    EXPECT_EQ(calendar.dstChangeAt, 8 * 1440 + 120);
    EXPECT_EQ(calendar.dstShift, 60);
    EXPECT_TRUE(calendar.FindClockChange());
    EXPECT_EQ(calendar.dstSpringDate, Dmy(10, 3, 2024));
    // Both change dates of the period's year are recorded, whichever month the period covers.
    EXPECT_EQ(calendar.dstAutumnDate, Dmy(3, 11, 2024));
}

TEST_F(ClockChangeTest, FirstSundayOfMarchJustBeforeThePeriodCounts) {
    // 1 March 2026 is a Sunday: the first Sunday inside the period, 8 March,
    // is the second Sunday of the month.
    ASSERT_TRUE(calendar.SetPeriod(Dmy(2, 3, 2026), Dmy(31, 3, 2026), desktop));
    // 8 March is index 6 counted from 2 March.
    EXPECT_EQ(calendar.dstChangeAt, 6 * 1440 + 120);
    EXPECT_EQ(calendar.dstShift, 60);
    EXPECT_EQ(calendar.dstSpringDate, Dmy(8, 3, 2026));
}

TEST_F(ClockChangeTest, SundayBeforeThePeriodOutsideMarchDoesNotCount) {
    // Sunday 28 February 2027 is the day before; March's Sundays are 7 and 14.
    ASSERT_TRUE(calendar.SetPeriod(Dmy(1, 3, 2027), Dmy(30, 3, 2027), desktop));
    // 14 March is index 13 counted from 1 March. The Sunday on 28 February falls in another month,
    // so it is not counted.
    EXPECT_EQ(calendar.dstChangeAt, 13 * 1440 + 120);
    EXPECT_EQ(calendar.dstSpringDate, Dmy(14, 3, 2027));
}

TEST_F(ClockChangeTest, AutumnChangeOnTheFirstSundayOfNovember) {
    ASSERT_TRUE(calendar.SetPeriod(Dmy(1, 11, 2023), Dmy(30, 11, 2023), desktop));
    // The autumn change on 5 November, index 4, moves the clock back, so the shift is negative.
    EXPECT_EQ(calendar.dstChangeAt, 4 * 1440 + 120);
    EXPECT_EQ(calendar.dstShift, -60);
    EXPECT_TRUE(calendar.FindClockChange());
    EXPECT_EQ(calendar.dstAutumnDate, Dmy(5, 11, 2023));
}

TEST_F(ClockChangeTest, OtherMonthsHaveNoChangeButKnowTheYearsDates) {
    ASSERT_TRUE(calendar.SetPeriod(Dmy(2, 3, 2024), Dmy(31, 3, 2024), desktop));
    // Setting July after March clears the change fields, and the yearly dates become 2023's rather
    // than the earlier 2024 ones.
    ASSERT_TRUE(calendar.SetPeriod(Dmy(1, 7, 2023), Dmy(31, 7, 2023), desktop));
    EXPECT_TRUE(calendar.FindClockChange());
    EXPECT_EQ(calendar.dstChangeAt, 0);
    EXPECT_EQ(calendar.dstShift, 0);
    EXPECT_EQ(calendar.dstSpringDate, Dmy(12, 3, 2023));
    EXPECT_EQ(calendar.dstAutumnDate, Dmy(5, 11, 2023));
}

TEST_F(ClockChangeTest, ChangeMonthWithoutTheChangeDayIsReported) {
    struct Case {
        Date start;
        Date end;
    };
    // Short periods whose entry 14, past their end, still lies in the month.
    const Case cases[] = {
        {Dmy(1, 3, 2024), Dmy(5, 3, 2024)},
        {Dmy(1, 11, 2023), Dmy(3, 11, 2023)},
    };
    // These periods end before their month's change day, so FindClockChange reports false and both
    // change fields stay 0.
    for (const Case& c : cases) {
        ASSERT_TRUE(calendar.SetPeriod(c.start, c.end, desktop));
        EXPECT_FALSE(calendar.FindClockChange()) << c.start.LongText();
        EXPECT_EQ(calendar.dstChangeAt, 0);
        EXPECT_EQ(calendar.dstShift, 0);
    }
}

TEST(ClockChangeDamageTest, DamagedCalendarNeitherCrashesNorFindsAChange) {
    ScheduleCalendar calendar;
    // Extreme dayCount and date fields must not be read as a change, so FindClockChange returns
    // false and the change time stays 0.
    calendar.dayCount = std::numeric_limits<int32_t>::max();
    calendar.days[14] = {1, 3, std::numeric_limits<int32_t>::max()};
    calendar.previousDays[30] = {std::numeric_limits<int32_t>::min(), 3, -1};
    EXPECT_FALSE(calendar.FindClockChange());
    EXPECT_EQ(calendar.dstChangeAt, 0);
}

}  // namespace
}  // namespace tallow
