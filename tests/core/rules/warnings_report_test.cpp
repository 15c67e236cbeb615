/*
 * Checks the warnings report, which lists every row's exception and warning items twice: first
 * under the current duty rules, then under the old ones. Each item appears on its own line as "row
 * name: item". Helpers rebuild the expected items by running CheckEmployee on an identical month
 * and cut the report into sections between its heading lines. The report must also leave every row
 * holding the current rule results. CopyReportToClipboard joins the lines with CRLF and reports
 * success or failure in a message box.
 */
#include "core/rules/warnings_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "assignment_fixture.h"
#include "core/rules/block_rules.h"

namespace tallow::testing {
namespace {

// A line of 50 equals signs separates the current-rule sections from the old-rule sections.
const std::string kRule(50, '=');

// This keeps the section headings and the separator, which are the only lines starting with three
// dashes or three equals signs.
std::vector<std::string> Headings(const std::vector<std::string>& lines) {
    std::vector<std::string> headings;
    for (const std::string& line : lines) {
        if (line.starts_with("---") || line.starts_with("===")) {
            headings.push_back(line);
        }
    }
    return headings;
}

TEST(WarningsReportTest, ListsEveryItemUnderItsLinesPrefix) {
    // Placeholder lines keep their results, so their items are known.
    AssignmentMonth month(CrewGroup::FirstOfficers);
    const int row = month.AddEmployee("CAPT LINE", kPlaceholderEmployee);
    // Each "+" ends one item, so these texts give three exception lines and one warning line. The
    // same items appear in both halves because the placeholder's texts are kept.
    month.Row(row).illegalitiesText = "FIRST 5+SECOND 6 7+THIRD+";
    month.Row(row).warningsText = "CAUTION 9+";

    // Every heading is followed by a blank line, and so is every block of items; the warnings
    // heading has two spaces after WARNINGS.
    const std::vector<std::string> expected = {
        "------- EXCEPTIONS -------",
        "",
        "1  CAPT LINE: FIRST 5",
        "1  CAPT LINE: SECOND 6 7",
        "1  CAPT LINE: THIRD",
        "",
        "------ WARNINGS  ------",
        "",
        "1  CAPT LINE: CAUTION 9",
        "",
        kRule,
        "",
        "------- EXCEPTIONS USING OLD RULE CHECKING -------",
        "",
        "1  CAPT LINE: FIRST 5",
        "1  CAPT LINE: SECOND 6 7",
        "1  CAPT LINE: THIRD",
        "",
        "------ WARNINGS USING OLD RULE CHECKING ------",
        "",
        "1  CAPT LINE: CAUTION 9",
    };
    EXPECT_EQ(WarningsReportLines(month.schedule), expected);
}

// A first-officer month whose lines break rules: SMITH flies two pairings
// six hours apart, JONES flies eight one-day pairings in a row.
void FillBrokenMonth(AssignmentMonth& month) {
    // Employee numbers 1001 and 1002 make real lines that the report checks again, unlike the
    // placeholder row.
    month.AddEmployee("SMITH", 1001);
    month.AddEmployee("JONES", 1002);
    month.AddEmployee("CAPT LINE", kPlaceholderEmployee);
    month.Row(2).illegalitiesText = "KEPT+";
    // Seat 8101 reports at minute 480 (08:00) on day 3 and lasts 600 minutes to 18:00; seat 8102
    // reports at minute 0 of day 4, six hours later.
    month.Hold(0, month.AddSeat(8101, 480, 600, 1, 300, {3}), 3);
    month.Hold(0, month.AddSeat(8102, 0, 600, 1, 300, {4}), 4);
    // Each of days 10 to 17 gets its own one-day seat, numbered 8210 to 8217.
    for (int d = 10; d < 18; ++d) {
        month.Hold(1, month.AddSeat(8200 + d, 480, 840, 1, 420, {d}), d);
    }
}

// Each line's items after the given rule run, as the report shows them.
std::vector<std::string> ItemLines(TSchedule& schedule, bool useOldDutyRules, bool warnings) {
    // Every row is checked before any text is read, so all rows hold results from the chosen rule
    // set.
    for (int r = 0; r < schedule.employeeCount; ++r) {
        CheckEmployee(schedule, r, useOldDutyRules);
    }
    std::vector<std::string> lines;
    for (int r = 0; r < schedule.employeeCount; ++r) {
        const TPilot& employee = schedule.employees[static_cast<size_t>(r)];
        std::string_view items = warnings ? employee.warningsText : employee.illegalitiesText;
        // Text is cut at each "+", and anything after the last "+" is not listed.
        for (size_t end = items.find('+'); end != std::string_view::npos; end = items.find('+')) {
            // The position is row + 1, followed by two spaces, the name and ": ", as in the
            // report.
            lines.push_back(std::to_string(r + 1) + "  " + employee.name + ": " +
                            std::string(items.substr(0, end)));
            items.remove_prefix(end + 1);
        }
    }
    return lines;
}

std::vector<std::string> Between(const std::vector<std::string>& lines, const std::string& from,
                                 const std::string& to) {
    // `to` is searched only after `from`. A missing `from` gives an empty result, and a missing
    // `to` lets the range run to the last line. Blank lines and the `from` heading itself are
    // skipped.
    auto first = std::find(lines.begin(), lines.end(), from);
    auto last = std::find(first, lines.end(), to);
    std::vector<std::string> items;
    for (auto line = first; line != last && line != lines.end(); ++line) {
        if (!line->empty() && *line != from) {
            items.push_back(*line);
        }
    }
    return items;
}

TEST(WarningsReportTest, HeadingsHoldingAPlusStayOneItem) {
    AssignmentMonth month(CrewGroup::FirstOfficers);
    const int row = month.AddEmployee("T0", kPlaceholderEmployee);
    // Each heading plus belongs to its item, so five items give five report lines, and each item
    // keeps its leading space after ": ".
    month.Row(row).illegalitiesText =
        " 3+ 12 Hr Duty on 4+ 112+ Hours Hard in 28 on 28+ 300+ Hours Hard in 90 on 1 C/Out+"
        " 192h+/28d On 5 C/O.+ Rest 6+";

    const std::vector<std::string> lines = WarningsReportLines(month.schedule);

    const std::vector<std::string> expected = {
        "1  T0:  3+ 12 Hr Duty on 4",
        "1  T0:  112+ Hours Hard in 28 on 28",
        "1  T0:  300+ Hours Hard in 90 on 1 C/Out",
        "1  T0:  192h+/28d On 5 C/O.",
        "1  T0:  Rest 6",
    };
    EXPECT_EQ(Between(lines, "------- EXCEPTIONS -------", "------ WARNINGS  ------"), expected);
}

TEST(WarningsReportTest, ARuleBrokenOnARealLineGivesOneLinePerItem) {
    AssignmentMonth month(CrewGroup::FirstOfficers);
    const int row = month.AddEmployee("SMITH", 1001);
    // Four weeks away with 5:00 hard time and 10:00 on duty a day: over 112 hours hard
    // and 192 hours on duty in 28 days.
    month.Hold(row, month.AddSeat(8101, 480, 28 * 1440 - 960, 28, 28 * 300, {0}), 0);

    const std::vector<std::string> lines = WarningsReportLines(month.schedule);

    const std::vector<std::string> expected = {
        "1  SMITH:  112+ Hours Hard in 28 on 23 24 25 26 27 28 29 30 1 C/Out",
        "1  SMITH:  60h/7d 2LNR Rules 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 "
        "28",
        "1  SMITH:  192h+/28d On 20 21 22 23 24 25 26 27 28 29 30 C/O.",
    };
    EXPECT_EQ(Between(lines, "------- EXCEPTIONS -------", "------ WARNINGS  ------"), expected);
}

TEST(WarningsReportTest, SectionsHoldTheCurrentAndTheOldRuleResults) {
    AssignmentMonth reported(CrewGroup::FirstOfficers);
    FillBrokenMonth(reported);
    const std::vector<std::string> lines = WarningsReportLines(reported.schedule);

    EXPECT_EQ(Headings(lines),
              (std::vector<std::string>{"------- EXCEPTIONS -------", "------ WARNINGS  ------",
                                        kRule, "------- EXCEPTIONS USING OLD RULE CHECKING -------",
                                        "------ WARNINGS USING OLD RULE CHECKING ------"}));

    // A second, identical month is checked on its own, so the expected items come from the same
    // rules without touching the reported month.
    AssignmentMonth expected(CrewGroup::FirstOfficers);
    FillBrokenMonth(expected);
    // Each ItemLines call runs the checks again with its rule set, so the old-rule calls replace
    // the current results on this second month.
    const std::vector<std::string> current = ItemLines(expected.schedule, false, false);
    const std::vector<std::string> currentWarnings = ItemLines(expected.schedule, false, true);
    const std::vector<std::string> old = ItemLines(expected.schedule, true, false);
    const std::vector<std::string> oldWarnings = ItemLines(expected.schedule, true, true);
    // More than one item proves that a real rule was broken, beyond the placeholder's KEPT.
    ASSERT_GT(current.size(), 1u) << "the month must break some rule";
    // The placeholder's item appears exactly once in the current exceptions.
    EXPECT_EQ(std::count(current.begin(), current.end(), "3  CAPT LINE: KEPT"), 1);

    EXPECT_EQ(Between(lines, "------- EXCEPTIONS -------", "------ WARNINGS  ------"), current);
    EXPECT_EQ(Between(lines, "------ WARNINGS  ------", kRule), currentWarnings);
    EXPECT_EQ(Between(lines, "------- EXCEPTIONS USING OLD RULE CHECKING -------",
                      "------ WARNINGS USING OLD RULE CHECKING ------"),
              old);
    // "(end)" never occurs in the report, so Between reads on to the last line.
    EXPECT_EQ(Between(lines, "------ WARNINGS USING OLD RULE CHECKING ------", "(end)"),
              oldWarnings);
}

TEST(WarningsReportTest, LeavesTheLinesWithTheCurrentRuleResults) {
    for (CrewGroup group : {CrewGroup::Captains, CrewGroup::FirstOfficers}) {
        SCOPED_TRACE(static_cast<int>(group));
        AssignmentMonth reported(group);
        FillBrokenMonth(reported);
        // Only the state the rows are left in matters here, so the returned lines are not used.
        WarningsReportLines(reported.schedule);

        AssignmentMonth expected(group);
        FillBrokenMonth(expected);
        for (int r = 0; r < expected.schedule.employeeCount; ++r) {
            CheckEmployee(expected.schedule, r, false);
        }
        // For captains, the expected state also includes CheckTwoCaptainPairings, so the reported
        // month must match it as well.
        if (group == CrewGroup::Captains) {
            CheckTwoCaptainPairings(expected.schedule);
        }
        for (int r = 0; r < expected.schedule.employeeCount; ++r) {
            const TPilot& got = reported.Row(r);
            const TPilot& want = expected.Row(r);
            EXPECT_EQ(got.illegalitiesText, want.illegalitiesText) << "row " << r;
            EXPECT_EQ(got.warningsText, want.warningsText) << "row " << r;
            EXPECT_EQ(got.carsText, want.carsText) << "row " << r;
            // The per-day flags must match too, not only the texts.
            EXPECT_EQ(got.dayIllegal, want.dayIllegal) << "row " << r;
            EXPECT_EQ(got.dayWarning, want.dayWarning) << "row " << r;
        }
    }
}

TEST(CopyReportToClipboardTest, JoinsTheLinesWithCrLf) {
    ScriptedDesktop desktop;
    // An answer is queued for the message box that the copy shows.
    desktop.Answer(Answer::Ok);
    CopyReportToClipboard(desktop, {"------- EXCEPTIONS -------", "", "1  SMITH: REST 5"});
    // Every line, the last one included, ends in "\r\n", so a blank line becomes an empty pair.
    EXPECT_EQ(desktop.clipboard, "------- EXCEPTIONS -------\r\n\r\n1  SMITH: REST 5\r\n");
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, "Copied to Windows Clipboard.");
    EXPECT_EQ(desktop.messages[0].caption, "Tallowbright");
    EXPECT_EQ(desktop.messages[0].buttons, MessageButtons::OkCancel);
}

TEST(CopyReportToClipboardTest, ReportsAClipboardThatCannotBeWritten) {
    ScriptedDesktop desktop;
    desktop.FailClipboard();
    desktop.Answer(Answer::Ok);
    CopyReportToClipboard(desktop, {"line"});
    // A failed write leaves the clipboard empty and shows only the error message, with the same
    // caption and buttons.
    EXPECT_EQ(desktop.clipboard, "");
    EXPECT_EQ(desktop.MessageTexts(),
              std::vector<std::string>{"Error Copying to Windows Clipboard."});
    EXPECT_EQ(desktop.messages[0].caption, "Tallowbright");
    EXPECT_EQ(desktop.messages[0].buttons, MessageButtons::OkCancel);
}

}  // namespace
}  // namespace tallow::testing
