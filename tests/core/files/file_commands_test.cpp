/*
 * Runs the file commands (open, save, save as, new and the automatic backup) against in-memory
 * files, a scripted desktop and a fake window, and checks what each one leaves behind. The fixture
 * wires one schedule, window and set of services into a single FileCommands. Helpers write month
 * files straight into MemoryFiles and parse written bytes back for checks. Each test first scripts
 * the desktop's answers and file choices, then calls a command. It then inspects the schedule's
 * flags, the window's records (board closes, menu states, builds, captions), the stored settings
 * and the recent-files list. A fixed clock keeps months derived from "today" the same on every
 * run.
 */
#include "core/files/file_commands.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/app/recent_files.h"
#include "core/app/settings.h"
#include "core/files/schedule_file.h"
#include "core/model/schedule.h"
#include "fake_document_window.h"
#include "support/memory_files.h"
#include "support/scripted_desktop.h"
#include "support/temp_folder.h"

namespace tallow {
namespace {

using testing::FakeDocumentWindow;
using testing::MemoryFiles;
using testing::ScriptedDesktop;

// Given to Settings as the home folder; the open dialog falls back to it, with a trailing slash
// added, when no folder is stored.
constexpr const char* kHome = "/home/scheduler";
// Its folder becomes the stored last folder after a successful open, and its ".BAK" sibling is
// where the automatic save writes.
constexpr const char* kMonthFile = "/data/blocks/JUL.jx2";

// Fixed moment for the FixedClock, so New always offers the same following month.
DateTime ThirdOfJulyAt1405() {
    DateTime now;
    now.date = Date::FromDmy(3, 7, 2025);
    now.hour = 14;
    now.minute = 5;
    return now;
}

class FileCommandsTest : public ::testing::Test {
  protected:
    // The shared schedule starts empty and untitled, which the invalid-file test relies on when it
    // expects no employees.
    FileCommandsTest() { schedule.DeleteAll(); }

    // A small month of its own: a period, a title, notes and two employees.
    void FillMonth(TSchedule& month, const std::string& title) {
        // SetPeriod and InsertEmployee take the scripted desktop, so any question they raise goes
        // through the test's script.
        ASSERT_TRUE(
            month.SetPeriod(Date::FromDmy(1, 7, 2025), Date::FromDmy(31, 7, 2025), desktop));
        month.scheduleTitle = title;
        month.fileNotes = "Notes of " + title;
        // Positions 1 and 2 put the second employee at index 1, which the open test reads back.
        ASSERT_EQ(month.InsertEmployee(1, "ADAMS A", 1001, desktop), RosterEditResult::Done);
        ASSERT_EQ(month.InsertEmployee(2, "BAKER B", 1002, desktop), RosterEditResult::Done);
    }

    // Builds a separate month, so the fixture's schedule is untouched until a command loads the
    // file; `built` and `windows` are stored in the bytes and decide whether opening builds the
    // board.
    void WriteMonthFile(const std::string& path, bool built = false,
                        const OpenWindows& windows = {}) {
        auto month = std::make_unique<TSchedule>();
        month->DeleteAll();
        // A different title from the one Titled uses, so a test can tell whose data ended up in
        // the schedule.
        FillMonth(*month, "YVRDH8CAV");
        month->boardBuilt = built ? 1 : 0;
        // Stored directly in the map, so the write bypasses MemoryFiles' write path and is not
        // affected by `failWith`.
        files.files[path] = ScheduleBytes(*month, FileKind::Working, windows).value();
    }

    // The schedule as if it had been opened from `path`.
    void Titled(const std::string& path) {
        // Leaves the flags as a clean open would: named, not untitled, unmodified, with the
        // document open on the window.
        FillMonth(schedule, "YYZDH8CAZ");
        schedule.fileName = path;
        schedule.untitled = 0;
        schedule.modified = 0;
        window.documentOpen = true;
    }

    // Parses bytes a command wrote; EXPECT rather than ASSERT lets the caller still inspect the
    // returned schedule when loading fails.
    std::unique_ptr<TSchedule> Reload(const std::string& path) {
        auto reloaded = std::make_unique<TSchedule>();
        reloaded->DeleteAll();
        EXPECT_TRUE(LoadScheduleBytes(*reloaded, files.files.at(path), path, desktop).loaded);
        return reloaded;
    }

