// diff: what changed between two versions of a month, as text or JSON.

#include <CLI/CLI.hpp>

#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "cli/cli_session.h"
#include "cli/commands.h"
#include "cli/windows1252.h"
#include "core/model/time_text.h"
#include "core/reports/month_diff.h"

namespace tallow::cli {
namespace {

// Options of one diff run: the two file paths and whether to print JSON.
struct DiffCommand {
    std::string before;
    std::string after;
    bool json = false;
};

const char* KindName(DayChangeKind kind) {
    switch (kind) {
        case DayChangeKind::Added:
            return "added";
        case DayChangeKind::Removed:
            return "removed";
        case DayChangeKind::MovedIn:
            return "moved in";
        case DayChangeKind::MovedOut:
            return "moved out";
    }
    return "";
}

// Each text is converted from Windows-1252 to UTF-8, the encoding the JSON output carries.
nlohmann::json Texts(const std::vector<std::string>& items) {
    nlohmann::json list = nlohmann::json::array();
    for (const std::string& item : items) {
        list.push_back(Windows1252ToUtf8(item));
    }
    return list;
}

// Builds one object for each employee with changes and one for each changed seat. Credits are
// printed as formatted time text rather than raw numbers.
nlohmann::json DiffJson(const MonthDiff& diff, const TSchedule& after) {
    nlohmann::json employees = nlohmann::json::array();
    for (const EmployeeDiff& line : diff.employees) {
        nlohmann::json changes = nlohmann::json::array();
        for (const DayChange& change : line.days) {
            // The day is stored from 0 and printed from 1, so stored day 4 appears as 5.
            nlohmann::json item = {{"kind", KindName(change.kind)},
                                   {"type", change.code ? "code" : "pairing"},
                                   {"what", Windows1252ToUtf8(change.what)},
                                   {"day", change.day + 1}};
            // A date is added only for a day inside the later schedule's period, because DayText
            // reads that schedule.
            if (change.day < after.PeriodDays()) {
                item["date"] = DayText(after, change.day);
            }
            // The other line is listed only for changes that name one.
            if (!change.otherLine.empty()) {
                item["other"] = Windows1252ToUtf8(change.otherLine);
            }
            changes.push_back(std::move(item));
        }
        employees.push_back({{"employeeNumber", line.employeeNumber},
                             {"name", Windows1252ToUtf8(line.name)},
                             {"rowBefore", line.rowBefore},
                             {"rowAfter", line.rowAfter},
                             {"changes", std::move(changes)},
                             {"creditBefore", FormatTime(line.creditBefore, false, true)},
                             {"creditAfter", FormatTime(line.creditAfter, false, true)},
                             {"exceptionsAppeared", Texts(line.exceptionsAppeared)},
                             {"exceptionsGone", Texts(line.exceptionsGone)},
                             {"warningsAppeared", Texts(line.warningsAppeared)},
                             {"warningsGone", Texts(line.warningsGone)}});
    }
    nlohmann::json seats = nlohmann::json::array();
    for (const SeatDiff& seat : diff.seats) {
        seats.push_back({{"pairing", seat.pairing},
                         {"seatBefore", seat.seatBefore},
                         {"seatAfter", seat.seatAfter},
                         {"fields", Texts(seat.fields)}});
    }
    return {{"employees", std::move(employees)}, {"seats", std::move(seats)}};
}

// Both files are opened Built, so blocks are in place whatever each file said when it was saved.
// They are then compared from the earlier to the later, and the dates in the output come from the
// later file.
int RunDiff(const DiffCommand& command) {
    // Read-only: no question is answered Yes.
    CliSession before(false);
    CliSession after(false);
    // If either file fails to open, the run ends with kExitFailed; Open has already shown the
    // message.
    if (!before.Open(command.before, Preparation::Built) ||
        !after.Open(command.after, Preparation::Built)) {
        return kExitFailed;
    }
    const MonthDiff diff = DiffMonths(before.Schedule(), after.Schedule());
    if (command.json) {
        // dump(1) indents the JSON by one space per level.
        std::printf("%s\n", DiffJson(diff, after.Schedule()).dump(1).c_str());
    } else {
        for (const std::string& line : DiffLines(diff, after.Schedule())) {
            std::printf("%s\n", Windows1252ToUtf8(line).c_str());
        }
    }
    return kExitOk;
}

}  // namespace

void AddDiffCommand(CLI::App& app, CommandRun& run) {
    auto command = std::make_shared<DiffCommand>();
    CLI::App* sub = app.add_subcommand(
        "diff",
        "What changed from the first month to the second: per employee the pairings and codes "
        "added, removed or moved, the block credit and the exceptions and warnings; and the "
        "seats whose pairing changed");
    sub->add_option("A", command->before, "The earlier schedule file")->required();
    sub->add_option("B", command->after, "The later schedule file")->required();
    sub->add_flag("--json", command->json, "Print the differences as JSON");
    // The callback holds its own copy of the shared pointer, so the options outlive this function.
    // The exit status is left in the run.
    sub->callback([command, &run] { run.status = RunDiff(*command); });
}

}  // namespace tallow::cli
