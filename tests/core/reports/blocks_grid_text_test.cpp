/*
 * Checks BlocksGridText, the fixed-width text of every roster line, and PrintBlocksToClipboard,
 * which copies that text and reports it. Each employee gets a name and date row, a weekday row and
 * five rows labelled IN, OUT, OFF, C/I and DC. Every day is a four-character cell in which a
 * pairing or code is spelled downwards over the five rows, with the report or start time after a
 * bar, and layover stations fill the free days after a pairing. A header line comes before the
 * first and the seventh employee.
 */
#include "core/reports/blocks_grid_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/text_format.h"
#include "text_report_month.h"

namespace tallow::testing {
namespace {

// The lines of a CR LF text; the last line is the text after the last CR LF.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end = text.find("\r\n"); end != std::string::npos;
         start = end + 2, end = text.find("\r\n", start)) {
        lines.push_back(text.substr(start, end - start));
    }
    lines.push_back(text.substr(start));
    return lines;
}

// Ten dates because the fixture's period is 1 to 10 October 2025; a name row starts with the name
// cut or padded to eleven characters, then a blank.
const std::string kDates = "01  02  03  04  05  06  07  08  09  10  ";
// Twelve blanks cover the name column, and 1 October 2025 is a Wednesday.
const std::string kWeekdays = "            WE  TH  FR  SA  SU  MO  TU  WE  TH  FR  ";
const std::string kFreeDay = "    ";

// Cells appends four-character day cells to a label, building one of the five labelled rows.
std::string Cells(std::string label, const std::vector<std::string>& cells) {
    for (const std::string& cell : cells) {
        label += cell;
    }
    return label;
}

TEST(BlocksGridTextTest, WritesEveryLineAsAFixedWidthGrid) {
    TextReportMonth month;
    // Read a cell downwards to get its text: V, 8, 1, 0, 1 is V8101, and 0, 7, :, 3, 0 after the
    // bars is its 07:30 report time. Y, Y, C and Y, U, L on the next two days are its layover
    // stations.
    const std::string expected =
        "Crew Lines for Oct 2025  YVR Oct\n\r\n"
        // ADAMS: V8101 with its two layovers, VAC without duty.
        "ADAMS JOHN  " +
        kDates + "\r\n" + kWeekdays + "\r\n" +
        "IN  22:00   V|0 Y   Y       V                      \r\n"
        "OUT 22:00   8|7 Y   U       A                      \r\n"
        "OFF 06      1|: C   L       C                      \r\n"
        "C/I 00:00   0|3                                    \r\n"
        "DC  01:30   1|0                                    \r\n"
        "\r\n" +
        // BAKER: carried in over days 0 and 1, V8202 continuing into day 3, OFC with duty
        // at 08:15.
        "BAKER ANNE  " + kDates + "\r\n" + kWeekdays + "\r\n" +
        "IN  09:05   C   C   V|2 ->      O|0                \r\n"
        "OUT  9:05   /   /   8|1 ->      F|8                \r\n"
        "OFF 07      I   I   2|: ->      C|:                \r\n"
        "C/I 01:05  ->  ->   0|0 ->       |1                \r\n"
        "DC  00:00  ->  ->   2|0 ->       |5                \r\n"
        "\r\n" +
        // CHANG: V8303, then V8101 whose next day holds SIM: no layover.
        "CHANG-WILLI " + kDates + "\r\n" + kWeekdays + "\r\n" +
        "IN  23:30       V|0         V|0 S                  \r\n"
        "OUT 23:30       8|6         8|7 I                  \r\n"
        "OFF 06          3|:         1|: M                  \r\n"
        "C/I 00:00       0|0         0|3                    \r\n"
        "DC  00:00       3|0         1|0                    \r\n"
        "\r\n";
    EXPECT_EQ(BlocksGridText(month.schedule), expected);
}

TEST(BlocksGridTextTest, RepeatsTheHeaderBeforeEverySeventhEmployee) {
    TextReportMonth month;
    for (int k = 0; k < 5; ++k) {
        // Three fixture employees plus five extras make eight, so the header appears before ADAMS
        // and again before the seventh, EXTRA3.
        month.AddEmployee(Format("EXTRA%d", k), 500 + k, 0);
    }
    // The header ends in a bare line feed before its CR LF, so its split line keeps that \n.
    const std::string header = "Crew Lines for Oct 2025  YVR Oct\n";
    std::vector<std::string> names;
    const std::vector<std::string> lines = SplitLines(BlocksGridText(month.schedule));
    for (size_t k = 0; k < lines.size(); ++k) {
        if (lines[k] == header) {
            // The line after a header is the name row, and its first eleven characters are the
            // padded name.
            names.push_back(lines[k + 1].substr(0, 11));
        }
    }
    EXPECT_EQ(names, (std::vector<std::string>{"ADAMS JOHN ", "EXTRA3     "}));
}

