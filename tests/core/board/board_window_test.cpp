/*
 * Tests how the board window starts, opens month files, builds and closes the board, and
 * dispatches menu commands, all through the BoardWindowTest fixture. Each test first calls
 * StartEmpty, StartWith or Start, then reads the results back from three places: the fixture's
 * host (menus, captions, search controls, repaints, status texts), its desktop (messages, lists,
 * choosers) and the in-memory settings file. Answers and file choices are queued on the desktop
 * before the command that asks for them, and they are consumed in the order the code asks.
 * InvalidSeatTest builds a small month by hand so that validation fails at a known pairing.
 */
#include "core/board/board_window.h"

#include <gtest/gtest.h>

#include <string>

#include "board_window_fixture.h"
#include "core/app/ini_file.h"
#include "core/board/board_status.h"
#include "core/board/help_boxes.h"
#include "core/import/pairing_import.h"
#include "support/temp_folder.h"

namespace tallow {
namespace {

using testing::BoardWindowTest;
using testing::kMonthFile;

// The question BuildBlocks asks after the validation report when a pairing fails. The test
// compares it character for character with what the window shows, so the text must stay exactly as
// written.
constexpr const char* kInvalidQuestion =
    "Not all Pairings are Valid. Do you want to edit the pairings to correct the errors as noted.";
// The information box BuildBlocks shows when the period's daylight saving data cannot be set up.
// After it, the build still goes on.
constexpr const char* kClockChangeProblem =
    "Problem occured in Setting up Daylight Savings Time Data. Please contact support. You may "
    "continue to Build Blocks";

// Parses the settings file's current text, so the result shows what the board wrote rather than
// what the fixture put into settings before start.
std::string StoredSetting(testing::MemoryFiles& files, const SettingKey& key) {
    IniFile ini = IniFile::Parse(files.files[testing::kSettingsFile]);
    // An absent key gives "(missing)", so a test can tell a key that was never written from one
    // written with an empty value.
    return ini.Get(key.section, key.name).value_or("(missing)");
}

TEST_F(BoardWindowTest, StartsWithNoDocumentAndTheDefaultGeometry) {
    // StartEmpty starts with no file on the command line, so the short menu and a board with no
    // days are expected.
    StartEmpty();
    EXPECT_EQ(host.Menu(), MenuKind::Short);
    EXPECT_FALSE(board->DocumentOpen());
    EXPECT_FALSE(board->BoardBuilt());
    ASSERT_FALSE(host.searchControls.empty());
    // The last change of the search controls is a pair: the first value says whether searching is
    // on, the second whether the bids check is shown. Both are off until a board is built.
    EXPECT_EQ(host.searchControls.back(), std::make_pair(false, false));
    EXPECT_EQ(Schedule().dayCount, 0);
    EXPECT_FALSE(IsEnabled(cmd::kSave, board->State()));
    EXPECT_FALSE(IsEnabled(cmd::kBackup, board->State()));

    // Paddings "09" and "05" with the default font.
    const BoardView& view = board->View();
    // By the formula checked in the next test, 34 = 3 × 7 + 9 + 4 and 23 = 16 + 5 + 2, so the
    // default font is 7 wide and 16 high.
    EXPECT_EQ(view.xPadding, 9);
    EXPECT_EQ(view.yPadding, 5);
    EXPECT_EQ(view.dayWidth, 34);
    EXPECT_EQ(view.rowHeight, 23);
    EXPECT_EQ(view.namesWidth, 204);
    EXPECT_EQ(view.headerHeight, 49);
    // Start must lay the frame out at least once, even with no document.
    EXPECT_GT(host.relayouts, 0);
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(BoardWindowTest, SetUpReadsColoursSwitchesFontAndPaddings) {
    settings.SetText(keys::Grid, "1");
    settings.SetText(keys::Layovers, "0");
    // ShowFullPair is read as a number, so "2" turns it on just as "1" would.
    settings.SetText(keys::ShowFullPair, "2");  // any non-zero number is on
    settings.SetText(keys::AutoSave, "0");
    settings.SetText(keys::HoldCtrlKey, "0");
    // Only the first two characters of "123" are used, which gives the 12 checked below.
    settings.SetText(keys::XPaddingAtSetUp, "123");  // two characters are read
    settings.SetText(keys::YPaddingAtSetUp, "08");
    // The font text holds the name, height 20, width 9 and weight 400. Weight 400 gives the plain
    // font, and a bold copy of the same size is made beside it.
    settings.SetFont("Courier New,20,9,400");
    // Eleven colours, as saved before the two backgrounds existed.
    settings.SetText(keys::CustomColors,
                     "001,002,003,004,005,006,007,008,009,010,011,012,013,014,015,016,017,018,019,"
                     "020,021,022,023,024,025,026,027,028,029,030,031,032,033,");
    StartEmpty();

    const BoardView& view = board->View();
    EXPECT_TRUE(view.showGrid);
    EXPECT_FALSE(view.showLayovers);
    EXPECT_TRUE(view.showFullPair);
    // ShowFullLayOver is not set here and stays off.
    EXPECT_FALSE(view.showFullLayOver);
    EXPECT_FALSE(board->Switches().autoSave);
    EXPECT_FALSE(board->Switches().holdCtrlKey);
    // AllowIllegal has no setting in this test and comes up on.
    EXPECT_TRUE(board->Switches().allowIllegal);
    EXPECT_EQ(view.boardFont, (Font{"Courier New", 20, 9, false}));
    EXPECT_EQ(view.boardBoldFont, (Font{"Courier New", 20, 9, true}));
    EXPECT_EQ(view.xPadding, 12);
    EXPECT_EQ(view.yPadding, 8);
    // Day width is three character widths plus the padding plus 4: 27 + 12 + 4 = 43.
    EXPECT_EQ(view.dayWidth, 3 * 9 + 12 + 4);
    // Row height is the font height plus the padding plus 2: 20 + 8 + 2 = 30.
    EXPECT_EQ(view.rowHeight, 20 + 8 + 2);
    // Each colour takes three numbers from the list, so "001,002,003" becomes {1,2,3}. The 33
    // numbers fill eleven colours, and the eleventh is {31,32,33}.
    EXPECT_EQ(view.customColors[0], (Color{1, 2, 3}));
    EXPECT_EQ(view.customColors[10], (Color{31, 32, 33}));
    // Colours 11 and 12 are missing from the saved list and fall back to {192,192,192}.
    EXPECT_EQ(view.customColors[11], (Color{192, 192, 192}));
    EXPECT_EQ(view.customColors[12], (Color{192, 192, 192}));
}

TEST_F(BoardWindowTest, AFileSavedBuiltOpensOnTheBuiltBoard) {
    // The sample is saved with the board built, with the pairings and bids windows recorded open
    // and the toolbox closed. Opening the file restores exactly that set.
    WriteSampleFile(kMonthFile, true, {true, false, true});
    StartWith(kMonthFile);

    EXPECT_TRUE(board->DocumentOpen());
    EXPECT_TRUE(board->BoardBuilt());
    EXPECT_EQ(Schedule().boardBuilt, 1);
    EXPECT_EQ(host.Menu(), MenuKind::Full);
    EXPECT_EQ(host.captions.back(), std::string("Tallowbright - ") + kMonthFile);
    EXPECT_EQ(host.searchControls.back(), std::make_pair(true, true));
    EXPECT_TRUE(board->ToolWindows().pairings);
    EXPECT_FALSE(board->ToolWindows().toolbox);
    EXPECT_TRUE(board->ToolWindows().bids);
    EXPECT_EQ(Schedule().modified, 0);
    EXPECT_EQ(Schedule().untitled, 0);
    ASSERT_GT(Schedule().employeeCount, 0);
    // A freshly loaded board shows every employee, and rowOrder maps each row to the same index,
    // so the file's order is kept.
    EXPECT_EQ(Schedule().displayedRows, Schedule().employeeCount);
    for (int r = 0; r < Schedule().employeeCount; ++r) {
        ASSERT_EQ(Schedule().rowOrder[static_cast<size_t>(r)], r);
    }
    // Opening a file puts it at the front of the recent-files list.
    EXPECT_EQ(recent.Files().front(), kMonthFile);
    EXPECT_TRUE(IsEnabled(cmd::kSave, board->State()));
    EXPECT_TRUE(desktop.messages.empty());
    // The frame shows the loaded month's totals.
    ASSERT_FALSE(host.timeBanks.empty());
    // The time bank and the gauge are computed from the loaded schedule, not carried over from
    // start.
    EXPECT_EQ(host.timeBanks.back(), UpdateCreditStatus(Schedule()));
    EXPECT_EQ(host.gaugeCaptions.back(), UpdatePairingProgress(Schedule()).caption);
    // An empty schedule gives a different caption, which shows that the gauge reflects the loaded
    // month rather than defaults.
    EXPECT_NE(host.gaugeCaptions.back(), UpdatePairingProgress(TSchedule()).caption);
}

TEST_F(BoardWindowTest, AFileSavedUnbuiltOpensAsADocumentAndBuildBlocksBuildsIt) {
    WriteSampleFile(kMonthFile, false);
    StartWith(kMonthFile);
    EXPECT_TRUE(board->DocumentOpen());
    EXPECT_FALSE(board->BoardBuilt());
    EXPECT_EQ(host.searchControls.back(), std::make_pair(false, false));

    // Sets a stale selection so the test can show that building clears both values to -1.
    board->Selection().selectedPair = 3;
    board->Selection().previousPair = 2;
    const int repaints = host.repaints;
    // Execute returns true only when the command was enabled and dispatched.
    ASSERT_TRUE(board->Execute(cmd::kBuildBlocks));
    EXPECT_TRUE(board->BoardBuilt());
    EXPECT_EQ(board->Selection().selectedPair, -1);
    EXPECT_EQ(board->Selection().previousPair, -1);
    EXPECT_GT(board->Lanes().laneCount, 0);
    EXPECT_GT(host.repaints, repaints);
    EXPECT_EQ(host.searchControls.back(), std::make_pair(true, true));
    // The menu command opens the pairings window and the toolbox, not the bids.
    EXPECT_TRUE(board->ToolWindows().pairings);
    EXPECT_TRUE(board->ToolWindows().toolbox);
    EXPECT_FALSE(board->ToolWindows().bids);
    EXPECT_EQ(Schedule().displayedRows, Schedule().employeeCount);
}

TEST_F(BoardWindowTest, FlightAttendantBoardsShowNoBidsCheckAndNoBidsWindow) {
    WriteSampleFile(kMonthFile, false, {}, "FA");
    StartWith(kMonthFile);
    // A flight attendant board, marked by "FA" in the sample file, is built by calling BuildBlocks
    // directly.
    board->BuildBlocks(true, false, true);
    ASSERT_TRUE(board->BoardBuilt());
    // Searching comes on, but the bids check stays hidden for this crew kind.
    EXPECT_EQ(host.searchControls.back(), std::make_pair(true, false));
    EXPECT_FALSE(board->ToolWindows().bids);
    EXPECT_TRUE(board->State().flightAttendants);
}

TEST_F(BoardWindowTest, AMissingCommandLineFileLeavesNoDocument) {
    // The path does not exist, so one message names it and the board stays in the no-document
    // state.
    StartWith("/nowhere/JUL.jx2");
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, "/nowhere/JUL.jx2");
    EXPECT_EQ(desktop.messages[0].caption, "Tallowbright - Cannot Open File");
    EXPECT_EQ(host.Menu(), MenuKind::Short);
    EXPECT_FALSE(board->DocumentOpen());
    // The failed open leaves the schedule untitled.
    EXPECT_NE(Schedule().untitled, 0);
    // Nothing was read, so nothing may be backed up or saved under that name.
    EXPECT_FALSE(IsEnabled(cmd::kBackup, board->State()));
    EXPECT_FALSE(IsEnabled(cmd::kSaveAs, board->State()));
}

TEST_F(BoardWindowTest, BuildBlocksOnABuiltBoardDoesNothing) {
    WriteSampleFile(kMonthFile, true);
    StartWith(kMonthFile);
    ASSERT_TRUE(board->BoardBuilt());
    const int repaints = host.repaints;
    const size_t searchChanges = host.searchControls.size();
    // On a built board BuildBlocks returns early. The repaint count, the search-control history
    // and the toolbox are all left as they were.
    board->BuildBlocks(true, true, true);
    EXPECT_EQ(host.repaints, repaints);
    EXPECT_EQ(host.searchControls.size(), searchChanges);
    EXPECT_FALSE(board->ToolWindows().toolbox);
}

// A hand-made month on the board with one seat that can never be valid.
class InvalidSeatTest : public BoardWindowTest {
  protected:
    // Sets up a May period with pairings at indexes 0 and 1 (lastPairing is 1), each one day long,
    // reporting at 480 and open on day index 3.
    void SetUp() override {
        StartEmpty();
        ASSERT_TRUE(
            Schedule().SetPeriod(Date::FromDmy(1, 5, 2027), Date::FromDmy(31, 5, 2027), desktop));
        Schedule().lastPairing = 1;
        for (size_t s = 0; s < 2; ++s) {
            TPair& seat = Schedule().pairings[s];
            seat.number = 8101 + static_cast<int>(s);
            seat.lengthDays = 1;
            seat.reportTime = 480;
            seat.operates[3] = kOperatesOpen;
        }
        // A length of zero makes pairing index 1 fail validation. EditorStartPairing later points
        // at that index.
        Schedule().pairings[1].lengthDays = 0;
    }
};

TEST_F(InvalidSeatTest, NoBuildsWithThePairingsAsTheyAre) {
    // The queued No answers the invalid-pairings question, so the build goes on with the pairings
    // as they are.
    desktop.Answer(Answer::No);
    board->BuildBlocks(true, true, false);
    // The validation report is shown as a list before the question is asked.
    ASSERT_EQ(desktop.lists.size(), 1u);
    EXPECT_EQ(desktop.lists[0].title, kPairingReportTitle);
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, kInvalidQuestion);
    EXPECT_EQ(desktop.messages[0].caption, "Tallowbright");
    EXPECT_TRUE(board->BoardBuilt());
    // -1 means no pairing was handed to the editor.
    EXPECT_EQ(board->EditorStartPairing(), -1);
}

TEST_F(InvalidSeatTest, YesStopsTheBuildAtTheInvalidSeat) {
    // Yes stops the build and records the failing pairing, index 1, as the place where editing
    // starts.
    desktop.Answer(Answer::Yes);
    board->BuildBlocks(true, true, false);
    EXPECT_FALSE(board->BoardBuilt());
    EXPECT_EQ(Schedule().boardBuilt, 0);
    EXPECT_EQ(board->EditorStartPairing(), 1);
    // Without the board's dialogs there is no editor to open: only the question.
    EXPECT_EQ(desktop.messages.size(), 1u);
    // The board is not built, so searching stays off.
    EXPECT_FALSE(host.searchControls.back().first);
}

TEST_F(BoardWindowTest, APeriodWithoutItsClockChangeIsReportedAndStillBuilt) {
    StartEmpty();
    ASSERT_TRUE(
        Schedule().SetPeriod(Date::FromDmy(1, 3, 2027), Date::FromDmy(10, 3, 2027), desktop));
    board->BuildBlocks(true, true, false);
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, kClockChangeProblem);
    EXPECT_EQ(desktop.messages[0].caption, "Tallowbright");
    // The box is information only, and the build still completes.
    EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Information);
    EXPECT_TRUE(board->BoardBuilt());
}

