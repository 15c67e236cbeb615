// The exports: publish, export (BAW and LIN), training-report, viewer and
// company. Each opens the file built, as the board holds it when the menu
// command runs.

#include <CLI/CLI.hpp>

#include <cstdio>
#include <memory>
#include <string>

#include "cli/cli_session.h"
#include "cli/commands.h"
#include "core/reports/export_form.h"
#include "core/reports/publish.h"
#include "core/reports/training_report.h"
#include "core/reports/viewer_copy.h"

namespace tallow::cli {
namespace {

// The question is answered on the desktop with the value of --reserve-only before ExportBlocks
// runs, so the export finds its answer already given instead of waiting for one.
constexpr const char* kReserveOnlyQuestion =
    "Do you want to Export ONLY Reserve and Partial Blocks";
// The export counts as a success only when the summary's last line equals this text; an empty
// summary or any other last line gives kExitFailed.
constexpr const char* kExportCompleted = "Export Completed";

// All five exports share this struct, and each action reads only its own fields: export reads
// name, base, equipment, crew and reserveOnly, training-report reads output, viewer reads kind,
// and publish and company read only file.
struct ExportCommand {
    std::string file;
    std::string output;
    std::string name;
    std::string base;
    std::string equipment;
    ExportCrewType crew = ExportCrewType::Captain;
    bool reserveOnly = false;
    FileKind kind = FileKind::PreBuild;
};

using Export = int (*)(const ExportCommand&, CliSession&);

// Opens the file with Preparation::Built and fails before the action runs if it will not open;
// otherwise the action's return value becomes the exit status. The session lives only for this
// call, so nothing the action holds may outlive it.
int RunExport(const ExportCommand& command, bool yes, Export action) {
    CliSession session(yes);
    if (!session.Open(command.file, Preparation::Built)) {
        return kExitFailed;
    }
    return action(command, session);
}

int Publish(const ExportCommand&, CliSession& session) {
    return PublishForInternet(session.Schedule(), session.Desktop(), session.Services().files)
               ? kExitOk
               : kExitFailed;
}

// Load runs first so that the crew type and the three codes from the command line replace the
// loaded values. The setters are chained with ||, so the first rejected value stops the chain and
// the error is thrown from the callback rather than returned as an exit status.
int ExportBawLin(const ExportCommand& command, CliSession& session) {
    ExportForm form(session.Schedule(), session.Desktop(), session.Services().files);
    form.Load();
    form.crewType = command.crew;
    if (!form.SetFileName(command.name) || !form.SetBaseCode(command.base) ||
        !form.SetEqpCode(command.equipment)) {
        throw CLI::ValidationError(
            "export", "--name takes letters and digits, --base one letter, --eqp one digit");
    }
    // The answer is set before ExportBlocks because the question is asked during the export.
    session.Desktop().AnswerQuestion(kReserveOnlyQuestion, command.reserveOnly);
    form.ExportBlocks();
    // The summary is printed whatever the outcome, so a failed export still shows its lines.
    for (const std::string& line : form.summary) {
        std::printf("%s\n", line.c_str());
    }
    // For example, a summary ending in "Export Completed" gives kExitOk, while an empty summary
    // fails because of the empty() check before back() is read.
    const bool completed = !form.summary.empty() && form.summary.back() == kExportCompleted;
    return completed ? kExitOk : kExitFailed;
}

// The report file is queued on the desktop before the report runs, so the report's request for a
// file is answered with this path.
int Training(const ExportCommand& command, CliSession& session) {
    session.Desktop().QueueFile(command.output);
    return TrainingReport(session.Schedule(), session.Desktop(), session.Services().files)
               ? kExitOk
               : kExitFailed;
}

// What the copies ask of the board: the windows to save with the file, and
// the board torn down for the reload and built again after it.
CopyBoard CopyBoardOf(CliSession& session) {
    // The close and rebuild lambdas capture the board by reference, so the returned CopyBoard must
    // not outlive the session. The slot between the tool windows and the close action stays null.
    CliBoard& board = session.Board();
    return {board.ToolWindows(), nullptr, [&board] { board.CloseBoard(); },
            [&board](const LoadResult& loaded) {
                // The board is rebuilt only when the reload asks for it, and it is rebuilt with
                // the tool windows carried in the load result.
                if (loaded.buildBoard) {
                    board.BuildBoard(loaded.windows);
                }
            }};
}

// The callback sets the form's kind to --kind and returns true so that the save goes ahead. The
// printed path comes from a second form with the same kind, built from its FilePrefix and the
// schedule's file name.
int Viewer(const ExportCommand& command, CliSession& session) {
    TSchedule& schedule = session.Schedule();
    const bool written = SaveForViewer(schedule, session.Desktop(), session.Services().files,
                                       CopyBoardOf(session), [&command](ViewerExportForm& form) {
                                           form.kind = command.kind;
                                           return true;
                                       });
    // When the save fails, no path is printed.
    if (!written) {
        return kExitFailed;
    }
    ViewerExportForm form;
    form.kind = command.kind;
    std::printf("%s\n", ViewerFilePath(schedule.fileName, form.FilePrefix()).c_str());
    return kExitOk;
}

// The company copy's path is printed only after SaveForCompany succeeds.
int Company(const ExportCommand&, CliSession& session) {
    TSchedule& schedule = session.Schedule();
    if (!SaveForCompany(schedule, session.Desktop(), session.Services().files,
                        CopyBoardOf(session))) {
        return kExitFailed;
    }
    std::printf("%s\n", CompanyFilePath(schedule.fileName).c_str());
    return kExitOk;
}

// The shared_ptr is captured by the callback, so the option bindings into its fields stay valid
// after this function returns. When added is given, it receives the subcommand so that the caller
// can attach more options to it.
std::shared_ptr<ExportCommand> AddExport(CLI::App& app, CommandRun& run, const std::string& name,
                                         const std::string& description, Export action,
                                         CLI::App** added = nullptr) {
    auto command = std::make_shared<ExportCommand>();
    CLI::App* sub = app.add_subcommand(name, description);
    sub->add_option("FILE", command->file, "Schedule file")->required();
    sub->callback([command, &run, action] { run.status = RunExport(*command, run.yes, action); });
    if (added != nullptr) {
        *added = sub;
    }
    return command;
}

}  // namespace

// sub is overwritten by each AddExport that takes it, so every subcommand's options are added
// right after its own AddExport call.
void AddExportCommands(CLI::App& app, CommandRun& run) {
    AddExport(app, run, "publish", "Write the HTML page and the CSV files next to the file",
              Publish);

    CLI::App* sub = nullptr;
    auto baw =
        AddExport(app, run, "export", "Write the BAW and LIN files for the crew-tracking system",
                  ExportBawLin, &sub);
    sub->add_option("--name", baw->name, "File name, letters and digits (8 are used)")->required();
    sub->add_option("--base", baw->base, "Base code, one letter")->required();
    sub->add_option("--eqp", baw->equipment, "Equipment code, one digit")->required();
    // CLI11 rejects any crew value other than CA, FO or PU at parse time, before RunExport runs.
    sub->add_option("--crew", baw->crew, "Crew type")
        ->required()
        ->transform(CLI::CheckedTransformer(
            std::map<std::string, ExportCrewType>{{"CA", ExportCrewType::Captain},
                                                  {"FO", ExportCrewType::FirstOfficer},
                                                  {"PU", ExportCrewType::Cabin}}));
    sub->add_flag("--reserve-only", baw->reserveOnly,
                  "Cabin crew: export only reserve and partial blocks");

    auto training =
        AddExport(app, run, "training-report", "Write the training report", Training, &sub);
    sub->add_option("OUT", training->output, "The report file (.csv)")->required();

    auto viewer =
        AddExport(app, run, "viewer", "Write the viewer copy, without personal data", Viewer, &sub);
    // Only prebuild, presked and final are accepted for --kind; FileKind::Working cannot be chosen
    // here.
    sub->add_option("--kind", viewer->kind, "Kind of viewer file")
        ->required()
        ->transform(CLI::CheckedTransformer(
            std::map<std::string, FileKind>{{"prebuild", FileKind::PreBuild},
                                            {"presked", FileKind::PreSked},
                                            {"final", FileKind::Final}}));

    AddExport(app, run, "company", "Write the company copy, without personal data", Company);
}

}  // namespace tallow::cli
