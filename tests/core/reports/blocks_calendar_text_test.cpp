/*
 * Checks BlocksCalendarText, which writes a title and then, for each employee whose clipSelected
 * is set, a heading and a seven-column calendar of the period. Each week is a row of dates over a
 * row of codes and pairing numbers, optionally followed by a row of day-off requests, and the
 * weeks can be followed by a listing of the pairings held. The two flags choose the request rows
 * and the pairing listing, and an optional EventLog records each employee added. TextReportMonth
 * supplies a three-employee roster for 1 to 10 October 2025.
 */
#include "core/reports/blocks_calendar_text.h"

#include <gtest/gtest.h>

#include <string>

#include "core/app/event_log.h"
#include "support/temp_folder.h"
#include "text_report_month.h"

namespace tallow::testing {
namespace {

// The title ends with two CR LF pairs, and the calendar lines shown here end in CR LF as well.
const std::string kTitle = "Selected Blocks for Oct 2025.\r\n\r\n";
// The employee number is padded to nine digits and the credit is written as hours:minutes followed
// by a blank.
const std::string kAdamsHeading =
    "Name: ADAMS JOHN  Emp: 000123456  Credit 22:00 \r\n\r\n"
    "\t\t     OCT   2025\r\n\r\n"
    "SUN\tMON\tTUE\tWED\tTHU\tFRI\tSAT\r\n\r\n";
// The period starts on a Wednesday: three tabs before the first date.
const std::string kAdamsFirstWeek =
    "\t\t\t01 \t02 \t03 \t04 \t\r\n"
    "\t\t\tP8101\t\t\t\t\r\n";
// The period ends on Friday the 10th, so this last week has six date cells and no Saturday.
const std::string kAdamsSecondWeek =
    "05 \t06 \t07 \t08 \t09 \t10 \t\r\n"
    "VAC \t\t\t\t\t\t\r\n";

TEST(BlocksCalendarTextTest, WritesTheWeeksWithRequestsAndPairings) {
    TextReportMonth month;
    month.Row(0).clipSelected = 1;
    // With both flags on, each week gets a request row after its code row: only tabs in the first
    // week, x1 and xa under the 7th and 8th in the second. After the weeks comes V8101 with its
    // 07:30 report time and one leg on each line.
    const std::string expected = kTitle + kAdamsHeading + kAdamsFirstWeek +
                                 "\t\t\t\t\t\t\t\r\n"
                                 "\r\n" +
                                 kAdamsSecondWeek +
                                 "\t\tx1 \txa \t\t\t\r\n"
                                 "\r\n"
                                 "\r\n"
                                 "V8101 07:30\r\nYVR-YYC\r\nYYC-YUL\r\n\r\n\r\n"
                                 "\r\n";
    EXPECT_EQ(BlocksCalendarText(month.schedule, {true, true}), expected);
}

TEST(BlocksCalendarTextTest, WithoutXesLeavesOutOnlyTheRequestsLine) {
    TextReportMonth month;
    month.Row(0).clipSelected = 1;
    // With both flags off, the request rows and the pairing listing are both gone, and only the
    // blank lines after the weeks remain.
    const std::string expected = kTitle + kAdamsHeading + kAdamsFirstWeek + "\r\n" +
                                 kAdamsSecondWeek + "\r\n" + "\r\n" + "\r\n";
    EXPECT_EQ(BlocksCalendarText(month.schedule, {false, false}), expected);
}

TEST(BlocksCalendarTextTest, WritesEverySelectedEmployeeInRosterOrder) {
    TextReportMonth month;
    month.Row(1).clipSelected = 1;
    month.Row(2).clipSelected = 1;
    // Requests on and listing off: BAKER and CHANG get request rows but no pairing listing, and
    // each starts with its own heading. Names are written in full here, unlike in the
    // eleven-character grid.
    const std::string expected = kTitle +
                                 "Name: BAKER ANNE  Emp: 000002345  Credit 09:05 \r\n\r\n"
                                 "\t\t     OCT   2025\r\n\r\n"
                                 "SUN\tMON\tTUE\tWED\tTHU\tFRI\tSAT\r\n\r\n"
                                 "\t\t\t01 \t02 \t03 \t04 \t\r\n"
                                 "\t\t\t\t\tP8202\t\t\r\n"
                                 "\t\t\t\t\t\t\t\r\n"
                                 "\r\n"
                                 "05 \t06 \t07 \t08 \t09 \t10 \t\r\n"
                                 "\tOFC \t\t\t\t\t\r\n"
                                 "\t\t\t\tx3 \t\t\r\n"
                                 "\r\n"
                                 "\r\n"
                                 "\r\n"
                                 "Name: CHANG-WILLIAMSON LEE  Emp: 000000007  Credit 23:30 \r\n\r\n"
                                 "\t\t     OCT   2025\r\n\r\n"
                                 "SUN\tMON\tTUE\tWED\tTHU\tFRI\tSAT\r\n\r\n"
                                 "\t\t\t01 \t02 \t03 \t04 \t\r\n"
                                 "\t\t\t\tP8303\t\t\t\r\n"
                                 "\t\t\t\t\t\t\t\r\n"
                                 "\r\n"
                                 "05 \t06 \t07 \t08 \t09 \t10 \t\r\n"
                                 "P8101\tSIM \t\t\t\t\t\r\n"
                                 "\t\t\t\t\trgd \t\r\n"
                                 "\r\n"
                                 "\r\n"
                                 "\r\n";
    EXPECT_EQ(BlocksCalendarText(month.schedule, {true, false}), expected);
}

TEST(BlocksCalendarTextTest, AFullMonthStartingOnWednesdayBreaksAfterEverySaturday) {
    TextReportMonth month;
    // SetPeriod widens the fixture's period to all of October and must succeed for the rest of the
    // test to mean anything.
    ASSERT_TRUE(month.schedule.SetPeriod(Date::FromDmy(1, 10, 2025), Date::FromDmy(31, 10, 2025),
                                         month.desktop));
    month.Row(0).clipSelected = 1;
    const std::string text = BlocksCalendarText(month.schedule, {false, false});
    // Each Saturday cell closes a week, and the last week stops at Friday the 31st with six cells;
    // each code row has as many cells as the date row above it.
    const std::string weeks =
        "\t\t\t01 \t02 \t03 \t04 \t\r\n"
        "\t\t\tP8101\t\t\t\t\r\n\r\n"
        "05 \t06 \t07 \t08 \t09 \t10 \t11 \t\r\n"
        "VAC \t\t\t\t\t\t\t\r\n\r\n"
        "12 \t13 \t14 \t15 \t16 \t17 \t18 \t\r\n\t\t\t\t\t\t\t\r\n\r\n"
        "19 \t20 \t21 \t22 \t23 \t24 \t25 \t\r\n\t\t\t\t\t\t\t\r\n\r\n"
        "26 \t27 \t28 \t29 \t30 \t31 \t\r\n\t\t\t\t\t\t\r\n\r\n"
        "\r\n"
        "\r\n";
    EXPECT_EQ(text, kTitle + kAdamsHeading + weeks);
}

TEST(BlocksCalendarTextTest, APeriodEndingOnSaturdayWritesItsLastWeekOnce) {
    TextReportMonth month;
    ASSERT_TRUE(month.schedule.SetPeriod(Date::FromDmy(1, 10, 2025), Date::FromDmy(4, 10, 2025),
                                         month.desktop));
    month.Row(0).clipSelected = 1;
    // Saturday the 4th closes the only week, and the text then goes straight to the closing blank
    // lines, with no empty week after it.
    const std::string expected = "Selected Blocks for Oct 2025.\r\n\r\n" + kAdamsHeading +
                                 kAdamsFirstWeek + "\r\n" + "\r\n" + "\r\n";
    EXPECT_EQ(BlocksCalendarText(month.schedule, {false, false}), expected);
}

TEST(BlocksCalendarTextTest, NothingSelectedGivesTheTitleOnly) {
    TextReportMonth month;
    // With no row selected the output is the title alone, even with both flags on.
    EXPECT_EQ(BlocksCalendarText(month.schedule, {true, true}), kTitle);
}

TEST(BlocksCalendarTextTest, NamesEachEmployeeAddedInTheEventLog) {
    TextReportMonth month;
    month.Row(0).clipSelected = 1;
    month.Row(2).clipSelected = 1;
    TempFolder folder;
    EventLog log;
    ASSERT_TRUE(log.Open(folder / "JXDebug.txt"));
    // The log gets one message for each selected employee, in roster order, with no separator
    // between them; selecting rows 0 and 2 shows that the unselected BAKER is skipped.
    BlocksCalendarText(month.schedule, {false, false}, &log);
    log.Close();
    EXPECT_EQ(TempFolder::Read(folder / "JXDebug.txt"),
              "Adding Employee ADAMS JOHN to ClipboardAdding Employee CHANG-WILLIAMSON LEE to "
              "Clipboard");
}

}  // namespace
}  // namespace tallow::testing
