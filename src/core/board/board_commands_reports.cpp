// The board window's report, print and export commands, and Undo.

#include "core/board/board_window.h"
#include "core/files/schedule_file.h"
#include "core/platform/desktop.h"
#include "core/reports/baw_lin_export.h"
#include "core/reports/blocks_grid_text.h"
#include "core/reports/blocks_printout.h"
#include "core/reports/copy_blocks_form.h"
#include "core/reports/export_form.h"
#include "core/reports/global_info.h"
#include "core/reports/pairing_report_text.h"
#include "core/reports/pairs_printout.h"
#include "core/reports/publish.h"
#include "core/reports/training_report.h"
#include "core/reports/viewer_copy.h"
#include "core/reports/viewer_export_form.h"
#include "core/rules/redo.h"
#include "core/rules/warnings_report.h"

namespace tallow {

// Dispatches the report, print, export and undo commands, returning true for each id it knows and
// false for any other.
bool BoardWindow::ExecuteReport(int id) {
    TSchedule& schedule = *schedule_;
    Desktop& desktop = services_.desktop;
    FileSystem& files = services_.files;
    switch (id) {
        case cmd::kMail:
            MailSchedule(schedule, desktop, files, toolWindows_);
            return true;
        case cmd::kPrintBlocks:
            PrintBlocks(schedule, desktop, services_.settings);
            return true;
        case cmd::kPrintBlocksToClipboard:
            PrintBlocksToClipboard(schedule, desktop);
            return true;
        case cmd::kPrintPairings:
            // Pairings print with the board's current lane layout.
            PrintPairings(schedule, lanes_, desktop);
            return true;
        case cmd::kPrintSetup:
            dialogs_->RunPrintSetupDialog();
            return true;
        case cmd::kPairingReportToClipboard:
            PairingReportToClipboard(schedule, desktop);
            return true;
        case cmd::kPublish:
            PublishForInternet(schedule, desktop, files);
            // The page recomputed every line's credit.
            ScheduleChanged();
            return true;
        case cmd::kExportBawLin:
            ExportBawLin();
            return true;
        case cmd::kSaveForCompany:
            // The company and viewer saves get the board hooks from CopyHooks, so they can close
            // and reopen the board around the copy.
            SaveForCompany(schedule, desktop, files, CopyHooks());
            return true;
        case cmd::kTrainingReport:
            TrainingReport(schedule, desktop, files);
            return true;
        case cmd::kSaveForViewer:
            // The viewer save asks for its kind through this callback, which runs the board's
            // viewer export dialog.
            SaveForViewer(schedule, desktop, files, CopyHooks(), [this](ViewerExportForm& form) {
                return dialogs_->RunViewerExportDialog(form);
            });
            return true;
        case cmd::kCopyBlocks:
            CopyBlocks();
            return true;
        case cmd::kUndo:
            UndoLast();
            return true;
        case cmd::kRedo:
            RedoLast();
            return true;
        case cmd::kHistory:
            ShowHistory();
            return true;
        case cmd::kWarnings:
            ShowWarningsReport();
            return true;
        case cmd::kGlobalInfo:
            ShowGlobalInfo();
            return true;
        default:
            return false;
    }
}

// The common tail of commands that change the month: the status is recomputed before the board
// repaints.
void BoardWindow::ScheduleChanged() {
    UpdateMonthStatus();
    host_.Repaint();
}

void BoardWindow::UndoLast() {
    EditContext context{*schedule_, services_.desktop, selection_};
    // Undo and Redo repaint only when a step was actually undone or redone.
    if (redo_.Undo(context) == UndoResult::Undone) {
        ScheduleChanged();
    }
}

void BoardWindow::RedoLast() {
    EditContext context{*schedule_, services_.desktop, selection_};
    if (redo_.Redo(context) == RedoResult::Redone) {
        ScheduleChanged();
    }
}

std::string BoardWindow::CommandText(int id) const {
    // Undo and Redo take their menu text from the schedule and the redo list, so it names the step
    // they would take; every other id takes its fixed text, or an empty one when the id is
    // unknown.
    if (id == cmd::kUndo) {
        return UndoMenuText(*schedule_);
    }
    if (id == cmd::kRedo) {
        return RedoMenuText(*schedule_, redo_);
    }
    const CommandInfo* command = FindCommand(id);
    return command != nullptr ? std::string(command->text) : std::string();
}

void BoardWindow::ShowHistory() {
    const TSchedule& schedule = *schedule_;
    ReportList history;
    history.title = "Pairing Transaction History. Use F1 to Undo these Items";
    // The lines come from the schedule's undo history, described with the pairings and employees
    // they refer to.
    history.lines =
        schedule.undoHistory.DisplayLines(schedule, schedule.pairings, schedule.lastPairing,
                                          schedule.employees, schedule.employeeCount);
    dialogs_->RunHistoryDialog(history);
}

void BoardWindow::ShowWarningsReport() {
    Desktop& desktop = services_.desktop;
    ReportList report;
    report.title = "Tallowbright Exceptions and Warnings Report";
    report.lines = WarningsReportLines(*schedule_);
    // Without a dialog host the lines go to the desktop's plain list, with no copy button.
    if (dialogs_ == nullptr) {
        desktop.ShowList(report.title, report.lines);
    } else {
        // The copy button puts the report's lines on the clipboard through the desktop.
        report.copy = [&desktop, &report] { CopyReportToClipboard(desktop, report.lines); };
        dialogs_->RunWarningsReportDialog(report);
    }
    // The report ran the rules on every line, which refreshed their marks.
    host_.Repaint();
}

void BoardWindow::ShowGlobalInfo() {
    GlobalInfoForm form;
    form.Load(*schedule_);
    dialogs_->RunGlobalInfoDialog(form, services_.desktop);
}

void BoardWindow::CopyBlocks() {
    CopyBlocksForm form;
    form.Load(*schedule_, services_.settings);
    // form.Ok runs only when the dialog closed with OK.
    if (dialogs_->RunCopyBlocksDialog(form)) {
        form.Ok(*schedule_, services_.settings, services_.desktop);
    }
}

void BoardWindow::ExportBawLin() {
    ExportForm form(*schedule_, services_.desktop, services_.files);
    form.Load();
    dialogs_->RunExportDialog(form);
}

CopyBoard BoardWindow::CopyHooks() {
    // Hands the copy commands the tool-window state and three hooks: show warnings, close the
    // board, and reopen it after a load.
    CopyBoard board;
    board.windows = toolWindows_;
    board.showWarningsReport = [this] { ShowWarningsReport(); };
    board.closeBoard = [this] { CloseBoard(); };
    board.reopenBoard = [this](const LoadResult& result) {
        // The board is built again only when the load succeeded and asked for a board; the month
        // status and repaint follow regardless.
        if (result.loaded && result.buildBoard) {
            BuildBoard(result.windows);
        }
        ScheduleChanged();
    };
    return board;
}

}  // namespace tallow
