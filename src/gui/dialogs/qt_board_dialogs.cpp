#include "gui/dialogs/qt_board_dialogs.h"

#include <QPageSetupDialog>

#include "core/reports/global_info.h"
#include "gui/dialogs/copy_blocks_dialog.h"
#include "gui/dialogs/export_dialog.h"
#include "gui/dialogs/history_dialog.h"
#include "gui/dialogs/import_baw_lin_dialog.h"
#include "gui/dialogs/load_pairs_only_dialog.h"
#include "gui/dialogs/report_list_dialog.h"
#include "gui/dialogs/viewer_export_dialog.h"

namespace tallow {
namespace {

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
    QPageSetupDialog dialog(&printer_, parent_);
    return RunModal(dialog);
}

}  // namespace tallow
