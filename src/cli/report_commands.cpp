// The reports, each printed exactly as its text or list lines are built:
// check, pairing-warnings, pairing-report, global-info, blocks-text,
// calendar-text, history and who-is-legal.

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cli/cli_session.h"
#include "cli/commands.h"
#include "core/model/pairing_report.h"
#include "core/reports/blocks_calendar_text.h"
#include "core/reports/blocks_grid_text.h"
#include "core/reports/global_info.h"
#include "core/reports/pairing_report_text.h"
#include "core/rules/warnings_report.h"
#include "core/rules/who_is_legal.h"

namespace tallow::cli {
namespace {

// Check looks for a line exactly equal to this heading.
constexpr const char* kOldRulesHeading = "------- EXCEPTIONS USING OLD RULE CHECKING -------";

// One shape serves every report. Each subcommand fills only the fields its own options bind.
struct ReportCommand {
    std::string file;
    bool oldRulesOnly = false;
    std::vector<int> rows;
    bool xes = false;
    bool pairs = false;
    int seat = 0;
    int day = 0;  // period day, from 1
};

void PrintLines(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        // fwrite writes the line's full length with no formatting, and a newline is added after
        // each line.
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
    }
}

void PrintText(const std::string& text) {
    // Unlike PrintLines, no newline is added; the text carries its own line breaks.
    std::fwrite(text.data(), 1, text.size(), stdout);
}

// Opens the file as the board shows it, built, and prints what `report` makes of it.
int RunReport(const ReportCommand& command, bool yes, Preparation preparation,
              const std::function<int(CliSession&)>& report) {
    CliSession session(yes);
    // When the file does not open, the report never runs and the command exits with kExitFailed.
    if (!session.Open(command.file, preparation)) {
        return kExitFailed;
    }
    return report(session);
}

int Check(const ReportCommand& command, TSchedule& schedule) {
    std::vector<std::string> lines = WarningsReportLines(schedule);
    if (command.oldRulesOnly) {
        // When the heading is absent, find returns end and every line is erased, so nothing is
        // printed.
        const auto heading = std::find(lines.begin(), lines.end(), kOldRulesHeading);
        lines.erase(lines.begin(), heading);
    }
    PrintLines(lines);
    return kExitOk;
}

int CalendarText(const ReportCommand& command, TSchedule& schedule) {
    // All rows are checked before any selection changes, so one bad row leaves the clip selection
    // untouched. Rows count from 1, so row 3 is employees[2].
    for (int row : command.rows) {
        if (row < 1 || row > schedule.RowsInUse()) {
            return Fail("row " + std::to_string(row) + " is not a row of the roster (1 to " +
                        std::to_string(schedule.RowsInUse()) + ")");
        }
    }
    // Every row in use is set, which clears any earlier selection. A row listed twice is simply
    // chosen.
    for (int r = 0; r < schedule.RowsInUse(); ++r) {
        const bool chosen =
            std::find(command.rows.begin(), command.rows.end(), r + 1) != command.rows.end();
        schedule.employees[static_cast<size_t>(r)].clipSelected = chosen ? 1 : 0;
    }
    PrintText(BlocksCalendarText(schedule, {command.xes, command.pairs}));
    return kExitOk;
}

// The dialog's title and its two lists, each under its caption.
int WhoIsLegal(const ReportCommand& command, CliSession& session) {
    EditContext edit = session.Edit();
    // The day option counts from 1, so it is shifted to count from 0; the seat already counts from
    // 0.
    WhoIsLegalForm form(edit, command.seat, command.day - 1);
    if (!form.Load()) {
        return Fail("no seat " + std::to_string(command.seat) + " on day " +
                    std::to_string(command.day));
    }
    std::printf("%s\nWho Is Legal\n", form.title.c_str());
    PrintLines(form.legalLines);
    std::printf("Who Bid this Pairing Number\n");
    PrintLines(form.bidLines);
    return kExitOk;
}

int History(TSchedule& schedule) {
    PrintLines(schedule.undoHistory.DisplayLines(schedule, schedule.pairings, schedule.lastPairing,
                                                 schedule.employees, schedule.employeeCount));
    return kExitOk;
}

// Adds a report subcommand on a schedule file.
CLI::App* AddReport(CLI::App& app, CommandRun& run, const std::string& name,
                    const std::string& description, Preparation preparation,
                    std::function<int(const ReportCommand&, TSchedule&)> report,
                    std::shared_ptr<ReportCommand> command = std::make_shared<ReportCommand>()) {
    // The command is held through a shared pointer. Options a caller adds after this returns, such
    // as --rows or --old-rules-only, fill the same object the callback reads.
    CLI::App* sub = app.add_subcommand(name, description);
    sub->add_option("FILE", command->file, "Schedule file")->required();
    sub->callback([command, &run, preparation, report] {
        run.status = RunReport(*command, run.yes, preparation, [&](CliSession& session) {
            return report(*command, session.Schedule());
        });
    });
    return sub;
}

}  // namespace

