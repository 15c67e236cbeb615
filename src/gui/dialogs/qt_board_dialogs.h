#pragma once
// The board's modal dialogs on Qt: each runs centred on the frame and binds
// the form the board loaded; the quick employee dialog opens where the form
// says, in the board's client pixels. It also keeps the printer that "P&rint
// Setup..." sets up.

#include <QPointer>
#include <QPrinter>
#include <QWidget>

#include "core/board/board_dialogs.h"

namespace tallow {

class QtBoardDialogs final : public BoardDialogs {
  public:
    explicit QtBoardDialogs(QWidget* parent)
        : parent_(parent), printer_(QPrinter::HighResolution) {}

    // The printer as the set-up dialog left it.
    QPrinter& Printer() { return printer_; }

    bool RunLoadPairsDialog(LoadPairsOnlyForm& form) override;
    bool RunImportBawLinDialog(ImportBawLinForm& form) override;
    bool RunPairingReportDialog(ReportList& report) override;
    bool RunHistoryDialog(const ReportList& history) override;
    bool RunWarningsReportDialog(ReportList& report) override;
    bool RunGlobalInfoDialog(GlobalInfoForm& form, Desktop& desktop) override;
    bool RunCopyBlocksDialog(CopyBlocksForm& form) override;
    bool RunExportDialog(ExportForm& form) override;
    bool RunViewerExportDialog(ViewerExportForm& form) override;
    bool RunPrintSetupDialog() override;
    bool RunWhoIsLegalDialog(WhoIsLegalForm& form) override;
    bool RunEmployeeInfoDialog(EmployeeInfoForm& form) override;
    bool RunQuickEmployeeDialog(QuickEmployeeForm& form) override;
    bool RunOtherAssignmentDialog(OtherAssignmentForm& form) override;
    bool RunMoveEmployeeDialog(MoveEmployeeForm& form) override;
    bool RunNewFileWizardDialog(NewFileWizardForm& form) override;
    bool RunSetupMonthDialog(SetupMonthForm& form, const std::function<void()>& info) override;
    bool RunPairingPasswordDialog(PairingPasswordForm& form) override;
    bool RunPairingEditorDialog(PairingEditorForm& form) override;
    bool RunCrewComplementDialog(CrewComplementForm& form) override;
    bool RunEditRosterDialog(EditRosterForm& form) override;
    bool RunPreferencesDialog(PreferencesForm& form, const std::function<void()>& fontChanged,
                              const std::function<void()>& colors) override;
    bool RunColorsDialog(ColorsForm& form) override;
    bool RunFillDialog(FillForm& form, const std::function<void()>& changed) override;

  private:
    // A point in board client pixels on the screen.
    QPoint BoardClientToScreen(QPoint point) const;

    QPointer<QWidget> parent_;
    QPrinter printer_;
};

}  // namespace tallow
