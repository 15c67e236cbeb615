/*
 * Tests the backup command end to end on in-memory files. BackupFileName builds the copy's name,
 * and FileCommands::Backup opens the backup dialog through FakeDocumentWindow, where each test's
 * lambda checks and edits the BackupForm and then calls Ok or returns false. The fixture wires a
 * ScriptedDesktop, MemoryFiles, Settings, RecentFiles and a FixedClock into FileServices, so files
 * written, messages shown and chooser calls can be read back afterwards. Members are built in
 * declaration order, so each service is declared before the objects it is handed to.
 */
#include "core/files/backup_form.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/app/recent_files.h"
#include "core/files/file_commands.h"
#include "fake_document_window.h"
#include "support/memory_files.h"
#include "support/scripted_desktop.h"

namespace tallow {
namespace {

using testing::FakeDocumentWindow;
using testing::MemoryFiles;
using testing::ScriptedDesktop;

constexpr const char* kMonthFile = "/data/blocks/JUL.jx2";
// The name BackupFileName gives kMonthFile at the fixed clock time, placed in the folder the first
// test stores as the last backup path.
constexpr const char* kDatedBackup = "/media/usb/save/JUL 3 7 2025 at 1405 .JX2";

// Builds the time from its parts, so a test can pass the same moment to the clock and to
// BackupFileName.
DateTime At(int day, int month, int year, int hour, int minute) {
    DateTime now;
    now.date = Date::FromDmy(day, month, year);
    now.hour = hour;
    now.minute = minute;
    return now;
}

struct NameCase {
    const char* file;
    std::optional<DateTime> stamp;
    const char* name;
};

// The base name keeps all but its last extension. With a stamp, "D M YYYY at HHMM " follows: day
// and month unpadded, hour and minute padded to four digits (9:00 gives 0900). ".JX2" always ends
// the name, even when the file had no extension.
TEST(BackupFileName, IsTheFilesNameWithAnOptionalDateAndJx2) {
    const NameCase cases[] = {
        {kMonthFile, At(3, 7, 2025, 14, 5), "JUL 3 7 2025 at 1405 .JX2"},
        {kMonthFile, std::nullopt, "JUL.JX2"},
        {"/b/April 2002 DH8 Capt.JX2", At(12, 11, 2024, 9, 0),
         "April 2002 DH8 Capt 12 11 2024 at 0900 .JX2"},
        {"/b/one.two.jx2", std::nullopt, "one.two.JX2"},
        {"/b/NOEXT", std::nullopt, "NOEXT.JX2"},
    };
    for (const NameCase& c : cases) {
        EXPECT_EQ(BackupFileName(c.file, c.stamp), c.name) << c.file;
    }
    // Exactly one separator joins folder and name, whether or not the folder already ends with a
    // slash.
    EXPECT_EQ(PathInFolder("/media/usb", "JUL.JX2"), "/media/usb/JUL.JX2");
    EXPECT_EQ(PathInFolder("/media/usb/", "JUL.JX2"), "/media/usb/JUL.JX2");
}

class BackupTest : public ::testing::Test {
  protected:
    // A cleared schedule with a file name and untitled set to 0 lets Backup go straight to the
    // dialog instead of asking for Save As first.
    BackupTest() {
        schedule.DeleteAll();
        schedule.scheduleTitle = "YVRDH8CAV";
        schedule.fileName = kMonthFile;
        schedule.untitled = 0;
        window.documentOpen = true;
    }

