#pragma once
// What the board window asks of the windowing layer that shows it: repaint,
// take the new geometry and scroll position, switch menus, show the caption,
// the month's status texts and the tool bar's search controls, close the
// frame, and run the board's modal dialogs. The Qt frame implements it; tests record the calls.

#include <span>
#include <string>
#include <string_view>

#include "core/board/board_status.h"
#include "core/board/command_table.h"

namespace tallow {

class BackupForm;
class Canvas;
class SetDatesForm;
class SharedNotesForm;

// The board's tool windows, for showing and hiding them.
enum class ToolWindow { Pairings, Toolbox, Bids, Filters };

class BoardHost {
  public:
    virtual ~BoardHost() = default;

    // The surface whose font metrics the board's geometry is computed on.
    virtual Canvas& MeasuringCanvas() = 0;
    virtual void Repaint() = 0;
    // The geometry, the scroll ranges or the scroll position changed.
    virtual void Relayout() = 0;
    virtual void SetMenu(MenuKind menu) = 0;
    // Enabling or check states may have changed.
    virtual void CommandsChanged() = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    // The month's time bank total for the status bar and the pairing gauge.
    virtual void SetMonthStatus(const std::string& timeBank, const PairingProgress& progress) = 0;
    // A note in the status bar, until the next one or a hover text replaces it.
    virtual void ShowStatusText(const std::string& text) = 0;
    // The search box and the search check boxes; `bidsCheck` shows "Bids".
    virtual void ShowSearchControls(bool shown, bool bidsCheck) = 0;
    // "E&xit": the frame closes, asking the board first.
    virtual void CloseFrame() = 0;

    // The tool windows' on-screen windows; their models live in the board.
    virtual void ShowToolWindow(ToolWindow window, bool shown) = 0;
    // The pairings window's lanes, selection or caption changed.
    virtual void PairingsChanged() = 0;
    // The bids window's tabs were rebuilt from the board's displayed rows.
    virtual void DisplayedRowsChanged() {}
    // The toolbox's caption changed, or all of its buttons.
    virtual void ToolboxChanged() = 0;
    virtual void ToolboxRebuilt() = 0;
    // The pairing detail window for a seat and period day, placed by the
    // mouse; it replaces an open one. Close takes it away.
    virtual void OpenPairDetail(int pairing, int day) = 0;
    virtual void ClosePairDetail() = 0;

    // Modal dialogs; true when closed with OK.
    virtual bool RunSetDatesDialog(SetDatesForm& form) = 0;
    virtual bool RunBackupDialog(BackupForm& form) = 0;
    virtual bool RunSharedNotesDialog(SharedNotesForm& form) = 0;
    // The About box with the program's icon and these lines.
    virtual void ShowAbout(std::span<const std::string_view> lines) = 0;
};

}  // namespace tallow