    ScriptedDesktop desktop;
    MemoryFiles files;
    // The settings file lives in the same MemoryFiles, so a test can check whether settings were
    // ever written.
    Settings settings{"/config/tallow.ini", files, kHome};
    RecentFiles recent{settings};
    FixedClock clock{ThirdOfJulyAt1405()};
    FakeDocumentWindow window;
    // Members initialise in declaration order: the schedule, window and services exist before
    // `commands` binds references to them.
    std::unique_ptr<TSchedule> owned = std::make_unique<TSchedule>();
    TSchedule& schedule = *owned;
    FileServices services{desktop, files, settings, recent, clock};
    FileCommands commands{schedule, window, services};
};

// The file was written unbuilt, so opening it must not build the board.
TEST_F(FileCommandsTest, OpenWithTheDialogLoadsTheChosenFile) {
    WriteMonthFile(kMonthFile);
    settings.SetText(keys::LastBlkPath, "/data");
    schedule.scheduleTitle = "OLD";
    desktop.ChooseFile(kMonthFile);

    ASSERT_TRUE(commands.OpenWithDialog());
    ASSERT_EQ(desktop.choosers.size(), 1u);
    EXPECT_EQ(desktop.choosers[0].filter, kScheduleFilter);
    EXPECT_EQ(desktop.choosers[0].initialFolder, "/data");
    EXPECT_EQ(schedule.scheduleTitle, "YVRDH8CAV");
    EXPECT_EQ(schedule.fileNotes, "Notes of YVRDH8CAV");
    EXPECT_EQ(schedule.employeeCount, 2);
    EXPECT_EQ(schedule.employees[1].name, "BAKER B");
    EXPECT_EQ(schedule.fileName, kMonthFile);
    EXPECT_EQ(schedule.untitled, 0);
    EXPECT_EQ(schedule.modified, 0);
    EXPECT_GE(window.closeBoards, 1);
    // The document is marked closed before the load and open after it; the first entry selects the
    // short menu.
    EXPECT_EQ(window.menus, (std::vector<bool>{false, true}));
    EXPECT_TRUE(window.builds.empty());
    EXPECT_EQ(window.scrolls, 1);
    EXPECT_EQ(window.captions.back(), "Tallowbright - /data/blocks/JUL.jx2");
    // The stored last folder becomes the chosen file's own folder.
    EXPECT_EQ(settings.Text(keys::LastBlkPath), "/data/blocks");
    EXPECT_EQ(recent.Files().front(), kMonthFile);
    EXPECT_TRUE(desktop.messages.empty());
}

// Drive roots or folders on A: or B: give an empty start folder; every other stored path,
// including an empty one, is passed through as it is.
TEST_F(FileCommandsTest, TheOpenDialogStartsInTheLastFolderUnlessItIsAFloppyDrive) {
    struct Case {
        const char* stored;
        const char* start;
    };
    const Case cases[] = {
        {"/data/blocks", "/data/blocks"},
        {"D:\\Blocks", "D:\\Blocks"},
        {"A:\\", ""},
        {"B:\\Old", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        settings.SetText(keys::LastBlkPath, c.stored);
        desktop.choosers.clear();
        // A chooser answer of nullopt acts as Cancel; the chooser is still recorded, so its start
        // folder can be checked.
        desktop.ChooseFile(std::nullopt);
        EXPECT_FALSE(commands.OpenWithDialog());
        ASSERT_EQ(desktop.choosers.size(), 1u);
        EXPECT_EQ(desktop.choosers[0].initialFolder, c.start);
    }
}

TEST_F(FileCommandsTest, WithoutAStoredFolderTheOpenDialogStartsAtHome) {
    desktop.ChooseFile(std::nullopt);
    commands.OpenWithDialog();
    // The home folder stands in for the default "c:\".
    EXPECT_EQ(desktop.choosers.at(0).initialFolder, std::string(kHome) + "/");
}

// The board is closed before the dialog is shown, so Cancel leaves it closed while keeping the
// schedule and the menu state.
TEST_F(FileCommandsTest, CancellingTheOpenDialogKeepsTheScheduleButNotTheBoard) {
    Titled(kMonthFile);
    window.built = true;
    desktop.ChooseFile(std::nullopt);
    EXPECT_FALSE(commands.OpenWithDialog());
    EXPECT_EQ(window.closeBoards, 1);
    EXPECT_FALSE(window.built);
    EXPECT_EQ(schedule.scheduleTitle, "YYZDH8CAZ");
    EXPECT_TRUE(window.menus.empty());
}

TEST_F(FileCommandsTest, OpeningOverChangesAsksFirst) {
    Titled(kMonthFile);
    schedule.modified = 1;
    // With No the command stops before closing the board or showing the chooser.
    desktop.Answer(Answer::No);
    EXPECT_FALSE(commands.OpenWithDialog());
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text,
              "All changes to file will be overwritten. Open File Anyway");
    EXPECT_EQ(desktop.messages[0].caption, "Caution!");
    EXPECT_EQ(window.closeBoards, 0);
    EXPECT_TRUE(desktop.choosers.empty());

    WriteMonthFile("/data/other.jx2");
    // The same caution guards opening by name; Yes lets the load replace the modified month.
    desktop.Answer(Answer::Yes);
    EXPECT_TRUE(commands.OpenNamedFile("/data/other.jx2"));
    EXPECT_EQ(schedule.scheduleTitle, "YVRDH8CAV");
}

TEST_F(FileCommandsTest, AFileSavedBuiltBuildsTheBoardWithItsWindows) {
    // The three window flags map in order to pairings, toolbox and bids.
    WriteMonthFile(kMonthFile, true, {true, false, true});
    ASSERT_TRUE(commands.OpenNamedFile(kMonthFile));
    ASSERT_EQ(window.builds.size(), 1u);
    EXPECT_TRUE(window.builds[0].pairings);
    EXPECT_FALSE(window.builds[0].toolbox);
    EXPECT_TRUE(window.builds[0].bids);
    EXPECT_TRUE(window.documentOpen);
}

// A failed parse resets the schedule to an untitled, empty month and closes the document, instead
// of keeping the previous one.
TEST_F(FileCommandsTest, AFileThatIsNoScheduleLeavesNoDocumentAndNoName) {
    Titled("/data/previous.jx2");
    files.files["/data/notes.txt"] = "just some text";
    EXPECT_FALSE(commands.OpenNamedFile("/data/notes.txt"));
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, "/data/notes.txt");
    // The message names the path in its text and the error in its caption.
    EXPECT_EQ(desktop.messages[0].caption, "This is Not a Valid Tallowbright 2 File.");
    EXPECT_FALSE(window.documentOpen);
    EXPECT_EQ(schedule.untitled, 1);
    EXPECT_TRUE(schedule.fileName.empty());
    EXPECT_EQ(schedule.employeeCount, 0);
    EXPECT_EQ(window.captions.back(), "Tallowbright");
}

TEST_F(FileCommandsTest, SaveWritesTheDocumentsFile) {
    Titled(kMonthFile);
    schedule.fileNotes = "saved notes";
    schedule.modified = 1;
    // The tool windows the window reports at save time are written into the file.
    window.windows = {true, true, false};
    ASSERT_TRUE(commands.Save());
    EXPECT_TRUE(desktop.choosers.empty());
    EXPECT_EQ(schedule.modified, 0);
    EXPECT_EQ(Reload(kMonthFile)->fileNotes, "saved notes");
    EXPECT_EQ(recent.Files().front(), kMonthFile);
    TSchedule reloaded;
    reloaded.DeleteAll();
    // Loaded directly rather than through Reload, because the window flags come back in the
    // LoadResult, not in the schedule.
    const LoadResult result = LoadScheduleBytes(reloaded, files.files[kMonthFile], "", desktop);
    EXPECT_TRUE(result.windows.pairings);
    EXPECT_TRUE(result.windows.toolbox);
}

TEST_F(FileCommandsTest, SaveOfAnUntitledScheduleAsksForAName) {
    // The schedule keeps the untitled state it was given in the constructor, so Save falls through
    // to the Save As chooser.
    FillMonth(schedule, "YYZDH8CAZ");
    window.documentOpen = true;
    desktop.ChooseFile(std::nullopt);
    EXPECT_FALSE(commands.Save());
    EXPECT_EQ(desktop.choosers.size(), 1u);
    EXPECT_EQ(schedule.untitled, 1);
}

TEST_F(FileCommandsTest, SaveAsNamesTheDocument) {
    FillMonth(schedule, "YYZDH8CAZ");
    // Save As clears `freshFile` along with the other naming flags.
    schedule.freshFile = 1;
    window.documentOpen = true;
    desktop.ChooseFile("/save/August.jx2");
    ASSERT_TRUE(commands.SaveAs());
    EXPECT_EQ(desktop.choosers[0].filter, kScheduleFilter);
    EXPECT_EQ(schedule.fileName, "/save/August.jx2");
    EXPECT_EQ(schedule.untitled, 0);
    EXPECT_EQ(schedule.freshFile, 0);
    EXPECT_EQ(schedule.modified, 0);
    EXPECT_EQ(window.captions.back(), "Tallowbright - /save/August.jx2");
    EXPECT_EQ(settings.Text(keys::LastBlkPath), "/save");
    EXPECT_EQ(Reload("/save/August.jx2")->scheduleTitle, "YYZDH8CAZ");

    // Save now goes to the new name without a dialog.
    schedule.fileNotes = "second";
    EXPECT_TRUE(commands.Save());
    EXPECT_EQ(Reload("/save/August.jx2")->fileNotes, "second");
}

TEST_F(FileCommandsTest, CancellingSaveAsChangesNothing) {
    Titled(kMonthFile);
    schedule.modified = 1;
    desktop.ChooseFile(std::nullopt);
    EXPECT_FALSE(commands.SaveAs());
    EXPECT_EQ(schedule.fileName, kMonthFile);
    EXPECT_EQ(schedule.modified, 1);
    EXPECT_TRUE(window.captions.empty());
    // No settings file exists, which shows the last folder was never stored on Cancel.
    EXPECT_EQ(files.files.count("/config/tallow.ini"), 0u);
}

TEST_F(FileCommandsTest, AFailedSaveAsKeepsTheChangesMarked) {
    FillMonth(schedule, "YYZDH8CAZ");
    schedule.modified = 1;
    // Every write to MemoryFiles fails, so the save reports a File Error.
    files.failWith = WriteStatus::CannotCreate;
    desktop.ChooseFile("/readonly/August.jx2");
    EXPECT_FALSE(commands.SaveAs());
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].caption, "File Error");
    EXPECT_EQ(files.files.count("/readonly/August.jx2"), 0u);
    EXPECT_EQ(schedule.modified, 1);
    // The name is taken whatever the outcome.
    EXPECT_EQ(schedule.fileName, "/readonly/August.jx2");
    EXPECT_EQ(schedule.untitled, 0);
}

