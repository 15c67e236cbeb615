// The board's timer (the automatic ".BAK" copy), the backup reminder and the
// question about unsaved changes when the program closes.

#include <gtest/gtest.h>

#include <string>

#include "board_window_fixture.h"

namespace tallow {
namespace {

using testing::BoardWindowTest;
using testing::kMonthFile;

// The path where the automatic copy of the month file is expected.
constexpr const char* kBakFile = "/data/blocks/APR.BAK";
constexpr const char* kQuitQuestion = "File has been modified. DO YOU WANT TO SAVE IT?";
constexpr const char* kReminder =
    "You have assigned a lot of pairings without backing up your work. You should select Backup "
    "from the File menu to Backup the Current file to an external device such as a USB memory "
    "stick. This message may be disabled in Setup Preferences.";

// Each test starts on a built board from the sample file, marked modified so the timer has
// something to save.
class AutoSaveTest : public BoardWindowTest {
  protected:
    void SetUp() override {
        WriteSampleFile(kMonthFile, true);
        StartWith(kMonthFile);
        ASSERT_TRUE(board->BoardBuilt());
        Schedule().modified = 1;
    }

    // Each call is one timer tick.
    void Tick(int times) {
        for (int i = 0; i < times; ++i) {
            board->TimerTick();
        }
    }
    bool BakWritten() const { return files.files.count(kBakFile) != 0; }
};

// The countdown starts at 20 and drops by one per tick. After 19 ticks it stands at 1, the
// twentieth tick writes the .BAK copy, and the countdown goes back to 20.
TEST_F(AutoSaveTest, EveryTwentiethTickSavesTheBakCopy) {
    Tick(19);
    EXPECT_FALSE(BakWritten());
    EXPECT_EQ(board->Files().AutoSaveCountdown(), 1);
    Tick(1);
    ASSERT_TRUE(BakWritten());
    EXPECT_EQ(board->Files().AutoSaveCountdown(), 20);
    // The copy is a schedule file; the working file is still unsaved.
    TSchedule reloaded;
    reloaded.DeleteAll();
    EXPECT_TRUE(LoadScheduleBytes(reloaded, files.files[kBakFile], kBakFile, desktop).loaded);
    EXPECT_EQ(reloaded.employeeCount, Schedule().employeeCount);
    EXPECT_EQ(Schedule().modified, 1);
    EXPECT_EQ(Schedule().fileName, kMonthFile);

    // With the copy erased, the next 20 ticks must write it again.
    files.files.erase(kBakFile);
    Tick(19);
    EXPECT_FALSE(BakWritten());
    Tick(1);
    EXPECT_TRUE(BakWritten());
    EXPECT_TRUE(desktop.messages.empty());
}

// Each case first restores a modified, titled, built, open board and then breaks one condition; 40
// ticks span two countdowns without any copy being written.
TEST_F(AutoSaveTest, NothingIsSavedWhileUnmodifiedUntitledOrUnbuilt) {
    struct Case {
        const char* name;
        void (*change)(BoardWindow&);
    };
    const Case cases[] = {
        {"unmodified", [](BoardWindow& b) { b.Schedule().modified = 0; }},
        {"untitled", [](BoardWindow& b) { b.Schedule().untitled = 1; }},
        {"not built", [](BoardWindow& b) { b.CloseBoard(); }},
        {"no document", [](BoardWindow& b) { b.SetDocumentOpen(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Schedule().modified = 1;
        Schedule().untitled = 0;
        board->SetDocumentOpen(true);
        board->BuildBlocks(true, true, false);
        c.change(*board);
        Tick(40);
        EXPECT_FALSE(BakWritten());
    }
}

// With AutoSave stored as "0", 45 ticks write nothing and the countdown stays at 20.
TEST_F(BoardWindowTest, AutoSaveOffStopsTheCountdown) {
    settings.SetText(keys::AutoSave, "0");
    WriteSampleFile(kMonthFile, true);
    StartWith(kMonthFile);
    Schedule().modified = 1;
    for (int i = 0; i < 45; ++i) {
        board->TimerTick();
    }
    EXPECT_EQ(files.files.count("/data/blocks/APR.BAK"), 0u);
    EXPECT_EQ(board->Files().AutoSaveCountdown(), 20);
}

// Each board assignment counts. The 81st shows the reminder once and resets the count to 0, so 80
// more show nothing.
TEST_F(BoardWindowTest, TheEightyFirstAssignmentRemindsOnceThenCountsAgain) {
    StartEmpty();
    for (int i = 0; i < 80; ++i) {
        board->CountBoardAssignment();
    }
    EXPECT_TRUE(desktop.messages.empty());
    board->CountBoardAssignment();
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, kReminder);
    EXPECT_EQ(desktop.messages[0].caption, "Tallowbright");
    EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Information);
    EXPECT_EQ(board->Files().AssignmentsSinceBackup(), 0);
    for (int i = 0; i < 80; ++i) {
        board->CountBoardAssignment();
    }
    EXPECT_EQ(desktop.messages.size(), 1u);
}

// With RemindBackup off, the count still resets at the 81st assignment but no message is shown.
TEST_F(BoardWindowTest, TheReminderCanBeSwitchedOff) {
    settings.SetText(keys::RemindBackup, "0");
    StartEmpty();
    for (int i = 0; i < 81; ++i) {
        board->CountBoardAssignment();
    }
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_EQ(board->Files().AssignmentsSinceBackup(), 0);
}

// savedBytes keeps the file as written before the board opened, so FileChanged shows whether
// closing saved it.
class ClosingTest : public BoardWindowTest {
  protected:
    void SetUp() override {
        WriteSampleFile(kMonthFile, true);
        savedBytes = files.files[kMonthFile];
        StartWith(kMonthFile);
        ASSERT_TRUE(board->BoardBuilt());
    }

    // Change alters the notes, so a save must produce different bytes, and marks the schedule
    // modified.
    void Change() {
        Schedule().fileNotes = "changed";
        Schedule().modified = 1;
    }
    bool FileChanged() { return files.files[kMonthFile] != savedBytes; }

    std::string savedBytes;
};

// An unmodified schedule closes at once: no question is asked and the board is torn down.
TEST_F(ClosingTest, AnUnchangedScheduleClosesWithoutAQuestion) {
    EXPECT_TRUE(board->CanClose());
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_FALSE(board->BoardBuilt());
}

// Yes saves and then closes; the question offers three buttons.
TEST_F(ClosingTest, YesSavesAndCloses) {
    Change();
    desktop.Answer(Answer::Yes);
    EXPECT_TRUE(board->CanClose());
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, kQuitQuestion);
    EXPECT_EQ(desktop.messages[0].caption, "Quitting Tallowbright!");
    EXPECT_EQ(desktop.messages[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_TRUE(FileChanged());
    EXPECT_EQ(Schedule().modified, 0);
    EXPECT_FALSE(board->BoardBuilt());
    // Saved while built, so the file opens on the built board again.
    TSchedule reloaded;
    reloaded.DeleteAll();
    // The saved file reloads with buildBoard set and with the changed notes.
    const LoadResult result =
        LoadScheduleBytes(reloaded, files.files[kMonthFile], kMonthFile, desktop);
    EXPECT_TRUE(result.buildBoard);
    EXPECT_EQ(reloaded.fileNotes, "changed");
}

TEST_F(ClosingTest, NoClosesWithoutSaving) {
    Change();
    desktop.Answer(Answer::No);
    EXPECT_TRUE(board->CanClose());
    EXPECT_FALSE(FileChanged());
    EXPECT_FALSE(board->BoardBuilt());
}

// Cancel refuses to close and leaves the file, the board, the modified flag and the repaint count
// as they were.
TEST_F(ClosingTest, CancelKeepsEverythingAsItWas) {
    Change();
    const int repaints = host.repaints;
    desktop.Answer(Answer::Cancel);
    EXPECT_FALSE(board->CanClose());
    EXPECT_FALSE(FileChanged());
    EXPECT_TRUE(board->BoardBuilt());
    EXPECT_EQ(Schedule().modified, 1);
    EXPECT_EQ(host.repaints, repaints);
}

// A failing write adds a second message, a File Error, after the question; closing is refused and
// the board stays built and modified.
TEST_F(ClosingTest, AFailedSaveKeepsTheProgramOpen) {
    Change();
    files.failWith = WriteStatus::WriteFailed;
    desktop.Answer(Answer::Yes);
    EXPECT_FALSE(board->CanClose());
    ASSERT_EQ(desktop.messages.size(), 2u);
    EXPECT_EQ(desktop.messages[1].caption, "File Error");
    EXPECT_TRUE(board->BoardBuilt());
    EXPECT_EQ(Schedule().modified, 1);
}

// For an untitled schedule, Yes opens a file chooser; when no file is chosen, closing is refused.
TEST_F(ClosingTest, AnUntitledScheduleAsksForANameAndStaysOpenWhenNoneIsGiven) {
    Change();
    Schedule().untitled = 1;
    desktop.Answer(Answer::Yes);
    desktop.ChooseFile(std::nullopt);
    EXPECT_FALSE(board->CanClose());
    ASSERT_EQ(desktop.choosers.size(), 1u);
    EXPECT_TRUE(board->BoardBuilt());
}

// Writing the .BAK copy does not clear the modified flag, so closing still asks, and No closes
// after that single question.
TEST_F(ClosingTest, AfterAnAutomaticSaveClosingStillAsks) {
    Change();
    for (int i = 0; i < 20; ++i) {
        board->TimerTick();
    }
    ASSERT_EQ(files.files.count("/data/blocks/APR.BAK"), 1u);
    desktop.Answer(Answer::No);
    EXPECT_TRUE(board->CanClose());
    EXPECT_EQ(desktop.messages.size(), 1u);
}

}  // namespace
}  // namespace tallow
