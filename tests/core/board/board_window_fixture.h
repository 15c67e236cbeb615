#pragma once
// A board window on files held in memory, a scripted desktop and a fixed
// clock, with helpers that write a generated month as a schedule file.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/app/recent_files.h"
#include "core/app/settings.h"
#include "core/board/board_window.h"
#include "core/files/schedule_file.h"
#include "core/platform/clock.h"
#include "recording_board_host.h"
#include "support/memory_files.h"
#include "support/quiet_desktop.h"
#include "support/sample_schedule.h"
#include "support/scripted_desktop.h"

namespace tallow::testing {

inline constexpr const char* kSettingsFile = "/config/tallow.ini";
inline constexpr const char* kHome = "/home/scheduler";
inline constexpr const char* kMonthFile = "/data/blocks/APR.jx2";

inline DateTime ThirdOfJulyAt1405() {
    DateTime now;
    now.date = Date::FromDmy(3, 7, 2025);
    now.hour = 14;
    now.minute = 5;
    return now;
}

class BoardWindowTest : public ::testing::Test {
  protected:
    BoardWindowTest() : board(BoardWindow::Create(host, services)) {}

    // A generated month saved at `path`, built or not, with the tool windows
    // it had open.
    void WriteSampleFile(const std::string& path, bool built, const OpenWindows& windows = {},
                         const std::string& status = "CA") {
        sample::SampleOptions options;
        options.status = status;
        QuietDesktop quiet;
        std::unique_ptr<TSchedule> month =
            BuildSampleSchedule(options, quiet, SampleBlocks::Assigned);
        ASSERT_NE(month, nullptr);
        month->boardBuilt = built ? 1 : 0;
        std::optional<std::string> bytes = ScheduleBytes(*month, FileKind::Working, windows);
        ASSERT_TRUE(bytes.has_value());
        files.files[path] = *bytes;
    }

    // Starts the board on the file, as the command line names it.
    void StartWith(const std::string& path) { board->Start(path, "/state/JXDebug"); }
    void StartEmpty() { board->Start(std::nullopt, "/state/JXDebug"); }

    TSchedule& Schedule() { return board->Schedule(); }

    ScriptedDesktop desktop;
    MemoryFiles files;
    Settings settings{kSettingsFile, files, kHome};
    RecentFiles recent{settings};
    FixedClock clock{ThirdOfJulyAt1405()};
    RecordingBoardHost host;
    FileServices services{desktop, files, settings, recent, clock};
    std::unique_ptr<BoardWindow> board;
};

}  // namespace tallow::testing
