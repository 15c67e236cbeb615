/*
 * Implements the board window's life cycle and its command dispatch. Create allocates the schedule
 * before any window exists, and Start then reads the settings, lays the board out, opens the event
 * log when asked, and loads a file or empties the schedule. Execute checks the command table's
 * rules against State() and runs the matching handler, or offers the id to each group of Execute*
 * handlers in turn. It then journals the edits, lays the pairings window out again when the damage
 * record shows pairings changed, clears the damage and refreshes the commands. BuildBlocks runs
 * the model's build steps through BuildHooks, then restores the toggles and search checks from the
 * settings; CloseBoard writes them back.
 */
#include "core/board/board_window.h"

#include "core/app/custom_colors.h"
#include "core/app/event_log_session.h"
#include "core/board/board_fonts.h"
#include "core/board/board_layout.h"
#include "core/board/help_boxes.h"
#include "core/board/shared_notes_form.h"
#include "core/fill/fill_apply.h"
#include "core/model/pairing_report.h"
#include "core/model/time_text.h"
#include "core/rules/build_blocks_steps.h"

namespace tallow {
namespace {

// Only the first two characters of a padding setting are handed to LeadingInt, so any longer text
// is cut before it is parsed.
constexpr size_t kPaddingDigits = 2;

int Padding(const std::string& text) {
    return LeadingInt(std::string_view(text).substr(0, kPaddingDigits));
}

// Scans seats below both SeatCount and kPairingSlots and returns the first whose pairing has valid
// == 0. Example: valid flags 1, 0, 0 give 1. It returns -1 when every checked seat is valid or
// when there are no seats.
int FirstInvalidSeat(const TSchedule& schedule) {
    for (int s = 0; s < schedule.SeatCount() && s < kPairingSlots; ++s) {
        if (schedule.pairings[static_cast<size_t>(s)].valid == 0) {
            return s;
        }
    }
    return -1;
}

}  // namespace

// The board's own steps between the model steps of Build Blocks.
class BoardWindow::BuildHooks final : public BuildBlocksHooks {
  public:
    // Keeps a reference to the board; BuildBlocks makes these hooks on its own stack for the one
    // run of RunBuildBlocksSteps.
    explicit BuildHooks(BoardWindow& board) : board_(board) {}

    // Returns false only when an invalid seat is left after the report and the user agrees to edit
    // it. A negative firstInvalid, a clean rescan or a "No" all return true.
    bool SeatsValidated(int firstInvalid) override {
        if (firstInvalid < 0) {
            return true;
        }
        TSchedule& schedule = *board_.schedule_;
        Desktop& desktop = board_.services_.desktop;
        board_.ShowPairingReport(PairingReportLines(schedule));
        // The seats are scanned again after the report is shown instead of reusing firstInvalid,
        // and the editor's start seat comes from this rescan.
        const int stillInvalid = FirstInvalidSeat(schedule);
        if (stillInvalid < 0 ||
            !AskYesNo(desktop,
                      "Not all Pairings are Valid. Do you want to edit the pairings to correct "
                      "the errors as noted.",
                      "Tallowbright")) {
            return true;
        }
        // EditPairings opens the editor on this seat; the header documents -1 as "none".
        board_.editorStartPairing_ = stillInvalid;
        // Without its dialogs the board cannot open the editor; the blocks
        // still wait for the pairings to be corrected.
        if (board_.dialogs_ != nullptr) {
            board_.EditPairings(true);
        }
        return false;
    }

    // Clears the selection before RebuildPairLanes so the lanes are built without a stale
    // selection. The view is marked built before host_.Relayout, so the relayout sees the built
    // board.
    void CreditsComputed() override {
        board_.selection_.Clear();
        board_.toolbox_.SetMode(true);
        RebuildPairLanes(*board_.schedule_, board_.lanes_, board_.selection_);
        board_.RecomputeDisplayedRows();
        board_.view_.boardBuilt = true;
        board_.host_.Relayout();
    }

