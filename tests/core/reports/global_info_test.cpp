/*
 * Tests GlobalInfoLines, which turns a schedule into the lines of a monthly summary. The lines
 * cover pairing credit for the month and with overlap, hours in open, the last blockholder,
 * averages for completed blocks by kind, carry in, draft, misc, toolbox code totals, total
 * credits, hard time and average credit per day. Each test builds a TextReportMonth, changes a few
 * fields and compares whole line lists or lines at fixed indices, so the order of the lines is
 * checked too. The GlobalInfoForm tests check that Load fills the title and lines, and that
 * CopyToClipboard reports success or failure through a desktop message.
 */
#include "core/reports/global_info.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/text_format.h"
#include "text_report_month.h"

namespace tallow::testing {
namespace {

using Lines = std::vector<std::string>;

// Every line of the default month is checked in order. Each group is followed by a blank line,
// except the toolbox codes, which run together up to the dashes. Total credits add the month,
// carry in, draft, misc and code hours: 86:00 + 1:05 + 1:30 + 0:45 + 4:00 = 93:20.
TEST(GlobalInfoTest, SummarisesTheMonth) {
    TextReportMonth month;
    // Current month 86:00: seat 0 twice 18:00 and 12:00 of its start on day
    // 8; seat 1 twice 8:00; seat 2 three times and seat 3 once 5:30. With
    // overlap seat 0's last start counts 18:00. Open: 12:00 + 8:00 + three
    // times 5:30. The walk takes 13:25 from the open 36:30 to bring BAKER
    // (9:05) to the target of 22:30. Hard time: seat 0 15:00, 15:00 and
    // 10:00, seat 1 twice 6:40, seats 2 and 3 four times 4:10.
    const Lines expected = {
        "   86:00  Pairing Credit for Current Month",
        "",
        "   92:00  Pairing Credit for Month with Overlap",
        "",
        "   36:30  Hours currently in Open",
        "",
        "Last Blockholder is CHANG-WILLIAMSON LEE with 23:05 in open",
        "",
        "   22:45  Avg for Completed Regular Blocks",
        "",
        "    1:05  Carry In",
        "",
        "    1:30  Draft Credits",
        "",
        "    0:45  Misc Hours",
        "",
        "    4:00 in 001 Occurrences of VAC",
        "    0:00 in 001 Occurrences of OFC",
        "    0:00 in 001 Occurrences of SIM",
        "--------",
        "   93:20  Total Credits for Month",
        "   70:00  Total Hard Time",
        "",
        "Average Pairing Credit per day is 5:24",
    };
    EXPECT_EQ(GlobalInfoLines(month.schedule), expected);
}

// For first officers, seat 3 (one start, 5:30 credit, 4:10 hard) is reserved for two-captain
// pairings and leaves the other totals. The month drops to 86:00 − 5:30 = 80:30 and overlap to
// 92:00 − 5:30 = 86:30. Hard time drops to 70:00 − 4:10 = 65:50, and the total is 80:30 + 7:20 of
// carry in, draft, misc and codes = 87:50.
TEST(GlobalInfoTest, FirstOfficersKeepSeatsForASecondCaptainApart) {
    TextReportMonth month;
    month.schedule.crewGroup = CrewGroup::FirstOfficers;
    const Lines lines = GlobalInfoLines(month.schedule);
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[0], "   80:30  Pairing Credit for Current Month");
    EXPECT_EQ(lines[2], "    5:30  Pairing Credit Reserved for Two Capt Pairings");
    EXPECT_EQ(lines[4], "   86:30  Pairing Credit for Month with Overlap");
    // The reserved seat is still open.
    EXPECT_EQ(lines[6], "   36:30  Hours currently in Open");
    EXPECT_EQ(lines[lines.size() - 4], "   87:50  Total Credits for Month");
    EXPECT_EQ(lines[lines.size() - 3], "   65:50  Total Hard Time");