TEST_F(BoardWindowTest, CloseBoardStoresTheTogglesAndBuildBlocksRestoresThem) {
    WriteSampleFile(kMonthFile, false);
    // These settings are read when the board is built, not when the file is opened.
    settings.SetText(keys::HideCompleted, "1");
    settings.SetText(keys::NameCheck, "0");
    StartWith(kMonthFile);

    board->CloseBoard();  // not built: nothing is stored
    // Closing an unbuilt board writes nothing, so even a key with a default is still absent.
    EXPECT_EQ(StoredSetting(files, keys::ShowLTC), "(missing)");

    board->BuildBlocks(true, true, false);
    // HideCompleted "1" comes back both as the toggle button held down and as the menu check.
    EXPECT_TRUE(board->TogglesDown()[BoardToggleIndex(cmd::kHideCompleted)]);
    EXPECT_FALSE(board->TogglesDown()[BoardToggleIndex(cmd::kHideLeave)]);
    EXPECT_TRUE(IsChecked(cmd::kHideCompleted, board->State()));
    // NameCheck "0" shows as SearchChecks()[0] off. Index 3 has no setting here and comes up on.
    EXPECT_FALSE(board->SearchChecks()[0]);
    EXPECT_TRUE(board->SearchChecks()[3]);

    const int repaints = host.repaints;
    // Closing a built board keeps the document open, closes the tool windows, turns searching off,
    // repaints and writes the settings.
    board->CloseBoard();
    EXPECT_FALSE(board->BoardBuilt());
    EXPECT_EQ(Schedule().boardBuilt, 0);
    EXPECT_TRUE(board->DocumentOpen());
    EXPECT_GT(host.repaints, repaints);
    EXPECT_EQ(host.searchControls.back(), std::make_pair(false, false));
    EXPECT_FALSE(board->ToolWindows().pairings);
    EXPECT_FALSE(board->ToolWindows().toolbox);
    // Toggles and checks are written whether or not a setting existed before. Unset ones are
    // written with their current values, for example ShowLTC 0 and BidCheck 1.
    EXPECT_EQ(StoredSetting(files, keys::HideCompleted), "1");
    EXPECT_EQ(StoredSetting(files, keys::ShowLTC), "0");
    EXPECT_EQ(StoredSetting(files, keys::FilterSearch), "0");
    EXPECT_EQ(StoredSetting(files, keys::NameCheck), "0");
    EXPECT_EQ(StoredSetting(files, keys::BidCheck), "1");
}

