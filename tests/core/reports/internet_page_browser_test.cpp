// The published page of a generated month opened in a real browser: headless
// Chromium parses it and dumps its DOM, whose table must hold a header row
// with one column per day of the month and one row per employee.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/platform/file_system.h"
#include "core/reports/publish.h"
#include "support/sample_schedule.h"
#include "support/scripted_desktop.h"
#include "support/temp_folder.h"

namespace tallow {
namespace {

using testing::ScriptedDesktop;
using testing::TempFolder;

// The test runs only where this binary exists; otherwise it is skipped, not failed.
constexpr const char* kChromium = "/usr/bin/chromium";
// These are the seconds `timeout` lets Chromium run; with `-k 10` it is killed ten seconds later
// if it has not quit.
constexpr int kBrowserSeconds = 90;

// Counts non-overlapping matches: each search resumes after the previous match, so "aaaa" holds
// "aa" twice.
size_t Count(std::string_view text, std::string_view what) {
    size_t count = 0;
    for (size_t at = text.find(what); at != std::string_view::npos;
         at = text.find(what, at + what.size())) {
        ++count;
    }
    return count;
}

// One row of the dumped table: its header and data cell counts and the text of its first data
// cell.
struct TableRow {
    size_t headers = 0;
    size_t cells = 0;
    std::string firstCell;
};

// The rows of the first table of a serialised DOM, with their cell counts.
std::vector<TableRow> TableRows(const std::string& dom) {
    std::vector<TableRow> rows;
    // Only the first table counts, from "<table" to the "</table>" after it; if either is missing,
    // no rows are returned.
    const size_t begin = dom.find("<table");
    const size_t end = dom.find("</table>", begin);
    if (begin == std::string::npos || end == std::string::npos) {
        return rows;
    }
    const std::string_view table = std::string_view(dom).substr(begin, end - begin);
    // Each row runs from one bare "<tr>" to the next, and the last row runs to the table's end.
    // Tags that carry attributes are not matched.
    for (size_t at = table.find("<tr>"); at != std::string_view::npos;) {
        const size_t next = table.find("<tr>", at + 4);
        const std::string_view row =
            table.substr(at, next == std::string_view::npos ? next : next - at);
        TableRow parsed{Count(row, "<th>"), Count(row, "<td>"), {}};
        const size_t cell = row.find("<td>");
        if (cell != std::string_view::npos) {
            const size_t close = row.find("</td>", cell);
            // The first cell's text is everything between "<td>" and its "</td>", markup included.
            parsed.firstCell = std::string(row.substr(cell + 4, close - cell - 4));
        }
        rows.push_back(parsed);
        at = next;
    }
    return rows;
}

// The "<TD>" cells of each employee line of the page as written.
std::vector<size_t> WrittenCells(const std::string& page) {
    std::vector<size_t> cells;
    size_t at = 0;
    while (at < page.size()) {
        size_t end = page.find('\n', at);
        end = end == std::string::npos ? page.size() : end;
        const std::string_view line = std::string_view(page).substr(at, end - at);
        // The page as written puts each employee row on one line starting with upper-case
        // "<TR><TD>"; every other line is skipped.
        if (line.starts_with("<TR><TD>")) {
            cells.push_back(Count(line, "<TD>"));
        }
        // This steps past the newline; after the last line, `at` passes the end and the loop
        // stops.
        at = end + 1;
    }
    return cells;
}

TEST(InternetPageBrowserTest, ChromiumShowsARowPerEmployeeAndAColumnPerDay) {
    if (!std::filesystem::exists(kChromium)) {
        GTEST_SKIP() << kChromium << " is not installed, so the page is not checked in a browser";
    }
    // A fixed seed makes the generated April month the same on every run.
    sample::SampleOptions options;
    options.month = 4;
    options.employees = 24;
    options.pairings = 20;
    options.seed = 7;
    ScriptedDesktop desktop;
    std::unique_ptr<TSchedule> schedule =
        testing::BuildSampleSchedule(options, desktop, testing::SampleBlocks::Assigned);
    ASSERT_NE(schedule, nullptr);

    TempFolder folder;
    // The page is written beside the month file with the same stem and an .htm extension.
    schedule->fileName = folder / "APR27.jx2";
    ASSERT_TRUE(PublishForInternet(*schedule, desktop, LocalFiles()));
    const std::string page = TempFolder::Read(folder / "APR27.htm");
    int starts = 0;
    for (int r = 0; r < schedule->employeeCount; ++r) {
        for (int d = 0; d < schedule->dayCount; ++d) {
            // A non-negative dayPairing marks a pairing held that day; the count makes sure the
            // page has blocks to show.
            starts +=
                schedule->employees[static_cast<size_t>(r)].dayPairing[static_cast<size_t>(d)] >= 0;
        }
    }
    EXPECT_GT(starts, 0) << "the sample month should carry blocks";

    // A fresh profile inside the temp folder keeps the run apart from any user profile.
    std::filesystem::create_directories(folder.Path() / "profile");
    // The dumped DOM goes to dom.html and Chromium's stderr to chromium.log; every path is
    // single-quoted for the shell.
    const std::string command =
        "timeout -k 10 " + std::to_string(kBrowserSeconds) + " " + kChromium +
        " --headless --no-sandbox --disable-gpu --disable-background-networking"
        " --disable-component-update --disable-sync --no-first-run --user-data-dir='" +
        (folder / "profile") + "' --dump-dom 'file://" + (folder / "APR27.htm") + "' > '" +
        (folder / "dom.html") + "' 2> '" + (folder / "chromium.log") + "'";
    const int status = std::system(command.c_str());
    // A nonzero exit or a kill by timeout fails the test and prints Chromium's log.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "chromium failed or ran past " << kBrowserSeconds
        << " s; its log: " << TempFolder::Read(folder / "chromium.log");

    const std::vector<TableRow> rows = TableRows(TempFolder::Read(folder / "dom.html"));
    ASSERT_FALSE(rows.empty()) << "no table in the DOM";
    // The header row holds name, number and credit, then one column per day.
    EXPECT_EQ(rows[0].headers, static_cast<size_t>(3 + schedule->dayCount));

    std::vector<TableRow> employeeRows;
    // Rows without data cells, such as the header, are left out.
    for (const TableRow& row : rows) {
        if (row.cells > 0) {
            employeeRows.push_back(row);
        }
    }
    const std::vector<size_t> written = WrittenCells(page);
    ASSERT_EQ(employeeRows.size(), static_cast<size_t>(schedule->employeeCount));
    ASSERT_EQ(written.size(), employeeRows.size());
    for (size_t r = 0; r < employeeRows.size(); ++r) {
        SCOPED_TRACE("row " + std::to_string(r));
        EXPECT_EQ(employeeRows[r].firstCell, schedule->employees[r].name);
        // Name, number and credit, then every day of the month; a trip that
        // runs past the month adds its later days.
        EXPECT_GE(employeeRows[r].cells, static_cast<size_t>(3 + schedule->dayCount));
        // The browser's cell count must equal the written count, so no row lost or merged cells
        // while parsing.
        EXPECT_EQ(employeeRows[r].cells, written[r]);
    }
}

}  // namespace
}  // namespace tallow
