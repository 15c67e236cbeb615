/*
 * Drives QtDesktop, the Qt side of the Desktop interface, through real widgets: clipboard text,
 * message boxes, the progress dialog, the summary list, and launching the mail and calculator
 * programs. Modal dialogs are answered through OnNextDialog, whose callback inspects the next
 * dialog shown and closes it so the blocking call can return. FakeProgramsTest points PATH at a
 * temporary folder of shell scripts. Each script records its arguments and exits with a chosen
 * status, and the old PATH is restored on teardown.
 */
#include "gui/qt_desktop.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <string>
#include <vector>

#include "frame_fixture.h"
#include "gui/summary_list_dialog.h"
#include "support/temp_folder.h"

namespace tallow {
namespace {

using testing::OnNextDialog;
using testing::TempFolder;

TEST(QtDesktop, ClipboardRoundTrip) {
    QtDesktop desktop;
    // The byte \xC9 is a single-byte É, not UTF-8, so the round trip checks that the clipboard
    // converts through the codec both ways. The tab and newline must survive too.
    const std::string text = "CAF\xC9 V8101\t12:00\nSecond line";
    ASSERT_TRUE(desktop.SetClipboardText(text));
    EXPECT_EQ(desktop.ClipboardText(), text);
    // On the Qt side the clipboard holds the decoded É.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("CAF\u00c9 V8101\t12:00\nSecond line"));
}

// Each row pairs the core icon and buttons with the QMessageBox icon and buttons they must map to,
// the button the test clicks, and the Answer that click must produce.
struct BoxCase {
    MessageIcon icon;
    MessageButtons buttons;
    QMessageBox::Icon qtIcon;
    QMessageBox::StandardButtons qtButtons;
    QMessageBox::StandardButton pressed;
    Answer answer;
};

TEST(QtDesktop, MessageBoxesShowTheirCaptionTextIconAndButtons) {
    // Stop maps to Critical and Exclamation to Warning. The clicked buttons vary so that Ok, Yes,
    // No and Cancel are each returned at least once.
    const BoxCase cases[] = {
        {MessageIcon::None, MessageButtons::Ok, QMessageBox::NoIcon, QMessageBox::Ok,
         QMessageBox::Ok, Answer::Ok},
        {MessageIcon::Information, MessageButtons::Ok, QMessageBox::Information, QMessageBox::Ok,
         QMessageBox::Ok, Answer::Ok},
        {MessageIcon::Question, MessageButtons::YesNo, QMessageBox::Question,
         QMessageBox::Yes | QMessageBox::No, QMessageBox::No, Answer::No},
        {MessageIcon::Question, MessageButtons::YesNoCancel, QMessageBox::Question,
         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel,
         Answer::Cancel},
        {MessageIcon::Stop, MessageButtons::OkCancel, QMessageBox::Critical,
         QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel, Answer::Cancel},
        {MessageIcon::Exclamation, MessageButtons::YesNo, QMessageBox::Warning,
         QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, Answer::Yes},
    };
    QtDesktop desktop;
    for (const BoxCase& c : cases) {
        OnNextDialog([&](QDialog& dialog) {
            auto* box = qobject_cast<QMessageBox*>(&dialog);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->windowTitle(), "Quitting Tallowbright!");
            EXPECT_EQ(box->text(), "File has been modified. DO YOU WANT TO SAVE IT?");
            EXPECT_EQ(box->icon(), c.qtIcon);
            EXPECT_EQ(box->standardButtons(), c.qtButtons);
            // Clicking closes the modal box and lets ShowMessage return the answer for that
            // button.
            box->button(c.pressed)->click();
        });
        EXPECT_EQ(desktop.ShowMessage({"File has been modified. DO YOU WANT TO SAVE IT?",
                                       "Quitting Tallowbright!", c.icon, c.buttons}),
                  c.answer);
    }
}

TEST(QtDesktop, EscapeOnAYesNoQuestionAnswersNo) {
    QtDesktop desktop;
    // Escape on a box with only Yes and No must still close it, and AskYesNo reads that result as
    // No.
    OnNextDialog([](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    EXPECT_FALSE(AskYesNo(desktop, "Would you like to create a new file", "Tallowbright"));
}

TEST(QtDesktop, ProgressDisablesItsParentAndShowsEachStep) {
    QWidget parent;
    parent.show();
    QtDesktop desktop(&parent);
    {
        // Opening the progress disables the parent while the dialog itself stays enabled. The
        // dialog closes when the returned view is destroyed at the end of this block.
        std::unique_ptr<ProgressView> progress = desktop.OpenProgress("Loading PRG Pairings");
        EXPECT_FALSE(parent.isEnabled());
        auto* dialog = parent.findChild<QProgressDialog*>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(dialog->isEnabled());
        EXPECT_EQ(dialog->windowTitle(), "Loading PRG Pairings");
        EXPECT_TRUE(dialog->findChildren<QPushButton*>().isEmpty()) << "no Cancel button";
        progress->Update("Completed 40 of 100", 40);
        EXPECT_EQ(dialog->value(), 40);
        EXPECT_EQ(dialog->labelText(), "Completed 40 of 100");
        progress->Update("Completed 100 of 100", 100);
        // Reaching the maximum does not close the dialog. Only the view's destruction closes it,
        // and that also re-enables the parent.
        EXPECT_TRUE(dialog->isVisible()) << "the core closes it, not the last step";
    }
    EXPECT_TRUE(parent.isEnabled());
}

TEST(QtDesktop, SummaryListShowsTheLinesAndCopiesThem) {
    SummaryListDialog dialog(QStringLiteral("Warnings from Absences Extract Load"),
                             {"Employee 001234 not on roster", "Code XYZ unknown"}, nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Warnings from Absences Extract Load");
    ASSERT_EQ(dialog.List().count(), 2);
    EXPECT_EQ(dialog.List().item(1)->text(), "Code XYZ unknown");
    QGuiApplication::clipboard()->clear();
    // With nothing selected, CopySelection copies every line, joined by newlines with no trailing
    // newline.
    dialog.CopySelection();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              "Employee 001234 not on roster\nCode XYZ unknown");
}

// The list opens with no line selected; Ctrl+C copies the lines clicked, or
// every line while none is selected.
TEST(QtDesktop, SummaryListOpensWithNothingSelected) {
    const std::vector<std::string> lines = {"No Bid Found for ADAMS A  Emp Number 1001.",
                                            "BAKER B Flagged as Bidding Reserve.",
                                            "No Bid Found for CLARK C  Emp Number 1003."};
    QtDesktop desktop;
    OnNextDialog([&](QDialog& dialog) {
        auto* list = dialog.findChild<QListWidget*>();
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(list->selectedItems().isEmpty());
        // Ctrl+C is the dialog's shortcut: it reaches the dialog once active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));

        QGuiApplication::clipboard()->clear();
        // With no selection, Ctrl+C copies all three lines.
        QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
                  lines[0] + "\n" + lines[1] + "\n" + lines[2]);

        const QRect second = list->visualItemRect(list->item(1));
        // Clicking the centre of the second row selects only that row, so the next Ctrl+C copies
        // just that line.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
        ASSERT_EQ(list->selectedItems().size(), 1);
        QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), lines[1]);
        // Accepting closes the dialog, so ShowList, which blocks until then, returns.
        dialog.accept();
    });
    desktop.ShowList("Missing Bids / Warnings.  List Copied to Windows Clipboard", lines);
}

