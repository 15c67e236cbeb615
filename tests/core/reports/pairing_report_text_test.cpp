/*
 * Tests PairingReportText. It gives a CRLF-terminated line per seat with credit, hard time, starts
 * and running total, then the total including carry over and a table of starts per day sorted by
 * length. A segment summary follows, whose lines end in a bare newline. PairingReportToClipboard
 * is checked to copy that text and say how to view it, or to stay silent when the clipboard write
 * fails.
 */
#include "core/reports/pairing_report_text.h"

#include <gtest/gtest.h>

#include <string>

#include "text_report_month.h"

namespace tallow::testing {
namespace {

// The table heading shared by the expectations; Occurances is spelt as the report prints it.
const std::string kTableHeader =
    "\r\n\r\nPairing Occurances Report\r\n\r\n"
    "        One    Two    Three  Four   Five   Six    C/D    Seven+\r\n";

TEST(PairingReportTextTest, ListsTheSeatsTheOccurrencesAndTheSegmentSummary) {
    // The running total adds credit for each start: 8101 gives 18:00 + 18:00 + 12:00 = 48:00 and
    // 8202 adds 2 × 8:00 to reach 64:00. The 8303 seats then add 16:30 and 5:30 to reach 86:00.
    // The 6:00 cut from the last 8101 start returns in the 92:00 total.
    TextReportMonth month;
    // V8101 starts three times, the last start cut to its two days in the
    // period (12:00). The second V8303 seat (operates -1) is in the seat
    // lines but not in the table: day 04 counts one start of V8303.
    const std::string expected =
        "Pairing Report for Oct 2025 Carry Over Removed from Running Total\r\n\r\n"
        "Pair 8101  Credit 18:00  Hard 15:00  OP 03  RT 48:00\r\n"
        "Pair 8202  Credit 08:00  Hard 06:40  OP 02  RT 64:00\r\n"
        "Pair 8303  Credit 05:30  Hard 04:10  OP 03  RT 80:30\r\n"
        "Pair 8303  Credit 05:30  Hard 04:10  OP 01  RT 86:00\r\n"
        "\r\n"
        "Total Hours including Carry Over 92:00" +
        kTableHeader +
        " 01 WE    0      0      1      0      0      0      0      0    \r\n"
        " 02 TH    1      0      0      0      0      0      0      0    \r\n"
        " 03 FR    0      0      0      0      0      0      1      0    \r\n"
        " 04 SA    1      0      0      0      0      0      0      0    \r\n"
        " 05 SU    0      0      1      0      0      0      0      0    \r\n"
        " 06 MO    1      0      0      0      0      0      0      0    \r\n"
        " 07 TU    0      0      0      0      0      0      1      0    \r\n"
        " 08 WE    0      0      0      0      0      0      0      0    \r\n"
        " 09 TH    0      0      1      0      0      0      0      0    \r\n"
        " 10 FR    0      0      0      0      0      0      0      0    \r\n"
        "\r\n"
        "\n\n"
        "Segments 12\nUSA Segments 2\n";
    EXPECT_EQ(PairingReportText(month.schedule), expected);
}

TEST(PairingReportTextTest, CountsEachStartUnderItsLength) {
    struct Case {
        const char* name;
        uint8_t countedDays;
        bool continuous;
        std::string row;
    };
    // countedDays picks the column: one to six days go under One to Six, seven or more under
    // Seven+, and zero under none. Continuous duty moves only a two-day start to C/D; one and
    // three days stay in their own columns.
    const Case cases[] = {
        {"one day", 1, false, "  1      0      0      0      0      0      0      0    "},
        {"one day of continuous duty", 1, true,
         "  1      0      0      0      0      0      0      0    "},
        {"two days", 2, false, "  0      1      0      0      0      0      0      0    "},
        {"two days of continuous duty", 2, true,
         "  0      0      0      0      0      0      1      0    "},
        {"three days of continuous duty", 3, true,
         "  0      0      1      0      0      0      0      0    "},
        {"six days", 6, false, "  0      0      0      0      0      1      0      0    "},
        {"seven days", 7, false, "  0      0      0      0      0      0      0      1    "},
        {"nine days", 9, false, "  0      0      0      0      0      0      0      1    "},
        {"no counted day", 0, false, "  0      0      0      0      0      0      0      0    "},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        TextReportMonth month;
        month.schedule.lastPairing = -1;
        // With the fixture's seats dropped, this seat, assigned on day 7 (08 WE), is the only
        // start in the table.
        TPair& seat = month.AddSeat(8500, 480, 600, {300}, {100}, "");
        seat.countedDays = test.countedDays;
        seat.continuousDuty = test.continuous ? 1 : 0;
        seat.operates[7] = kOperatesAssigned;
        const std::string text = PairingReportText(month.schedule);
        EXPECT_NE(text.find(" 08 WE  " + test.row + "\r\n"), std::string::npos) << text;
    }
}

TEST(PairingReportTextTest, AnEmptyScheduleGivesZeroTotalsAndAnEmptyTable) {
    TextReportMonth month;
    month.schedule.lastPairing = -1;
    month.schedule.segmentSummary.clear();
    // A one-day period gives a single table row. With no seats and an empty segment summary, the
    // report ends with the table's blank line and two bare newlines.
    ASSERT_TRUE(month.schedule.SetPeriod(Date::FromDmy(1, 10, 2025), Date::FromDmy(1, 10, 2025),
                                         month.desktop));
    EXPECT_EQ(PairingReportText(month.schedule),
              "Pairing Report for Oct 2025 Carry Over Removed from Running Total\r\n\r\n"
              "\r\n"
              "Total Hours including Carry Over 0:00" +
                  kTableHeader +
                  " 01 WE    0      0      0      0      0      0      0      0    \r\n"
                  "\r\n\n\n");
}

TEST(PairingReportToClipboardTest, CopiesTheReportAndSaysHowToViewIt) {
    TextReportMonth month;
    // On success the clipboard holds exactly the report text, and one message captioned
    // Tallowbright says how to view it.
    EXPECT_TRUE(PairingReportToClipboard(month.schedule, month.desktop));
    EXPECT_EQ(month.desktop.clipboard, PairingReportText(month.schedule));
    ASSERT_EQ(month.desktop.messages.size(), 1u);
    EXPECT_EQ(month.desktop.messages[0].text,
              "Pairing Report Copied to Windows Clipboard. To view select Edit, Paste from your "
              "Word Processing program.");
    EXPECT_EQ(month.desktop.messages[0].caption, "Tallowbright");
}

TEST(PairingReportToClipboardTest, AFailingClipboardLeavesNoMessage) {
    TextReportMonth month;
    month.desktop.FailClipboard();
    // A failed write returns false and shows no message.
    EXPECT_FALSE(PairingReportToClipboard(month.schedule, month.desktop));
    EXPECT_TRUE(month.desktop.messages.empty());
    EXPECT_EQ(month.desktop.clipboard, "");
}

}  // namespace
}  // namespace tallow::testing