TEST(BlocksGridTextTest, CabinPursersAreStarredAndCarryInRunsFromTwelveHoursRest) {
    TextReportMonth month;
    month.schedule.crewGroup = CrewGroup::FlightAttendants;
    // PU is the position whose cell gets the star in the cabin group.
    month.Seat(0).position = "PU";
    // 35:30 less twelve hours reaches into day 0 only; less eleven hours, as
    // for pilots, it would reach into day 1 too.
    month.Row(2).legalCheckIn = 2130;
    // Freeing CHANG's day 1, which holds V8303 in the fixture, leaves room for the carry-in to run
    // into it if the rest rule allowed that.
    month.Row(2).dayPairing[1] = kDayFree;
    const std::vector<std::string> lines = SplitLines(BlocksGridText(month.schedule));
    ASSERT_GE(lines.size(), 20u);
    // ADAMS holds the purser seat on day 0.
    EXPECT_EQ(lines[3].substr(11, 4), "*V|0");
    EXPECT_EQ(lines[4].substr(11, 4), " 8|7");
    // CHANG: carried in on day 0, then V8101 on day 4 starred too.
    EXPECT_EQ(lines[19], Cells("IN  23:30  ", {" C  ", kFreeDay, kFreeDay, kFreeDay, "*V|0", " S  ",
                                               kFreeDay, kFreeDay, kFreeDay, kFreeDay}));
}

TEST(BlocksGridTextTest, CarryInStopsAtTheFirstDayThatHoldsSomething) {
    TextReportMonth month;
    // 660 minutes plus five days reaches well past day 1, so only the OFC placed on day 1 ends the
    // carry-in after day 0.
    month.Row(1).legalCheckIn = 660 + 5 * 1440;
    TextReportMonth::PlaceCode(month.Row(1), 1, "OFC", 495, 480, 0, false);
    const std::vector<std::string> lines = SplitLines(BlocksGridText(month.schedule));
    ASSERT_GE(lines.size(), 15u);
    EXPECT_EQ(lines[11].substr(11, 12), " C   O   V|2");
    EXPECT_EQ(lines[14].substr(11, 12), "->       0|0");
}