// Programs found on a PATH the test sets, and the PATH restored after.
class FakeProgramsTest : public ::testing::Test {
  protected:
    FakeProgramsTest() : oldPath_(qgetenv("PATH")) {
        // PATH holds only the temp folder, so lookups see only the scripts a test adds and none of
        // the system's programs.
        qputenv("PATH", QByteArray::fromStdString(folder.Path().string()));
    }
    // Restores the saved PATH so later tests find the real programs again.
    ~FakeProgramsTest() override { qputenv("PATH", oldPath_); }

    // A shell script that records its arguments and exits with `status`.
    void AddProgram(const std::string& name, int status) {
        const std::string path = folder / name;
        // The script writes its arguments, space-joined, to name.args beside it and then exits
        // with status. For example, xdg-email called with --attach and a path leaves that line
        // plus a newline.
        TempFolder::Write(path, "#!/bin/sh\necho \"$@\" > \"" + (folder / (name + ".args")) +
                                    "\"\nexit " + std::to_string(status) + "\n");
        // owner_all gives the owner read, write and execute, so the script can be run.
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    }
    std::string ArgumentsOf(const std::string& name) {
        return TempFolder::Read(folder / (name + ".args"));
    }

    TempFolder folder;

  private:
    QByteArray oldPath_;
};

