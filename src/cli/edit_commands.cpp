// The edits: assign, remove, undo and place-code. Each opens the file built,
// as the board holds it, changes it and saves it back.

#include <CLI/CLI.hpp>

#include <cstdio>
#include <memory>
#include <string>

#include "cli/cli_session.h"
#include "cli/code_placement.h"
#include "cli/commands.h"
#include "core/model/text_format.h"
#include "core/rules/assignment.h"
#include "core/rules/undo.h"

namespace tallow::cli {
namespace {

// Options shared by every edit subcommand; each subcommand fills only the fields it registers.
struct EditCommand {
    std::string file;
    int row = 0;  // roster position, from 1
    int day = 0;  // period day, from 1
    // -1 stands for no --seat given; the option's check keeps a typed value at 0 or more.
    int seat = -1;
    std::string pairing;
    std::string code;
    bool skipChecks = false;
};

// The text printed after the result's number for assign.
const char* AssignText(AssignResult result) {
    switch (result) {
        case AssignResult::Placed:
            return "placed";
        case AssignResult::Refused:
            return "not placed: the day is taken, the rest is too short or a question was "
                   "answered No";
        case AssignResult::NotStarting:
            return "the pairing does not start on that day";
        case AssignResult::AlreadyAssigned:
            return "the seat is already assigned on that day";
        case AssignResult::NotEmployeeRow:
            return "not an employee row of the roster";
        case AssignResult::NotPairing:
            return "not a pairing seat of the schedule";
        case AssignResult::ReserveDeclined:
            return "declined for a reserve bidder";
    }
    return "";
}

const char* RemoveText(RemoveResult result) {
    switch (result) {
        case RemoveResult::Removed:
            return "removed";
        case RemoveResult::NoPairing:
            return "the day holds no pairing";
        case RemoveResult::NotStarting:
            return "the pairing does not start on that day";
        case RemoveResult::NotAssigned:
            return "the seat is not assigned on that day";
        case RemoveResult::NotEmployeeRow:
            return "not an employee row of the roster";
        case RemoveResult::NotPairing:
            return "not a pairing seat of the schedule";
    }
    return "";
}

// Saves the change; the command fails when the file could not be written.
int SaveChange(CliSession& session, int status) {
    if (!session.Save()) {
        return Fail("the file was not saved");
    }
    return status;
}

// The first open seat of a pairing named like V8101 that starts on `day`;
// -1 when there is none.
int FindOpenSeat(const TSchedule& schedule, const std::string& designator, int day) {
    if (designator.size() != 5 || designator[0] != schedule.BaseLetter() ||
        !IsPeriodDay(schedule, day)) {
        return -1;
    }
    const std::string digits = designator.substr(1);
    for (int s = 0; IsSeat(schedule, s); ++s) {
        const TPair& seat = schedule.pairings[static_cast<size_t>(s)];
        const int32_t state = seat.operates[static_cast<size_t>(day)];
        if (Format("%04d", seat.number) == digits &&
            (state == kOperatesOpen || state == -kOperatesOpen)) {
            return s;
        }
    }
    return -1;
}

int RunAssign(const EditCommand& command, bool yes) {
    // One of --seat and --pairing must be given; the missing choice is raised as CLI11's
    // RequiredError.
    if (command.seat < 0 && command.pairing.empty()) {
        throw CLI::RequiredError("--seat or --pairing");
    }
    CliSession session(yes);
    if (!session.Open(command.file, Preparation::Built)) {
        return kExitFailed;
    }
    // Rows and days are typed from 1 and used from 0, so --day 3 is period day index 2.
    const int day = command.day - 1;
    int seat = command.seat;
    if (!command.pairing.empty()) {
        // With --pairing, the seat is the first open seat of that pairing on the day; --seat is
        // then ignored.
        seat = FindOpenSeat(session.Schedule(), command.pairing, day);
        if (seat < 0) {
            return Fail(Format("no open seat of %s starts on day %d", command.pairing.c_str(),
                               command.day));
        }
    }
    EditContext edit = session.Edit();
    const AssignResult result = AssignPairing(edit, command.row - 1, seat, day, command.skipChecks);
    // The result is printed as its numeric value and its text, whatever the outcome; only Placed
    // goes on to save.
    std::printf("%d %s\n", static_cast<int>(result), AssignText(result));
    if (result != AssignResult::Placed) {
        return kExitFailed;
    }
    return SaveChange(session, kExitOk);
}

int RunRemove(const EditCommand& command, bool yes) {
    CliSession session(yes);
    if (!session.Open(command.file, Preparation::Built)) {
        return kExitFailed;
    }
    const TSchedule& schedule = session.Schedule();
    const int row = command.row - 1;
    const int day = command.day - 1;
    // The seat is the pairing the employee holds on the day. An out-of-range row or day passes -1,
    // so RemovePairing reports the reason itself.
    const int seat =
        IsEmployeeRow(schedule, row) && IsPeriodDay(schedule, day)
            ? schedule.employees[static_cast<size_t>(row)].dayPairing[static_cast<size_t>(day)]
            : -1;
    EditContext edit = session.Edit();
    const RemoveResult result = RemovePairing(edit, row, seat, day);
    std::printf("%d %s\n", static_cast<int>(result), RemoveText(result));
    if (result != RemoveResult::Removed) {
        return kExitFailed;
    }
    return SaveChange(session, kExitOk);
}

int RunUndo(const EditCommand& command, bool yes) {
    CliSession session(yes);
    if (!session.Open(command.file, Preparation::Built)) {
        return kExitFailed;
    }
    EditContext edit = session.Edit();
    switch (Undo(edit)) {
        case UndoResult::Empty:
            return Fail("the transaction history is empty");
        case UndoResult::Refused:
            // The entry that could not be undone has left the history: the
            // next undo goes on with the one before it.
            return SaveChange(session, kExitFailed);
        case UndoResult::Undone:
            break;
    }
    // The file is saved only after a successful undo or a refused one, never when the history is
    // empty.
    std::printf("Undone\n");
    return SaveChange(session, kExitOk);
}

int RunPlaceCode(const EditCommand& command, bool yes) {
    CliSession session(yes);
    if (!session.Open(command.file, Preparation::Built)) {
        return kExitFailed;
    }
    TSchedule& schedule = session.Schedule();
    // The code is matched as typed against stored codes whose trailing blanks are ignored.
    const std::optional<TAbsence> code = FindToolboxCode(schedule, command.code);
    if (!code) {
        return Fail(Format("the toolbox has no code %s", command.code.c_str()));
    }
    // Row and day are converted from 1-based, and every refusal message names the values as the
    // user typed them.
    switch (PlaceToolboxCode(schedule, command.row - 1, command.day - 1, *code)) {
        case PlaceCodeResult::Placed:
            break;
        case PlaceCodeResult::NotEmployeeRow:
            return Fail(Format("row %d is not an employee row of the roster", command.row));
        case PlaceCodeResult::NotPeriodDay:
            return Fail(Format("day %d is not a day of the period", command.day));
        case PlaceCodeResult::InsidePairing:
            return Fail(Format("day %d lies inside a pairing of row %d", command.day, command.row));
        case PlaceCodeResult::DayTaken:
            return Fail(Format("day %d of row %d is not free", command.day, command.row));
    }
    return SaveChange(session, kExitOk);
}

// Registers a subcommand with its required FILE argument. Its callback passes the run's --yes
// answer to the action and stores the returned exit status in the run.
CLI::App* AddEdit(CLI::App& app, CommandRun& run, const std::string& name,
                  const std::string& description, std::shared_ptr<EditCommand> command,
                  int (*action)(const EditCommand&, bool)) {
    CLI::App* sub = app.add_subcommand(name, description);
    sub->add_option("FILE", command->file, "Schedule file")->required();
    // Capturing the shared pointer keeps the options alive after registration returns.
    sub->callback([command, &run, action] { run.status = action(*command, run.yes); });
    return sub;
}

void AddRowAndDay(CLI::App& sub, EditCommand& command) {
    sub.add_option("--row", command.row, "Roster position, from 1")->required();
    sub.add_option("--day", command.day, "Day of the period, from 1")->required();
}

}  // namespace

void AddEditCommands(CLI::App& app, CommandRun& run) {
    auto assign = std::make_shared<EditCommand>();
    CLI::App* assignCommand = AddEdit(app, run, "assign",
                                      "Assign a pairing seat to an employee on a day and print "
                                      "the result code",
                                      assign, RunAssign);
    AddRowAndDay(*assignCommand, *assign);
    // --seat accepts only non-negative numbers, so the default -1 remains the marker for no seat
    // given.
    CLI::Option* seat =
        assignCommand->add_option("--seat", assign->seat, "Seat index, from 0, as in dump")
            ->check(CLI::NonNegativeNumber);
    CLI::Option* pairing = assignCommand->add_option(
        "--pairing", assign->pairing, "Pairing name (V8101): its first open seat on the day");
    // Giving both --seat and --pairing makes the command line fail to parse.
    seat->excludes(pairing);
    assignCommand->add_flag("--skip-checks", assign->skipChecks,
                            "Skip the rest, French crew and short-rest checks");

    auto remove = std::make_shared<EditCommand>();
    AddRowAndDay(*AddEdit(app, run, "remove", "Remove the pairing an employee holds on a day",
                          remove, RunRemove),
                 *remove);

    // undo takes no options beyond FILE, so its options object is created inline.
    AddEdit(app, run, "undo", "Undo the newest transaction of the history",
            std::make_shared<EditCommand>(), RunUndo);

    auto place = std::make_shared<EditCommand>();
    CLI::App* placeCommand =
        AddEdit(app, run, "place-code", "Place a toolbox code on an employee's free day", place,
                RunPlaceCode);
    AddRowAndDay(*placeCommand, *place);
    // The code is required here, and it is looked up only after the file has been opened and
    // built.
    placeCommand->add_option("--code", place->code, "Toolbox code (VAC)")->required();
}

}  // namespace tallow::cli