TEST(BlocksGridTextTest, FillsTheDaysAfterAPairingOnlyWhenFree) {
    struct Case {
        const char* name;
        bool continuous;
        int takenDay;  // -1 for none
        int startDay;
        std::vector<std::string> cells;  // line 1 of the days after the start
    };
    const std::string free = kFreeDay;
    // Each case puts seat 0, V8101 with its two layover days, on startDay for a single employee;
    // when takenDay is set, that day holds SIM.
    const Case cases[] = {
        {"layovers on the free days", false, -1, 4, {" Y  ", " Y  ", free, free, free}},
        {"the next day taken: no layover at all", false, 5, 4, {" S  ", free, free, free, free}},
        {"the second layover day taken", false, 6, 4, {" Y  ", " S  ", free, free, free}},
        {"layovers stop at the end of the period", false, -1, 8, {" Y  "}},
        {"a continuous duty marks its next day", true, -1, 4, {" -> ", free, free, free, free}},
        {"a continuous duty before a taken day", true, 5, 4, {" S  ", free, free, free, free}},
        {"a continuous duty on the last day", true, -1, 9, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        TextReportMonth month;
        month.schedule.employeeCount = 0;
        TPilot& line = month.AddEmployee("LINE", 1, 0);
        month.Seat(0).continuousDuty = test.continuous ? 1 : 0;
        month.Hold(line, 0, test.startDay);
        if (test.takenDay >= 0) {
            TextReportMonth::PlaceCode(line, test.takenDay, "SIM", 0, 0, 0, false);
        }
        const std::vector<std::string> lines = SplitLines(BlocksGridText(month.schedule));
        ASSERT_GE(lines.size(), 4u);
        // Columns after the start day's cell are 11 for the label plus four for each day up to and
        // including startDay: 31 for startDay 4.
        const size_t after = 11 + 4 * static_cast<size_t>(test.startDay + 1);
        EXPECT_EQ(lines[3].substr(after), Cells("", test.cells));
    }
}

// Texts longer than their cell or label, figures of three-digit hours and
// a day naming no seat in use keep every day under its date.
TEST(BlocksGridTextTest, OversizedValuesStayInsideTheirCells) {
    TextReportMonth month;
    TPilot& adams = month.Row(0);
    adams.blockHours = 100;
    adams.carryInCredit = 1000 * 60;
    adams.draftCredits = -90;
    month.Seat(0).number = 123456;
    month.Seat(0).reportTime = 6000;
    month.Seat(0).route = "YYCYULYHZYOW";
    month.Seat(1).seriesCode = "";
    // 2999 names no seat in use, so day 3 prints as a free cell.
    adams.dayPairing[3] = 2999;
    TextReportMonth::PlaceCode(adams, 5, "TRAINING", 100 * 60, 60, 0, true);
    TextReportMonth::PlaceCode(adams, 6, "X", 0, 0, 0, false);
    month.Hold(adams, 1, 7);
    TextReportMonth::PlaceCode(adams, 8, "", 0, 0, 0, true);
    month.Hold(adams, 0, 9);

    const std::vector<std::string> lines = SplitLines(BlocksGridText(month.schedule));
    ASSERT_GE(lines.size(), 9u);
    // The dates start after the name and a blank; each cell of the five
    // lines starts with its blank one column earlier.
    for (size_t k = 1; k <= 7; ++k) {
        EXPECT_EQ(lines[k].size(), (k <= 2 ? 12u : 11u) + 4 * 10) << lines[k];
    }
    const std::string free = kFreeDay;
    // Each column keeps only its first five characters: a report time of 6000 minutes and
    // TRAINING's start of 100 hours both give 100:00, and only 100:0 fits, while TRAINING shows T,
    // R, A, I, N. With seat 1's series code emptied, day 7's column starts with a blank where the
    // fixture shows V.
    EXPECT_EQ(lines[3], Cells("IN  100:00 ", {" V|1", " Y  ", " Y  ", free, " V  ", " T|1", " X  ",
                                              "  |2", "  |0", " V|1"}));
    EXPECT_EQ(lines[4], Cells("OUT 100:00 ", {" 1|0", " Y  ", " U  ", free, " A  ", " R|0", free,
                                              " 8|1", "  |0", " 1|0"}));
    // A carryInCredit of 60000 minutes prints as 1000:00 and fills the eleven-character label with
    // no blank; DC shows draftCredits −90 as -1:-30.
    EXPECT_EQ(lines[6], Cells("C/I 1000:00", {" 3|:", free, free, free, free, " I|:", free, " 0|0",
                                              "  |0", " 3|:"}));
    EXPECT_EQ(lines[7], Cells("DC  -1:-30 ", {" 4|0", free, free, free, free, " N|0", free, " 2|0",
                                              "  |0", " 4|0"}));
}

TEST(BlocksGridTextTest, AnEmptyRosterGivesNoText) {
    TextReportMonth month;
    month.schedule.employeeCount = 0;
    // An empty roster does not even get the header line.
    EXPECT_EQ(BlocksGridText(month.schedule), "");
}

TEST(PrintBlocksToClipboardTest, CopiesTheGridAndSaysHowToViewIt) {
    TextReportMonth month;
    // The clipboard receives exactly the grid text, and one message says how to view it.
    EXPECT_TRUE(PrintBlocksToClipboard(month.schedule, month.desktop));
    EXPECT_EQ(month.desktop.clipboard, BlocksGridText(month.schedule));
    ASSERT_EQ(month.desktop.messages.size(), 1u);
    EXPECT_EQ(month.desktop.messages[0].text,
              "Blocks copied to Windows Clipboard. To view select Edit, Paste from your Word "
              "Processing program.");
    EXPECT_EQ(month.desktop.messages[0].caption, "Tallowbright");
}

TEST(PrintBlocksToClipboardTest, AFailingClipboardLeavesNoMessage) {
    TextReportMonth month;
    month.desktop.clipboard = "before";
    // FailClipboard makes the copy fail: the call returns false, no message is shown and the
    // earlier clipboard text stays.
    month.desktop.FailClipboard();
    EXPECT_FALSE(PrintBlocksToClipboard(month.schedule, month.desktop));
    EXPECT_TRUE(month.desktop.messages.empty());
    EXPECT_EQ(month.desktop.clipboard, "before");
}

}  // namespace
}  // namespace tallow::testing
