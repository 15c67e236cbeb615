#pragma once
// One run of a command: the desktop, the settings file (TALLOW_CONFIG_DIR
// moves it), the file commands and the one schedule they work on, opened
// and saved as the board opens and saves it.

#include <memory>
#include <string>

#include "cli/cli_board.h"
#include "cli/cli_desktop.h"
#include "core/app/recent_files.h"
#include "core/app/settings.h"
#include "core/files/file_commands.h"
#include "core/model/schedule.h"
#include "core/pairings/pairing_selection.h"
#include "core/platform/clock.h"
#include "core/rules/assignment_context.h"

namespace tallow::cli {

// How far a file is prepared once it is loaded.
enum class Preparation {
    Loaded,   // as File Open leaves it, never built
    AsSaved,  // built when it was saved built, as the board opens it
    Built,    // built whatever the file says, as after Build Blocks
};

class CliSession {
  public:
    explicit CliSession(bool answerYes);
    CliSession(const CliSession&) = delete;
    CliSession& operator=(const CliSession&) = delete;

    // Opens the file with the file commands; false (with the message shown)
    // when it could not be loaded.
    bool Open(const std::string& path, Preparation preparation);
    // The file commands' Save; true when the file was written.
    bool Save();

    CliDesktop& Desktop() { return desktop_; }
    Settings& AppSettings() { return settings_; }
    const FileServices& Services() const { return services_; }
    FileCommands& Files() { return fileCommands_; }
    CliBoard& Board() { return board_; }
    TSchedule& Schedule() { return *schedule_; }
    EditContext Edit() { return {*schedule_, desktop_, selection_}; }

  private:
    CliDesktop desktop_;
    Settings settings_;
    Settings recentSettings_;
    RecentFiles recentFiles_;
    SystemClock clock_;
    FileServices services_;
    std::unique_ptr<TSchedule> schedule_;
    CliBoard board_;
    FileCommands fileCommands_;
    PairingSelection selection_;
};

}  // namespace tallow::cli
