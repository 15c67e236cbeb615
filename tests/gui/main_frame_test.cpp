/*
 * Drives the main frame through the scripted desktop: StartFrame opens it either empty or on a
 * sample file, and the tests act on it through Raise, menu actions, keys and mouse moves. They
 * then check titles, menus, toolbar, board state and written files. Answers and file choices
 * queued on `desktop` answer the frame's questions and choosers in turn, and the messages and
 * choosers it records are inspected afterwards. MenuLines flattens the menu bar into path strings,
 * so whole menus compare as one list. ExpectActionsFollowRules compares each action's enabled and
 * checked state with the command rules for the board's current state.
 */
#include "gui/main_frame.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>

#include <set>
#include <string>
#include <vector>

#include "core/app/main_frame.h"
#include "core/board/board_window.h"
#include "core/board/hover_text.h"
#include "core/files/file_commands.h"
#include "frame_fixture.h"
#include "gui/board_tool_bar.h"
#include "gui/board_widget.h"
#include "gui/command_menus.h"
#include "gui/text_codec.h"

namespace tallow {
namespace {

using testing::FrameTest;
using testing::OnNextDialog;
using testing::TempFolder;

// The exact wording the close path must record as its message text.
constexpr const char* kSaveQuestion = "File has been modified. DO YOU WANT TO SAVE IT?";

// The menu bar as "Title/Item" lines, separators as "Title/-".
std::vector<std::string> MenuLines(QMenuBar& bar) {
    // Hidden actions are skipped and submenus lengthen the path, so a nested item reads like
    // "Fil&e/Print/&Print Blocks...". Mnemonic '&' markers stay in the text as they appear.
    std::vector<std::string> lines;
    // The walker is a std::function so the lambda can call itself for nested menus.
    std::function<void(QMenu*, const std::string&)> walk = [&](QMenu* menu,
                                                               const std::string& path) {
        for (QAction* action : menu->actions()) {
            if (!action->isVisible()) {
                continue;
            }
            if (action->isSeparator()) {
                lines.push_back(path + "/-");
            } else if (action->menu() != nullptr) {
                walk(action->menu(), path + "/" + action->text().toStdString());
            } else {
                lines.push_back(path + "/" + action->text().toStdString());
            }
        }
    };
    for (QAction* top : bar.actions()) {
        if (top->menu() != nullptr) {
            walk(top->menu(), top->text().toStdString());
        }
    }
    return lines;
}

// Unlike MenuLines, TopMenus lists every top-level action's text, including actions that have no
// menu.
std::vector<std::string> TopMenus(QMenuBar& bar) {
    std::vector<std::string> titles;
    for (QAction* top : bar.actions()) {
        titles.push_back(top->text().toStdString());
    }
    return titles;
}

// Every command's action shows its enabling and check rules for the board's state.
void ExpectActionsFollowRules(MainFrame& frame) {
    // The state is copied with mailAvailable cleared before the rules are consulted. Mail's
    // enabled state is left out of the comparison, while its checked state is still compared.
    CommandState state = frame.Board().State();
    state.mailAvailable = false;
    int checkable = 0;
    int expectedCheckable = 0;
    for (const CommandInfo& command : Commands()) {
        QAction* action = frame.Menus().Action(command.id);
        // Commands with no action in the current menu are skipped, so the short menu is checked
        // only for its own items.
        if (action == nullptr) {
            continue;
        }
        if (command.id != cmd::kMail) {
            EXPECT_EQ(action->isEnabled(), IsEnabled(command.id, state)) << command.id;
        }
        EXPECT_EQ(action->isChecked(), IsChecked(command.id, state)) << command.id;
        checkable += action->isCheckable() ? 1 : 0;
        expectedCheckable += command.check != CheckRule::None ? 1 : 0;
    }
    // Comparing the counts catches an action that is checkable without a check rule, or the
    // reverse, even when its checked state happens to match.
    EXPECT_EQ(checkable, expectedCheckable);
}

TEST_F(FrameTest, StartsEmptyWithTheShortMenuAndTheFrameToolBar) {
    // std::nullopt starts the frame with no file from the command line.
    MainFrame& frame = StartFrame(std::nullopt);
    EXPECT_EQ(frame.windowTitle(), "Tallowbright");
    EXPECT_EQ(frame.Menus().Kind(), MenuKind::Short);
    const std::vector<std::string> expected = {"&File/&New", "&File/&Open", "&File/-",
                                               "&File/E&xit", "&Help/&About Tallowbright..."};
    EXPECT_EQ(MenuLines(*frame.menuBar()), expected);
    EXPECT_FALSE(frame.Board().DocumentOpen());
    EXPECT_FALSE(frame.Board().BoardBuilt());

    // New, Open, Save, Save As, a separator, About, a separator, the gauge
    // and the time bank, in that order.
    const QList<QAction*> tools = frame.ToolBar().actions();
    // The assertion guards the indexes up to 8 used below. Indexes 4 and 6 are separators, so the
    // button list skips them.
    ASSERT_GE(tools.size(), 9);
    const std::vector<std::string> buttons = {
        tools[0]->text().toStdString(), tools[1]->text().toStdString(),
        tools[2]->text().toStdString(), tools[3]->text().toStdString(),
        tools[5]->text().toStdString()};
    EXPECT_EQ(buttons, (std::vector<std::string>{"New...", "Open...", "Save", "Save As...",
                                                 "About Tallowbright and Support..."}));
    EXPECT_TRUE(tools[4]->isSeparator());
    EXPECT_TRUE(tools[6]->isSeparator());
    EXPECT_FALSE(tools[2]->isEnabled()) << "Save needs a titled document";
    EXPECT_EQ(frame.ToolBar().widgetForAction(tools[7]), &frame.PairingGauge());
    EXPECT_EQ(frame.ToolBar().widgetForAction(tools[8]), &frame.TimeBankText());
    EXPECT_EQ(frame.PairingGauge().size(), QSize(200, 20));
    EXPECT_EQ(frame.TimeBankText().size(), QSize(100, 15));
    // 30000 ms gives an auto-save tick every 30 seconds, and the timer is already running on an
    // empty frame.
    EXPECT_EQ(frame.BoardArea().AutoSaveTimer().interval(), 30000);
    EXPECT_TRUE(frame.BoardArea().AutoSaveTimer().isActive());
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(FrameTest, StartsWithTheFileOfTheCommandLineBuiltAsSaved) {
    const std::string path = WriteSampleFile("APR.jx2", true);
    MainFrame& frame = StartFrame(path);
    EXPECT_EQ(frame.windowTitle().toStdString(), "Tallowbright - " + path);
    EXPECT_EQ(frame.Menus().Kind(), MenuKind::Full);
    EXPECT_TRUE(frame.Board().DocumentOpen());
    EXPECT_TRUE(frame.Board().BoardBuilt());
    EXPECT_EQ(Schedule().fileName, path);
    // The full menu lists the file just opened under Fil&e.
    ASSERT_EQ(frame.Menus().RecentActions().size(), 1u);
    EXPECT_EQ(frame.Menus().RecentActions()[0]->text().toStdString(), "&1 " + path);
    // The month's status texts come from the built board.
    EXPECT_TRUE(frame.TimeBankText().text().startsWith(" TB "));
    EXPECT_FALSE(frame.PairingGauge().format().isEmpty());
    EXPECT_EQ(TopMenus(*frame.menuBar()).front(), "Fil&e");
    ExpectActionsFollowRules(frame);
}

TEST_F(FrameTest, FullMenuHoldsEveryAvailableCommandOnceUnderItsText) {
    MainFrame& frame = StartFrame(WriteSampleFile("APR.jx2", false));
    ASSERT_EQ(frame.Menus().Kind(), MenuKind::Full);
    std::set<int> listed;
    for (const CommandInfo& command : Commands()) {
        QAction* action = frame.Menus().Action(command.id);
        // A command has an action exactly when it is marked available, and the action carries the
        // command's own text.
        EXPECT_EQ(action != nullptr, command.available) << command.id;
        if (action != nullptr) {
            EXPECT_EQ(action->text().toStdString(), std::string(command.text));
            listed.insert(command.id);
        }
    }
    EXPECT_TRUE(listed.count(cmd::kBuildBlocks));
    EXPECT_TRUE(listed.count(cmd::kSave));
    // No line may contain "/-/-", meaning two separators directly in a row in the same menu.
    for (const std::string& line : MenuLines(*frame.menuBar())) {
        EXPECT_EQ(line.find("/-/-"), std::string::npos) << line;
    }
}

TEST_F(FrameTest, EnablingFollowsTheDocumentState) {
    MainFrame& frame = StartFrame(std::nullopt);
    ExpectActionsFollowRules(frame);

    // The Board call bypasses the frame, so UpdateCommands is called by hand to refresh the
    // actions before they are checked.
    frame.Board().OpenRecentFile(WriteSampleFile("APR.jx2", false));
    frame.UpdateCommands();
    ASSERT_TRUE(frame.Board().DocumentOpen());
    ASSERT_FALSE(frame.Board().BoardBuilt());
    ASSERT_NE(frame.Menus().Action(cmd::kSave), nullptr);
    EXPECT_TRUE(frame.Menus().Action(cmd::kSave)->isEnabled());
    EXPECT_TRUE(frame.Menus().Action(cmd::kSaveAs)->isEnabled());
    EXPECT_TRUE(frame.Menus().Action(cmd::kBackup)->isEnabled());
    ExpectActionsFollowRules(frame);

    // The rules are checked in three states in turn: no document, an open but unbuilt document,
    // and a built board.
    frame.Raise(cmd::kBuildBlocks);
    ASSERT_TRUE(frame.Board().BoardBuilt());
    ExpectActionsFollowRules(frame);
}

TEST_F(FrameTest, BuildBlocksAndFileNewMoveTheWindowBetweenItsStates) {
    MainFrame& frame = StartFrame(WriteSampleFile("APR.jx2", false));
    // The toggles come back from the settings when the board is built.
    frame.AppSettings().SetFlag(keys::HideLeaveBlocks, true);
    ASSERT_FALSE(frame.Board().BoardBuilt());

    frame.Raise(cmd::kBuildBlocks);
    EXPECT_TRUE(frame.Board().BoardBuilt());
    EXPECT_TRUE(frame.BoardControls().Toggle(0).isChecked());
    EXPECT_FALSE(frame.BoardControls().Toggle(1).isChecked());
    // Search is not offered yet: its controls stay hidden on a built board.
    EXPECT_EQ(frame.BoardControls().SearchShown(), CommandAvailable(cmd::kSearchFilter));
    frame.Raise(cmd::kBuildBlocks);
    EXPECT_TRUE(frame.Board().BoardBuilt()) << "building twice changes nothing";

    // File New asks, tears the board down and puts the short menu back
    // until the new month's dates are set; here they are cancelled.
    desktop.Answer(Answer::Yes);
    bool datesShown = false;
    OnNextDialog([&](QDialog& dialog) {
        datesShown = dialog.windowTitle() == "Set Start and End Dates for the New Month";
        dialog.reject();
    });
    frame.Raise(cmd::kNew);
    EXPECT_TRUE(datesShown);
    EXPECT_EQ(desktop.MessageTexts().back(), "Would you like to create a new file");
    EXPECT_FALSE(frame.Board().BoardBuilt());
    EXPECT_FALSE(frame.Board().DocumentOpen());
    EXPECT_EQ(frame.Menus().Kind(), MenuKind::Short);
    EXPECT_EQ(frame.windowTitle(), "Tallowbright - untitled.blk");
    EXPECT_FALSE(frame.BoardControls().SearchShown());
}

TEST_F(FrameTest, SaveAsAndOpenRoundTripThroughTheCommands) {
    MainFrame& frame = StartFrame(WriteSampleFile("APR.jx2", true));
    Schedule().fileNotes = "Crew room moved to gate 12";
    Schedule().modified = 1;

    // A subfolder and a space in the name exercise path handling, and the subfolder must exist
    // before the save.
    const std::string copy = folder / "copy/APR copy.jx2";
    std::filesystem::create_directories(folder.Path() / "copy");
    desktop.ChooseFile(copy);
    frame.Raise(cmd::kSaveAs);
    ASSERT_TRUE(std::filesystem::exists(copy));
    EXPECT_EQ(frame.windowTitle().toStdString(), "Tallowbright - " + copy);
    // Save As clears the modified flag and puts the new path first in the recent list.
    EXPECT_EQ(Schedule().modified, 0);
    ASSERT_FALSE(frame.Menus().RecentActions().empty());
    EXPECT_EQ(frame.Menus().RecentActions()[0]->text().toStdString(), "&1 " + copy);

    // Changed again, Open asks first; No keeps the month as it is.
    Schedule().fileNotes = "Unsaved";
    Schedule().modified = 1;
    // No to the overwrite question makes Open stop before any file chooser, so the unsaved notes
    // survive.
    desktop.Answer(Answer::No);
    frame.Raise(cmd::kOpen);
    EXPECT_EQ(desktop.MessageTexts().back(),
              "All changes to file will be overwritten. Open File Anyway");
    EXPECT_EQ(Schedule().fileNotes, "Unsaved");

    desktop.Answer(Answer::Yes);
    desktop.ChooseFile(copy);
    frame.Raise(cmd::kOpen);
    // The chooser used by Open is recorded with the schedule filter.
    EXPECT_EQ(desktop.choosers.back().filter, std::string(kScheduleFilter));
    EXPECT_EQ(Schedule().fileNotes, "Crew room moved to gate 12");
    EXPECT_EQ(Schedule().fileName, copy);
    EXPECT_TRUE(frame.Board().BoardBuilt()) << "the file was saved with a built board";
    EXPECT_EQ(Schedule().modified, 0);
}

TEST_F(FrameTest, RecentFileEntryOpensThatFile) {
    const std::string first = WriteSampleFile("MAR.jx2", false);
    const std::string second = WriteSampleFile("APR.jx2", false);
    MainFrame& frame = StartFrame(first);
    // After the second file opens it becomes &1, and the first file moves down to &2; triggering
    // &2 reopens the first.
    frame.Board().OpenRecentFile(second);
    frame.UpdateCommands();
    ASSERT_EQ(frame.Menus().RecentActions().size(), 2u);
    EXPECT_EQ(frame.Menus().RecentActions()[1]->text().toStdString(), "&2 " + first);

    frame.Menus().RecentActions()[1]->trigger();
    EXPECT_EQ(Schedule().fileName, first);
    EXPECT_EQ(frame.windowTitle().toStdString(), "Tallowbright - " + first);
}

TEST_F(FrameTest, ClosingAsksAboutUnsavedChanges) {
    const std::string path = WriteSampleFile("APR.jx2", true);
    MainFrame& frame = StartFrame(path);
    Schedule().fileNotes = "Changed";
    Schedule().modified = 1;

    // Cancel to the save question refuses the close and leaves the frame visible with its board
    // built.
    desktop.Answer(Answer::Cancel);
    EXPECT_FALSE(frame.close());
    EXPECT_TRUE(frame.isVisible());
    EXPECT_TRUE(frame.Board().BoardBuilt()) << "Cancel keeps every window as it was";
    EXPECT_EQ(desktop.messages.back().text, kSaveQuestion);
    EXPECT_EQ(desktop.messages.back().caption, "Quitting Tallowbright!");
    EXPECT_EQ(desktop.messages.back().buttons, MessageButtons::YesNoCancel);

    // Yes saves the file and closes.
    const std::string before = TempFolder::Read(path);
    desktop.Answer(Answer::Yes);
    // Exit goes through the same question. The two recorded messages are the cancelled one and
    // this one.
    frame.Raise(cmd::kExit);
    EXPECT_FALSE(frame.isVisible());
    EXPECT_FALSE(frame.Board().BoardBuilt());
    EXPECT_NE(TempFolder::Read(path), before);
    EXPECT_EQ(desktop.messages.size(), 2u);
}

TEST_F(FrameTest, ClosingWithoutChangesAsksNothing) {
    MainFrame& frame = StartFrame(WriteSampleFile("APR.jx2", true));
    EXPECT_TRUE(frame.close());
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(FrameTest, NoClosesWithoutSaving) {
    const std::string path = WriteSampleFile("APR.jx2", true);
    MainFrame& frame = StartFrame(path);
    Schedule().modified = 1;
    const std::string before = TempFolder::Read(path);
    desktop.Answer(Answer::No);
    // No closes the frame and leaves the file's bytes as they were.
    EXPECT_TRUE(frame.close());
    EXPECT_EQ(TempFolder::Read(path), before);
}

TEST_F(FrameTest, TheEndOfTheRunWritesTheTerminationLine) {
    StartFrame(std::nullopt).AppSettings().SetFlag(keys::DebugFile, true);
    // The event log opens at the next start, when DebugFile is read.
    mainFrame.reset();
    StartFrame(std::nullopt);
    mainFrame.reset();
    // The second run's end writes the termination line to JXDebug.txt in the event log folder.
    const std::string log = TempFolder::Read(paths.eventLogFolder + "/JXDebug.txt");
    EXPECT_NE(log.find("Tallowbright Termination Normal\n"), std::string::npos) << log;
}

TEST_F(FrameTest, AcceleratorKeysRaiseTheirCommands) {
    MainFrame& frame = StartFrame(WriteSampleFile("APR.jx2", true));
    // The frame must be the active window for the F8 shortcut to reach it. The Backup File dialog
    // it opens is rejected after its title is noted.
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    std::string shown;
    OnNextDialog([&](QDialog& dialog) {
        shown = dialog.windowTitle().toStdString();
        dialog.reject();
    });
    QTest::keyClick(&frame, Qt::Key_F8);
    EXPECT_EQ(shown, "Backup File");
}

TEST_F(FrameTest, HoverTextGoesToTheStatusBar) {
    MainFrame& frame = StartFrame(WriteSampleFile("APR.jx2", true));
    const BoardView& view = frame.Board().View();
    // The first employee's name area, then a day of the month.
    const QPoint names(10, view.headerHeight + view.rowHeight / 2 + 2);
    // With names 150 wide and days 30 wide, x = 150 + 90 + 5 = 245, inside the fourth day column.
    const QPoint day(view.namesWidth + 3 * view.dayWidth + 5, names.y());
    QWidget* viewport = frame.BoardArea().viewport();

    QTest::mouseMove(viewport, names);
    // The expected text comes from the core's BoardHoverText for the same point, and the area
    // assertion confirms the point lands where it is meant to.
    const HoverText expected = BoardHoverText(Schedule(), view, {names.x(), names.y()});
    ASSERT_EQ(expected.area, HoverArea::Names);
    EXPECT_EQ(frame.statusBar()->currentMessage(), FromBytes(expected.text));
    // The non-empty check keeps the equality from passing on two empty strings.
    EXPECT_FALSE(frame.statusBar()->currentMessage().isEmpty());

    QTest::mouseMove(viewport, day);
    const HoverText dayText = BoardHoverText(Schedule(), view, {day.x(), day.y()});
    ASSERT_EQ(dayText.area, HoverArea::Day);
    EXPECT_EQ(frame.statusBar()->currentMessage(), FromBytes(dayText.text));
}

}  // namespace
}  // namespace tallow
