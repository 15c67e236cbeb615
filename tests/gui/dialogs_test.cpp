/*
 * Tests that open the set-dates, backup and shared-notes dialogs on their forms inside a started
 * main frame, and that raise the shared-notes and About commands. The directly built dialogs are
 * closed with accept(), which runs their own accept path, so data is written back through the form
 * or a refusal keeps the dialog open. Raised commands run their dialog modally, so OnNextDialog
 * registers a callback that acts on the dialog before the command returns. Some tests start the
 * frame with a sample file so that a schedule is loaded.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/board/shared_notes_form.h"
#include "core/files/backup_form.h"
#include "core/model/set_dates_form.h"
#include "frame_fixture.h"
#include "gui/backup_dialog.h"
#include "gui/set_dates_dialog.h"
#include "gui/shared_notes_dialog.h"

namespace tallow {
namespace {

using testing::FrameTest;
using testing::OnNextDialog;
using testing::TempFolder;

// This returns the first push button among all descendants whose caption equals text exactly, or
// null when there is none.
QPushButton* ButtonWithText(QWidget& parent, const QString& text) {
    for (QPushButton* button : parent.findChildren<QPushButton*>()) {
        if (button->text() == text) {
            return button;
        }
    }
    return nullptr;
}

TEST_F(FrameTest, SetDatesDialogMovesTheMonthAndSetsThePeriod) {
    StartFrame(std::nullopt);
    SetDatesForm form;
    form.Load(Date::FromDmy(3, 7, 2025));
    SetDatesDialog dialog(form, Schedule(), desktop, mainFrame.get());
    EXPECT_EQ(dialog.windowTitle(), "Set Start and End Dates for the New Month");
    const std::string augustStart = form.StartText();
    QPushButton* next = ButtonWithText(dialog, QStringLiteral(">>"));
    ASSERT_NE(next, nullptr);
    // One click of ">>" advances the form's month by one, to month 9 here.
    next->click();
    EXPECT_EQ(form.Month(), 9);
    const auto labels = dialog.findChildren<QLabel*>();
    bool shown = false;
    for (QLabel* label : labels) {
        // Some label must show the new start text, so the dialog refreshes its labels from the
        // form after a move.
        shown = shown || label->text().toStdString() == form.StartText();
    }
    EXPECT_TRUE(shown) << "the label follows the form";
    EXPECT_NE(form.StartText(), augustStart);

    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Accepting writes the period into the schedule as an inclusive day count. For example, start
    // day 10 and end day 40 give 31 days.
    EXPECT_EQ(Schedule().dayCount, form.End() - form.Start() + 1);
    EXPECT_GT(Schedule().dayCount, 0);
}

TEST_F(FrameTest, BackupDialogRefusesAFolderTooShortAndKeepsOpen) {
    StartFrame(WriteSampleFile("APR.jx2", true));
    RecentFiles recent(mainFrame->AppSettings());
    const FileServices services{desktop, LocalFiles(), mainFrame->AppSettings(), recent, clock};
    BackupForm form(Schedule(), {}, services);
    BackupDialog dialog(form, mainFrame.get());
    EXPECT_EQ(dialog.windowTitle(), "Backup File");
    auto* folderBox = dialog.findChild<QLineEdit*>();
    auto* newFile = dialog.findChild<QCheckBox*>();
    ASSERT_NE(folderBox, nullptr);
    ASSERT_NE(newFile, nullptr);
    EXPECT_EQ(newFile->text(), "New File on each backup. Will not overwrite last backup");

    // A path this short is refused. The dialog shows a warning, and result() stays not Accepted.
    folderBox->setText(QStringLiteral("/x"));
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(desktop.MessageTexts().back(),
              "You must select a location to backup the file or Cancel");

    const std::string target = folder / "usb";
    std::filesystem::create_directories(target);
    folderBox->setText(QString::fromStdString(target));
    // With "new file on each backup" unchecked, the copy is expected under the upper-cased file
    // name, as checked below.
    newFile->setChecked(false);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(std::filesystem::exists(target + "/APR.JX2"));
}

TEST_F(FrameTest, SharedNotesDialogStoresTheTextWithTheFilesLineEnds) {
    StartFrame(WriteSampleFile("APR.jx2", true));
    // The notes are stored with CRLF line ends, and the editor shows them with plain LF.
    Schedule().fileNotes = "First line\r\nSecond line";
    SharedNotesForm form(Schedule());
    SharedNotesDialog dialog(form, mainFrame.get());
    EXPECT_EQ(dialog.windowTitle(), "Shared Notes for File");
    EXPECT_EQ(dialog.Edit().toPlainText(), "First line\nSecond line");

    dialog.Edit().setPlainText(QStringLiteral("Crew room\ngate 12 \u00e9t\u00e9"));
    dialog.accept();
    // Accepting turns LF back into CRLF, writes é as the Latin-1 byte 0xE9, and marks the schedule
    // modified.
    EXPECT_EQ(Schedule().fileNotes, "Crew room\r\ngate 12 \xE9t\xE9");
    EXPECT_EQ(Schedule().modified, 1);
}

TEST_F(FrameTest, SharedNotesDialogHoldsNoMoreThanTheNotesLimit) {
    StartFrame(WriteSampleFile("APR.jx2", true));
    SharedNotesForm form(Schedule());
    SharedNotesDialog dialog(form, mainFrame.get());
    // The editor cuts 40000 typed characters down to 31999, and the stored notes have the same
    // length.
    dialog.Edit().setPlainText(QString(40000, QLatin1Char('x')));
    EXPECT_EQ(dialog.Edit().toPlainText().size(), 31999);
    dialog.accept();
    EXPECT_EQ(Schedule().fileNotes.size(), 31999u);
}

TEST_F(FrameTest, SharedNotesCommandRunsTheDialog) {
    MainFrame& started = StartFrame(WriteSampleFile("APR.jx2", true));
    // Raise runs the dialog modally, so the edit and accept must come from this callback.
    OnNextDialog([](QDialog& dialog) {
        auto* notes = qobject_cast<SharedNotesDialog*>(&dialog);
        ASSERT_NE(notes, nullptr);
        notes->Edit().setPlainText(QStringLiteral("From the menu"));
        notes->accept();
    });
    started.Raise(cmd::kSharedNotes);
    EXPECT_EQ(Schedule().fileNotes, "From the menu");
}

TEST_F(FrameTest, AboutBoxShowsTheProgramsLines) {
    MainFrame& started = StartFrame(std::nullopt);
    QString text;
    OnNextDialog([&](QDialog& dialog) {
        // "qt_msgbox_label" is the object name QMessageBox gives its text label, so the About box
        // is expected to be a QMessageBox.
        text = dialog.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
        dialog.accept();
    });
    started.Raise(cmd::kAbout);
    EXPECT_TRUE(text.startsWith(QStringLiteral("TALLOWBRIGHT\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral(" 2024.12.003")));
}

}  // namespace
}  // namespace tallow
