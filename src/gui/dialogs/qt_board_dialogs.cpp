/*
 * Implements QtBoardDialogs' Run...Dialog calls. Each one builds the matching dialog on the stack,
 * parented to parent_, runs it modally and returns whether it was accepted. Since the dialog is
 * destroyed on return, anything it holds by reference only needs to outlive the call. A few calls
 * adapt their input: global info is wrapped into a ReportList, the quick employee dialog is moved
 * to a board position, and print setup works on printer_. BoardClientToScreen converts board
 * client coordinates to screen coordinates.
 */
#include "gui/dialogs/qt_board_dialogs.h"

#include <QAbstractScrollArea>
#include <QMainWindow>
#include <QPageSetupDialog>

#include "core/model/move_employee_form.h"
#include "core/reports/global_info.h"
#include "core/rules/employee_info_form.h"
#include "core/rules/other_assignment_form.h"
#include "core/rules/quick_employee_form.h"
#include "core/rules/who_is_legal.h"
#include "gui/dialogs/colors_dialog.h"
#include "gui/dialogs/copy_blocks_dialog.h"
#include "gui/dialogs/crew_complement_dialog.h"
#include "gui/dialogs/edit_roster_dialog.h"
#include "gui/dialogs/employee_info_dialog.h"
#include "gui/dialogs/export_dialog.h"
#include "gui/dialogs/fill_dialog.h"
#include "gui/dialogs/history_dialog.h"
#include "gui/dialogs/import_baw_lin_dialog.h"
#include "gui/dialogs/load_pairs_only_dialog.h"
#include "gui/dialogs/move_employee_dialog.h"
#include "gui/dialogs/new_file_wizard_dialog.h"
#include "gui/dialogs/other_assignment_dialog.h"
#include "gui/dialogs/pairing_editor_dialog.h"
#include "gui/dialogs/pairing_password_dialog.h"
#include "gui/dialogs/preferences_dialog.h"
#include "gui/dialogs/quick_employee_dialog.h"
#include "gui/dialogs/report_list_dialog.h"
#include "gui/dialogs/setup_month_dialog.h"
#include "gui/dialogs/viewer_export_dialog.h"
#include "gui/dialogs/who_is_legal_dialog.h"

