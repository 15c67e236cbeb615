#pragma once
// Every command of the board window as data: id, menu text, enabling rule,
// check state and whether this version implements it; the short and the full
// menu in their order; the frame's tool bar buttons and the accelerator keys.
// The Qt menus, tool bar and shortcuts are built from these tables, so ids,
// texts, enabling and checks have one source. A command that is not
// available yet stays out of the menus and cannot be raised.

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "core/board/board_toolbar.h"

namespace tallow {

namespace cmd {
inline constexpr int kNew = 201;
inline constexpr int kOpen = 202;
inline constexpr int kSave = 203;
inline constexpr int kSaveAs = 204;
inline constexpr int kMail = 300;
inline constexpr int kBackup = 129;
inline constexpr int kPrintBlocks = 124;
inline constexpr int kPrintBlocksToClipboard = 160;
inline constexpr int kPrintPairings = 130;
inline constexpr int kPrintSetup = 147;
inline constexpr int kPairingReportToClipboard = 225;
inline constexpr int kImportRoster = 11845;
inline constexpr int kImportAbsences = 11844;
inline constexpr int kImportNextAbsences = 11848;
inline constexpr int kImportLastMonth = 11846;
inline constexpr int kImportPairings = 128;
inline constexpr int kScanLis = 11853;
inline constexpr int kImportBids = 11855;
inline constexpr int kImportBlocks = 11875;
inline constexpr int kLoadToolbox = 901;
inline constexpr int kPublish = 11843;
inline constexpr int kExportBawLin = 135;
inline constexpr int kSaveForCompany = 137;
inline constexpr int kTrainingReport = 351;
inline constexpr int kSaveForViewer = 902;
inline constexpr int kPreferences = 136;
inline constexpr int kExit = 24310;
inline constexpr int kCopyBlocks = 105;
inline constexpr int kRoster = 131;
inline constexpr int kMonth = 132;
inline constexpr int kEditPairings = 133;
inline constexpr int kCrewComplement = 11847;
inline constexpr int kUndo = 11842;
inline constexpr int kRedo = 11890;
inline constexpr int kBuildBlocks = 140;
inline constexpr int kFillOpenPairings = 11960;
inline constexpr int kUndoFill = 11961;
inline constexpr int kPairingsWindow = 101;
inline constexpr int kToolbox = 102;
inline constexpr int kFiltersWindow = 103;
inline constexpr int kBidsWindow = 11854;
inline constexpr int kHideLeave = 553;
inline constexpr int kHideCompleted = 552;
inline constexpr int kHideCheckPilots = 551;
inline constexpr int kHideBlockHolders = 554;
inline constexpr int kShowOnlyBlockholders = 557;
inline constexpr int kShowOnlyCheckPilots = 555;
inline constexpr int kShowOnlyLtc = 556;
inline constexpr int kSearchFilter = 550;
inline constexpr int kHistory = 200;
inline constexpr int kWarnings = 108;
inline constexpr int kOnlyOpenPairings = 150;
inline constexpr int kCalculator = 155;
inline constexpr int kSharedNotes = 350;
inline constexpr int kGlobalInfo = 127;
inline constexpr int kKeyboardShortcuts = 11852;
inline constexpr int kAbout = 205;
}  // namespace cmd

enum class EnableRule {
    Always,
    Never,           // listed, never enabled
    DocumentOpen,    // documentOpen
    DocumentTitled,  // documentOpen and not untitled
    Titled,          // not untitled
    TitledWithMail,  // not untitled and the platform can send mail
    Built,           // boardBuilt
    BuiltPilotFile,  // boardBuilt and not a flight-attendant file
    FillToUndo,      // boardBuilt and the newest change is a fill
};

enum class CheckRule { None, PairingsWindow, Toolbox, BidsWindow, ToggleDown, OnlyOpenPairings };

struct CommandInfo {
    int id;
    std::string_view text;  // as the full menu shows it
    EnableRule enable;
    CheckRule check;
    bool available;  // implemented in this version
    bool dialog;     // needs the board's dialogs
};

// What the enabling and check rules look at.
struct CommandState {
    bool documentOpen = false;
    bool untitled = true;
    bool boardBuilt = false;
    bool flightAttendants = false;
    bool mailAvailable = false;
    bool pairingsWindowVisible = false;
    bool toolboxVisible = false;
    bool bidsWindowVisible = false;
    bool onlyOpenPairings = false;  // the pairings window hides assigned pairings
    bool dialogsAvailable = false;  // the board has its dialogs
    bool fillToUndo = false;        // the newest entry of the history is a fill
    std::array<bool, kBoardToggleCount> togglesDown{};  // kBoardToggles order
};

// Every command, in the order of the full menu.
std::span<const CommandInfo> Commands();

// Null when no command has the id.
const CommandInfo* FindCommand(int id);
bool EnableRuleHolds(EnableRule rule, const CommandState& state);
// False for unknown ids, for commands not available yet and for commands
// whose dialogs are missing.
bool IsEnabled(int id, const CommandState& state);
bool IsChecked(int id, const CommandState& state);

enum class MenuKind { Short, Full };
enum class MenuEntryKind { Popup, EndPopup, Command, Separator, RecentFiles };

// One line of a menu. Popup opens a submenu (with its caption) that the
// matching EndPopup closes; RecentFiles is where the recently-used files go.
struct MenuEntry {
    MenuEntryKind kind;
    int id = 0;
    std::string_view text;

    friend bool operator==(const MenuEntry&, const MenuEntry&) = default;
};

// The menu with the available commands only, without empty submenus and
// without separators at an edge or next to one another.
std::vector<MenuEntry> MenuEntries(MenuKind menu);

// The frame's own tool bar buttons, 0 for a separator. The progress gauge
// and the time-bank text follow them, then the board's controls.
inline constexpr std::array<int, 7> kFrameToolBar = {
    cmd::kNew, cmd::kOpen, cmd::kSave, cmd::kSaveAs, 0, cmd::kAbout, 0};

// Keys, named as Qt key sequences name them; all but Redo's Ctrl+Y without
// Shift, Ctrl or Alt. "=" is the key that carries "=" and "+".
struct Accelerator {
    std::string_view key;
    int id;
};

inline constexpr std::array<Accelerator, 10> kAccelerators = {{
    {"F1", cmd::kUndo},
    {"Ctrl+Y", cmd::kRedo},
    {"F3", cmd::kOnlyOpenPairings},
    {"F4", cmd::kPairingsWindow},
    {"F5", cmd::kToolbox},
    {"F6", cmd::kFiltersWindow},
    {"F8", cmd::kBackup},
    {"F9", cmd::kGlobalInfo},
    {"H", cmd::kHistory},
    {"=", cmd::kPairingReportToClipboard},
}};

// The command a key raises; 0 when none.
int CommandForKey(std::string_view key);

}  // namespace tallow