void AddReportCommands(CLI::App& app, CommandRun& run) {
    auto check = std::make_shared<ReportCommand>();
    // check passes its own command object, so the flag added to the returned subcommand reaches
    // Check.
    AddReport(app, run, "check", "The Exceptions and Warnings report", Preparation::Built, Check,
              check)
        ->add_flag("--old-rules-only", check->oldRulesOnly,
                   "Only the part under the old duty-time rules");

    AddReport(app, run, "pairing-warnings", "The Pairing Warnings and Report listing",
              Preparation::Built, [](const ReportCommand&, TSchedule& schedule) {
                  PrintLines(PairingReportLines(schedule));
                  return kExitOk;
              });
    AddReport(app, run, "pairing-report", "The pairing report text of the clipboard command",
              Preparation::Built, [](const ReportCommand&, TSchedule& schedule) {
                  PrintText(PairingReportText(schedule));
                  return kExitOk;
              });
    AddReport(app, run, "global-info", "The Global Information summary", Preparation::Built,
              [](const ReportCommand&, TSchedule& schedule) {
                  PrintLines(GlobalInfoLines(schedule));
                  return kExitOk;
              });
    AddReport(app, run, "blocks-text", "Every line's blocks as the fixed-width grid text",
              Preparation::Built, [](const ReportCommand&, TSchedule& schedule) {
                  PrintText(BlocksGridText(schedule));
                  return kExitOk;
              });

    auto calendar = std::make_shared<ReportCommand>();
    CLI::App* calendarCommand =
        AddReport(app, run, "calendar-text", "The calendar text of the chosen rows' blocks",
                  Preparation::Built, CalendarText, calendar);
    calendarCommand->add_option("--rows", calendar->rows, "Roster positions, from 1: 1,2")
        ->required()
        ->delimiter(',');
    calendarCommand->add_flag("--xes", calendar->xes, "Include the day-off requests");
    calendarCommand->add_flag("--pairs", calendar->pairs, "Include the full pairings");

    // The history is read from the file as loaded, without building.
    AddReport(app, run, "history", "The transaction history, newest first", Preparation::Loaded,
              [](const ReportCommand&, TSchedule& schedule) { return History(schedule); });

    auto legal = std::make_shared<ReportCommand>();
    // This subcommand is set up by hand, because WhoIsLegal needs the session's edit context and
    // not just the schedule.
    CLI::App* legalCommand = app.add_subcommand(
        "who-is-legal", "Who could take a pairing seat on a day, and who bid for it");
    legalCommand->add_option("FILE", legal->file, "Schedule file")->required();
    legalCommand->add_option("--seat", legal->seat, "Seat index, from 0, as in dump")->required();
    legalCommand->add_option("--day", legal->day, "Day of the period, from 1")->required();
    legalCommand->callback([legal, &run] {
        run.status = RunReport(*legal, run.yes, Preparation::Built,
                               [&](CliSession& session) { return WhoIsLegal(*legal, session); });
    });
}

}  // namespace tallow::cli
