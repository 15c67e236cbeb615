/*
 * Tests the command table: which commands are enabled or checked in each board state, the layout
 * of the short and full menus, and the keys that raise commands. The small builder functions each
 * add one flag to the state before them, and the case tables pair a state with a command id and
 * the expected answer. IsEnabled is checked against whole states, while EnableRuleHolds checks a
 * command's own rule, so the two tables separate the rule from the other conditions IsEnabled
 * adds, such as the board's dialogs. Menus are compared as flat lists in which Popup and EndPopup
 * entries bracket each submenu.
 */
#include "core/board/command_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace tallow {
namespace {

// The board's states as the menus see them.
CommandState NoDocument() {
    // A default CommandState has no document open. As UntitledDocument and ClosedButTitled show,
    // it starts untitled.
    return {};
}
CommandState UntitledDocument() {
    CommandState state;
    state.documentOpen = true;
    return state;
}
CommandState TitledDocument() {
    // Each builder starts from the one before it, so a later state keeps every flag an earlier one
    // set.
    CommandState state = UntitledDocument();
    state.untitled = false;
    return state;
}
CommandState BuiltBoard() {
    CommandState state = TitledDocument();
    state.boardBuilt = true;
    return state;
}
CommandState BuiltCabinBoard() {
    CommandState state = BuiltBoard();
    state.flightAttendants = true;
    return state;
}
CommandState TitledDocumentWithDialogs() {
    CommandState state = TitledDocument();
    state.dialogsAvailable = true;
    return state;
}
CommandState BuiltBoardWithDialogs() {
    CommandState state = BuiltBoard();
    state.dialogsAvailable = true;
    return state;
}
// After an Open whose file could not be read: no document, yet named before.
CommandState ClosedButTitled() {
    // Clearing untitled without opening a document gives a named board with nothing open.
    CommandState state;
    state.untitled = false;
    return state;
}

// One enabling check: a label for the failure trace, a builder for the state, the command id and
// the expected answer.
struct EnablingCase {
    const char* state;
    // A builder rather than a stored state, so each case starts from a fresh CommandState.
    CommandState (*make)();
    int id;
    bool enabled;
};

// A few cases show the rules. An untitled document allows Save As but not Save. A closed but named
// board allows Backup but not Save, and F8 relies on this. Print Blocks needs a built board, but
// its clipboard form does not. Commands that open a board dialog stay off until dialogs are
// available. Unknown id 4242 is never enabled.
const EnablingCase kEnablingCases[] = {
    {"no document", NoDocument, cmd::kNew, true},
    {"no document", NoDocument, cmd::kOpen, true},
    {"no document", NoDocument, cmd::kSave, false},
    {"no document", NoDocument, cmd::kSaveAs, false},
    {"no document", NoDocument, cmd::kBackup, false},
    {"no document", NoDocument, cmd::kExit, true},
    {"no document", NoDocument, cmd::kAbout, true},
    {"untitled document", UntitledDocument, cmd::kSave, false},
    {"untitled document", UntitledDocument, cmd::kSaveAs, true},
    {"untitled document", UntitledDocument, cmd::kBackup, false},
    {"untitled document", UntitledDocument, cmd::kBuildBlocks, true},
    {"titled document", TitledDocument, cmd::kSave, true},
    {"titled document", TitledDocument, cmd::kSaveAs, true},
    {"titled document", TitledDocument, cmd::kBackup, true},
    {"titled document", TitledDocument, cmd::kSharedNotes, true},
    {"titled document", TitledDocument, cmd::kCalculator, true},
    {"titled document", TitledDocument, cmd::kKeyboardShortcuts, true},
    {"built board", BuiltBoard, cmd::kSave, true},
    {"built board", BuiltBoard, cmd::kBuildBlocks, true},
    {"closed but titled", ClosedButTitled, cmd::kSave, false},
    {"closed but titled", ClosedButTitled, cmd::kBackup, true},
    {"titled document", TitledDocument, cmd::kPrintBlocks, false},
    {"titled document", TitledDocument, cmd::kPrintBlocksToClipboard, true},
    {"titled document", TitledDocument, cmd::kImportAbsences, true},
    {"titled document", TitledDocument, cmd::kUndo, true},
    {"built board", BuiltBoard, cmd::kPrintBlocks, true},
    {"built board", BuiltBoard, cmd::kPrintPairings, true},
    {"built board", BuiltBoard, cmd::kMail, false},  // no mail interface
    {"built board", BuiltBoard, cmd::kImportRoster, false},
    // Commands that open a board dialog wait for the dialogs.
    {"built board", BuiltBoard, cmd::kCopyBlocks, false},
    {"built board", BuiltBoard, cmd::kImportPairings, false},
    {"built board", BuiltBoard, cmd::kGlobalInfo, false},
    {"built board with dialogs", BuiltBoardWithDialogs, cmd::kCopyBlocks, true},
    {"built board with dialogs", BuiltBoardWithDialogs, cmd::kImportPairings, true},
    {"built board with dialogs", BuiltBoardWithDialogs, cmd::kGlobalInfo, true},
    {"built board with dialogs", BuiltBoardWithDialogs, cmd::kPrintSetup, true},
    {"titled document with dialogs", TitledDocumentWithDialogs, cmd::kCopyBlocks, false},
    {"titled document with dialogs", TitledDocumentWithDialogs, cmd::kHistory, true},
    // Commands of later versions are never enabled, whatever their rule says.
    {"built board", BuiltBoard, cmd::kPairingsWindow, true},
    {"titled document", TitledDocument, cmd::kToolbox, false},
    {"titled document", TitledDocument, cmd::kHideLeave, false},
    {"built board", BuiltBoard, cmd::kHideLeave, true},
    {"built board", BuiltBoard, cmd::kBidsWindow, true},
    {"built board with dialogs", BuiltBoardWithDialogs, cmd::kPreferences, true},
    {"built board", BuiltBoard, cmd::kPreferences, false},  // its dialog is missing
    {"unknown id", BuiltBoardWithDialogs, 4242, false},
};

TEST(CommandEnabling, FollowsTheStateOfTheBoard) {
    for (const EnablingCase& c : kEnablingCases) {
        // The trace names the state and the command, so a failure in the loop shows which case
        // broke.
        SCOPED_TRACE(std::string(c.state) + ", command " + std::to_string(c.id));
        EXPECT_EQ(IsEnabled(c.id, c.make()), c.enabled);
    }
}

// One rule check: the command id, its state builder and whether the command's enable rule should
// hold.
struct RuleCase {
    int id;
    CommandState (*make)();
    bool holds;
};

// The rules hold whether or not this version brings the command.
const RuleCase kRuleCases[] = {
    {cmd::kMail, TitledDocument, false},  // no mail interface
    {cmd::kPrintBlocks, TitledDocument, false}, {cmd::kPrintBlocks, BuiltBoard, true},
    {cmd::kCopyBlocks, BuiltBoard, true},       {cmd::kPairingsWindow, TitledDocument, false},
    {cmd::kBidsWindow, BuiltCabinBoard, true},  {cmd::kHideCompleted, BuiltCabinBoard, true},
    {cmd::kHideCheckPilots, BuiltBoard, true},  {cmd::kHideCheckPilots, BuiltCabinBoard, false},
    {cmd::kImportRoster, BuiltBoard, false},    {cmd::kPrintSetup, NoDocument, true},
};

TEST(CommandEnabling, RulesFollowTheCommandTable) {
    for (const RuleCase& c : kRuleCases) {
        SCOPED_TRACE(c.id);
        // FindCommand returns null for an id missing from the table, so the test stops before
        // dereferencing it.
        const CommandInfo* command = FindCommand(c.id);
        ASSERT_NE(command, nullptr);
        // Only the rule stored with the command is tested here, apart from the other conditions
        // IsEnabled adds.
        EXPECT_EQ(EnableRuleHolds(command->enable, c.make()), c.holds);
    }
    // The mail rule needs both a mail interface and a named document. Making the document untitled
    // again breaks the rule.
    CommandState withMail = TitledDocument();
    withMail.mailAvailable = true;
    EXPECT_TRUE(EnableRuleHolds(FindCommand(cmd::kMail)->enable, withMail));
    withMail.untitled = true;
    EXPECT_FALSE(EnableRuleHolds(FindCommand(cmd::kMail)->enable, withMail));
}

TEST(CommandChecks, FollowTheWindowsAndTheToggleButtons) {
    // A built board with no windows visible and no toggles down has nothing checked.
    CommandState state = BuiltBoard();
    for (const CommandInfo& command : Commands()) {
        EXPECT_FALSE(IsChecked(command.id, state)) << command.id;
    }
    state.pairingsWindowVisible = true;
    EXPECT_TRUE(IsChecked(cmd::kPairingsWindow, state));
    EXPECT_FALSE(IsChecked(cmd::kToolbox, state));
    state.toolboxVisible = true;
    state.bidsWindowVisible = true;
    EXPECT_TRUE(IsChecked(cmd::kToolbox, state));
    EXPECT_TRUE(IsChecked(cmd::kBidsWindow, state));
    EXPECT_FALSE(IsChecked(cmd::kFiltersWindow, state));

    // Each toggle follows its own button, in tool bar order.
    for (size_t down = 0; down < kBoardToggleCount; ++down) {
        CommandState toggles = BuiltBoard();
        toggles.togglesDown[down] = true;
        for (const BoardToggle& toggle : kBoardToggles) {
            EXPECT_EQ(IsChecked(toggle.id, toggles), toggle.id == kBoardToggles[down].id)
                << "button " << down << ", command " << toggle.id;
        }
    }
}

TEST(CommandTable, IdsAreUniqueAndTogglesAreCommands) {
    std::set<int> ids;
    for (const CommandInfo& command : Commands()) {
        // insert returns false in second for an id already in the set, so a duplicate id is
        // reported.
        EXPECT_TRUE(ids.insert(command.id).second) << "twice: " << command.id;
        EXPECT_FALSE(command.text.empty()) << command.id;
    }
    // Each toggle button must also be a command whose menu text is its caption and whose check
    // follows the button being down.
    for (const BoardToggle& toggle : kBoardToggles) {
        ASSERT_NE(FindCommand(toggle.id), nullptr) << toggle.id;
        EXPECT_EQ(FindCommand(toggle.id)->text, toggle.caption);
        EXPECT_EQ(FindCommand(toggle.id)->check, CheckRule::ToggleDown);
    }
    // The double space in this text is kept exactly.
    EXPECT_EQ(FindCommand(cmd::kImportLastMonth)->text, "Last Month's Data from  Extract...");
}

// Turns the brace list into a vector so EXPECT_EQ can compare it with what MenuEntries returns.
std::vector<MenuEntry> Expected(std::initializer_list<MenuEntry> entries) {
    return entries;
}

// Opens a submenu with this caption. The id is 0 because a popup raises no command.
MenuEntry Open(std::string_view caption) {
    return {MenuEntryKind::Popup, 0, caption};
}
// Ends the most recently opened submenu.
MenuEntry Close() {
    return {MenuEntryKind::EndPopup, 0, {}};
}
MenuEntry Item(int id, std::string_view text) {
    return {MenuEntryKind::Command, id, text};
}
MenuEntry Line() {
    return {MenuEntryKind::Separator, 0, {}};
}
// Marks the place where the recent-file list is inserted.
MenuEntry Recent() {
    return {MenuEntryKind::RecentFiles, 0, {}};
}

TEST(Menus, ShortMenuWhileNoDocumentIsOpen) {
    // The short menu has only File and Help, and the File items carry no ellipsis.
    EXPECT_EQ(MenuEntries(MenuKind::Short),
              Expected({Open("&File"), Item(cmd::kNew, "&New"), Item(cmd::kOpen, "&Open"), Line(),
                        Recent(), Line(), Item(cmd::kExit, "E&xit"), Close(), Open("&Help"),
                        Item(cmd::kAbout, "&About Tallowbright..."), Close()}));
}

TEST(Menus, FullMenuHoldsTheAvailableCommandsOnly) {
    // Every Command entry in this list must also be available, which the next test checks.
    EXPECT_EQ(MenuEntries(MenuKind::Full),
              Expected({Open("Fil&e"),
                        Item(cmd::kNew, "&New..."),
                        Item(cmd::kOpen, "&Open..."),
                        Item(cmd::kSave, "&Save"),
                        Item(cmd::kSaveAs, "Save &As..."),
                        Line(),
                        Item(cmd::kMail, "e-&mail to..."),
                        Item(cmd::kBackup, "&Backup..."),
                        Line(),
                        Open("Print"),
                        Item(cmd::kPrintBlocks, "&Print Blocks..."),
                        Item(cmd::kPrintBlocksToClipboard, "Print Blocks to Clipboard"),
                        Item(cmd::kPrintPairings, "Print Pairin&gs..."),
                        Item(cmd::kPrintSetup, "P&rint Setup..."),
                        Item(cmd::kPairingReportToClipboard, "Print Pairing Report to Clipboard"),
                        Close(),
                        Open("Import"),
                        Item(cmd::kImportRoster, "&Roster from Extract..."),
                        Item(cmd::kImportAbsences, "&Crew Absences from Extract..."),
                        Item(cmd::kImportNextAbsences, "&Next Month's Absences from Extract..."),
                        Item(cmd::kImportLastMonth, "Last Month's Data from  Extract..."),
                        Item(cmd::kImportPairings, "This Month's Pairings..."),
                        Item(cmd::kScanLis, "AC Type and &French Data from LIS Files..."),
                        Item(cmd::kImportBids, "Pilot Bids..."),
                        Item(cmd::kImportBlocks, "Crew Blocks from BAW and LIN..."),
                        Item(cmd::kLoadToolbox, "&ToolBox Items..."),
                        Close(),
                        Open("Export"),
                        Item(cmd::kPublish, "Save &Internet .htm and .csv files"),
                        Item(cmd::kExportBawLin, "&Export Schedules for Oxbellows Vellumix"),
                        Item(cmd::kSaveForCompany, "Finalize and Save &for Company..."),
                        Item(cmd::kTrainingReport, "Generate Training Report..."),
                        Item(cmd::kSaveForViewer, "Save for Viewer..."),
                        Close(),
                        Line(),
                        Item(cmd::kPreferences, "Se&tup Preferences..."),
                        Line(),
                        Recent(),
                        Line(),
                        Item(cmd::kExit, "E&xit"),
                        Close(),
                        Open("E&dit"),
                        Item(cmd::kCopyBlocks, "Copy &Blocks to Clipboard"),
                        Line(),
                        Item(cmd::kRoster, "&Roster..."),
                        Item(cmd::kMonth, "&Month..."),
                        Item(cmd::kEditPairings, "&Pairings..."),
                        Item(cmd::kCrewComplement, "&Change Pairing Crew Complement..."),
                        Line(),
                        Item(cmd::kUndo, "&Undo F1"),
                        Item(cmd::kRedo, "&Redo Ctrl+Y"),
                        Close(),
                        Open("&Build"),
                        Item(cmd::kBuildBlocks, "&Build Blocks"),
                        Item(cmd::kFillOpenPairings, "Fill Open Pairings..."),
                        Item(cmd::kUndoFill, "Undo Fill"),
                        Close(),
                        Open("&View"),
                        Item(cmd::kPairingsWindow, "&Pairings Window"),
                        Item(cmd::kToolbox, "&ToolBox"),
                        Item(cmd::kFiltersWindow, "Pairing &Filters Window"),
                        Item(cmd::kBidsWindow, "Bids Window"),
                        Line(),
                        Open("Hide Blocks"),
                        Item(cmd::kHideLeave, "Hide Leave Blocks"),
                        Item(cmd::kHideCompleted, "Hide Completed Blocks"),
                        Item(cmd::kHideCheckPilots, "Hide Check Pilot Blocks"),
                        Item(cmd::kHideBlockHolders, "Hide Block Holders"),
                        Close(),
                        Open("Show Blocks"),
                        Item(cmd::kShowOnlyBlockholders, "Show Only Blockholders"),
                        Item(cmd::kShowOnlyCheckPilots, "Show Only Check Pilots"),
                        Item(cmd::kShowOnlyLtc, "Show Only LTC"),
                        Item(cmd::kSearchFilter, "Display Only Blocks Matching Search String"),
                        Close(),
                        Line(),
                        Item(cmd::kHistory, "&History"),
                        Item(cmd::kWarnings, "&Warnings and Exceptions"),
                        Item(cmd::kOnlyOpenPairings, "Show &Only Open Pairings"),
                        Line(),
                        Item(cmd::kCalculator, "&Calculator"),
                        Item(cmd::kSharedNotes, "Shared Notes for File..."),
                        Item(cmd::kGlobalInfo, "&Global Info..."),
                        Close(),
                        Open("&Help"),
                        Item(cmd::kKeyboardShortcuts, "Keyboard &Shortcuts"),
                        Item(cmd::kAbout, "&About Tallowbright and Support..."),
                        Close()}));
}

TEST(Menus, EveryCommandOfAMenuCanBeRaisedAndPopupsNest) {
    for (MenuKind kind : {MenuKind::Short, MenuKind::Full}) {
        // Depth counts open popups while walking the flat list.
        int depth = 0;
        const std::vector<MenuEntry> menu = MenuEntries(kind);
        for (const MenuEntry& entry : menu) {
            switch (entry.kind) {
                case MenuEntryKind::Popup:
                    ++depth;
                    break;
                case MenuEntryKind::EndPopup:
                    --depth;
                    // An EndPopup with no matching Popup would make the depth negative.
                    ASSERT_GE(depth, 0);
                    break;
                case MenuEntryKind::Command:
                    // Every item in a menu must be a known command that is marked available.
                    EXPECT_TRUE(FindCommand(entry.id) && FindCommand(entry.id)->available)
                        << entry.id;
                    break;
                default:
                    // Separators and the recent-file marker must sit inside some submenu.
                    EXPECT_GT(depth, 0) << "outside any menu";
            }
        }
        // Every popup must be closed by the end of the list.
        EXPECT_EQ(depth, 0);
    }
}

TEST(Accelerators, FunctionKeysHAndEquals) {
    // CommandForKey returns 0 for a key that raises nothing.
    EXPECT_EQ(CommandForKey("F1"), cmd::kUndo);
    EXPECT_EQ(CommandForKey("Ctrl+Y"), cmd::kRedo);
    EXPECT_EQ(CommandForKey("F4"), cmd::kPairingsWindow);
    EXPECT_EQ(CommandForKey("F8"), cmd::kBackup);
    EXPECT_EQ(CommandForKey("F9"), cmd::kGlobalInfo);
    EXPECT_EQ(CommandForKey("H"), cmd::kHistory);
    // The key that carries "=" and "+".
    EXPECT_EQ(CommandForKey("="), cmd::kPairingReportToClipboard);
    // "+" is on the same key as "=" but maps to nothing, so only "=" raises the report.
    EXPECT_EQ(CommandForKey("+"), 0);
    // F2 and F7 raise nothing.
    EXPECT_EQ(CommandForKey("F2"), 0);
    EXPECT_EQ(CommandForKey("F7"), 0);
    // Key names match exactly, so "H" raises History and "h" does not.
    EXPECT_EQ(CommandForKey("h"), 0);
    // F8 works in any state in which the document has a name.
    EXPECT_TRUE(IsEnabled(CommandForKey("F8"), TitledDocument()));
    EXPECT_FALSE(IsEnabled(CommandForKey("F8"), UntitledDocument()));
}

}  // namespace
}  // namespace tallow
