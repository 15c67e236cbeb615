#pragma once
// BoardWindow: the model of the board window. It owns the month's schedule
// and the board's view state for the whole run; it knows the three states
// (no document, document open, blocks built), builds and tears down the
// board, dispatches the commands of the command table, runs the auto-save
// timer and tells the windowing layer (BoardHost) what to show; the import,
// report and export commands run their forms in BoardDialogs.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/board/board_damage.h"
#include "core/board/board_dialogs.h"
#include "core/board/board_host.h"
#include "core/board/board_interaction.h"
#include "core/board/board_view.h"
#include "core/board/command_table.h"
#include "core/files/document_window.h"
#include "core/files/file_commands.h"
#include "core/model/schedule.h"
#include "core/pairings/pair_lanes.h"
#include "core/pairings/pair_window.h"
#include "core/pairings/pairing_selection.h"
#include "core/rules/assignment_context.h"
#include "core/rules/redo.h"
#include "core/windows/bids_form.h"
#include "core/windows/toolbox.h"

namespace tallow {

struct CopyBoard;

// The status bar's note when an absences or last-month import has closed the board.
inline constexpr std::string_view kBoardClosedByImportText =
    "The import closed the board. Build Blocks (Build menu) shows the month again.";

// Switches read from the settings at set-up.
struct BoardSwitches {
    bool autoSave = true;
    bool allowIllegal = true;
    bool holdCtrlKey = true;
    bool debugFile = false;
};

class BoardWindow final : public DocumentWindow {
  public:
    // Allocates the schedule's tables; null after the "Not Enough Memory"
    // message when they cannot be, and the program ends with status 1.
    static std::unique_ptr<BoardWindow> Create(BoardHost& host, const FileServices& services);

    // The set-up after the window exists: colours, switches, fonts and
    // paddings from the settings, the layout, the event log (kept in
    // `eventLogFolder`) when DebugFile is on, then the file named on the
    // command line or an empty schedule.
    void Start(const std::optional<std::string>& file, const std::string& eventLogFolder);
    // The end of the run: the termination line closes the event log.
    void Terminate();

    // The dialogs of the import, report and export commands; those commands
    // stay disabled while there are none.
    void SetDialogs(BoardDialogs* dialogs);
    // Whether the platform can send mail, for "e-&mail to...".
    void SetMailAvailable(bool available);

    // Raises a command as the menu, the tool bar or a key does; false when
    // it is not available or not enabled now.
    bool Execute(int id);
    CommandState State() const;

    // Build Blocks; nothing when the board is built already.
    void BuildBlocks(bool showPairings, bool showToolbox, bool showBids);
    // Recomputes the geometry from the board font and the paddings.
    void Layout();
    // One tick of the 30-second timer.
    void TimerTick();
    // An assignment made by clicking on the board, for the backup reminder.
    void CountBoardAssignment();
    // The mouse and keys on the board and the pairings window.
    BoardInteraction& Interaction() { return interaction_; }
    // A key's command: nothing while last month is shown, since only the
    // scroll keys work then.
    bool ExecuteKey(int id);
    // Asks about unsaved changes and tears the board down; false keeps the
    // program open.
    bool CanClose();
    // A file picked from the recently-used list.
    bool OpenRecentFile(const std::string& path);
    // A command's menu text; Undo and Redo name what they will do.
    std::string CommandText(int id) const;
    // Makes an edit durable in the month's journal before it is shown done.
    void JournalEdits(const JournalHint& hint) { fileCommands_.JournalEdits(hint); }

    TSchedule& Schedule() { return *schedule_; }
    const TSchedule& Schedule() const { return *schedule_; }
    BoardView& View() { return view_; }
    const BoardView& View() const { return view_; }
    const BoardSwitches& Switches() const { return switches_; }
    const FileCommands& Files() const { return fileCommands_; }
    const std::array<bool, kBoardToggleCount>& TogglesDown() const { return togglesDown_; }
    const std::array<bool, kSearchCheckCount>& SearchChecks() const { return searchChecks_; }
    // The pairings window's selection and lanes, which live as long as the board.
    PairingSelection& Selection() { return selection_; }
    const PairLanes& Lanes() const { return lanes_; }
    PairWindowState& PairWindow() { return pairWindow_; }
    Toolbox& Tools() { return toolbox_; }
    // The bids window's model; its buttons go through BidsCommand.
    BidsForm& Bids() { return bids_; }
    // Carries out what a bids window action asks of the board and the
    // pairings window.
    void ApplyBidsEffect(const BidsFormEffect& effect);
    // The pairing filters were applied or switched off: the pairings window
    // lays out again from its first lane, without a selection.
    void PairingFiltersChanged();
    // "Pilot Info Dialog" of the bids window, for its shown employee.
    void ShowBidderInfo();
    const Toolbox& Tools() const { return toolbox_; }
    BoardDialogs* Dialogs() { return dialogs_; }
    BoardHost& Host() { return host_; }
    Desktop& DesktopPort() { return services_.desktop; }
    BoardDamage& Damage() { return damage_; }
    EditContext Context() { return {*schedule_, services_.desktop, selection_}; }
    bool FlightAttendantFile() const { return schedule_->crewGroup == CrewGroup::FlightAttendants; }
    // Which employees the board shows, in which order.
    void RecomputeDisplayedRows();
    // The tool bar's search box was edited, or one of its check boxes clicked.
    void SearchTextEdited(const std::string& text);
    void SetSearchCheck(size_t index, bool checked);
    // Lays the pairings window out again after its pairings changed.
    void LayOutPairings();
    // The time-bank text and the pairing gauge of the tool bar.
    void UpdateMonthStatus();
    // The seat the pairing editor opens on after Build Blocks found it
    // invalid; -1 when none.
    int EditorStartPairing() const { return editorStartPairing_; }
    bool PairingEditMode() const { return pairingEditMode_; }