    // Only informs the user; the message itself says Build Blocks may go on.
    void ClockChangeMissing() override {
        ShowInfo(board_.services_.desktop,
                 "Problem occured in Setting up Daylight Savings Time Data. Please contact "
                 "support. You may continue to Build Blocks",
                 "Tallowbright", MessageIcon::Information);
    }

  private:
    BoardWindow& board_;
};

// A failed allocation returns null before any BoardWindow is made; the header says the program
// then ends with status 1.
std::unique_ptr<BoardWindow> BoardWindow::Create(BoardHost& host, const FileServices& services) {
    std::unique_ptr<TSchedule> schedule = TSchedule::Create(services.desktop);
    if (!schedule) {
        return nullptr;
    }
    return std::unique_ptr<BoardWindow>(new BoardWindow(host, services, std::move(schedule)));
}

// fileCommands_ takes *schedule_, and bids_ does too in its member initialiser. This is sound only
// because schedule_ is declared before both in the class, and members are initialised in
// declaration order.
BoardWindow::BoardWindow(BoardHost& host, const FileServices& services,
                         std::unique_ptr<TSchedule> schedule)
    : host_(host),
      services_(services),
      schedule_(std::move(schedule)),
      fileCommands_(*schedule_, *this, services_) {
    // From here on the schedule records its changes in damage_, which Execute reads and clears
    // after each command.
    schedule_->observer = &damage_;
    fileCommands_.KeepJournal(true);
}

// ReadSettings must come first: Layout uses the fonts and paddings it reads, and DebugFile decides
// whether the event log opens. SetDocumentOpen(false) starts with the short menu before any file
// is tried.
void BoardWindow::Start(const std::optional<std::string>& file, const std::string& eventLogFolder) {
    ReadSettings();
    Layout();
    if (switches_.debugFile) {
        OpenEventLog(schedule_->logFile, eventLogFolder, services_.files, services_.clock,
                     services_.desktop);
    }
    SetDocumentOpen(false);
    if (file) {
        fileCommands_.OpenNamedFile(*file);
    } else {
        schedule_->DeleteAll();
    }
    // When the opened file did not leave a built board, or no file was named, the tool bar's
    // search controls stay hidden.
    if (!view_.boardBuilt) {
        host_.ShowSearchControls(false, false);
    }
    host_.CommandsChanged();
}

void BoardWindow::ReadSettings() {
    const Settings& settings = services_.settings;
    view_.customColors = ToBoardColors(ReadCustomColors(settings.Text(keys::CustomColors)));
    view_.showGrid = settings.Flag(keys::Grid);
    view_.showLayovers = settings.Flag(keys::Layovers);
    view_.showFullPair = settings.Flag(keys::ShowFullPair);
    view_.showFullLayOver = settings.Flag(keys::ShowFullLayOver);
    switches_.autoSave = settings.Flag(keys::AutoSave);
    switches_.allowIllegal = settings.Flag(keys::AllowIllegal);
    switches_.holdCtrlKey = settings.Flag(keys::HoldCtrlKey);
    switches_.debugFile = settings.Flag(keys::DebugFile);
    // Without chosen fonts in the settings, the view keeps its default Arial fonts.
    if (const std::optional<BoardFonts> fonts = ChosenBoardFonts(settings)) {
        view_.boardFont = fonts->board;
        view_.boardBoldFont = fonts->bold;
    }
    // The set-up padding texts are read only here; Layout later uses the values stored in the
    // view.
    view_.xPadding = Padding(settings.Text(keys::XPaddingAtSetUp));
    view_.yPadding = Padding(settings.Text(keys::YPaddingAtSetUp));
}

void BoardWindow::Terminate() {
    CloseEventLog(schedule_->logFile);
}

void BoardWindow::Layout() {
    LayoutBoard(view_, host_.MeasuringCanvas());
    host_.Relayout();
}

// A snapshot that the command table's enable and check rules read. "Only open pairings" is on when
// showAssignedPairings is 0.
CommandState BoardWindow::State() const {
    CommandState state;
    state.documentOpen = documentOpen_;
    state.untitled = schedule_->untitled != 0;
    state.boardBuilt = view_.boardBuilt;
    state.flightAttendants = FlightAttendantFile();
    state.pairingsWindowVisible = toolWindows_.pairings;
    state.toolboxVisible = toolWindows_.toolbox;
    state.bidsWindowVisible = toolWindows_.bids;
    state.onlyOpenPairings = schedule_->showAssignedPairings == 0;
    state.togglesDown = togglesDown_;
    state.mailAvailable = mailAvailable_;
    state.dialogsAvailable = dialogs_ != nullptr;
    state.fillToUndo = FillIsNewest(*schedule_);
    return state;
}

void BoardWindow::SetDialogs(BoardDialogs* dialogs) {
    dialogs_ = dialogs;
    host_.CommandsChanged();
}

void BoardWindow::SetMailAvailable(bool available) {
    mailAvailable_ = available;
    host_.CommandsChanged();
}

// Unknown or disabled ids return false before any handler runs. Each Execute* group returns false
// for ids outside it, so the first group that claims an id ends the chain. An id claimed by no
// group returns false without journaling.
bool BoardWindow::Execute(int id) {
    if (!IsEnabled(id, State())) {
        return false;
    }
    switch (id) {
        case cmd::kNew:
            NewFile();
            break;
        case cmd::kOpen:
            fileCommands_.OpenWithDialog();
            break;
        case cmd::kSave:
            fileCommands_.Save();
            break;
        case cmd::kSaveAs:
            fileCommands_.SaveAs();
            break;
        case cmd::kBackup:
            fileCommands_.Backup();
            break;
        case cmd::kExit:
            host_.CloseFrame();
            break;
        case cmd::kBuildBlocks:
            BuildBlocks(true, true, false);
            break;
        case cmd::kCalculator:
            // Without a calculator program the command does nothing.
            services_.desktop.StartCalculator();
            break;
        case cmd::kSharedNotes:
            EditSharedNotes();
            break;
        case cmd::kKeyboardShortcuts:
            ShowKeyboardShortcuts();
            break;
        case cmd::kAbout:
            host_.ShowAbout(kAboutLines);
            break;
        default:
            if (!ExecuteImport(id) && !ExecuteReport(id) && !ExecuteToolWindow(id) &&
                !ExecuteBoardToggle(id) && !ExecuteBidsWindows(id) && !ExecuteEdit(id) &&
                !ExecuteFill(id)) {
                return false;
            }
    }
    // After every command that ran, the edits are journaled first. The pairings window is laid out
    // again only if the command damaged pairings, and the damage is cleared so the next command
    // starts with none.
    fileCommands_.JournalEdits(EverythingChanged());
    if (damage_.pairings) {
        LayOutPairings();
    }
    damage_.Clear();
    host_.CommandsChanged();
    return true;
}

// While the last-month view is held, key commands are refused here, before Execute even checks
// them.
bool BoardWindow::ExecuteKey(int id) {
    return !view_.lastMonthView && Execute(id);
}

// Returns early when the board is already built. It also returns when the steps report not built,
// for example when SeatsValidated sent the user to the pairing editor; then nothing below runs and
// the board stays unbuilt.
void BoardWindow::BuildBlocks(bool showPairings, bool showToolbox, bool showBids) {
    if (view_.boardBuilt) {
        return;
    }
    TSchedule& schedule = *schedule_;
    schedule.logFile.Write("BuildBlocksBegin\n");
    BuildHooks hooks(*this);
    if (!RunBuildBlocksSteps(schedule, services_.desktop, hooks).built) {
        return;
    }
    interaction_.Reset();
    toolbox_.Rebuild(schedule);
    // The pairings window state is reset to its defaults and only its caption is set from the new
    // schedule.
    pairWindow_ = PairWindowState{};
    pairWindow_.caption = InitialPairWindowCaption(schedule);
    host_.ToolboxRebuilt();
    ShowToolWindows(showPairings, showToolbox);
    host_.PairingsChanged();
    // Only pilot files get a bids window. The second flag of ShowSearchControls is likewise false
    // for flight-attendant files, where the Bids search check is hidden.
    if (!FlightAttendantFile()) {
        SetBidsWindow(showBids);
    }
    host_.ShowSearchControls(true, !FlightAttendantFile());
    // The toggles and search checks are read by the same table indexes that CloseBoard uses to
    // write them back.
    for (size_t i = 0; i < kBoardToggleCount; ++i) {
        togglesDown_[i] = services_.settings.Flag(kBoardToggles[i].key);
    }
    for (size_t i = 0; i < kSearchCheckCount; ++i) {
        searchChecks_[i] = services_.settings.Flag(kSearchChecks[i].key);
    }
    // The search is active exactly when the search-filter toggle was restored down; the schedule
    // keeps that as 1 or 0.
    view_.searchActive = togglesDown_[BoardToggleIndex(cmd::kSearchFilter)];
    schedule.searchActive = view_.searchActive ? 1 : 0;
    RunSearch(false);
    UpdateMonthStatus();
    host_.ShowStatusText({});
    host_.Repaint();
    host_.CommandsChanged();
    schedule.logFile.Write("BuildBlocksEnd\n");
}

void BoardWindow::BuildBoard(const OpenWindows& windows) {
    BuildBlocks(windows.pairings, windows.toolbox, windows.bids);
}

// Does nothing when no board is built. The toggles and checks are saved before the windows are
// hidden; toolWindows_ is then reset whole, and both the view's and the schedule's built flags are
// cleared.
void BoardWindow::CloseBoard() {
    if (!view_.boardBuilt) {
        return;
    }
    for (size_t i = 0; i < kBoardToggleCount; ++i) {
        services_.settings.SetFlag(kBoardToggles[i].key, togglesDown_[i]);
    }
    for (size_t i = 0; i < kSearchCheckCount; ++i) {
        services_.settings.SetFlag(kSearchChecks[i].key, searchChecks_[i]);
    }
    ShowToolWindows(false, false);
    SetBidsWindow(false);
    SetToolWindow(ToolWindow::Filters, false);
    host_.ClosePairDetail();
    interaction_.Reset();
    toolWindows_ = OpenWindows{};
    view_.boardBuilt = false;
    schedule_->boardBuilt = 0;
    host_.Repaint();
    host_.ShowSearchControls(false, false);
    host_.CommandsChanged();
}

// The menu follows the document state: the full menu while a document is open, the short one
// otherwise. The month status is refreshed either way.
void BoardWindow::SetDocumentOpen(bool open) {
    documentOpen_ = open;
    host_.SetMenu(open ? MenuKind::Full : MenuKind::Short);
    UpdateMonthStatus();
}

void BoardWindow::UpdateMonthStatus() {
    host_.SetMonthStatus(UpdateCreditStatus(*schedule_), UpdatePairingProgress(*schedule_));
}

// Both scroll positions are reset before the host lays out again, so the view returns to day
// column 0 and row 0.
void BoardWindow::ScrollToOrigin() {
    view_.firstColumn = 0;
    view_.firstRow = 0;
    host_.Relayout();
}

// The autoSave switch is passed on every tick; FileCommands decides what to do with it.
void BoardWindow::TimerTick() {
    fileCommands_.AutoSaveTick(switches_.autoSave);
}

void BoardWindow::CountBoardAssignment() {
    fileCommands_.CountBoardAssignment();
}

bool BoardWindow::CanClose() {
    return fileCommands_.CanClose();
}

// The commands are refreshed whether or not the file opened, and the result of the open is
// returned unchanged.
bool BoardWindow::OpenRecentFile(const std::string& path) {
    const bool opened = fileCommands_.OpenNamedFile(path);
    host_.CommandsChanged();
    return opened;
}

// Joins the lines with a newline between each pair, with none before the first line or after the
// last.
void BoardWindow::ShowKeyboardShortcuts() {
    std::string text;
    for (std::string_view line : kKeyboardShortcutLines) {
        if (!text.empty()) {
            text += '\n';
        }
        text += line;
    }
    ShowInfo(services_.desktop, text, std::string(kKeyboardShortcutsTitle));
}

// The form refers to the schedule and lives only for the length of this call.
void BoardWindow::EditSharedNotes() {
    SharedNotesForm form(*schedule_);
    host_.RunSharedNotesDialog(form);
}

}  // namespace tallow
