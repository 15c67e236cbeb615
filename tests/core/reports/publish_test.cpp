/*
 * Checks the internet publishing of a month: the HTML block page, the blocks CSV, the month layout
 * CSV and the planned absences CSV. Each is built as text from the schedule, and
 * PublishForInternet then writes all four to files named after the schedule file. ReportMonth
 * supplies the hand-built April 2025 schedule, ScriptedDesktop records the messages shown, and
 * FailingFiles keeps written files in memory and can be made to fail one path. Expected texts are
 * assembled from the helpers below so that each day's cell or field can be counted against the
 * month's 30 days.
 */
#include "core/reports/publish.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/reports/internet_page.h"
#include "core/reports/publish_csv.h"
#include "failing_files.h"
#include "report_month.h"
#include "support/temp_folder.h"

namespace tallow {
namespace {

using testing::FailingFiles;
using testing::ReportMonth;
using testing::ScriptedDesktop;
using testing::TempFolder;

// Builds count free-day cells so the page tests can count days; for example, Xs(2) covers days 0
// and 1 before A SMITH's trip on day 2.
std::string Xs(int count) {
    std::string cells;
    for (int i = 0; i < count; ++i) {
        cells += "<TD>X</TD>";
    }
    return cells;
}

// The month layout's day fields, empty but for the days given.
std::string LayoutFields(const std::map<int, std::string>& filled) {
    // Keys are 0-based day indexes, and the 30 fields are joined by 29 commas with none trailing,
    // so {2, "V8101"} puts V8101 in the third field, the 3 April column.
    std::string fields;
    for (int d = 0; d < 30; ++d) {
        auto found = filled.find(d);
        fields += found == filled.end() ? "" : found->second;
        fields += d < 29 ? "," : "";
    }
    return fields;
}

// The page's fixed head: title, body colours and a header row with one column per April day, from
// Tuesday 01 to Wednesday 30; the employee rows follow it directly.
const std::string kPageHead =
    "<title>Apr 2025</title>\n"
    "<BODY BGCOLOR=\"#ffcc00\" TEXT=\"#000000\" LINK=\"#008080\" VLINK=\"#00aa00\">\n"
    "<B><font face=\"Courier\" size=2>\n"
    "<center>Crew Blocks for Apr 2025\n"
    "<br><br></center>\n"
    "<TABLE BORDER=1 CELLPADDING=2 CELLSPACING=1>\n"
    "<TR>\n"
    "<TH>Name</TH><TH>Emp Num</TH><TH>Block</TH>"
    "<TH>TU 01</TH><TH>WE 02</TH><TH>TH 03</TH><TH>FR 04</TH><TH>SA 05</TH><TH>SU 06</TH>"
    "<TH>MO 07</TH><TH>TU 08</TH><TH>WE 09</TH><TH>TH 10</TH><TH>FR 11</TH><TH>SA 12</TH>"
    "<TH>SU 13</TH><TH>MO 14</TH><TH>TU 15</TH><TH>WE 16</TH><TH>TH 17</TH><TH>FR 18</TH>"
    "<TH>SA 19</TH><TH>SU 20</TH><TH>MO 21</TH><TH>TU 22</TH><TH>WE 23</TH><TH>TH 24</TH>"
    "<TH>FR 25</TH><TH>SA 26</TH><TH>SU 27</TH><TH>MO 28</TH><TH>TU 29</TH><TH>WE 30</TH>\n"
    "<TR>\n"
    "<B><font face=\"Arial\" size=1>\n";

class PublishTest : public ::testing::Test {
  protected:
    // Credit minutes per row, in roster order, as the page shows them: 1300 is 21:40, 1080 is
    // 18:00 and 330 is 05:30.
    std::vector<int32_t> Credits() { return {1300, 1080, 330}; }

