// The Import menu of the board window.

#include "core/board/board_window.h"
#include "core/import/absences_import.h"
#include "core/import/activity_import.h"
#include "core/import/bids_import.h"
#include "core/import/import_baw_lin_form.h"
#include "core/import/lis_scan.h"
#include "core/import/load_pairs_only_form.h"
#include "core/import/pairing_import.h"
#include "core/import/toolbox_definitions.h"
#include "core/model/pairing_report.h"
#include "core/platform/desktop.h"

namespace tallow {

// Each import command is handled here and returns true; the two absence commands share a case and
// differ only in the next-month flag.
bool BoardWindow::ExecuteImport(int id) {
    TSchedule& schedule = *schedule_;
    Desktop& desktop = services_.desktop;
    switch (id) {
        case cmd::kImportAbsences:
        case cmd::kImportNextAbsences: {
            const bool nextMonth = id == cmd::kImportNextAbsences;
            // Both the absence and last-month loads report whether the board must close;
            // ImportDone closes it only if it was built.
            ImportDone(LoadAbsencesExtract(schedule, nextMonth, desktop, services_.files,
                                           services_.settings)
                           .closeBoard);
            return true;
        }
        case cmd::kImportLastMonth:
            ImportDone(LoadLastMonthsData(schedule, desktop, services_.files, services_.settings)
                           .closeBoard);
            return true;
        case cmd::kImportPairings:
            LoadPairings();
            return true;
        case cmd::kScanLis:
            ScanLis();
            return true;
        case cmd::kImportBids:
            ImportBids();
            return true;
        case cmd::kImportBlocks:
            ImportBawLin();
            return true;
        case cmd::kLoadToolbox:
            LoadToolbox();
            return true;
        default:
            return false;
    }
}

void BoardWindow::ImportDone(bool closeBoard) {
    // The status text appears only when a built board was closed; the month status and repaint
    // follow in every case.
    if (closeBoard && view_.boardBuilt) {
        CloseBoard();
        host_.ShowStatusText(std::string(kBoardClosedByImportText));
    }
    ScheduleChanged();
}

void BoardWindow::LoadPairings() {
    // The buildBlocks hook needs the form, which exists only after construction, so this pointer
    // is set right after the form is built and read only when the hook runs.
    LoadPairsOnlyForm* loading = nullptr;
    LoadPairsOnlyForm form(
        *schedule_, services_.desktop, services_.files, services_.settings,
        {.closeBoard = [this] { CloseBoard(); },
         .buildBlocks =
             [this, &loading] {
                 // The load's own closing steps come before the board is built again.
                 if (const std::optional<PairingImportResult>& result = loading->LastImport()) {
                     // A caption is set and a report shown only when the last import produced
                     // them.
                     if (!result->caption.empty()) {
                         host_.SetCaption(result->caption);
                     }
                     if (!result->pairingReport.empty()) {
                         ShowPairingReport(result->pairingReport);
                     }
                 }
                 BuildBlocks(true, true, false);
             }});
    loading = &form;
    form.Load();
    dialogs_->RunLoadPairsDialog(form);
    // The LIS listings go with the pairings, so the scan follows even a
    // cancelled dialog.
    ScanLis();
}

void BoardWindow::ShowPairingReport(std::vector<std::string> lines) {
    if (dialogs_ == nullptr) {
        services_.desktop.ShowList(std::string(kPairingReportTitle), lines);
        return;
    }
    ReportList report;
    report.title = std::string(kPairingReportTitle);
    report.hint = "DoubleClick on any one of the pairings to edit it.";
    report.lines = std::move(lines);
    // The hook holds report by reference and rebuilds its lines after each edit, so the dialog
    // shows the pairings as they are after the editor closes.
    report.doubleClick = [this, &report](size_t line) {
        const int32_t seat =
            line < report.lines.size() ? PairingReportSeat(*schedule_, report.lines[line]) : -1;
        // An index past the end or a line that names no pairing seat gives -1, and only a beep
        // follows.
        if (seat < 0) {
            services_.desktop.Beep();
            return;
        }
        schedule_->currentPairing = seat;
        // The seat becomes both the current pairing and the editor's starting pairing before the
        // editor opens.
        editorStartPairing_ = seat;
        EditPairings(false);
        report.lines = PairingReportLines(*schedule_);
    };
    dialogs_->RunPairingReportDialog(report);
}

void BoardWindow::ScanLis() {
    ScanLisFiles(*schedule_, services_.desktop, services_.files, services_.settings);
    ScheduleChanged();
}

void BoardWindow::ImportBids() {
    const BidsLoadResult result = LoadPilotBids(*schedule_, services_.desktop, services_.files);
    // When both flags are set the window ends shown: an import clears the old window's flag, then
    // showBidsWindow sets it again.
    if (result.imported) {
        // The bids it showed were replaced.
        toolWindows_.bids = false;
    }
    if (result.showBidsWindow) {
        toolWindows_.bids = true;
    }
    ScheduleChanged();
}

void BoardWindow::LoadToolbox() {
    // The toolbox is rebuilt and shown only when the load succeeded and a board exists; the month
    // status updates either way.
    if (LoadToolboxFile(*schedule_, services_.desktop, services_.settings, services_.files) &&
        view_.boardBuilt) {
        toolbox_.Rebuild(*schedule_);
        host_.ToolboxRebuilt();
        SetToolWindow(ToolWindow::Toolbox, true);
    }
    ScheduleChanged();
}

void BoardWindow::ImportBawLin() {
    ImportBawLinForm form(Context(), services_.files, services_.settings);
    form.Load();
    dialogs_->RunImportBawLinDialog(form);
    // Rows are recomputed and the board refreshed only when the import changed something.
    if (form.Changed()) {
        RecomputeDisplayedRows();
        ScheduleChanged();
    }
}

}  // namespace tallow