TEST_F(BoardWindowTest, CommandsThatCannotBeRaisedDoNothing) {
    StartEmpty();
    const int updates = host.commandUpdates;
    // A disabled command, a command whose dialog cannot be shown, one not yet available and an
    // unknown id all return false. None of them posts a command update, opens a chooser or shows a
    // message.
    EXPECT_FALSE(board->Execute(cmd::kSave));            // disabled: no document
    EXPECT_FALSE(board->Execute(cmd::kPrintBlocks));     // disabled: not built
    EXPECT_FALSE(board->Execute(cmd::kGlobalInfo));      // no dialogs to show it
    EXPECT_FALSE(board->Execute(cmd::kPairingsWindow));  // not available yet
    EXPECT_FALSE(board->Execute(999));
    EXPECT_EQ(host.commandUpdates, updates);
    EXPECT_TRUE(desktop.choosers.empty());
    EXPECT_TRUE(desktop.messages.empty());
}

// The imports, reports and exports have their own cases in board_commands_test.cpp.
TEST_F(BoardWindowTest, FileAndSmallCommandsAreDispatched) {
    WriteSampleFile(kMonthFile, true);
    StartWith(kMonthFile);
    // The answers are queued in the order the commands below ask for them: New's question, Open's
    // file choice, then Save As's file choice.
    desktop.Answer(Answer::No);        // New: no new file
    desktop.ChooseFile(std::nullopt);  // Open: cancelled
    desktop.ChooseFile(std::nullopt);  // Save As: cancelled
    // The backup and shared-notes forms report Cancel, so those commands return without changing
    // anything.
    host.backup = [](BackupForm&) { return false; };
    host.sharedNotes = [](SharedNotesForm&) { return false; };
    // Each id must be accepted by Execute on a built board. Exit only counts a frame close in the
    // host.
    for (int id : {cmd::kNew, cmd::kOpen, cmd::kSave, cmd::kSaveAs, cmd::kBackup, cmd::kExit,
                   cmd::kBuildBlocks, cmd::kCalculator, cmd::kSharedNotes, cmd::kKeyboardShortcuts,
                   cmd::kAbout}) {
        EXPECT_TRUE(board->Execute(id)) << id;
    }
}