    // Clearing seat 3's entry for day 3 leaves nothing reserved, yet first officers still get the
    // line, at 0:00 and in the same place.
    month.Seat(3).operates[3] = 0;
    EXPECT_EQ(GlobalInfoLines(month.schedule)[2],
              "    0:00  Pairing Credit Reserved for Two Capt Pairings");
}

// Every line is scanned, so any mention of Reserved for captains fails and prints that line.
TEST(GlobalInfoTest, CaptainsNeverShowTheReservedLine) {
    TextReportMonth month;
    for (const std::string& line : GlobalInfoLines(month.schedule)) {
        EXPECT_EQ(line.find("Reserved"), std::string::npos) << line;
    }
}

// The limits are 20:00 to 25:00 with a target of 22:30.
TEST(GlobalInfoTest, NamesTheLastEmployeeTheWalkCompleted) {
    // One roster row: its credit and whether it is a reserve bidder.
    struct Line {
        int32_t credit;
        bool reserve = false;
    };
    struct Case {
        const char* name;
        int32_t openCredit;
        std::vector<Line> roster;
        std::string expected;
    };
    // In "stopped on the third line", LINE0 (21:40) and LINE1 (25:00) lie within the limits. LINE2
    // (16:40) lies below 20:00 with only 0:30 open, so LINE1 is named with 00:30 left. The open
    // time on this line has two-digit hours, and a pool driven below zero shows as 00:00.
    const Case cases[] = {
        {"an empty roster", 600, {}, "No Blocks"},
        {"stopped on the first line", 0, {{1000}, {1300}}, "No Blocks"},
        {"walked the whole roster",
         0,
         {{1300}, {1200}},
         "Last Blockholder is LINE1 with 00:00 in open"},
        {"stopped on the third line",
         30,
         {{1300}, {1500}, {1000}},
         "Last Blockholder is LINE1 with 00:30 in open"},
        {"a line above max adds its excess",
         0,
         {{1600}, {1150}},
         "Last Blockholder is LINE1 with 00:50 in open"},
        {"reserve bidders are not completed",
         0,
         {{1300}, {0, true}, {1000}},
         "Last Blockholder is LINE0 with 00:00 in open"},
        {"only reserve bidders before the stop",
         0,
         {{0, true}, {0, true}, {1000}},
         "Last Blockholder is LINE0 with 00:00 in open"},
        {"the walk left the pool below zero",
         200,
         {{1100}},
         "Last Blockholder is LINE0 with 00:00 in open"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        TextReportMonth month;
        // Dropping the fixture's seats and rows leaves only this case's data.
        month.schedule.lastPairing = -1;
        month.schedule.employeeCount = 0;
        // The open pool is one seat operating open on day 0 with the case's credit; with no
        // credit, no seat is added.
        if (test.openCredit > 0) {
            month.AddSeat(8101, 480, 600, {test.openCredit}, {0}, "").operates[0] = kOperatesOpen;
        }
        for (const Line& line : test.roster) {
            // The row index taken before adding names the lines LINE0, LINE1 and so on, and
            // numbers them 100 + row.
            const int row = month.schedule.employeeCount;
            month.AddEmployee("LINE" + std::to_string(row), 100 + row, line.credit).reserveBidder =
                line.reserve ? 1 : 0;
        }
        EXPECT_EQ(GlobalInfoLines(month.schedule)[6], test.expected);
    }
}

TEST(GlobalInfoTest, AveragesCompletedBlocksByKind) {
    struct Line {
        int32_t credit;
        int32_t minOverride = 0;
        int32_t maxOverride = 0;
        int32_t qualification = 0;
    };
    struct Case {
        const char* name;
        std::vector<Line> roster;
        Lines expected;  // the lines between the block holder and "Carry In"
    };
    // With limits of 20:00 and 25:00, 1200 and 1500 are complete and average 1350 (22:30), while
    // 1199 and 1501 are left out. The average drops the remainder, so 1200 and 1201 give 1200
    // (20:00). A max of 4440 is exactly 74:00, not above it, so the qualified 4400 line counts as
    // regular (73:20).
    const Case cases[] = {
        {"exactly at min and max are complete, outside are not",
         {{1200}, {1500}, {1199}, {1501}},
         {"   22:30  Avg for Completed Regular Blocks", ""}},
        {"the average drops the remainder",
         {{1200}, {1201}},
         {"   20:00  Avg for Completed Regular Blocks", ""}},
        {"reduced and check-pilot blocks in their own groups",
         {{3300, 3000, 3600}, {4900, 4800, 5100, 3}, {1300}},
         {"   21:40  Avg for Completed Regular Blocks", "",
          "   55:00  Avg for Completed Reduced Blocks", "",
          "   81:40  Avg for Non-Reduced Completed CCP Blocks", ""}},
        {"a reduced minimum wins over the check pilot",
         {{3300, 3000, 5100, 3}},
         {"   55:00  Avg for Completed Reduced Blocks", ""}},
        {"a check pilot's max must lie above 74:00",
         {{4400, 3900, 4440, 3}},
         {"   73:20  Avg for Completed Regular Blocks", ""}},
        {"no completed block", {{100}}, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        TextReportMonth month;
        // Rows are emptied so that the roster holds only the case's lines.
        month.schedule.employeeCount = 0;
        for (const Line& line : test.roster) {
            TPilot& employee = month.AddEmployee("LINE", 1, line.credit);
            employee.minBlockOverride = line.minOverride;
            employee.maxBlockOverride = line.maxOverride;
            employee.specialQualification = line.qualification;
        }
        const Lines lines = GlobalInfoLines(month.schedule);
        // Indices 0 to 7 hold the credit, open and blockholder groups, so the averages start at
        // index 8 and Carry In follows right after them. With no completed block, Carry In sits at
        // index 8 itself.
        ASSERT_GE(lines.size(), 8u + test.expected.size());
        const Lines completed(lines.begin() + 8,
                              lines.begin() + 8 + static_cast<long>(test.expected.size()));
        EXPECT_EQ(completed, test.expected);
        EXPECT_EQ(lines[8 + test.expected.size()], "    0:00  Carry In");
    }
}

TEST(GlobalInfoTest, GroupsToolboxCodesInOrderOfFirstAppearance) {
    TextReportMonth month;
    TPilot& baker = month.Row(1);
    // Three more VAC days of 4:00 on BAKER join the fixture's one, giving 16:00 in 004. The total
    // rises by 12:00, from 93:20 to 105:20.
    for (int day : {6, 7, 9}) {
        TextReportMonth::PlaceCode(baker, day, "VAC", 0, 0, 240, false);
    }
    // Codes on the days after the period are not counted.
    TextReportMonth::PlaceCode(baker, 12, "VAC", 0, 0, 240, false);
    const Lines lines = GlobalInfoLines(month.schedule);
    const Lines expected = {
        "   16:00 in 004 Occurrences of VAC", "    0:00 in 001 Occurrences of OFC",
        "    0:00 in 001 Occurrences of SIM", "--------",
        "  105:20  Total Credits for Month",
    };
    ASSERT_GE(lines.size(), 21u);
    // In the default month the code lines begin at index 16, after the average line and its blank.
    EXPECT_EQ(Lines(lines.begin() + 16, lines.begin() + 21), expected);
}

TEST(GlobalInfoTest, ListsAtMostThreeHundredCodes) {
    TextReportMonth month;
    // A 31-day October lets ten rows hold 10 × 31 = 310 distinct codes of 1:00 each.
    ASSERT_TRUE(month.schedule.SetPeriod(Date::FromDmy(1, 10, 2025), Date::FromDmy(31, 10, 2025),
                                         month.desktop));
    month.schedule.lastPairing = -1;
    month.schedule.employeeCount = 0;
    int code = 0;
    for (int r = 0; r < 10; ++r) {
        TPilot& employee = month.AddEmployee("LINE", r + 1, 0);
        for (int d = 0; d < 31; ++d, ++code) {
            TextReportMonth::PlaceCode(employee, d, Format("C%03d", code), 0, 0, 60, false);
        }
    }
    // With no pairings and no completed block, the code lines start at index 14. Only C000 to C299
    // are listed, and the total is 300:00, so the ten codes past the limit add nothing to it.
    const Lines lines = GlobalInfoLines(month.schedule);
    ASSERT_GE(lines.size(), 316u);
    EXPECT_EQ(lines[14], "    1:00 in 001 Occurrences of C000");
    EXPECT_EQ(lines[313], "    1:00 in 001 Occurrences of C299");
    EXPECT_EQ(lines[314], "--------");
    EXPECT_EQ(lines[315], "  300:00  Total Credits for Month");
}

TEST(GlobalInfoTest, APairingStartingOnTheLastDayCountsOnlyItsFirstDayInTheMonth) {
    TextReportMonth month;
    month.schedule.lastPairing = -1;
    month.schedule.employeeCount = 0;
    // Seat 8404 runs two days (release 1440 + 600 falls on the next day) with credit 5:00 and 7:00
    // and hard time 3:20 and 4:40. It opens on day 9, the period's last.
    month.AddSeat(8404, 480, 1440 + 600, {300, 420}, {200, 280}, "YYC").operates[9] = kOperatesOpen;
    const Lines lines = GlobalInfoLines(month.schedule);
    // Only the first day counts for the month, open and hard time (5:00 and 3:20), while overlap
    // holds both days (12:00). The per-day average is 6:00, which is 12:00 over the pairing's two
    // days.
    EXPECT_EQ(lines[0], "    5:00  Pairing Credit for Current Month");
    EXPECT_EQ(lines[2], "   12:00  Pairing Credit for Month with Overlap");
    EXPECT_EQ(lines[4], "    5:00  Hours currently in Open");
    EXPECT_EQ(lines[lines.size() - 3], "    3:20  Total Hard Time");
    EXPECT_EQ(lines.back(), "Average Pairing Credit per day is 6:00");
}

TEST(GlobalInfoTest, AnEmptyScheduleShowsZeros) {
    TextReportMonth month;
    month.schedule.lastPairing = -1;
    month.schedule.employeeCount = 0;
    // With no seats or rows every total is 0:00 and No Blocks replaces the blockholder. The
    // average and code lines vanish, but the dashes stay.
    const Lines expected = {
        "    0:00  Pairing Credit for Current Month",
        "",
        "    0:00  Pairing Credit for Month with Overlap",
        "",
        "    0:00  Hours currently in Open",
        "",
        "No Blocks",
        "",
        "    0:00  Carry In",
        "",
        "    0:00  Draft Credits",
        "",
        "    0:00  Misc Hours",
        "",
        "--------",
        "    0:00  Total Credits for Month",
        "    0:00  Total Hard Time",
        "",
        "Average Pairing Credit per day is 0:00",
    };
    EXPECT_EQ(GlobalInfoLines(month.schedule), expected);
}

TEST(GlobalInfoFormTest, ShowsTheLinesAndCopiesThem) {
    TextReportMonth month;
    GlobalInfoForm form;
    form.Load(month.schedule);
    EXPECT_EQ(form.title, "Global Information");
    // The form shows exactly the lines GlobalInfoLines gives.
    EXPECT_EQ(form.lines, GlobalInfoLines(month.schedule));

    // The scripted desktop is told to answer the coming message box with Ok.
    month.desktop.Answer(Answer::Ok);
    form.CopyToClipboard(month.desktop);
    ASSERT_EQ(month.desktop.MessageTexts(), Lines{"Copied to Windows Clipboard."});
    EXPECT_EQ(month.desktop.messages[0].caption, "Tallowbright");
    std::string expected;
    for (const std::string& line : form.lines) {
        // Every line, the last included, is followed by CRLF in the clipboard text.
        expected += line + "\r\n";
    }
    EXPECT_EQ(month.desktop.clipboard, expected);
}

TEST(GlobalInfoFormTest, SaysWhenTheClipboardCannotBeWritten) {
    TextReportMonth month;
    GlobalInfoForm form;
    form.Load(month.schedule);
    month.desktop.FailClipboard();
    month.desktop.Answer(Answer::Ok);
    form.CopyToClipboard(month.desktop);
    // When the clipboard write fails, only the error message appears and the clipboard keeps its
    // empty text.
    EXPECT_EQ(month.desktop.MessageTexts(), Lines{"Error Copying to Windows Clipboard."});
    EXPECT_EQ(month.desktop.clipboard, "");
}

}  // namespace
}  // namespace tallow::testing
