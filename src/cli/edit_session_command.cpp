// edit-session: a month kept open while edits arrive one a line on the
// standard input, each made durable in the month's journal before its "ok"
// is printed, as the desktop program keeps it. A month whose journal holds
// edits asks whether to recover them (--yes: recover).
//
//   assign ROW DAY SEAT   (roster position and period day from 1, seat from 0; checks skipped)
//   remove ROW DAY
//   undo | redo | save

#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "cli/cli_session.h"
#include "cli/commands.h"
#include "core/rules/assignment.h"
#include "core/rules/redo.h"

namespace tallow::cli {
namespace {

struct SessionCommand {
    std::string file;
};

// One edit line; what it touched, or a text saying why nothing changed.
struct LineResult {
    bool done = false;
    JournalHint hint;
    std::string why;
};

LineResult Assign(CliSession& session, std::istringstream& words) {
    int row = 0;
    int day = 0;
    int seat = -1;
    if (!(words >> row >> day >> seat)) {
        return {false, {}, "usage: assign ROW DAY SEAT"};
    }
    EditContext edit = session.Edit();
    if (AssignPairing(edit, row - 1, seat, day - 1, true) != AssignResult::Placed) {
        return {false, {}, "not placed"};
    }
    return {true, {false, {row - 1}, {seat}}, {}};
}

LineResult Remove(CliSession& session, std::istringstream& words) {
    int row = 0;
    int day = 0;
    if (!(words >> row >> day)) {
        return {false, {}, "usage: remove ROW DAY"};
    }
    const TSchedule& schedule = session.Schedule();
    if (!IsEmployeeRow(schedule, row - 1) || !IsPeriodDay(schedule, day - 1)) {
        return {false, {}, "no such row or day"};
    }
    const int seat =
        schedule.employees[static_cast<size_t>(row - 1)].dayPairing[static_cast<size_t>(day - 1)];
    EditContext edit = session.Edit();
    if (RemovePairing(edit, row - 1, seat, day - 1) != RemoveResult::Removed) {
        return {false, {}, "not removed"};
    }
    return {true, {false, {row - 1}, {}}, {}};
}

LineResult RunLine(CliSession& session, RedoList& redo, const std::string& line) {
    std::istringstream words(line);
    std::string verb;
    words >> verb;
    EditContext edit = session.Edit();
    if (verb == "assign") {
        return Assign(session, words);
    }
    if (verb == "remove") {
        return Remove(session, words);
    }
    if (verb == "undo") {
        return {redo.Undo(edit) == UndoResult::Undone, EverythingChanged(), "nothing undone"};
    }
    if (verb == "redo") {
        return {redo.Redo(edit) == RedoResult::Redone, EverythingChanged(), "nothing redone"};
    }
    if (verb == "save") {
        return {session.Save(), EverythingChanged(), "not saved"};
    }
    return {false, {}, "unknown edit: " + line};
}

int RunSession(const SessionCommand& command, bool yes) {
    CliSession session(yes);
    session.Files().KeepJournal(true);
    if (!session.Open(command.file, Preparation::Built)) {
        return kExitFailed;
    }
    RedoList redo;
    int failures = 0;
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line.empty()) {
            continue;
        }
        const LineResult result = RunLine(session, redo, line);
        session.Files().JournalEdits(result.hint);
        if (result.done) {
            std::printf("ok %d\n", session.Files().Journal().Appended());
        } else {
            ++failures;
            std::printf("refused: %s\n", result.why.c_str());
        }
        std::fflush(stdout);
    }
    return failures == 0 ? kExitOk : kExitFailed;
}

}  // namespace

void AddEditSessionCommand(CLI::App& app, CommandRun& run) {
    auto command = std::make_shared<SessionCommand>();
    CLI::App* sub = app.add_subcommand(
        "edit-session",
        "Keep a month open and make the edits read from standard input (assign ROW DAY SEAT, "
        "remove ROW DAY, undo, redo, save), each journaled before its \"ok\"");
    sub->add_option("FILE", command->file, "Schedule file")->required();
    sub->callback([command, &run] { run.status = RunSession(*command, run.yes); });
}

}  // namespace tallow::cli