TEST_F(BoardWindowTest, SmallCommandsOfTheBoard) {
    StartEmpty();
    ASSERT_TRUE(board->Execute(cmd::kCalculator));
    EXPECT_EQ(desktop.calculatorStarts, 1);

    ASSERT_TRUE(board->Execute(cmd::kExit));
    EXPECT_EQ(host.frameCloses, 1);

    ASSERT_TRUE(board->Execute(cmd::kAbout));
    // The About command fills three lines, and the second line ends with the version.
    ASSERT_EQ(host.aboutLines.size(), 3u);
    EXPECT_EQ(host.aboutLines[0], "TALLOWBRIGHT");
    EXPECT_TRUE(host.aboutLines[1].ends_with(" 2024.12.003"));

    ASSERT_TRUE(board->Execute(cmd::kKeyboardShortcuts));
    ASSERT_EQ(desktop.messages.size(), 1u);
    const Message& box = desktop.messages[0];
    EXPECT_EQ(box.caption, "Tallowbright Keyboard Shortcuts");
    EXPECT_FALSE(box.IsQuestion());
    // The shortcut list starts with F1 and has no F2 entry, which matches the keys tested in
    // command_table_test.cpp.
    EXPECT_TRUE(box.text.starts_with("F1  Undo\nF3 / Tab  Filter Pairings On/Off\n"));
    EXPECT_TRUE(box.text.ends_with("\n<-- View Last Month while Pressed"));
    EXPECT_EQ(box.text.find("F2"), std::string::npos);
}

