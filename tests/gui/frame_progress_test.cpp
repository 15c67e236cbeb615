// A long import through the frame's menu: the progress window shows the
// core's text and percentage, the frame is disabled but keeps repainting,
// and what the import asks on the way still answers the user; the frame
// neither closes nor saves automatically under a half-loaded month.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QEvent>
#include <QMessageBox>
#include <QProgressDialog>
#include <QTest>

#include <filesystem>
#include <functional>
#include <string>

#include "core/files/file_commands.h"
#include "gui/board_widget.h"
#include "gui/qt_desktop.h"
#include "gui/text_codec.h"
#include "menu_frame_fixture.h"

namespace tallow {
namespace {

using testing::AwaitedDialog;
using testing::MenuFrameTest;

// Counts the paint events of a widget while `counting` says so.
class PaintCounter final : public QObject {
  public:
    // The filter is installed on the widget at construction and removed in the destructor, so
    // counting lasts exactly as long as the counter. Copying is deleted, which keeps one installed
    // filter per counter object.
    PaintCounter(QWidget& widget, std::function<bool()> counting)
        : widget_(widget), counting_(std::move(counting)) {
        widget_.installEventFilter(this);
    }
    ~PaintCounter() override { widget_.removeEventFilter(this); }
    PaintCounter(const PaintCounter&) = delete;
    PaintCounter& operator=(const PaintCounter&) = delete;

    // Returning false lets every event, paint events included, go on to the widget, so the counter
    // only observes. A paint counts only if the predicate holds at the moment it arrives.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && counting_()) {
            ++paints;
        }
        return false;
    }

    int paints = 0;

  private:
    QWidget& widget_;
    std::function<bool()> counting_;
};

// Invoking the timeout signal through the meta-object fires each tick at once instead of waiting
// out the timer's interval. The const_cast is needed because AutoSaveTimer() returns a const
// reference.
void TickAutoSaveTimer(MainFrame& frame, int ticks) {
    auto& timer = const_cast<QTimer&>(frame.BoardArea().AutoSaveTimer());
    for (int i = 0; i < ticks; ++i) {
        QMetaObject::invokeMethod(&timer, "timeout");
    }
}

TEST_F(MenuFrameTest, LastMonthsDataShowsItsProgressAndTheBoardRepaintsMeanwhile) {
    const testing::MonthFiles files = WriteMonthFiles();
    StartOnSampleMonth();
    bool repaintAsked = false;
    // A paint counts only after the progress callback has asked for a repaint and while a progress
    // view is still open. Startup paints and paints that come after the import do not count.
    PaintCounter counter(*mainFrame->BoardArea().viewport(),
                         [&] { return repaintAsked && qtParts.openProgress > 0; });
    int steps = 0;
    // This callback runs on every progress update during the import. It checks that exactly one
    // progress dialog shows the core's text, converted by FromBytes, and its percentage, and that
    // the frame is disabled while the dialog stays enabled.
    qtParts.onProgressStep = [&](const std::string& text, int percent) {
        ++steps;
        const QList<QProgressDialog*> shown = mainFrame->findChildren<QProgressDialog*>();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown[0]->isVisible());
        EXPECT_EQ(shown[0]->windowTitle(), "Loading Last Month's Data");
        EXPECT_EQ(shown[0]->labelText(), FromBytes(text));
        EXPECT_EQ(shown[0]->value(), percent);
        EXPECT_FALSE(mainFrame->isEnabled());
        EXPECT_TRUE(shown[0]->isEnabled());
        if (!repaintAsked) {
            // What disabling the frame repainted is drawn by now; from here
            // on only the board's own request can paint it.
            repaintAsked = true;
            mainFrame->Repaint();
        }
    };
    // The two queued file choices answer the import's file pickers: the activity extract first,
    // then the prior pairings.
    desktop.ChooseFile(files.activity);
    desktop.ChooseFile(files.priorPairings);
    Trigger("Fil&e/Import/Last Month's Data from  Extract...");

    ASSERT_EQ(desktop.progress.size(), 1u);
    const testing::ProgressRecord& record = desktop.progress[0];
    EXPECT_GT(steps, 1);
    // The desktop recorded one update per callback step. With, say, 12 steps and 40 rows in use,
    // the last update must read "Completed 12 of 40".
    EXPECT_EQ(static_cast<size_t>(steps), record.updates.size());
    EXPECT_EQ(record.updates.back().first,
              "Completed " + std::to_string(steps) + " of " + std::to_string(Month().RowsInUse()));
    EXPECT_GT(counter.paints, 0) << "the board's repaint reached it during the import";
    EXPECT_TRUE(mainFrame->isEnabled());
    EXPECT_TRUE(mainFrame->findChildren<QProgressDialog*>().isEmpty());
}

