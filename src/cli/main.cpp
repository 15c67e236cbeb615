// tallowbright-cli: the command-line companion of Tallowbright. It builds,
// checks, edits and exports a month through the same core operations as the
// desktop program.

#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>

#include "cli/commands.h"

namespace tallow::cli {

int Fail(const std::string& why) {
    std::fprintf(stderr, "tallowbright-cli: %s\n", why.c_str());
    return kExitFailed;
}

}  // namespace tallow::cli

int main(int argc, char** argv) {
    using namespace tallow::cli;
    CLI::App app{"Tallowbright command-line companion: build, check, edit and export a month.",
                 "tallowbright-cli"};
    CommandRun run;
    app.add_flag("--yes", run.yes, "Answer Yes to every question (otherwise No)");
    app.require_subcommand(1);
    app.fallthrough();

    AddSampleCommand(app, run);
    AddNewCommand(app, run);
    AddInspectCommands(app, run);
    AddReportCommands(app, run);
    AddEditCommands(app, run);
    AddImportCommands(app, run);
    AddExportCommands(app, run);
    AddEditSessionCommand(app, run);
    AddDiffCommand(app, run);
    AddFillCommand(app, run);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? kExitOk : kExitUsage;
    } catch (const std::exception& error) {
        // The last resort: whatever escaped the command ends the run as a failure.
        return Fail(std::string("Exception: ") + error.what());
    }
    return run.status;
}
