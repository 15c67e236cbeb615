#pragma once
// The frame with its Qt dialogs, driven through its menus: the menu action
// found by its texts, a desktop that scripts questions and choosers but puts
// text on Qt's real clipboard and shows Qt's real progress window, the
// generator's files of the month in the test's folder, and a wait for a
// modal dialog by its title.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame_fixture.h"
#include "gui/qt_desktop.h"
#include "sample/sample_files.h"
#include "sample/sample_month.h"

namespace tallow::testing {

// Questions, choosers, lists, printing and mail go to the script; the
// clipboard and the progress window are Qt's own.
class QtPartsDesktop final : public Desktop {
  public:
    explicit QtPartsDesktop(ScriptedDesktop& script) : script_(script) {}

    void SetParent(QWidget* parent) { qt_.SetParent(parent); }

    // Runs after each progress step reached the window.
    std::function<void(const std::string& text, int percent)> onProgressStep;
    // Progress windows open now.
    int openProgress = 0;

    Answer ShowMessage(const Message& message) override { return script_.ShowMessage(message); }
    std::optional<std::string> ChooseOpenFile(const FileChooser& chooser) override {
        return script_.ChooseOpenFile(chooser);
    }
    std::vector<std::string> ChooseOpenFiles(const FileChooser& chooser) override {
        return script_.ChooseOpenFiles(chooser);
    }
    std::optional<std::string> ChooseSaveFile(const FileChooser& chooser) override {
        return script_.ChooseSaveFile(chooser);
    }
    void ShowList(const std::string& title, const std::vector<std::string>& lines) override {
        script_.ShowList(title, lines);
    }
    std::unique_ptr<ProgressView> OpenProgress(const std::string& title) override {
        return std::make_unique<TwinProgress>(*this, script_.OpenProgress(title),
                                              qt_.OpenProgress(title));
    }
    void SetWaitCursor(bool waiting) override { script_.SetWaitCursor(waiting); }
    void Beep() override { script_.Beep(); }
    bool SetClipboardText(const std::string& text) override { return qt_.SetClipboardText(text); }
    std::string ClipboardText() override { return qt_.ClipboardText(); }
    PrintResult Print(Printout& printout) override { return script_.Print(printout); }
    MailResult MailFile(const std::string& path) override { return script_.MailFile(path); }
    bool StartCalculator() override { return script_.StartCalculator(); }

  private:
    // The script records the steps; the Qt window shows them.
    class TwinProgress final : public ProgressView {
      public:
        TwinProgress(QtPartsDesktop& owner, std::unique_ptr<ProgressView> recorded,
                     std::unique_ptr<ProgressView> shown)
            : owner_(owner), recorded_(std::move(recorded)), shown_(std::move(shown)) {
            ++owner_.openProgress;
        }
        ~TwinProgress() override {
            shown_.reset();
            --owner_.openProgress;
        }
        TwinProgress(const TwinProgress&) = delete;
        TwinProgress& operator=(const TwinProgress&) = delete;

        void Update(const std::string& text, int percent) override {
            recorded_->Update(text, percent);
            shown_->Update(text, percent);
            if (owner_.onProgressStep) {
                owner_.onProgressStep(text, percent);
            }
        }

      private:
        QtPartsDesktop& owner_;
        std::unique_ptr<ProgressView> recorded_;
        std::unique_ptr<ProgressView> shown_;
    };