// `bak` is nullopt where no backup name can be formed.
struct AutoSaveNameCase {
    const char* fileName;
    std::optional<std::string> bak;
};

// Only a dot in the file's own name counts: "/my.blocks/JUL" has a dot only in its folder and gets
// no name, while a trailing dot still gets ".BAK" added after it.
TEST(AutoSaveName, ReplacesTheExtensionOfTheFilesOwnName) {
    const AutoSaveNameCase cases[] = {
        {"/blocks/JUL.jx2", "/blocks/JUL.BAK"}, {"/blocks/a.b.jx2", "/blocks/a.b.BAK"},
        {"/blocks/JUL.", "/blocks/JUL.BAK"},    {"/blocks/JUL", std::nullopt},
        {"/my.blocks/JUL", std::nullopt},       {"", std::nullopt},
    };
    for (const AutoSaveNameCase& c : cases) {
        EXPECT_EQ(AutoSaveName(c.fileName), c.bak) << c.fileName;
    }
}

TEST_F(FileCommandsTest, TheAutomaticSaveIsLogged) {
    testing::TempFolder folder;
    ASSERT_TRUE(schedule.logFile.Open(folder / "log.txt"));
    Titled(kMonthFile);
    schedule.modified = 1;
    window.built = true;
    // Twenty ticks with unsaved changes and a built board are expected to produce exactly one
    // backup next to the file.
    for (int i = 0; i < 20; ++i) {
        commands.AutoSaveTick(true);
    }
    ASSERT_EQ(files.files.count("/data/blocks/JUL.BAK"), 1u);

    // With no extension AutoSaveName gives nullopt, so the tick logs a failure line and writes
    // nothing.
    schedule.fileName = "/data/blocks/JUL";
    for (int i = 0; i < 20; ++i) {
        commands.AutoSaveTick(true);
    }
    schedule.logFile.Close();
    const std::string log = testing::TempFolder::Read(folder / "log.txt");
    EXPECT_NE(log.find("BackupTimerTrigger\nSaveBlksBegin\nSaveBlksEnd\nBackupTimerFinish\n"),
              std::string::npos);
    EXPECT_TRUE(
        log.ends_with("BackupTimerTrigger\nBackup Timer Failed FileData FileName data missing\n"));
    EXPECT_EQ(files.files.count("/data/blocks/JUL"), 0u);
}