TEST_F(FakeProgramsTest, MailAttachesTheFileThroughXdgEmail) {
    AddProgram("xdg-email", 0);
    QtDesktop desktop;
    EXPECT_TRUE(MailProgramAvailable());
    const MailResult result = desktop.MailFile("/data/blocks/APR.jxv");
    EXPECT_TRUE(result.sent);
    EXPECT_EQ(result.error, "");
    // The file path is passed as the argument of --attach.
    EXPECT_EQ(ArgumentsOf("xdg-email"), "--attach /data/blocks/APR.jxv\n");
}

TEST_F(FakeProgramsTest, MailWithoutAMailProgramIsNeverSuccess) {
    QtDesktop desktop;
    EXPECT_FALSE(MailProgramAvailable());
    MailResult result = desktop.MailFile("/data/blocks/APR.jxv");
    EXPECT_FALSE(result.sent);
    EXPECT_EQ(result.error, "No mail program is set up.");

    // Exit status 3 counts as no mail program set up, giving the same message as having none on
    // PATH.
    AddProgram("xdg-email", 3);
    result = desktop.MailFile("/data/blocks/APR.jxv");
    EXPECT_FALSE(result.sent);
    EXPECT_EQ(result.error, "No mail program is set up.");

    // Another failing status, here 4, yields an error that names the exit code.
    AddProgram("xdg-email", 4);
    result = desktop.MailFile("/data/blocks/APR.jxv");
    EXPECT_FALSE(result.sent);
    EXPECT_NE(result.error.find("exit code 4"), std::string::npos) << result.error;
}

TEST_F(FakeProgramsTest, CalculatorIsTheFirstOneInstalled) {
    QtDesktop desktop;
    // With a PATH holding no scripts, no calculator is found and starting one fails.
    EXPECT_FALSE(FindCalculator().has_value());
    EXPECT_FALSE(desktop.StartCalculator());

    AddProgram("xcalc", 0);
    AddProgram("galculator", 0);
    ASSERT_TRUE(FindCalculator().has_value());
    // With both xcalc and galculator present, galculator is chosen, so the search tries it before
    // xcalc.
    EXPECT_TRUE(FindCalculator()->endsWith(QStringLiteral("/galculator")));
    EXPECT_TRUE(desktop.StartCalculator());
    // The calculator runs on its own; wait for it to have started.
    for (int i = 0; i < 500 && !std::filesystem::exists(folder / "galculator.args"); ++i) {
        QTest::qWait(10);
    }
    // An args file for galculator shows it was the program run. The absence of one for xcalc shows
    // xcalc was not started.
    EXPECT_TRUE(std::filesystem::exists(folder / "galculator.args"));
    EXPECT_FALSE(std::filesystem::exists(folder / "xcalc.args"));
}

}  // namespace
}  // namespace tallow