    ScriptedDesktop& script_;
    QtDesktop qt_;
};

// The action at "Menu/Submenu/Item" of the menu bar, each step named by its
// text with its "&" marks; null when there is none.
inline QAction* MenuAction(QMenuBar& bar, const std::string& path) {
    QList<QAction*> actions = bar.actions();
    size_t start = 0;
    for (;;) {
        const size_t slash = path.find('/', start);
        const QString step = QString::fromStdString(path.substr(start, slash - start));
        QAction* found = nullptr;
        for (QAction* action : actions) {
            if (action->text() == step) {
                found = action;
                break;
            }
        }
        if (found == nullptr || slash == std::string::npos) {
            return found;
        }
        if (found->menu() == nullptr) {
            return nullptr;
        }
        actions = found->menu()->actions();
        start = slash + 1;
    }
}

// A modal dialog that is awaited by its title and handled once it shows;
// one that never shows fails the test.
class AwaitedDialog {
  public:
    AwaitedDialog(const QString& title, std::function<void(QDialog&)> handle)
        : state_(std::make_shared<State>()) {
        auto* poll = new QTimer;
        std::shared_ptr<State> state = state_;
        QObject::connect(poll, &QTimer::timeout, [poll, state, title, handle = std::move(handle)] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || !dialog->isVisible() || dialog->windowTitle() != title) {
                if (++state->polls > kPatience) {
                    ADD_FAILURE() << "no dialog \"" << title.toStdString() << "\" was shown";
                    poll->stop();
                    poll->deleteLater();
                }
                return;
            }
            poll->stop();
            poll->deleteLater();
            state->shown = true;
            handle(*dialog);
        });
        poll->start(kPollMs);
    }

    bool Shown() const { return state_->shown; }

  private:
    static constexpr int kPollMs = 10;
    static constexpr int kPatience = 1000;

    struct State {
        int polls = 0;
        bool shown = false;
    };
    std::shared_ptr<State> state_;
};

// The generator's files of the month that WriteSampleFile saves.
struct MonthFiles {
    std::string toolbox;
    std::string pairings;
    std::string absences;
    std::string activity;
    std::string priorPairings;
    std::string lis;
    std::string bids;
};

class MenuFrameTest : public FrameTest {
  public:
    MenuFrameTest() : qtParts(desktop) {}
    // The frame goes before the desktop it talks to.
    ~MenuFrameTest() override { mainFrame.reset(); }

    // The frame on `qtParts`, started on a built sample month saved as
    // "APR.jx2", with mail available.
    MainFrame& StartOnSampleMonth() {
        return StartOnSampleMonth(qtParts, [this](MainFrame& frame) { qtParts.SetParent(&frame); });
    }
    // The same on another desktop, attached to the frame by `attach`.
    MainFrame& StartOnSampleMonth(Desktop& on, const std::function<void(MainFrame&)>& attach) {
        schedulePath = WriteSampleFile("APR.jx2", true);
        mainFrame = std::make_unique<MainFrame>(on, LocalFiles(), clock, paths);
        EXPECT_TRUE(mainFrame->Ready());
        attach(*mainFrame);
        mainFrame->resize(1600, 900);
        mainFrame->show();
        mainFrame->Start(schedulePath);
        mainFrame->Board().SetMailAvailable(true);
        return *mainFrame;
    }

    // Triggers the menu item as a click on it does; it must be there and enabled.
    void Trigger(const std::string& path) {
        QAction* action = MenuAction(*mainFrame->menuBar(), path);
        ASSERT_NE(action, nullptr) << "no menu item " << path;
        ASSERT_TRUE(action->isEnabled()) << path << " is disabled";
        action->trigger();
    }

    bool MenuItemEnabled(const std::string& path) {
        QAction* action = MenuAction(*mainFrame->menuBar(), path);
        EXPECT_NE(action, nullptr) << "no menu item " << path;
        return action != nullptr && action->isEnabled();
    }

    // Writes the month's files under "files" in the test's folder.
    MonthFiles WriteMonthFiles() {
        const sample::SampleMonth month = sample::BuildSampleMonth(sample::SampleOptions{});
        std::string error;
        const std::string where = folder / "files";
        sample::WriteSampleFiles(sample::AllSampleFiles(month), where, error);
        EXPECT_EQ(error, "");
        const auto at = [&](const std::string& name) { return where + "/" + name; };
        return {at(sample::ToolboxFileName(month)),      at(sample::PrgFileName(month)),
                at(sample::AbsencesFileName(month)),     at(sample::ActivityFileName(month)),
                at(sample::PriorPairingFileName(month)), at(sample::LisFileName(month)),
                at(sample::BidsFileName(month))};
    }

    TSchedule& Month() { return Schedule(); }

    using FrameTest::desktop;
    using FrameTest::folder;
    using FrameTest::mainFrame;
    QtPartsDesktop qtParts;
    std::string schedulePath;
};

}  // namespace tallow::testing
