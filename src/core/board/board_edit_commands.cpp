// The commands that edit the month by hand (the roster, the month's setup,
// the pairing editor behind its password and the crew complement) and the
// preferences with their colours.

#include "core/app/colors_form.h"
#include "core/app/preferences_form.h"
#include "core/board/board_window.h"
#include "core/model/edit_roster_form.h"
#include "core/model/pairing_report.h"
#include "core/model/setup_month_form.h"
#include "core/pairings/crew_complement_form.h"
#include "core/pairings/pairing_editor_form.h"
#include "core/pairings/pairing_password_form.h"

namespace tallow {

// Dispatches the month-editing commands by id and returns false for any id it does not handle, so
// the caller can try elsewhere. The roster and month dialogs run inside RebuildAround, because
// both edit the schedule the built board is drawn from.
bool BoardWindow::ExecuteEdit(int id) {
    switch (id) {
        case cmd::kRoster:
            RebuildAround([this] {
                EditRosterForm form(*schedule_, services_.desktop);
                form.Load();
                dialogs_->RunEditRosterDialog(form);
            });
            return true;
        case cmd::kMonth:
            RebuildAround([this] {
                SetupMonthForm form(*schedule_);
                dialogs_->RunSetupMonthDialog(form, [this] { ShowGlobalInfo(); });
            });
            return true;
        case cmd::kPreferences:
            EditPreferences();
            return true;
        case cmd::kEditPairings:
            EditPairings(true);
            return true;
        case cmd::kCrewComplement:
            ChangeCrewComplement();
            return true;
        default:
            return false;
    }
}

// Closes the board for the length of a dialog that may change the month. It records first whether
// the board was built, then runs the dialog and reports the schedule changed. It rebuilds only
// when the board had been built, so an unbuilt board stays unbuilt. A cancelled dialog still goes
// through the close, the change and the rebuild.
void BoardWindow::RebuildAround(const std::function<void()>& dialog) {
    const bool rebuild = view_.boardBuilt;
    CloseBoard();
    dialog();
    ScheduleChanged();
    if (rebuild) {
        BuildBlocks(true, true, false);
    }
}

void BoardWindow::EditPreferences() {
    PreferencesForm form(services_.settings, view_, switches_, services_.desktop,
                         FlightAttendantFile());
    form.Load();
    const auto repaint = [this] {
        host_.Repaint();
        host_.PairingsChanged();
    };
    // Layout is handed in for the dialog to call while it is open. The colours dialog opens nested
    // from inside it and shares the same repaint lambda, which outlives both dialogs.
    const bool ok = dialogs_->RunPreferencesDialog(
        form, [this] { Layout(); },
        [this, &repaint] {
            ColorsForm colors(services_.settings, view_, repaint);
            colors.Load();
            dialogs_->RunColorsDialog(colors);
        });
    if (ok) {
        Layout();
    }
    // Runs after OK and cancel alike, since the nested colours dialog may already have been used
    // either way.
    repaint();
    // The bids window takes the board font when it is made.
    if (toolWindows_.bids) {
        // Hiding and then showing, in that order, makes the window again.
        host_.ShowToolWindow(ToolWindow::Bids, false);
        host_.ShowToolWindow(ToolWindow::Bids, true);
    }
}

// Needs at least one seat. The password dialog decides edit mode, and only in edit mode is the
// board closed. Closing is left to the caller to undo: this method reports the change but never
// rebuilds. The editor starts on the remembered seat when one was kept (0 or more), otherwise on
// the schedule's current pairing.
void BoardWindow::EditPairings(bool reportAfterEditing) {
    TSchedule& schedule = *schedule_;
    if (schedule.SeatCount() < 1) {
        ShowInfo(services_.desktop, "You must have a minimum of 1 Pairing! Set up Month first",
                 "Pairing Editor Error");
        return;
    }
    if (dialogs_ == nullptr) {
        return;
    }
    PairingPasswordForm password(services_.desktop);
    if (!dialogs_->RunPairingPasswordDialog(password)) {
        return;
    }
    pairingEditMode_ = password.editMode;
    if (pairingEditMode_) {
        CloseBoard();
    }
    const int start = editorStartPairing_ >= 0 ? editorStartPairing_ : schedule.currentPairing;
    PairingEditorForm editor(Context(), pairingEditMode_, start);
    editor.Load();
    dialogs_->RunPairingEditorDialog(editor);
    if (!pairingEditMode_) {
        return;
    }
    // Both the remembered start and the current pairing take the seat the editor ended on, so the
    // next edit resumes there.
    editorStartPairing_ = editor.Seat();
    schedule.currentPairing = editor.Seat();
    ScheduleChanged();
    if (reportAfterEditing) {
        ShowPairingReport(PairingReportLines(schedule));
    }
}

// Unlike RebuildAround, this always builds the board afterwards, even if it was not built before
// the command.
void BoardWindow::ChangeCrewComplement() {
    CloseBoard();
    CrewComplementForm form(Context());
    form.Load();
    dialogs_->RunCrewComplementDialog(form);
    ScheduleChanged();
    BuildBlocks(true, true, false);
}

}  // namespace tallow
