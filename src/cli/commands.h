#pragma once
// The commands of tallowbright-cli, one group per file. Each group adds its
// subcommands to the program; the subcommand that runs leaves its exit
// status in the CommandRun.

#include <string>

namespace CLI {
class App;
}  // namespace CLI

namespace tallow::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;  // refused or failed; the reason is on stderr
inline constexpr int kExitUsage = 2;

struct CommandRun {
    bool yes = false;  // --yes: every question is answered Yes
    int status = kExitOk;
};

void AddSampleCommand(CLI::App& app, CommandRun& run);
void AddNewCommand(CLI::App& app, CommandRun& run);
void AddInspectCommands(CLI::App& app, CommandRun& run);
void AddReportCommands(CLI::App& app, CommandRun& run);
void AddEditCommands(CLI::App& app, CommandRun& run);
void AddImportCommands(CLI::App& app, CommandRun& run);
void AddExportCommands(CLI::App& app, CommandRun& run);
void AddEditSessionCommand(CLI::App& app, CommandRun& run);
void AddDiffCommand(CLI::App& app, CommandRun& run);
void AddFillCommand(CLI::App& app, CommandRun& run);

// Tells the user why the command stops, on stderr, and returns kExitFailed.
int Fail(const std::string& why);

}  // namespace tallow::cli