TEST_F(BoardWindowTest, SharedNotesOkStoresTheNotesAndCancelKeepsThem) {
    WriteSampleFile(kMonthFile, true);
    StartWith(kMonthFile);
    Schedule().fileNotes = "Old note";
    // The form opens holding the current notes. Returning false throws away whatever was typed and
    // leaves the document unmodified.
    host.sharedNotes = [](SharedNotesForm& form) {
        EXPECT_EQ(form.text, "Old note");
        form.text = "Typed but cancelled";
        return false;
    };
    ASSERT_TRUE(board->Execute(cmd::kSharedNotes));
    EXPECT_EQ(Schedule().fileNotes, "Old note");
    EXPECT_EQ(Schedule().modified, 0);

    // Ok followed by true copies the text into the schedule and marks the document modified.
    host.sharedNotes = [](SharedNotesForm& form) {
        form.text = "Crew room moved to gate 12";
        form.Ok();
        return true;
    };
    ASSERT_TRUE(board->Execute(cmd::kSharedNotes));
    EXPECT_EQ(Schedule().fileNotes, "Crew room moved to gate 12");
    EXPECT_EQ(Schedule().modified, 1);
}

TEST_F(BoardWindowTest, FileNewFromABuiltBoardReturnsToNoDocument) {
    WriteSampleFile(kMonthFile, true);
    StartWith(kMonthFile);
    // Yes answers the new-file question, and cancelling Set Dates then leaves the board with an
    // empty untitled document and no open document.
    desktop.Answer(Answer::Yes);
    host.setDates = [](SetDatesForm&) { return false; };
    ASSERT_TRUE(board->Execute(cmd::kNew));
    EXPECT_EQ(desktop.messages[0].text, "Would you like to create a new file");
    EXPECT_FALSE(board->BoardBuilt());
    EXPECT_FALSE(board->DocumentOpen());
    EXPECT_EQ(host.Menu(), MenuKind::Short);
    EXPECT_EQ(host.captions.back(), "Tallowbright - untitled.blk");
    EXPECT_EQ(Schedule().employeeCount, 0);
    EXPECT_NE(Schedule().untitled, 0);
    // The time bank of an empty schedule is zero.
    EXPECT_EQ(host.timeBanks.back(), " TB 0:00");
}