    ScriptedDesktop desktop;
    MemoryFiles files;
    Settings settings{"/config/tallow.ini", files, "/home/scheduler"};
    RecentFiles recent{settings};
    FixedClock clock{At(3, 7, 2025, 14, 5)};
    FakeDocumentWindow window;
    // owned is declared before schedule, so the reference binds to an object that already exists.
    std::unique_ptr<TSchedule> owned = std::make_unique<TSchedule>();
    TSchedule& schedule = *owned;
    FileServices services{desktop, files, settings, recent, clock};
    FileCommands commands{schedule, window, services};
};

TEST_F(BackupTest, OkWritesADatedCopyAndKeepsTheFileUnsaved) {
    // The stored last path becomes the form's starting folder.
    settings.SetText(keys::LastBackupPath, "/media/usb/save");
    // Five assignments are counted before the backup, so the reset to 0 afterwards shows Backup
    // restarts the reminder count.
    for (int i = 0; i < 5; ++i) {
        commands.CountBoardAssignment();
    }
    window.backup = [](BackupForm& form) {
        EXPECT_EQ(form.folder, "/media/usb/save");
        EXPECT_TRUE(form.newFileEachBackup);
        return form.Ok();
    };
    commands.Backup();
    ASSERT_EQ(files.files.count(kDatedBackup), 1u);
    TSchedule copy;
    copy.DeleteAll();
    // The copy must load as a full schedule and carry the original title.
    ASSERT_TRUE(LoadScheduleBytes(copy, files.files[kDatedBackup], kDatedBackup, desktop).loaded);
    EXPECT_EQ(copy.scheduleTitle, "YVRDH8CAV");
    EXPECT_EQ(schedule.modified, 1);
    // The file name is unchanged and modified stays 1: a backup writes a copy, not a Save As.
    EXPECT_EQ(schedule.fileName, kMonthFile);
    EXPECT_EQ(settings.Text(keys::LastBackupPath), "/media/usb/save");
    // The date choice is stored as "1" and read back as the default by the next backup.
    EXPECT_EQ(settings.Text(keys::LastBackupDateTimeOpt), "1");
    EXPECT_EQ(commands.AssignmentsSinceBackup(), 0);
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(BackupTest, WithoutTheDateEachBackupOverwritesTheLast) {
    // Without a stored last path, the folder starts at the home folder plus a trailing slash.
    window.backup = [](BackupForm& form) {
        // The default folder is the home folder in place of "C:\".
        EXPECT_EQ(form.folder, "/home/scheduler/");
        form.folder = "/media/usb/save";
        form.newFileEachBackup = false;
        return form.Ok();
    };
    commands.Backup();
    ASSERT_EQ(files.files.count("/media/usb/save/JUL.JX2"), 1u);
    const std::string first = files.files["/media/usb/save/JUL.JX2"];

    schedule.scheduleTitle = "YVRDH8CAW";
    window.backup = [](BackupForm& form) {
        EXPECT_FALSE(form.newFileEachBackup);
        EXPECT_EQ(form.folder, "/media/usb/save");
        return form.Ok();
    };
    commands.Backup();
    // The second backup reuses the same undated name, so changing the title changes the bytes
    // written there.
    EXPECT_NE(files.files["/media/usb/save/JUL.JX2"], first);
    EXPECT_EQ(settings.Text(keys::LastBackupDateTimeOpt), "0");
    // Only two files exist, so the second backup replaced the first.
    EXPECT_EQ(files.files.size(), 2u);  // the settings and the one backup
}

TEST_F(BackupTest, AFolderOfLessThanThreeCharactersKeepsTheDialogOpen) {
    window.backup = [&](BackupForm& form) {
        // "/m" has only two characters, so Ok refuses, shows a Stop message and keeps the dialog
        // open. "/mnt" then passes.
        form.folder = "/m";
        EXPECT_FALSE(form.Ok());
        EXPECT_EQ(desktop.messages.back().text,
                  "You must select a location to backup the file or Cancel");
        EXPECT_EQ(desktop.messages.back().caption, "Tallowbright");
        EXPECT_EQ(desktop.messages.back().icon, MessageIcon::Stop);
        form.folder = "/mnt";
        return form.Ok();
    };
    commands.Backup();
    EXPECT_EQ(files.files.count("/mnt/JUL 3 7 2025 at 1405 .JX2"), 1u);
    EXPECT_EQ(desktop.messages.size(), 1u);
}

TEST_F(BackupTest, AnotherLocationIsTheFolderOfTheNameChosen) {
    // Chooser answers are used in queue order: first a file name, whose folder is kept and name
    // dropped, then nullopt, which acts as a cancel.
    desktop.ChooseFile("/media/stick/ignored name.jx2");
    desktop.ChooseFile(std::nullopt);
    window.backup = [&](BackupForm& form) {
        form.SelectAnotherLocation();
        EXPECT_EQ(form.folder, "/media/stick");
        form.SelectAnotherLocation();  // cancelled: the folder stays
        EXPECT_EQ(form.folder, "/media/stick");
        return form.Ok();
    };
    commands.Backup();
    ASSERT_EQ(desktop.choosers.size(), 2u);
    // The chooser opens with a fixed prompt name, the JX2 filter and the home folder, because no
    // backup path was stored.
    EXPECT_EQ(desktop.choosers[0].initialName, "Select a Directory for Backup Files.jx2");
    EXPECT_EQ(desktop.choosers[0].filter, "JX2 Files(*.jx2)");
    EXPECT_EQ(desktop.choosers[0].initialFolder, "/home/scheduler/");
    EXPECT_EQ(files.files.count("/media/stick/JUL 3 7 2025 at 1405 .JX2"), 1u);
    EXPECT_EQ(settings.Text(keys::LastBackupPath), "/media/stick");
}

TEST_F(BackupTest, CancelWritesNothingButStillRestartsTheReminderCount) {
    commands.CountBoardAssignment();
    // Returning false cancels: nothing is written and the schedule is left unmodified, yet the
    // reminder count still restarts.
    window.backup = [](BackupForm& form) {
        form.folder = "/media/usb";
        return false;
    };
    commands.Backup();
    EXPECT_TRUE(files.files.empty());
    EXPECT_EQ(commands.AssignmentsSinceBackup(), 0);
    EXPECT_EQ(schedule.modified, 0);
}

TEST_F(BackupTest, AnUntitledScheduleMustBeNamedFirst) {
    schedule.untitled = 1;
    // With no name, Backup shows the message and the queued nullopt cancels the naming step, so
    // nothing is written and the count stays at 1.
    schedule.fileName.clear();
    commands.CountBoardAssignment();
    desktop.ChooseFile(std::nullopt);
    commands.Backup();
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, "Cannot Backup File. Select Save As from File Menu");
    EXPECT_EQ(desktop.messages[0].caption, "File Not Named");
    EXPECT_EQ(commands.AssignmentsSinceBackup(), 1);

    // This time the chooser gives a name, so the schedule is saved there first and the dated
    // backup takes that file's name.
    desktop.ChooseFile("/data/AUG.jx2");
    window.backup = [](BackupForm& form) {
        form.folder = "/media/usb";
        return form.Ok();
    };
    commands.Backup();
    EXPECT_EQ(files.files.count("/data/AUG.jx2"), 1u);
    EXPECT_EQ(files.files.count("/media/usb/AUG 3 7 2025 at 1405 .JX2"), 1u);
}

TEST_F(BackupTest, AFailedBackupSaysSoAndStillClosesTheDialog) {
    // Every write fails. The failure is reported once, and modified stays 1 because the schedule
    // itself was not saved.
    files.failWith = WriteStatus::WriteFailed;
    window.backup = [](BackupForm& form) { return form.Ok(); };
    commands.Backup();
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text,
              "Error Saving File. Disk may be Full. Try Saving to Another Location");
    EXPECT_EQ(schedule.modified, 1);
}

}  // namespace
}  // namespace tallow
