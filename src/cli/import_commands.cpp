// The imports into an existing schedule file: pairings, absences, last
// month's activity, LIS listings, pilot bids and toolbox definitions. Each
// runs the menu command with the files named on the command line, rebuilds
// a board the import tore down and saves the file.

#include <CLI/CLI.hpp>

#include <memory>
#include <string>
#include <vector>

#include "cli/cli_session.h"
#include "cli/commands.h"
#include "core/import/absences_import.h"
#include "core/import/activity_import.h"
#include "core/import/bids_import.h"
#include "core/import/lis_scan.h"
#include "core/import/load_pairs_only_form.h"
#include "core/import/toolbox_definitions.h"

namespace tallow::cli {
namespace {

// inputs holds the import files in the order they were named. code is read only by import-pairings
// and nextMonth only by import-absences.
struct ImportCommand {
    std::string file;
    std::vector<std::string> inputs;
    std::string code;
    bool nextMonth = false;
};

// What an import command does once the file is open; true when it imported.
using Import = bool (*)(const ImportCommand&, CliSession&);

// The file is opened with Preparation::AsSaved, and the inputs are queued in order before the
// import runs. A false result fails without saving, so nothing is written unless the import
// reports success.
int RunImport(const ImportCommand& command, bool yes, Import import) {
    CliSession session(yes);
    if (!session.Open(command.file, Preparation::AsSaved)) {
        return kExitFailed;
    }
    for (const std::string& input : command.inputs) {
        session.Desktop().QueueFile(input);
    }
    if (!import(command, session)) {
        return Fail("nothing was imported");
    }
    if (!session.Save()) {
        return Fail("the file was not saved");
    }
    return kExitOk;
}

// A board the import tore down is built again from the new data.
bool Rebuilt(CliSession& session, bool wasBuilt, bool closeBoard) {
    if (closeBoard) {
        session.Board().CloseBoard();
        if (wasBuilt) {
            session.Board().BuildBlocks();
        }
    }
    return true;
}

// The form receives the board's close and build actions as callbacks. An empty --code keeps the
// settings that Load read.
bool ImportPairings(const ImportCommand& command, CliSession& session) {
    CliBoard& board = session.Board();
    LoadPairsOnlyForm form(session.Schedule(), session.Desktop(), session.Services().files,
                           session.AppSettings(),
                           {[&board] { board.CloseBoard(); }, [&board] { board.BuildBlocks(); }});
    form.Load();
    if (!command.code.empty()) {
        form.useManualSettings = true;
        // The code is split after its first character: "V8" gives base "V" and equipment "8",
        // while "V" gives "V" and an empty equipment code.
        if (!form.SetBaseCode(command.code.substr(0, 1)) ||
            !form.SetEqpCode(command.code.substr(1))) {
            throw CLI::ValidationError("--code", "a base letter and an optional digit: V8");
        }
    }
    // The LIS scan runs after Ok whether or not the pairings loaded.
    form.Ok();
    // The LIS scan follows the load; its files come with import-lis.
    ScanLisFiles(session.Schedule(), session.Desktop(), session.Services().files,
                 session.AppSettings());
    // An empty LastImport, or one that did not load, counts as nothing imported.
    const std::optional<PairingImportResult>& result = form.LastImport();
    if (!result || !result->loaded) {
        return false;
    }
    // The pairing report is shown only when it has lines.
    if (!result->pairingReport.empty()) {
        session.Desktop().ShowList(std::string(kPairingReportTitle), result->pairingReport);
    }
    return true;
}

// wasBuilt is read before the load because the load may tear the board down, after which
// BoardBuilt would no longer say what it was.
bool ImportAbsences(const ImportCommand& command, CliSession& session) {
    const bool wasBuilt = session.Board().BoardBuilt();
    const AbsencesLoadResult result =
        LoadAbsencesExtract(session.Schedule(), command.nextMonth, session.Desktop(),
                            session.Services().files, session.AppSettings());
    return Rebuilt(session, wasBuilt, result.closeBoard) && result.loaded;
}

bool ImportActivity(const ImportCommand&, CliSession& session) {
    const bool wasBuilt = session.Board().BoardBuilt();
    const ActivityLoadResult result = LoadLastMonthsData(
        session.Schedule(), session.Desktop(), session.Services().files, session.AppSettings());
    return Rebuilt(session, wasBuilt, result.closeBoard) && result.loaded;
}

// The queue that RunImport filled file by file is cleared and filled again with the same inputs as
// one list through QueueFiles.
bool ImportLis(const ImportCommand& command, CliSession& session) {
    CliDesktop& desktop = session.Desktop();
    desktop.ClearQueues();
    desktop.QueueFiles(command.inputs);
    const bool scanned =
        ScanLisFiles(session.Schedule(), desktop, session.Services().files, session.AppSettings());
    // The scan asks again for files it could not read; no more were named.
    return scanned && desktop.CancelledChoosers() == 0;
}

// Success follows the imported flag of the bids result.
bool ImportBids(const ImportCommand&, CliSession& session) {
    return LoadPilotBids(session.Schedule(), session.Desktop(), session.Services().files).imported;
}

bool LoadToolbox(const ImportCommand&, CliSession& session) {
    return LoadToolboxFile(session.Schedule(), session.Desktop(), session.AppSettings(),
                           session.Services().files);
}

// With many set, a single positional named by inputs.front() takes one or more paths. Otherwise
// each name becomes its own required positional; import-activity, for example, puts ACT and then
// PRIOR into inputs.
std::shared_ptr<ImportCommand> AddImport(CLI::App& app, CommandRun& run, const std::string& name,
                                         const std::string& description, Import import,
                                         const std::vector<std::string>& inputs,
                                         CLI::App** added = nullptr, bool many = false) {
    auto command = std::make_shared<ImportCommand>();
    CLI::App* sub = app.add_subcommand(name, description);
    sub->add_option("FILE", command->file, "Schedule file")->required();
    if (many) {
        sub->add_option(inputs.front(), command->inputs, "Files to import")
            ->required()
            ->expected(1, -1);
    } else {
        for (const std::string& input : inputs) {
            // Positionals of their own, collected in order into the inputs.
            sub->add_option_function<std::string>(
                   input, [command](const std::string& path) { command->inputs.push_back(path); },
                   "File to import")
                ->required();
        }
    }
    sub->callback([command, &run, import] { run.status = RunImport(*command, run.yes, import); });
    if (added != nullptr) {
        *added = sub;
    }
    return command;
}

}  // namespace

// sub is overwritten by each AddImport that takes it, so the extra options are attached right
// after the matching call. Only import-lis takes several files.
void AddImportCommands(CLI::App& app, CommandRun& run) {
    CLI::App* sub = nullptr;
    auto pairings = AddImport(app, run, "import-pairings", "Load this month's pairings",
                              ImportPairings, {"PRG"}, &sub);
    sub->add_option("--code", pairings->code,
                    "Base letter and equipment digit to load instead of the schedule's (V8)");

    auto absences = AddImport(app, run, "import-absences", "Load the crew absences extract",
                              ImportAbsences, {"ABS"}, &sub);
    sub->add_flag("--next-month", absences->nextMonth, "The extract of next month's absences");

    AddImport(app, run, "import-activity", "Load last month's data from the two extracts",
              ImportActivity, {"ACT", "PRIOR"});
    AddImport(app, run, "import-lis", "Scan LIS files for aircraft types and French pairings",
              ImportLis, {"LIS"}, nullptr, true);
    AddImport(app, run, "import-bids", "Load the pilot bids", ImportBids, {"CSV"});
    AddImport(app, run, "load-toolbox", "Load a toolbox definition file", LoadToolbox, {"BOX"});
}

}  // namespace tallow::cli
