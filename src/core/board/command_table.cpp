/*
 * Defines the fixed command table, the two menu layouts and the rules that turn a CommandState
 * into enabled, checked and listed commands. Each row carries an enable rule, a check rule, an
 * availability flag and whether the command needs BoardDialogs. IsEnabled combines all of these;
 * IsChecked maps the check rule onto the state's window flags or the board toggles. MenuEntries
 * walks the short or full layout and drops commands that are unavailable or missing from the
 * table. It fills blank texts from the table and removes extra separators and empty submenus. All
 * lookups are linear scans by id; CommandForKey maps a key name to a command id through
 * kAccelerators.
 */
#include "core/board/command_table.h"

#include <algorithm>

namespace tallow {
namespace {

using enum EnableRule;
using enum CheckRule;

// kAvailable and kLater fill the table's availability column, and kDialog and kNoDialog fill its
// needs-dialogs column, so the rows read as words.
constexpr bool kAvailable = true;
constexpr bool kLater = false;
constexpr bool kDialog = true;
constexpr bool kNoDialog = false;

// Each row gives the id, the full-menu text ("&" marks the mnemonic), the enable rule, the check
// rule, whether it is available, and whether it needs BoardDialogs. FindCommand returns the first
// row with an id. The Roster import row uses Never, so it is listed in the menu but never enabled.
// ToggleDown rows find their toggle in kBoardToggles by the same id.
constexpr std::array kCommandTable = std::to_array<CommandInfo>({
    {cmd::kNew, "&New...", Always, None, kAvailable, kNoDialog},
    {cmd::kOpen, "&Open...", Always, None, kAvailable, kNoDialog},
    {cmd::kSave, "&Save", DocumentTitled, None, kAvailable, kNoDialog},
    {cmd::kSaveAs, "Save &As...", DocumentOpen, None, kAvailable, kNoDialog},
    {cmd::kMail, "e-&mail to...", TitledWithMail, None, kAvailable, kNoDialog},
    {cmd::kBackup, "&Backup...", Titled, None, kAvailable, kNoDialog},
    {cmd::kPrintBlocks, "&Print Blocks...", Built, None, kAvailable, kNoDialog},
    {cmd::kPrintBlocksToClipboard, "Print Blocks to Clipboard", Always, None, kAvailable,
     kNoDialog},
    {cmd::kPrintPairings, "Print Pairin&gs...", Built, None, kAvailable, kNoDialog},
    {cmd::kPrintSetup, "P&rint Setup...", Always, None, kAvailable, kDialog},
    {cmd::kPairingReportToClipboard, "Print Pairing Report to Clipboard", Always, None, kAvailable,
     kNoDialog},
    {cmd::kImportRoster, "&Roster from Extract...", Never, None, kAvailable, kNoDialog},
    {cmd::kImportAbsences, "&Crew Absences from Extract...", Always, None, kAvailable, kNoDialog},
    {cmd::kImportNextAbsences, "&Next Month's Absences from Extract...", Always, None, kAvailable,
     kNoDialog},
    {cmd::kImportLastMonth, "Last Month's Data from  Extract...", Always, None, kAvailable,
     kNoDialog},
    {cmd::kImportPairings, "This Month's Pairings...", Always, None, kAvailable, kDialog},
    {cmd::kScanLis, "AC Type and &French Data from LIS Files...", Always, None, kAvailable,
     kNoDialog},
    {cmd::kImportBids, "Pilot Bids...", Always, None, kAvailable, kNoDialog},
    {cmd::kImportBlocks, "Crew Blocks from BAW and LIN...", Always, None, kAvailable, kDialog},
    {cmd::kLoadToolbox, "&ToolBox Items...", Always, None, kAvailable, kNoDialog},
    {cmd::kPublish, "Save &Internet .htm and .csv files", Always, None, kAvailable, kNoDialog},
    {cmd::kExportBawLin, "&Export Schedules for Oxbellows Vellumix", Always, None, kAvailable,
     kDialog},
    {cmd::kSaveForCompany, "Finalize and Save &for Company...", Always, None, kAvailable,
     kNoDialog},
    {cmd::kTrainingReport, "Generate Training Report...", Always, None, kAvailable, kNoDialog},
    {cmd::kSaveForViewer, "Save for Viewer...", Always, None, kAvailable, kDialog},
    {cmd::kPreferences, "Se&tup Preferences...", Always, None, kAvailable, kDialog},
    {cmd::kExit, "E&xit", Always, None, kAvailable, kNoDialog},
    {cmd::kCopyBlocks, "Copy &Blocks to Clipboard", Built, None, kAvailable, kDialog},
    {cmd::kRoster, "&Roster...", Always, None, kAvailable, kDialog},
    {cmd::kMonth, "&Month...", Always, None, kAvailable, kDialog},
    {cmd::kEditPairings, "&Pairings...", Always, None, kAvailable, kDialog},
    {cmd::kCrewComplement, "&Change Pairing Crew Complement...", Always, None, kAvailable, kDialog},
    {cmd::kUndo, "&Undo F1", Always, None, kAvailable, kNoDialog},
    {cmd::kRedo, "&Redo Ctrl+Y", Always, None, kAvailable, kNoDialog},
    {cmd::kBuildBlocks, "&Build Blocks", Always, None, kAvailable, kNoDialog},
    {cmd::kFillOpenPairings, "Fill Open Pairings...", Built, None, kAvailable, kDialog},
    {cmd::kUndoFill, "Undo Fill", FillToUndo, None, kAvailable, kNoDialog},
    {cmd::kPairingsWindow, "&Pairings Window", Built, PairingsWindow, kAvailable, kNoDialog},
    {cmd::kToolbox, "&ToolBox", Built, Toolbox, kAvailable, kNoDialog},
    {cmd::kFiltersWindow, "Pairing &Filters Window", Always, None, kAvailable, kNoDialog},
    {cmd::kBidsWindow, "Bids Window", Built, BidsWindow, kAvailable, kNoDialog},
    {cmd::kHideLeave, "Hide Leave Blocks", Built, ToggleDown, kAvailable, kNoDialog},
    {cmd::kHideCompleted, "Hide Completed Blocks", Built, ToggleDown, kAvailable, kNoDialog},
    {cmd::kHideCheckPilots, "Hide Check Pilot Blocks", BuiltPilotFile, ToggleDown, kAvailable,
     kNoDialog},
    {cmd::kHideBlockHolders, "Hide Block Holders", Built, ToggleDown, kAvailable, kNoDialog},
    {cmd::kShowOnlyBlockholders, "Show Only Blockholders", Built, ToggleDown, kAvailable,
     kNoDialog},
    {cmd::kShowOnlyCheckPilots, "Show Only Check Pilots", Built, ToggleDown, kAvailable, kNoDialog},
    {cmd::kShowOnlyLtc, "Show Only LTC", Built, ToggleDown, kAvailable, kNoDialog},
    {cmd::kSearchFilter, "Display Only Blocks Matching Search String", Built, ToggleDown,
     kAvailable, kNoDialog},
    {cmd::kHistory, "&History", Always, None, kAvailable, kDialog},
    {cmd::kWarnings, "&Warnings and Exceptions", Always, None, kAvailable, kDialog},
    {cmd::kOnlyOpenPairings, "Show &Only Open Pairings", Always, OnlyOpenPairings, kAvailable,
     kNoDialog},
    {cmd::kCalculator, "&Calculator", Always, None, kAvailable, kNoDialog},
    {cmd::kSharedNotes, "Shared Notes for File...", Always, None, kAvailable, kNoDialog},
    {cmd::kGlobalInfo, "&Global Info...", Always, None, kAvailable, kDialog},
    {cmd::kKeyboardShortcuts, "Keyboard &Shortcuts", Always, None, kAvailable, kNoDialog},
    {cmd::kAbout, "&About Tallowbright and Support...", Always, None, kAvailable, kNoDialog},
});

// A Popup opens a submenu that the next EndPopup closes; structural entries carry id 0.
constexpr MenuEntry Popup(std::string_view caption) {
    return {MenuEntryKind::Popup, 0, caption};
}
constexpr MenuEntry EndPopup() {
    return {MenuEntryKind::EndPopup, 0, {}};
}
// A command under its full-menu text.
constexpr MenuEntry Item(int id) {
    return {MenuEntryKind::Command, id, {}};
}
// An explicit text overrides the table's text; the short menu uses this for New, Open and About.
constexpr MenuEntry Item(int id, std::string_view text) {
    return {MenuEntryKind::Command, id, text};
}
constexpr MenuEntry Separator() {
    return {MenuEntryKind::Separator, 0, {}};
}
// Marks where the host lists the recently used files.
constexpr MenuEntry Recent() {
    return {MenuEntryKind::RecentFiles, 0, {}};
}

// The layout used while no document is open.
constexpr std::array kShortMenu = std::to_array<MenuEntry>({
    Popup("&File"),
    Item(cmd::kNew, "&New"),
    Item(cmd::kOpen, "&Open"),
    Separator(),
    Recent(),
    Separator(),
    Item(cmd::kExit),
    EndPopup(),
    Popup("&Help"),
    Item(cmd::kAbout, "&About Tallowbright..."),
    EndPopup(),
});

// The layout used while a document is open. Items without their own text take it from
// kCommandTable, and items missing from the table or unavailable are left out by MenuEntries.
constexpr std::array kFullMenu = std::to_array<MenuEntry>({
    Popup("Fil&e"),
    Item(cmd::kNew),
    Item(cmd::kOpen),
    Item(cmd::kSave),
    Item(cmd::kSaveAs),
    Separator(),
    Item(cmd::kMail),
    Item(cmd::kBackup),
    Separator(),
    Popup("Print"),
    Item(cmd::kPrintBlocks),
    Item(cmd::kPrintBlocksToClipboard),
    Item(cmd::kPrintPairings),
    Item(cmd::kPrintSetup),
    Item(cmd::kPairingReportToClipboard),
    EndPopup(),
    Popup("Import"),
    Item(cmd::kImportRoster),
    Item(cmd::kImportAbsences),
    Item(cmd::kImportNextAbsences),
    Item(cmd::kImportLastMonth),
    Item(cmd::kImportPairings),
    Item(cmd::kScanLis),
    Item(cmd::kImportBids),
    Item(cmd::kImportBlocks),
    Item(cmd::kLoadToolbox),
    EndPopup(),
    Popup("Export"),
    Item(cmd::kPublish),
    Item(cmd::kExportBawLin),
    Item(cmd::kSaveForCompany),
    Item(cmd::kTrainingReport),
    Item(cmd::kSaveForViewer),
    EndPopup(),
    Separator(),
    Item(cmd::kPreferences),
    Separator(),
    Recent(),
    Separator(),
    Item(cmd::kExit),
    EndPopup(),
    Popup("E&dit"),
    Item(cmd::kCopyBlocks),
    Separator(),
    Item(cmd::kRoster),
    Item(cmd::kMonth),
    Item(cmd::kEditPairings),
    Item(cmd::kCrewComplement),
    Separator(),
    Item(cmd::kUndo),
    Item(cmd::kRedo),
    EndPopup(),
    Popup("&Build"),
    Item(cmd::kBuildBlocks),
    Item(cmd::kFillOpenPairings),
    Item(cmd::kUndoFill),
    EndPopup(),
    Popup("&View"),
    Item(cmd::kPairingsWindow),
    Item(cmd::kToolbox),
    Item(cmd::kFiltersWindow),
    Item(cmd::kBidsWindow),
    Separator(),
    Popup("Hide Blocks"),
    Item(cmd::kHideLeave),
    Item(cmd::kHideCompleted),
    Item(cmd::kHideCheckPilots),
    Item(cmd::kHideBlockHolders),
    EndPopup(),
    Popup("Show Blocks"),
    Item(cmd::kShowOnlyBlockholders),
    Item(cmd::kShowOnlyCheckPilots),
    Item(cmd::kShowOnlyLtc),
    Item(cmd::kSearchFilter),
    EndPopup(),
    Separator(),
    Item(cmd::kHistory),
    Item(cmd::kWarnings),
    Item(cmd::kOnlyOpenPairings),
    Separator(),
    Item(cmd::kCalculator),
    Item(cmd::kSharedNotes),
    Item(cmd::kGlobalInfo),
    EndPopup(),
    Popup("&Help"),
    Item(cmd::kKeyboardShortcuts),
    Item(cmd::kAbout),
    EndPopup(),
});

// Appends `entry` unless it would leave a separator at a submenu's start or
// two in a row; closes a submenu only when something is in it.
void AppendTidy(std::vector<MenuEntry>& menu, const MenuEntry& entry) {
    // afterOpening is true at the very start of the menu or right after a Popup. A separator
    // there, or one right after another separator, is dropped.
    const bool afterOpening = menu.empty() || menu.back().kind == MenuEntryKind::Popup;
    switch (entry.kind) {
        case MenuEntryKind::Separator:
            if (!afterOpening && menu.back().kind != MenuEntryKind::Separator) {
                menu.push_back(entry);
            }
            return;
        // A trailing separator is removed first. If the submenu is then empty, its Popup is
        // removed instead of being closed. Example: "Separator, Popup(X)" with nothing kept inside
        // ends as "Separator"; a following Separator is then skipped as a duplicate.
        case MenuEntryKind::EndPopup:
            if (!menu.empty() && menu.back().kind == MenuEntryKind::Separator) {
                menu.pop_back();
            }
            if (!menu.empty() && menu.back().kind == MenuEntryKind::Popup) {
                menu.pop_back();
            } else {
                menu.push_back(entry);
            }
            return;
        default:
            menu.push_back(entry);
    }
}

}  // namespace

// Titled ignores whether a document is open, while DocumentTitled requires both an open document
// and a title. Any value the switch does not cover reads as disabled.
bool EnableRuleHolds(EnableRule rule, const CommandState& state) {
    switch (rule) {
        case Always:
            return true;
        case Never:
            return false;
        case DocumentOpen:
            return state.documentOpen;
        case DocumentTitled:
            return state.documentOpen && !state.untitled;
        case Titled:
            return !state.untitled;
        case TitledWithMail:
            return !state.untitled && state.mailAvailable;
        case Built:
            return state.boardBuilt;
        case BuiltPilotFile:
            return state.boardBuilt && !state.flightAttendants;
        case FillToUndo:
            return state.boardBuilt && state.fillToUndo;
    }
    return false;
}

// A span over the constant table, valid for the whole run.
std::span<const CommandInfo> Commands() {
    return kCommandTable;
}

// A linear search by id, giving nullptr for an id the table lacks.
const CommandInfo* FindCommand(int id) {
    const auto found = std::ranges::find(kCommandTable, id, &CommandInfo::id);
    return found == kCommandTable.end() ? nullptr : &*found;
}

// A command is enabled only when it exists, is available, its rule holds and, for dialog commands,
// dialogs are set. Example: Preferences (Always, kDialog) stays disabled until SetDialogs passes a
// non-null pointer.
bool IsEnabled(int id, const CommandState& state) {
    const CommandInfo* command = FindCommand(id);
    return command != nullptr && command->available && EnableRuleHolds(command->enable, state) &&
           (!command->dialog || state.dialogsAvailable);
}

// Unknown ids and the None rule read as unchecked.
bool IsChecked(int id, const CommandState& state) {
    const CommandInfo* command = FindCommand(id);
    if (command == nullptr) {
        return false;
    }
    switch (command->check) {
        case None:
            return false;
        case PairingsWindow:
            return state.pairingsWindowVisible;
        case Toolbox:
            return state.toolboxVisible;
        case BidsWindow:
            return state.bidsWindowVisible;
        case OnlyOpenPairings:
            return state.onlyOpenPairings;
        // A ToggleDown id with no entry in kBoardToggles gets kBoardToggleCount back and reads
        // unchecked instead of indexing past togglesDown.
        case ToggleDown: {
            const size_t toggle = BoardToggleIndex(id);
            return toggle < kBoardToggleCount && state.togglesDown[toggle];
        }
    }
    return false;
}

// Entries are copied by value, so filling in a text leaves the constant layouts unchanged.
std::vector<MenuEntry> MenuEntries(MenuKind menu) {
    const std::span<const MenuEntry> source =
        menu == MenuKind::Short ? std::span<const MenuEntry>(kShortMenu) : kFullMenu;
    std::vector<MenuEntry> entries;
    for (MenuEntry entry : source) {
        if (entry.kind == MenuEntryKind::Command) {
            const CommandInfo* command = FindCommand(entry.id);
            if (command == nullptr || !command->available) {
                continue;
            }
            // Only empty texts are filled, so the short menu's own captions are kept.
            if (entry.text.empty()) {
                entry.text = command->text;
            }
        }
        AppendTidy(entries, entry);
    }
    return entries;
}

// The first accelerator with a matching key wins; a key with no binding gives 0.
int CommandForKey(std::string_view key) {
    const auto found = std::ranges::find(kAccelerators, key, &Accelerator::key);
    return found == kAccelerators.end() ? 0 : found->id;
}

}  // namespace tallow