namespace tallow {
namespace {

// exec() blocks in a nested event loop until the dialog closes. Only an accept returns Accepted,
// so Cancel, Escape and the close box give false.
bool RunModal(QDialog& dialog) {
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace

bool QtBoardDialogs::RunLoadPairsDialog(LoadPairsOnlyForm& form) {
    LoadPairsOnlyDialog dialog(form, parent_);
    return RunModal(dialog);
}

bool QtBoardDialogs::RunImportBawLinDialog(ImportBawLinForm& form) {
    ImportBawLinDialog dialog(form, parent_);
    return RunModal(dialog);
}

bool QtBoardDialogs::RunPairingReportDialog(ReportList& report) {
    // The pairing report and the warnings report both use ReportListDialog; only the Cancel
    // argument differs.
    ReportListDialog dialog(report, ReportListDialog::Cancel::None, parent_);
    return RunModal(dialog);
}

bool QtBoardDialogs::RunHistoryDialog(const ReportList& history) {
    HistoryDialog dialog(history, parent_);
    return RunModal(dialog);
}

bool QtBoardDialogs::RunWarningsReportDialog(ReportList& report) {
    ReportListDialog dialog(report, ReportListDialog::Cancel::Offered, parent_);
    return RunModal(dialog);
}

bool QtBoardDialogs::RunGlobalInfoDialog(GlobalInfoForm& form, Desktop& desktop) {
    ReportList report;
    report.title = form.title;
    report.lines = form.lines;
    // The copy action captures form and desktop by reference. That holds because the dialog, and
    // `report` with it, is gone before this function returns.
    report.copy = [&form, &desktop] { form.CopyToClipboard(desktop); };
    ReportListDialog dialog(report, ReportListDialog::Cancel::None, parent_);
    return RunModal(dialog);
}

bool QtBoardDialogs::RunCopyBlocksDialog(CopyBlocksForm& form) {
    CopyBlocksDialog dialog(form, parent_);
    return RunModal(dialog);
}

bool QtBoardDialogs::RunExportDialog(ExportForm& form) {
    ExportDialog dialog(form, parent_);
    return RunModal(dialog);
}

bool QtBoardDialogs::RunViewerExportDialog(ViewerExportForm& form) {
    ViewerExportDialog dialog(form, parent_);
    return RunModal(dialog);
}

bool QtBoardDialogs::RunPrintSetupDialog() {
    // QPageSetupDialog edits printer_'s page settings; the result says only whether the user
    // accepted.
    QPageSetupDialog dialog(&printer_, parent_);
    return RunModal(dialog);
}

bool QtBoardDialogs::RunWhoIsLegalDialog(WhoIsLegalForm& form) {
    WhoIsLegalDialog dialog(form, parent_);
    return RunModal(dialog);
}

bool QtBoardDialogs::RunEmployeeInfoDialog(EmployeeInfoForm& form) {
    EmployeeInfoDialog dialog(form, parent_);
    return RunModal(dialog);
}

bool QtBoardDialogs::RunQuickEmployeeDialog(QuickEmployeeForm& form) {
    QuickEmployeeDialog dialog(form, parent_);
    // form.left and form.top are in the board's client coordinates, but move() on a top-level
    // dialog takes screen coordinates, hence the mapping.
    dialog.move(BoardClientToScreen(QPoint(form.left, form.top)));
    return RunModal(dialog);
}

bool QtBoardDialogs::RunOtherAssignmentDialog(OtherAssignmentForm& form) {
    OtherAssignmentDialog dialog(form, parent_);
    return RunModal(dialog);
}

bool QtBoardDialogs::RunMoveEmployeeDialog(MoveEmployeeForm& form) {
    MoveEmployeeDialog dialog(form, parent_);
    return RunModal(dialog);
}

bool QtBoardDialogs::RunNewFileWizardDialog(NewFileWizardForm& form) {
    NewFileWizardDialog dialog(form, parent_);
    return RunModal(dialog);
}

bool QtBoardDialogs::RunSetupMonthDialog(SetupMonthForm& form, const std::function<void()>& info) {
    SetupMonthDialog dialog(form, info, parent_);
    return RunModal(dialog);
}

bool QtBoardDialogs::RunPairingPasswordDialog(PairingPasswordForm& form) {
    PairingPasswordDialog dialog(form, parent_);
    return RunModal(dialog);
}

bool QtBoardDialogs::RunPairingEditorDialog(PairingEditorForm& form) {
    PairingEditorDialog dialog(form, parent_);
    return RunModal(dialog);
}

bool QtBoardDialogs::RunCrewComplementDialog(CrewComplementForm& form) {
    CrewComplementDialog dialog(form, parent_);
    return RunModal(dialog);
}

bool QtBoardDialogs::RunEditRosterDialog(EditRosterForm& form) {
    EditRosterDialog dialog(form, parent_);
    return RunModal(dialog);
}

bool QtBoardDialogs::RunPreferencesDialog(PreferencesForm& form,
                                          const std::function<void()>& fontChanged,
                                          const std::function<void()>& colors) {
    // The callbacks are copied into the dialog. The font callback runs on each chosen font while
    // the dialog is open, not only on OK.
    PreferencesDialog dialog(form, fontChanged, colors, parent_);
    return RunModal(dialog);
}

bool QtBoardDialogs::RunColorsDialog(ColorsForm& form) {
    ColorsDialog dialog(form, parent_);
    return RunModal(dialog);
}

bool QtBoardDialogs::RunFillDialog(FillForm& form, const std::function<void()>& changed) {
    FillDialog dialog(form, changed, parent_);
    return RunModal(dialog);
}

// The board's client is the frame's central widget or, when that scrolls,
// its viewport, whose pixels the board's mouse events carry. Without a frame
// the parent itself is the client.
QPoint QtBoardDialogs::BoardClientToScreen(QPoint point) const {
    // With no parent, there is no client to map from, and the point is returned unchanged.
    QWidget* client = parent_;
    if (client == nullptr) {
        return point;
    }
    // A main window without a central widget stays as the client itself.
    if (auto* frame = qobject_cast<QMainWindow*>(client); frame && frame->centralWidget()) {
        client = frame->centralWidget();
    }
    // Runs after the main-window step, so a scrolling central widget maps through its viewport and
    // the scroll offset is not counted twice.
    if (auto* scrolled = qobject_cast<QAbstractScrollArea*>(client)) {
        client = scrolled->viewport();
    }
    return client->mapToGlobal(point);
}

}  // namespace tallow