// With No, New leaves everything as it was; with Yes it closes the board, resets to an untitled
// month and shows the Set Dates dialog.
TEST_F(FileCommandsTest, NewAsksThenResetsAndOpensTheSetDatesDialog) {
    Titled(kMonthFile);
    window.built = true;
    desktop.Answer(Answer::No);
    commands.New();
    EXPECT_EQ(desktop.messages.at(0).text, "Would you like to create a new file");
    EXPECT_EQ(window.closeBoards, 0);
    EXPECT_EQ(schedule.employeeCount, 2);

    desktop.Answer(Answer::Yes);
    int shownMonth = 0;
    window.setDates = [&](SetDatesForm& form) {
        // Month times 10000 plus year lets one integer check both values the form proposes.
        shownMonth = form.Month() * 10000 + form.Year();
        // Returning false acts as Cancel in the dialog.
        return false;
    };
    commands.New();
    EXPECT_EQ(shownMonth, 8 * 10000 + 2025);  // the month after today's
    EXPECT_EQ(window.closeBoards, 1);
    EXPECT_FALSE(window.built);
    EXPECT_EQ(window.captions.back(), "Tallowbright - untitled.blk");
    EXPECT_EQ(window.menus, (std::vector<bool>{false}));
    EXPECT_EQ(schedule.employeeCount, 0);
    EXPECT_EQ(schedule.untitled, 1);
    EXPECT_EQ(schedule.modified, 0);
    EXPECT_EQ(desktop.messages.size(), 2u);  // Cancel ends the command silently
}

