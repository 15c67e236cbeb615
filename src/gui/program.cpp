/*
 * Sets up the Qt application and runs the program. Every event is delivered inside RunGuarded, and
 * a second instance is refused before any main frame is built. The desktop is bound to the frame
 * before the frame is shown and started with the command-line file. The desktop's printer pointer
 * is cleared once the event loop returns.
 */
#include "gui/program.h"

#include <QScreen>

#include "core/app/main_frame.h"
#include "core/platform/clock.h"
#include "core/platform/file_system.h"
#include "gui/dialogs/qt_board_dialogs.h"
#include "gui/instance_lock.h"
#include "gui/main_frame.h"
#include "gui/pictures.h"
#include "gui/qt_desktop.h"

namespace tallow {
namespace {

// The schedule's tables could not be allocated.
constexpr int kNoTables = 1;

}  // namespace

TallowApplication::TallowApplication(int& argc, char** argv, Desktop& desktop)
    : QApplication(argc, argv), desktop_(desktop) {
    setApplicationName(QStringLiteral("Tallowbright"));
    setWindowIcon(ProgramIcon());
}

bool TallowApplication::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    // Each event is delivered inside RunGuarded. A non-zero status from it asks the event loop to
    // end with that status.
    const int status = RunGuarded(desktop_, [&] {
        handled = QApplication::notify(receiver, event);
        return 0;
    });
    if (status != 0) {
        exit(status);
    }
    return handled;
}

void AttachDesktop(QtDesktop& desktop, MainFrame& frame) {
    desktop.SetParent(&frame);
    desktop.SetPrinter(&frame.Dialogs().Printer());
}

int RunProgram(TallowApplication& app, QtDesktop& desktop, int argc, char** argv) {
    InstanceLock lock(InstanceLock::DefaultFolder());
    // Another instance counts as running only when the lock is refused and held elsewhere. A lock
    // that merely could not be taken lets this run go on.
    const bool running = !lock.Acquire() && lock.HeldElsewhere();
    if (const std::optional<int> refused = RefuseSecondInstance(running, desktop)) {
        return *refused;
    }
    SystemClock clock;
    MainFrame frame(desktop, LocalFiles(), clock, FramePaths::FromEnvironment());
    // A frame that could not set up its tables ends the run with status 1 before any window
    // appears.
    if (!frame.Ready()) {
        return kNoTables;
    }
    // Attached before the frame is shown and started, so any dialog raised by Start already sits
    // on the frame.
    AttachDesktop(desktop, frame);
    // Without a window manager the maximised state is only a hint.
    frame.setGeometry(frame.screen()->availableGeometry());
    frame.showMaximized();
    frame.Start(CommandLineFile(argc, argv));
    const int status = app.exec();
    // The printer goes with the frame.
    desktop.SetPrinter(nullptr);
    return status;
}

}  // namespace tallow
