/*
 * Sets up one command's session, then opens and saves its schedule through the file commands. The
 * members are declared so that the schedule exists before the board and file commands bind to it,
 * and the constructor empties that schedule with DeleteAll. Open sets buildWhenOpened before
 * loading, so a Loaded file is never built, and it builds afterwards for Built.
 */
#include "cli/cli_session.h"

#include "cli/cli_options.h"
#include "core/app/app_paths.h"
#include "core/platform/file_system.h"

namespace tallow::cli {

CliSession::CliSession(bool answerYes)
    : settings_(SettingsPath(), LocalFiles(), HomeFolder()),
      recentSettings_(RecentFilesPath(), LocalFiles(), HomeFolder()),
      recentFiles_(recentSettings_),
      services_{desktop_, LocalFiles(), settings_, recentFiles_, clock_},
      schedule_(std::make_unique<TSchedule>()),
      board_(*schedule_, desktop_),
      fileCommands_(*schedule_, board_, services_) {
    desktop_.AnswerEverything(answerYes);
    schedule_->DeleteAll();
}

bool CliSession::Open(const std::string& path, Preparation preparation) {
    board_.buildWhenOpened = preparation != Preparation::Loaded;
    if (!fileCommands_.OpenNamedFile(AbsolutePath(path))) {
        return false;
    }
    if (preparation == Preparation::Built) {
        board_.BuildBlocks();
    }
    return true;
}

bool CliSession::Save() {
    return fileCommands_.Save();
}

}  // namespace tallow::cli
