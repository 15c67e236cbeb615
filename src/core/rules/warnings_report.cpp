/*
 * Builds the text lines of the warnings report and can copy them to the clipboard. It has four
 * sections: exceptions and warnings under the current rules, then both again under the old duty
 * rules. Each item line is prefixed with the row number and the employee name. Running the checks
 * rewrites each employee's stored texts, so the current-rule check is run again for every row once
 * the sections are done.
 */
#include "core/rules/warnings_report.h"

#include <initializer_list>
#include <string_view>

#include "core/model/schedule.h"
#include "core/model/text_format.h"
#include "core/platform/desktop.h"
#include "core/rules/block_rules.h"
#include "core/rules/legality_items.h"

namespace tallow {
namespace {

// Picks which stored text a section reads, and whether the rules run again before it is read.
enum class Items { Exceptions, Warnings };

void AppendItems(std::vector<std::string>& lines, int row, const TPilot& employee,
                 std::string_view text) {
    // Example: for row 2 and name "A", each item line starts with "3  A: ".
    const std::string prefix = Format("%d  %s: ", row + 1, employee.name.c_str());
    for (const std::string& item : ItemLines(text)) {
        lines.push_back(prefix + item);
    }
}

// One section: the rules run as the report asks, then each line's items.
void AppendSection(std::vector<std::string>& lines, TSchedule& schedule, Items items,
                   bool useOldDutyRules) {
    const bool captains = schedule.crewGroup == CrewGroup::Captains;
    for (int r = 0; r < schedule.RowsInUse(); ++r) {
        // Warnings sections do not rerun the rules. They read warningsText left by the Exceptions
        // section just before them, which used the same rule flag, so the sections must stay in
        // this order.
        if (items == Items::Exceptions) {
            CheckEmployee(schedule, r, useOldDutyRules);
        }
        if (captains) {
            // The two-captain check covers the whole schedule, yet it runs once per row inside
            // this loop.
            CheckTwoCaptainPairings(schedule);
        }
        const TPilot& employee = schedule.employees[static_cast<size_t>(r)];
        AppendItems(lines, r, employee,
                    items == Items::Exceptions ? employee.illegalitiesText : employee.warningsText);
    }
}

void AppendHeading(std::vector<std::string>& lines,
                   std::initializer_list<std::string_view> heading) {
    for (std::string_view line : heading) {
        lines.emplace_back(line);
    }
}

}  // namespace

std::vector<std::string> WarningsReportLines(TSchedule& schedule) {
    std::vector<std::string> lines;
    AppendHeading(lines, {"------- EXCEPTIONS -------", ""});
    AppendSection(lines, schedule, Items::Exceptions, false);
    AppendHeading(lines, {"", "------ WARNINGS  ------", ""});
    AppendSection(lines, schedule, Items::Warnings, false);
    const std::string rule(50, '=');
    AppendHeading(lines, {"", rule, "", "------- EXCEPTIONS USING OLD RULE CHECKING -------", ""});
    AppendSection(lines, schedule, Items::Exceptions, true);
    AppendHeading(lines, {"", "------ WARNINGS USING OLD RULE CHECKING ------", ""});
    AppendSection(lines, schedule, Items::Warnings, true);

    // The last section left old-rule results in every employee, so the current rules run again to
    // restore the stored texts the board shows.
    for (int r = 0; r < schedule.RowsInUse(); ++r) {
        CheckEmployee(schedule, r, false);
    }
    // Without the two-captain pass the board would lose its two-captain marks.
    if (schedule.crewGroup == CrewGroup::Captains) {
        CheckTwoCaptainPairings(schedule);
    }
    return lines;
}

void CopyReportToClipboard(Desktop& desktop, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        // Every line, the last one included, ends with a CR LF pair.
        text += "\r\n";
    }
    const bool copied = desktop.SetClipboardText(text);
    desktop.ShowMessage(
        {copied ? "Copied to Windows Clipboard." : "Error Copying to Windows Clipboard.",
         "Tallowbright", MessageIcon::None, MessageButtons::OkCancel});
}

}  // namespace tallow
