#pragma once
// The program from its entry to its end: the last-resort error box, the
// single-instance rule, the main frame with the file named on the command
// line, and the event loop.

#include <QApplication>

namespace tallow {

class Desktop;
class MainFrame;
class QtDesktop;

// An application whose event handlers may not let an exception escape:
// one that does ends the run with the last-resort box and status -1.
class TallowApplication final : public QApplication {
  public:
    TallowApplication(int& argc, char** argv, Desktop& desktop);

    bool notify(QObject* receiver, QEvent* event) override;

  private:
    Desktop& desktop_;
};

// The desktop's dialogs sit on the frame, and printing starts from the
// printer the frame's Print Setup keeps.
void AttachDesktop(QtDesktop& desktop, MainFrame& frame);

// Runs the program in `app` and returns its exit status. `argc` and `argv`
// are what the application left of the command line.
int RunProgram(TallowApplication& app, QtDesktop& desktop, int argc, char** argv);

}  // namespace tallow