TEST_F(BoardWindowTest, APickFromTheRecentFilesOpensThatFile) {
    WriteSampleFile(kMonthFile, false);
    StartEmpty();
    // A recent-file pick loads the file the same way as a file given at start.
    ASSERT_TRUE(board->OpenRecentFile(kMonthFile));
    EXPECT_TRUE(board->DocumentOpen());
    EXPECT_EQ(host.captions.back(), std::string("Tallowbright - ") + kMonthFile);
}

TEST_F(BoardWindowTest, TheEventLogRecordsTheRunAndEndsWithTheTerminationLine) {
    testing::TempFolder logFolder;
    WriteSampleFile(kMonthFile, true);
    // With DebugFile set to "1", Start opens JXDebug.txt in the folder it is given, and Terminate
    // writes the last line and closes the file.
    settings.SetText(keys::DebugFile, "1");
    board->Start(std::string(kMonthFile), logFolder.Path().string());
    ASSERT_TRUE(Schedule().logFile.IsOpen());
    board->Terminate();
    EXPECT_FALSE(Schedule().logFile.IsOpen());

    const std::string log = testing::TempFolder::Read(logFolder / "JXDebug.txt");
    EXPECT_NE(log.find("LoadBlksBegin\n"), std::string::npos);
    // BuildBlocksEnd is searched for after BuildBlocksBegin, so the two must appear in that order.
    const size_t begin = log.find("BuildBlocksBegin\n");
    ASSERT_NE(begin, std::string::npos);
    EXPECT_NE(log.find("BuildBlocksEnd\n", begin), std::string::npos);
    EXPECT_TRUE(log.ends_with("Tallowbright Termination Normal\n"));
}

TEST_F(BoardWindowTest, WithoutDebugFileThereIsNoEventLog) {
    StartEmpty();
    EXPECT_FALSE(Schedule().logFile.IsOpen());
    // Terminate must also run when no log was opened.
    board->Terminate();
}

}  // namespace
}  // namespace tallow