TEST_F(MenuFrameTest, WhatAnImportAsksDuringItsProgressStillAnswers) {
    StartOnSampleMonth();
    // The real desktop is parented to the frame, and opening a progress view through it disables
    // the frame, as the next assertion checks.
    QtDesktop real(mainFrame.get());
    std::unique_ptr<ProgressView> progress = real.OpenProgress("Loading PRG Pairings");
    ASSERT_FALSE(mainFrame->isEnabled());

    bool boxEnabled = false;
    // The handler records whether the box could take input, then clicks Yes. It rejects the box
    // only if the click left it open, so the modal box always closes and the test goes on.
    AwaitedDialog box("Tallowbright", [&](QDialog& dialog) {
        boxEnabled = dialog.isEnabled();
        auto* message = qobject_cast<QMessageBox*>(&dialog);
        ASSERT_NE(message, nullptr);
        QTest::mouseClick(message->button(QMessageBox::Yes), Qt::LeftButton);
        if (dialog.isVisible()) {
            dialog.reject();
        }
    });
    // A Yes answer shows that the click reached the box even though its parent frame is disabled.
    EXPECT_EQ(real.ShowMessage({"This May Not Be a Valid Crew Activity Extract! Do You Want to "
                                "Try Load it Anyway",
                                "Tallowbright", MessageIcon::Question, MessageButtons::YesNo}),
              Answer::Yes);
    EXPECT_TRUE(box.Shown());
    EXPECT_TRUE(boxEnabled);

    bool chooserEnabled = false;
    AwaitedDialog chooser("Open Updated Pairing Data from Extract", [&](QDialog& dialog) {
        chooserEnabled = dialog.isEnabled();
        dialog.reject();
    });
    // The chooser is rejected, so no file comes back and the call yields false.
    EXPECT_FALSE(real.ChooseOpenFile({"Open Updated Pairing Data from Extract",
                                      "All Files (*.*)|*.*", folder.Path().string(), ""}));
    EXPECT_TRUE(chooser.Shown());
    EXPECT_TRUE(chooserEnabled);
    // Dialogs closing during the import do not re-enable the frame; only destroying the progress
    // view does, as the next two lines show.
    EXPECT_FALSE(mainFrame->isEnabled()) << "the import goes on";
    progress.reset();
    EXPECT_TRUE(mainFrame->isEnabled());
}

TEST_F(MenuFrameTest, TheFrameStaysOpenWhileAnImportRuns) {
    StartOnSampleMonth();
    // With the month marked modified, an ordinary close would ask whether to save.
    Month().modified = 1;
    {
        std::unique_ptr<ProgressView> progress = qtParts.OpenProgress("Loading PRG Pairings");
        // Closing is refused while the progress view exists, and no question is recorded about the
        // half-loaded month.
        EXPECT_FALSE(mainFrame->close());
        EXPECT_TRUE(mainFrame->isVisible());
        EXPECT_TRUE(desktop.messages.empty()) << "nothing is asked about the half-loaded month";
    }
    // After the inner scope destroys the progress view, closing asks the save question. The queued
    // No lets it close without saving.
    desktop.Answer(Answer::No);
    EXPECT_TRUE(mainFrame->close());
}

TEST_F(MenuFrameTest, TheAutomaticSaveWaitsForTheImport) {
    StartOnSampleMonth();
    Month().modified = 1;
    const std::string copy = folder / "APR.BAK";
    {
        std::unique_ptr<ProgressView> progress = qtParts.OpenProgress("Loading PRG Pairings");
        // A full run of ticks while the import is running must not write the backup copy.
        TickAutoSaveTimer(*mainFrame, kAutoSaveTicks);
        EXPECT_FALSE(std::filesystem::exists(copy));
    }
    // The same number of ticks after the progress view is gone does write it, which shows the save
    // was held back only by the import.
    TickAutoSaveTimer(*mainFrame, kAutoSaveTicks);
    EXPECT_TRUE(std::filesystem::exists(copy)) << "ten minutes of ticks after the import";
}

}  // namespace
}  // namespace tallow