    ReportMonth month_;
    ScriptedDesktop desktop_;
    FailingFiles files_;
};

// A free day is "X"; a trip's stations follow its number, also past the
// month's end; "->" marks a continuous duty and a code running past
// midnight; a later day's code overwrites the station an earlier trip left.
TEST_F(PublishTest, PageOfTheHandBuiltMonth) {
    // A SMITH's row has 31 day cells, 2 + 4 + 23 + 2, because V8102 starts on day 29 and its YUL
    // station lands one cell past the 30th. B JONES's RB runs from 20:00 for 12 hours into the
    // next morning, hence the "->" after each RB.
    const std::string expected =
        kPageHead + "<TR><TD>A SMITH</TD><TD>12345</TD><TD>21:40</TD>" + Xs(2) +
        "<TD>8101</TD><TD>YYC</TD><TD>YEG</TD><TD>SM</TD>" + Xs(23) +
        "<TD>8102</TD><TD>YUL</TD></TR>\n"
        "<TR><TD>B JONES</TD><TD>2345</TD><TD>18:00</TD><TD>8103</TD><TD>-></TD>" +
        Xs(1) + "<TD>RB</TD><TD>-></TD>" + Xs(24) +
        "<TD>RB</TD><TD>-></TD></TR>\n"
        "<TR><TD>C BROWN</TD><TD>345</TD><TD>05:30</TD>" +
        Xs(20) + "<TD>815</TD><TD>OFC</TD>" + Xs(8) + "</TR>\n";
    EXPECT_EQ(InternetPage(month_.schedule, Credits()), expected);
}

TEST_F(PublishTest, BlocksCsvLeavesFreeDaysOutAndPadsCodes) {
    // Each row lists a code and its start date and leaves free days out. A pairing number is
    // zero-padded to four digits (815 gives 0815), and a toolbox code is padded on the left to
    // three characters (" SM"). Day index 2 becomes 2025-04-03.
    EXPECT_EQ(BlocksCsv(month_.schedule),
              "Apr,2025\n"
              "A SMITH,12345,8101,2025-04-03, SM,2025-04-06,8102,2025-04-30\n"
              "B JONES,2345,8103,2025-04-01, RB,2025-04-04, RB,2025-04-30\n"
              "C BROWN,345,0815,2025-04-21,OFC,2025-04-22\n");
}

TEST_F(PublishTest, MonthLayoutCsvHasAFieldForEveryDay) {
    // One zero-padded date per day follows the name and number columns, from 2025-04-01 to
    // 2025-04-30.
    std::string header = "Name,Emp Num,";
    for (int d = 1; d <= 30; ++d) {
        header += "2025-04-" + std::string(d < 10 ? "0" : "") + std::to_string(d);
        header += d < 30 ? "," : "\n";
    }
    // Only the day a pairing starts carries its code, and the trip's later days stay empty. The
    // whole text ends with an extra empty line.
    EXPECT_EQ(MonthLayoutCsv(month_.schedule),
              header + "A SMITH,12345," + LayoutFields({{2, "V8101"}, {5, " SM"}, {29, "V8102"}}) +
                  "\n" + "B JONES,2345," + LayoutFields({{0, "V8103"}, {3, " RB"}, {29, " RB"}}) +
                  "\n" + "C BROWN,345," + LayoutFields({{20, "V0815"}, {21, "OFC"}}) + "\n\n");
}

// An overnight code on the month's last day ends on the next month's first
// day; one ending exactly at midnight keeps its date with "2400".
TEST_F(PublishTest, PlannedAbsencesListEveryToolboxDay) {
    // End times are start plus time at work. RB starts at 1200 (20:00) and lasts 720, reaching
    // 1920, which is past 1440, so it ends at 0800 the next day. OFC's 960 + 480 reaches exactly
    // 1440.
    EXPECT_EQ(PlannedAbsencesCsv(month_.schedule),
              "CNTL,20250401,20250430,PILOT,\n"
              "12345,SM,20250406,0800,20250406,1600\n"
              "2345,RB,20250404,2000,20250405,0800\n"
              "2345,RB,20250430,2000,20250501,0800\n"
              "345,OFC,20250422,1600,20250422,2400\n");
}

// A seat index no seat answers to, left by damaged data, counts as a free day.
TEST_F(PublishTest, DamagedSeatIndexIsAFreeDay) {
    // Both 2999 and kPairingSlots + 5 lie outside the seat table; day 20 held V815, and day 22 was
    // free before.
    month_.Row(2).dayPairing[20] = 2999;
    month_.Row(2).dayPairing[22] = kPairingSlots + 5;
    const std::string page = InternetPage(month_.schedule, Credits());
    // Xs(21) now covers days 0 to 20, the damaged day among them, and the YHZ station of the trip
    // no longer appears.
    EXPECT_NE(page.find("<TD>05:30</TD>" + Xs(21) + "<TD>OFC</TD>" + Xs(8) + "</TR>\n"),
              std::string::npos);
    // The 0815 entry is gone from the blocks CSV, leaving only OFC.
    EXPECT_NE(BlocksCsv(month_.schedule).find("C BROWN,345,OFC,2025-04-22\n"), std::string::npos);
}

TEST_F(PublishTest, CommandWritesTheFourFilesAndSaysWhere) {
    // All four paths come from fileName /blocks/APR.jx2 with the extension stripped and each
    // file's suffix appended.
    ASSERT_TRUE(PublishForInternet(month_.schedule, desktop_, files_));
    const std::map<std::string, std::string>& written = files_.files.files;
    ASSERT_EQ(written.size(), 4u);
    // Each file must equal its text builder, so the builder tests above cover the file contents.
    EXPECT_EQ(written.at("/blocks/APR.htm"), InternetPage(month_.schedule, Credits()));
    EXPECT_EQ(written.at("/blocks/APR.csv"), BlocksCsv(month_.schedule));
    EXPECT_EQ(written.at("/blocks/APR_Month_Layout.csv"), MonthLayoutCsv(month_.schedule));
    EXPECT_EQ(written.at("/blocks/APR VX Planned Absences.csv"),
              PlannedAbsencesCsv(month_.schedule));
    ASSERT_EQ(desktop_.messages.size(), 1u);
    EXPECT_EQ(desktop_.messages[0].text, "HTML and Various CVS Files Saved to folder /blocks");
    EXPECT_EQ(desktop_.messages[0].caption, "Tallowbright");
    EXPECT_EQ(desktop_.messages[0].buttons, MessageButtons::Ok);
    // The page's credits are the lines' block credits, computed afresh.
    EXPECT_EQ(month_.Row(0).blockHours, 21);
    EXPECT_EQ(month_.Row(0).blockMinutes, 40);
}

TEST_F(PublishTest, UnnamedScheduleWritesNothing) {
    // The cases are an empty name, a name with no extension, and one whose only dot is in the
    // folder. A fresh desktop each time keeps the count to one message per name.
    for (const char* name : {"", "/blocks/APR", "/blocks.2025/APR"}) {
        ScriptedDesktop desktop;
        month_.schedule.fileName = name;
        EXPECT_FALSE(PublishForInternet(month_.schedule, desktop, files_)) << name;
        ASSERT_EQ(desktop.messages.size(), 1u) << name;
        EXPECT_EQ(desktop.messages[0].text, "File Must be Named First, Select Save As");
        EXPECT_EQ(desktop.messages[0].caption, "File Error");
        EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Information);
    }
    // files_ is shared by all three attempts, so none of them wrote anything.
    EXPECT_TRUE(files_.files.files.empty());
}

// One failure scenario: the part of a path that fails, how it fails, the message expected and how
// many files were already written.
struct StopCase {
    const char* failingPath;
    WriteStatus status;
    const char* message;
    size_t writtenBefore;
};

class PublishStopTest : public PublishTest, public ::testing::WithParamInterface<StopCase> {};

// The first file that cannot be written stops the command with its message;
// what was written before it stays.
TEST_P(PublishStopTest, FirstFailureStops) {
    // The writtenBefore values imply the write order: page, blocks CSV, month layout, then planned
    // absences.
    files_.failingPath = GetParam().failingPath;
    files_.failWith = GetParam().status;
    EXPECT_FALSE(PublishForInternet(month_.schedule, desktop_, files_));
    ASSERT_EQ(desktop_.messages.size(), 1u);
    EXPECT_EQ(desktop_.messages[0].text, GetParam().message);
    EXPECT_EQ(desktop_.messages[0].caption, "File Error");
    EXPECT_EQ(desktop_.messages[0].icon, MessageIcon::Stop);
    EXPECT_EQ(files_.files.files.size(), GetParam().writtenBefore);
}

// Both failure kinds on the page give the page's message, and every CSV failure gives the shared
// CSV message.
INSTANTIATE_TEST_SUITE_P(
    Files, PublishStopTest,
    ::testing::Values(StopCase{"APR.htm", WriteStatus::CannotCreate,
                               "Cant create file for Internet Publishing", 0},
                      StopCase{"APR.htm", WriteStatus::WriteFailed,
                               "Cant create file for Internet Publishing", 0},
                      StopCase{"APR.csv", WriteStatus::CannotCreate, "Cant create CSV file", 1},
                      StopCase{"_Month_Layout", WriteStatus::WriteFailed, "Cant create CSV file",
                               2},
                      StopCase{"Planned", WriteStatus::CannotCreate, "Cant create CSV file", 3}));

TEST(PublishPathsTest, NamesComeFromTheScheduleFile) {
    struct Case {
        const char* fileName;
        const char* base;
        const char* folder;
    };
    // Only the file name's last dot is stripped, and dots in the folder are ignored. A name with
    // no slash has an empty folder.
    for (const Case& c : {Case{"/home/sched/OC09V8CA.jx2", "/home/sched/OC09V8CA", "/home/sched"},
                          Case{"/b/JUL.2025.jx2", "/b/JUL.2025", "/b"},
                          Case{"/a.b/JUL.jx2", "/a.b/JUL", "/a.b"}, Case{"JUL.jx2", "JUL", ""}}) {
        PublishPaths paths;
        ASSERT_TRUE(PublishPathsFor(c.fileName, paths)) << c.fileName;
        const std::string base = c.base;
        EXPECT_EQ(paths.page, base + ".htm");
        EXPECT_EQ(paths.blocks, base + ".csv");
        EXPECT_EQ(paths.monthLayout, base + "_Month_Layout.csv");
        EXPECT_EQ(paths.plannedAbsences, base + " VX Planned Absences.csv");
        EXPECT_EQ(paths.folder, c.folder);
    }
}

TEST_F(PublishTest, EventLogMarksThePageAndTheCsvFiles) {
    TempFolder folder;
    // The log must be open before publishing for the markers to be written, and it is closed
    // before reading so its content is on disk.
    ASSERT_TRUE(month_.schedule.logFile.Open(folder / "log.txt"));
    ASSERT_TRUE(PublishForInternet(month_.schedule, desktop_, files_));
    month_.schedule.logFile.Close();
    // The page's begin and end markers come first, followed by two CSV begin markers.
    EXPECT_EQ(TempFolder::Read(folder / "log.txt"),
              "SaveForNetBegin\nSaveForNetEnd\nSave CSV begin\nSave CSV begin\n");
}

TEST_F(PublishTest, WritesRealFilesNextToTheSchedule) {
    TempFolder folder;
    month_.schedule.fileName = folder / "APR.jx2";
    // LocalFiles writes to the real file system. The schedule file itself is never written, so the
    // folder holds exactly the four published files.
    ASSERT_TRUE(PublishForInternet(month_.schedule, desktop_, LocalFiles()));
    EXPECT_EQ(TempFolder::Read(folder / "APR VX Planned Absences.csv"),
              PlannedAbsencesCsv(month_.schedule));
    std::vector<std::string> entries = folder.Entries();
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, (std::vector<std::string>{"APR VX Planned Absences.csv", "APR.csv",
                                                 "APR.htm", "APR_Month_Layout.csv"}));
    // The message names the folder taken from the real path.
    EXPECT_EQ(desktop_.MessageTexts(),
              std::vector<std::string>{"HTML and Various CVS Files Saved to folder " +
                                       folder.Path().string()});
}

}  // namespace
}  // namespace tallow