TEST_F(FileCommandsTest, NewOverChangesWarnsThatTheyWillBeLost) {
    Titled(kMonthFile);
    schedule.modified = 1;
    desktop.Answer(Answer::No);
    commands.New();
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, "All changes to file will be lost. Delete Anyway");
    EXPECT_EQ(desktop.messages[0].caption, "Caution!");
    EXPECT_EQ(schedule.modified, 1);
}

// New returns true only when the Set Dates dialog is confirmed; the menus record two entries
// because the first call, answered No, never resets.
TEST_F(FileCommandsTest, NewSaysWhetherTheWizardMayFollowTheDates) {
    desktop.Answer(Answer::No);
    EXPECT_FALSE(commands.New());

    desktop.Answer(Answer::Yes);
    window.setDates = [](SetDatesForm&) { return false; };
    EXPECT_FALSE(commands.New());

    desktop.Answer(Answer::Yes);
    window.setDates = [&](SetDatesForm& form) {
        // NextMonth moves one month past the month the form proposes.
        form.NextMonth();
        return form.Ok(schedule, desktop);
    };
    EXPECT_TRUE(commands.New());
    EXPECT_EQ(schedule.dayCount, 30);        // September 2025
    EXPECT_EQ(desktop.messages.size(), 3u);  // the three questions, nothing after the dates
    // Even after the dates are confirmed the document stays closed, leaving the next step to the
    // wizard.
    EXPECT_FALSE(window.documentOpen);
    EXPECT_EQ(window.menus, (std::vector<bool>{false, false}));
}

}  // namespace
}  // namespace tallow
