#pragma once
// A main frame on the offscreen platform with its settings, recent files and
// event log in a temporary folder, a scripted desktop and a fixed clock, and
// helpers that write a generated month as a schedule file and answer the
// frame's modal dialogs.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/board/board_window.h"
#include "core/files/schedule_file.h"
#include "core/platform/clock.h"
#include "core/platform/file_system.h"
#include "gui/main_frame.h"
#include "support/quiet_desktop.h"
#include "support/sample_schedule.h"
#include "support/scripted_desktop.h"
#include "support/temp_folder.h"

namespace tallow::testing {

inline DateTime FrameTestNow() {
    DateTime now;
    now.date = Date::FromDmy(3, 7, 2025);
    now.hour = 14;
    now.minute = 5;
    return now;
}

// Runs `handle` on the modal dialog with `title` (any title when empty) once
// it is shown, so that a handler can be set before the click that opens a
// dialog, or one over another; the handler closes it. A dialog that never
// comes fails the test.
inline void OnDialog(const QString& title, std::function<void(QDialog&)> handle) {
    auto* poll = new QTimer;
    auto waited = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [poll, waited, title, handle = std::move(handle)] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || (!title.isEmpty() && dialog->windowTitle() != title)) {
            if (++*waited > 1000) {
                ADD_FAILURE() << "no dialog " << title.toStdString() << " was shown";
                poll->deleteLater();
                poll->stop();
            }
            return;
        }
        poll->stop();
        poll->deleteLater();
        handle(*dialog);
    });
    poll->start(10);
}

inline void OnNextDialog(std::function<void(QDialog&)> handle) {
    OnDialog({}, std::move(handle));
}

class FrameTest : public ::testing::Test {
  protected:
    FrameTest()
        : paths{folder / "config/tallow.ini", folder / "config/tallow.ini",
                folder / "state/JXDebug", folder.Path().string()} {}

    // A generated month saved at `name` in the folder, built or not, with
    // its open seats handed out unless `blocks` says otherwise, and the tool
    // windows it reopens.
    std::string WriteSampleFile(const std::string& name, bool built,
                                const std::string& status = "CA",
                                SampleBlocks blocks = SampleBlocks::Assigned,
                                const OpenWindows& windows = {}) {
        sample::SampleOptions options;
        options.status = status;
        QuietDesktop quiet;
        std::unique_ptr<TSchedule> month = BuildSampleSchedule(options, quiet, blocks);
        EXPECT_NE(month, nullptr);
        if (!month) {
            return {};
        }
        month->boardBuilt = built ? 1 : 0;
        const std::optional<std::string> bytes = ScheduleBytes(*month, FileKind::Working, windows);
        EXPECT_TRUE(bytes.has_value());
        const std::string path = folder / name;
        TempFolder::Write(path, bytes.value_or(""));
        return path;
    }

    MainFrame& StartFrame(const std::optional<std::string>& file) {
        mainFrame = std::make_unique<MainFrame>(desktop, LocalFiles(), clock, paths);
        EXPECT_TRUE(mainFrame->Ready());
        mainFrame->resize(1600, 900);
        mainFrame->show();
        mainFrame->Start(file);
        return *mainFrame;
    }

    TSchedule& Schedule() { return mainFrame->Board().Schedule(); }

    TempFolder folder;
    ScriptedDesktop desktop;
    FixedClock clock{FrameTestNow()};
    FramePaths paths;
    std::unique_ptr<MainFrame> mainFrame;
};

}  // namespace tallow::testing
