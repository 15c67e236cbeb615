// File New on the board: after the period dates the new-file wizard runs
// with the board's toolbox, Setup Month and pairing listing; Finished opens
// the document and builds the blocks.

#include "core/board/board_window.h"
#include "core/import/new_file_wizard_form.h"
#include "core/model/setup_month_form.h"

namespace tallow {

void BoardWindow::NewFile() {
    if (!fileCommands_.New() || dialogs_ == nullptr) {
        return;
    }
    NewFileWizardForm form(*schedule_, fileCommands_, services_,
                           {.rebuildToolbox =
                                [this] {
                                    toolbox_.Rebuild(*schedule_);
                                    host_.ToolboxRebuilt();
                                },
                            .setUpMonth = [this] { SetUpNewMonth(); },
                            .pairingsLoaded =
                                [this](const PairingImportResult& result) {
                                    // An untitled month keeps the caption that says so.
                                    if (!result.caption.empty() && !schedule_->fileName.empty()) {
                                        host_.SetCaption(result.caption);
                                    }
                                    if (!result.pairingReport.empty()) {
                                        ShowPairingReport(result.pairingReport);
                                    }
                                }});
    form.Load();
    const bool finished = dialogs_->RunNewFileWizardDialog(form);
    // Cancel keeps whatever the steps loaded, without a document.
    ScheduleChanged();
    if (!finished) {
        return;
    }
    SetDocumentOpen(true);
    if (form.Complete()) {
        BuildBlocks(true, true, false);
    }
}

void BoardWindow::SetUpNewMonth() {
    SetupMonthForm form(*schedule_);
    dialogs_->RunSetupMonthDialog(form, [this] { ShowGlobalInfo(); });
}

}  // namespace tallow