    // DocumentWindow
    bool DocumentOpen() const override { return documentOpen_; }
    void SetDocumentOpen(bool open) override;
    bool BoardBuilt() const override { return view_.boardBuilt; }
    void CloseBoard() override;
    void BuildBoard(const OpenWindows& windows) override;
    OpenWindows ToolWindows() const override { return toolWindows_; }
    void SetCaption(const std::string& caption) override { host_.SetCaption(caption); }
    void ScrollToOrigin() override;
    bool RunSetDatesDialog(SetDatesForm& form) override { return host_.RunSetDatesDialog(form); }
    bool RunBackupDialog(BackupForm& form) override { return host_.RunBackupDialog(form); }

  private:
    class BuildHooks;

    BoardWindow(BoardHost& host, const FileServices& services, std::unique_ptr<TSchedule> schedule);

    void ReadSettings();
    // The tool-window commands; false for any other id.
    bool ExecuteToolWindow(int id);
    // The bids window and the pairing filters window; false for any other id.
    bool ExecuteBidsWindows(int id);
    // Shows or hides the bids window, saving the shown bid before hiding.
    void SetBidsWindow(bool shown);
    // The view toggles 550..557; false for any other id.
    bool ExecuteBoardToggle(int id);
    // Marks the employees matching the search text; `sayLimit` shows the
    // message about the 20-string limit.
    void RunSearch(bool sayLimit);
    void SetToolWindow(ToolWindow window, bool shown);
    void ShowToolWindows(bool pairings, bool toolbox);
    void ShowKeyboardShortcuts();
    void EditSharedNotes();

    // File New: the period dates, then the new-file wizard and, once it has
    // saved the file, Build Blocks.
    void NewFile();
    // The Setup Month dialog that ends the wizard's first step.
    void SetUpNewMonth();

    // The import commands; false for any other id.
    bool ExecuteImport(int id);
    void LoadPairings();
    void ScanLis();
    void ImportBids();
    void LoadToolbox();
    void ImportBawLin();
    // After an import that changed the schedule: `closeBoard` tears a built
    // board down, as an import that replaces the month's data does.
    void ImportDone(bool closeBoard);
    // The Pairing Warnings and Report listing, in its dialog or, without the
    // dialogs, in the desktop's list.
    void ShowPairingReport(std::vector<std::string> lines);

    // The commands that edit the month by hand; false for any other id.
    bool ExecuteEdit(int id);
    // A dialog that edits the roster or the month's setup: a built board is
    // torn down before it and built again after it.
    void RebuildAround(const std::function<void()>& dialog);
    // The password, then the pairing editor on `editorStartPairing`; after
    // an edit the board is left unbuilt and, with `reportAfterEditing`, the
    // pairing listing shows what the pairings have become.
    void EditPairings(bool reportAfterEditing);
    // The board is torn down around the dialog and built again after it.
    void ChangeCrewComplement();
    // The preferences and, from them, the colours; the board and the
    // pairings window repaint afterwards.
    void EditPreferences();

    // The report, print and export commands; false for any other id.
    bool ExecuteReport(int id);
    void UndoLast();
    void RedoLast();
    void ShowHistory();
    // In its dialog or, without the dialogs, in the desktop's list.
    void ShowWarningsReport();
    void ShowGlobalInfo();
    void CopyBlocks();
    void ExportBawLin();
    CopyBoard CopyHooks();
    // Redraws the board and the month's status after the schedule changed.
    void ScheduleChanged();

    // "Fill Open Pairings..." and "Undo Fill"; false for any other id.
    bool ExecuteFill(int id);
    void FillOpenPairings();

    BoardHost& host_;
    BoardDialogs* dialogs_ = nullptr;
    bool mailAvailable_ = false;
    FileServices services_;
    std::unique_ptr<TSchedule> schedule_;
    FileCommands fileCommands_;
    BoardView view_;
    BoardSwitches switches_;
    bool documentOpen_ = false;
    // The tool windows the board shows; saved with the file.
    OpenWindows toolWindows_;
    std::array<bool, kBoardToggleCount> togglesDown_{};
    std::array<bool, kSearchCheckCount> searchChecks_{true, true, true, true};
    // Set by the search so the next row computation repaints the board.
    bool forceRowsRefresh_ = false;
    PairLanes lanes_;
    PairingSelection selection_;
    PairWindowState pairWindow_;
    Toolbox toolbox_;
    BidsForm bids_{*schedule_, services_.desktop};
    BoardDamage damage_;
    BoardInteraction interaction_{*this};
    int editorStartPairing_ = -1;
    RedoList redo_;
    // The password opened the pairing editor for editing.
    bool pairingEditMode_ = false;
};

}  // namespace tallow
