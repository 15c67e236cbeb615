// The reports and the dump, compared with what the core makes of the same file.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>

#include "cli_month.h"
#include "core/files/schedule_file.h"
#include "core/model/pairing_report.h"
#include "core/pairings/pairing_selection.h"
#include "core/platform/file_system.h"
#include "core/reports/blocks_calendar_text.h"
#include "core/reports/blocks_grid_text.h"
#include "core/reports/global_info.h"
#include "core/reports/pairing_report_text.h"
#include "core/rules/warnings_report.h"
#include "core/rules/who_is_legal.h"
#include "support/quiet_desktop.h"

namespace tallow::testing {
namespace {

using Json = nlohmann::json;

// Ends every line with a newline, the last included, as the program prints them; no lines give an
// empty string.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

// The first argument is the command and the rest are its options. expected builds the same report
// in process from the schedule as opened.
struct ReportCase {
    const char* name;
    std::vector<std::string> arguments;  // after the command and the file
    std::function<std::string(TSchedule&)> expected;
};

// Makes gtest print the case's name in its messages.
void PrintTo(const ReportCase& c, std::ostream* out) {
    *out << c.name;
}

class CliReportTest : public CliMonthTest, public ::testing::WithParamInterface<ReportCase> {};

TEST_P(CliReportTest, PrintsWhatTheCoreBuilds) {
    AssignSome(5);
    const ReportCase& c = GetParam();
    std::vector<std::string> args{c.arguments.front(), file_};
    args.insert(args.end(), c.arguments.begin() + 1, c.arguments.end());
    const CliResult result = runner_.Run(args);
    ASSERT_EQ(result.status, 0) << result.err;
    const std::unique_ptr<TSchedule> schedule = OpenBuilt(file_);
    const std::string expected = c.expected(*schedule);
    // A non-empty expectation keeps an empty output from passing against an empty report.
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(result.out, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Reports, CliReportTest,
    ::testing::Values(
        ReportCase{"Check", {"check"}, [](TSchedule& s) { return Joined(WarningsReportLines(s)); }},
        ReportCase{"CheckOldRulesOnly",
                   {"check", "--old-rules-only"},
                   [](TSchedule& s) {
                       const std::vector<std::string> lines = WarningsReportLines(s);
                       // Keeps the lines from the old-rules heading to the end. If the heading is
                       // missing, find returns end, the text comes out empty, and the emptiness
                       // check fails the case.
                       const auto heading =
                           std::find(lines.begin(), lines.end(),
                                     "------- EXCEPTIONS USING OLD RULE CHECKING -------");
                       return Joined(std::vector<std::string>(heading, lines.end()));
                   }},
        ReportCase{"PairingWarnings",
                   {"pairing-warnings"},
                   [](TSchedule& s) { return Joined(PairingReportLines(s)); }},
        ReportCase{
            "PairingReport", {"pairing-report"}, [](TSchedule& s) { return PairingReportText(s); }},
        ReportCase{
            "GlobalInfo", {"global-info"}, [](TSchedule& s) { return Joined(GlobalInfoLines(s)); }},
        ReportCase{"BlocksText", {"blocks-text"}, [](TSchedule& s) { return BlocksGridText(s); }},
        ReportCase{"CalendarText",
                   {"calendar-text", "--rows", "1,3", "--xes", "--pairs"},
                   [](TSchedule& s) {
                       // The 1-based rows 1 and 3 map to indexes 0 and 2, which are the only lines
                       // left selected; the two true values stand for the --xes and --pairs
                       // options.
                       for (int r = 0; r < s.employeeCount; ++r) {
                           s.employees[static_cast<size_t>(r)].clipSelected =
                               r == 0 || r == 2 ? 1 : 0;
                       }
                       return BlocksCalendarText(s, {true, true});
                   }},
        ReportCase{"History",
                   {"history"},
                   [](TSchedule& s) {
                       // The undo history's display lines over the file's pairings and employees.
                       return Joined(s.undoHistory.DisplayLines(s, s.pairings, s.lastPairing,
                                                                s.employees, s.employeeCount));
                   }}),
    [](const ::testing::TestParamInfo<ReportCase>& param) { return param.param.name; });

TEST_F(CliMonthTest, WhoIsLegalListsTheDialogsLines) {
    AssignSome(4);
    std::unique_ptr<TSchedule> schedule = OpenBuilt(file_);
    // Reads file_ again after the four assignments, so the seat-day it finds is still open.
    const CliAssignment open = FreeAssignments(1).at(0);
    QuietDesktop quiet;
    PairingSelection selection;
    EditContext edit{*schedule, quiet, selection};
    // The form takes the day counted from 0. Its text is the title, a fixed heading, the legal
    // lines, then a second heading and the bid lines.
    WhoIsLegalForm form(edit, open.seat, open.day - 1);
    ASSERT_TRUE(form.Load());
    ASSERT_FALSE(form.legalLines.empty());
    const std::string expected = form.title + "\nWho Is Legal\n" + Joined(form.legalLines) +
                                 "Who Bid this Pairing Number\n" + Joined(form.bidLines);

    const CliResult result =
        runner_.Run({"who-is-legal", file_, "--seat", std::to_string(open.seat), "--day",
                     std::to_string(open.day)});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, expected);
    // A seat number past the file's seats is refused with status 1.
    EXPECT_EQ(runner_.Run({"who-is-legal", file_, "--seat", "2999", "--day", "1"}).status, 1);
}

TEST_F(CliMonthTest, CheckOldRulesOnlyStartsAtItsHeading) {
    const CliResult result = runner_.Run({"check", file_, "--old-rules-only"});
    ASSERT_EQ(result.status, 0) << result.err;
    // The output starts at the old-rules heading, keeps the old-rules warnings section, and leaves
    // out the plain exceptions heading.
    EXPECT_EQ(Lines(result.out).front(), "------- EXCEPTIONS USING OLD RULE CHECKING -------");
    EXPECT_NE(result.out.find("------ WARNINGS USING OLD RULE CHECKING ------"), std::string::npos);
    EXPECT_EQ(result.out.find("------- EXCEPTIONS -------"), std::string::npos);
}

TEST_F(CliMonthTest, CalendarTextRefusesARowOutsideTheRoster) {
    // A row outside the roster prints nothing on standard output, exits with status 1, and names
    // the row in its error.
    const CliResult result = runner_.Run({"calendar-text", file_, "--rows", "1,999"});
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(result.out.empty());
    EXPECT_NE(result.err.find("row 999"), std::string::npos) << result.err;
}

TEST_F(CliMonthTest, DumpHoldsEveryRecordWithTheBoardsDerivedFields) {
    AssignSome(3);
    const CliResult result = runner_.Run({"dump", file_});
    ASSERT_EQ(result.status, 0) << result.err;
    const Json dump = Json::parse(result.out);
    const std::unique_ptr<TSchedule> schedule = OpenBuilt(file_);

    EXPECT_EQ(dump["scheduleTitle"], "YYZDH8CAZ");
    EXPECT_EQ(dump["boardBuilt"], 1);
    // The dump must hold the values Build Blocks computed, matching the in-process build.
    EXPECT_EQ(dump["dayBalance"].get<std::vector<int32_t>>(),
              std::vector<int32_t>(schedule->dayBalance.begin(), schedule->dayBalance.end()));
    // One entry per line, in roster order, each with its index.
    ASSERT_EQ(dump["employees"].size(), static_cast<size_t>(schedule->employeeCount));
    for (size_t r = 0; r < dump["employees"].size(); ++r) {
        const Json& row = dump["employees"][r];
        const TPilot& employee = schedule->employees[r];
        SCOPED_TRACE(employee.name);
        EXPECT_EQ(row["index"], r);
        EXPECT_EQ(row["name"], employee.name);
        EXPECT_EQ(row["dayPairing"].size(), static_cast<size_t>(kCalendarDays));
        EXPECT_EQ(row["dayPairing"].get<std::vector<int32_t>>(),
                  std::vector<int32_t>(employee.dayPairing.begin(), employee.dayPairing.end()));
        EXPECT_EQ(row["illegalitiesText"], employee.illegalitiesText);
        EXPECT_EQ(row["warningsText"], employee.warningsText);
        EXPECT_EQ(row["carsText"], employee.carsText);
        EXPECT_EQ(row["blockHours"], employee.blockHours);
        EXPECT_EQ(row["blockMinutes"], employee.blockMinutes);
        // Day 5 is one sample day whose detail must have every slot.
        EXPECT_EQ(row["dayDetail"][5].size(), static_cast<size_t>(kDayDetailSlots));
    }
    ASSERT_EQ(dump["pairings"].size(), static_cast<size_t>(schedule->SeatCount()));
    for (size_t s = 0; s < dump["pairings"].size(); ++s) {
        const Json& seat = dump["pairings"][s];
        const TPair& pair = schedule->pairings[s];
        EXPECT_EQ(seat["index"], s);
        EXPECT_EQ(seat["number"], pair.number);
        EXPECT_EQ(seat["operates"].get<std::vector<int32_t>>(),
                  std::vector<int32_t>(pair.operates.begin(), pair.operates.end()));
        EXPECT_EQ(seat["valid"], pair.valid);
        // The first duty start in the dump is the pairing's report time.
        EXPECT_EQ(seat["dutyStartAt"][0], pair.reportTime);
    }
    ASSERT_EQ(dump["toolboxCodes"].size(), static_cast<size_t>(schedule->toolboxCodeCount));
    // Assumes the catalogue is not empty, which holds because the file was built with --toolbox.
    EXPECT_EQ(dump["toolboxCodes"][0]["code"], schedule->toolboxCodes[0].code);
}

TEST_F(CliMonthTest, RawDumpIsTheFileAsLoaded) {
    AssignSome(2);
    // The same file dumped built and raw.
    const Json built = Json::parse(runner_.Run({"dump", file_}).out);
    const CliResult raw = runner_.Run({"dump", file_, "--raw"});
    ASSERT_EQ(raw.status, 0) << raw.err;
    const Json loaded = Json::parse(raw.out);
    EXPECT_EQ(loaded["boardBuilt"], 0);
    EXPECT_EQ(built["boardBuilt"], 1);
    // The rules' results and the day balance are computed by Build Blocks, not stored.
    const auto zero = [](const Json& values) {
        for (const Json& value : values) {
            if (value.get<int>() != 0) {
                return false;
            }
        }
        return true;
    };
    EXPECT_TRUE(zero(loaded["dayBalance"]));
    EXPECT_FALSE(zero(built["dayBalance"]));
    int checkedRaw = 0;
    int checkedBuilt = 0;
    for (size_t r = 0; r < built["employees"].size(); ++r) {
        checkedRaw += loaded["employees"][r]["illegalitiesText"] != "" ? 1 : 0;
        checkedBuilt += built["employees"][r]["illegalitiesText"] != "" ? 1 : 0;
        // dayPairing is stored in the file, so it is the same in both dumps, while the rule texts
        // are empty in the raw dump.
        EXPECT_EQ(loaded["employees"][r]["dayPairing"], built["employees"][r]["dayPairing"]);
    }
    EXPECT_EQ(checkedRaw, 0);
    EXPECT_GT(checkedBuilt, 0);
}

TEST_F(CliMonthTest, DumpTextsAreUtf8) {
    auto schedule = std::make_unique<TSchedule>();
    schedule->DeleteAll();
    // Loaded without a build, given texts in a single-byte encoding, and saved back as a working
    // file.
    ASSERT_TRUE(LoadSchedule(*schedule, file_, LocalFiles(), desktop_).loaded);
    schedule->fileNotes = "Caf\xE9 \x80 \x93quoted\x94 \x81";
    schedule->employees[0].name = "\xC9MILE";
    ASSERT_TRUE(SaveSchedule(*schedule, file_, FileKind::Working, LocalFiles(), desktop_));

    const CliResult result = runner_.Run({"dump", file_, "--raw"});
    ASSERT_EQ(result.status, 0) << result.err;
    const Json dump = Json::parse(result.out);
    // The expected values show the mapping the dump must apply: 0xE9 becomes é, 0x80 becomes €,
    // 0x93 and 0x94 become curly quotes, and 0x81 becomes U+0081.
    EXPECT_EQ(dump["fileNotes"], "Caf\u00E9 \u20AC \u201Cquoted\u201D \u0081");
    EXPECT_EQ(dump["employees"][0]["name"], "\u00C9MILE");
}

}  // namespace
}  // namespace tallow::testing
