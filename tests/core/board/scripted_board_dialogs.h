/*
 * Each Run override passes its form, plus any desktop or callbacks, to the std::function member of
 * the same shape and returns that function's answer as the dialog's result. The name goes into
 * shown before the member is checked, so a dialog that was not expected is still listed after the
 * failure it records. A test sets only the members for the dialogs it means to open and reads
 * shown to check which opened and in what order. An unset member makes its dialog return false, as
 * a cancel would, so the code under test carries on down that path.
 */
#pragma once
// BoardDialogs for tests: runs each dialog through a function the test sets
// and records the dialogs in the order they opened. A dialog nobody
// expected fails the test.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/board/board_dialogs.h"

namespace tallow::testing {

class ScriptedBoardDialogs final : public BoardDialogs {
  public:
    bool RunLoadPairsDialog(LoadPairsOnlyForm& form) override {
        return Run("Load Pairings", loadPairs, form);
    }
    bool RunImportBawLinDialog(ImportBawLinForm& form) override {
        return Run("Import BAW and LIN", importBawLin, form);
    }
    bool RunPairingReportDialog(ReportList& report) override {
        return Run("Pairing Report", pairingReport, report);
    }
    // The list is const, so the History function can read it but not change it.
    bool RunHistoryDialog(const ReportList& list) override { return Run("History", history, list); }
    bool RunWarningsReportDialog(ReportList& report) override {
        return Run("Warnings Report", warningsReport, report);
    }
    bool RunGlobalInfoDialog(GlobalInfoForm& form, Desktop& desktop) override {
        // The desktop is passed on so the test's function can use it as the dialog would.
        return Run("Global Info", globalInfo, form, desktop);
    }
    bool RunCopyBlocksDialog(CopyBlocksForm& form) override {
        return Run("Copy Blocks", copyBlocks, form);
    }
    bool RunExportDialog(ExportForm& form) override { return Run("Export", exportBlocks, form); }
    bool RunViewerExportDialog(ViewerExportForm& form) override {
        return Run("Viewer Export", viewerExport, form);
    }
    // Print Setup takes no form, so Run is called with an empty argument pack.
    bool RunPrintSetupDialog() override { return Run("Print Setup", printSetup); }
    bool RunWhoIsLegalDialog(WhoIsLegalForm& form) override {
        return Run("Who Is Legal", whoIsLegal, form);
    }
    bool RunEmployeeInfoDialog(EmployeeInfoForm& form) override {
        return Run("Employee Info", employeeInfo, form);
    }
    bool RunQuickEmployeeDialog(QuickEmployeeForm& form) override {
        return Run("Quick Employee", quickEmployee, form);
    }
    bool RunOtherAssignmentDialog(OtherAssignmentForm& form) override {
        return Run("Other Assignment", otherAssignment, form);
    }
    bool RunMoveEmployeeDialog(MoveEmployeeForm& form) override {
        return Run("Move Employee", moveEmployee, form);
    }
    bool RunNewFileWizardDialog(NewFileWizardForm& form) override {
        return Run("New File Wizard", newFileWizard, form);
    }
    bool RunSetupMonthDialog(SetupMonthForm& form, const std::function<void()>& info) override {
        // The info callback is passed through, so the test's function can invoke it as the dialog
        // would.
        return Run("Setup Month", setupMonth, form, info);
    }
    bool RunPairingPasswordDialog(PairingPasswordForm& form) override {
        return Run("Pairing Password", pairingPassword, form);
    }
    bool RunPairingEditorDialog(PairingEditorForm& form) override {
        return Run("Pairing Editor", pairingEditor, form);
    }
    bool RunCrewComplementDialog(CrewComplementForm& form) override {
        return Run("Crew Complement", crewComplement, form);
    }
    bool RunEditRosterDialog(EditRosterForm& form) override {
        return Run("Edit Roster", editRoster, form);
    }
    bool RunPreferencesDialog(PreferencesForm& form, const std::function<void()>& fontChanged,
                              const std::function<void()>& colors) override {
        // Both callbacks reach the test's function, which can call them to see how the board
        // reacts to a font or colour change made while the dialog is open.
        return Run("Preferences", preferences, form, fontChanged, colors);
    }
    bool RunColorsDialog(ColorsForm& form) override { return Run("Colors", colorsDialog, form); }
    bool RunFillDialog(FillForm& form, const std::function<void()>& changed) override {
        // The changed callback is handed on, so a test can trigger it while the Fill dialog is
        // open.
        return Run("Fill", fill, form, changed);
    }

    // The dialogs that opened, by the names above.
    std::vector<std::string> shown;

    std::function<bool(LoadPairsOnlyForm&)> loadPairs;
    std::function<bool(ImportBawLinForm&)> importBawLin;
    std::function<bool(ReportList&)> pairingReport;
    // Its parameter is const to match RunHistoryDialog; deduction in Run needs the exact same
    // type.
    std::function<bool(const ReportList&)> history;
    std::function<bool(ReportList&)> warningsReport;
    std::function<bool(GlobalInfoForm&, Desktop&)> globalInfo;
    std::function<bool(CopyBlocksForm&)> copyBlocks;
    std::function<bool(ExportForm&)> exportBlocks;
    std::function<bool(ViewerExportForm&)> viewerExport;
    // Takes nothing, since the Print Setup dialog has no form.
    std::function<bool()> printSetup;
    std::function<bool(WhoIsLegalForm&)> whoIsLegal;
    std::function<bool(EmployeeInfoForm&)> employeeInfo;
    std::function<bool(QuickEmployeeForm&)> quickEmployee;
    std::function<bool(OtherAssignmentForm&)> otherAssignment;
    std::function<bool(MoveEmployeeForm&)> moveEmployee;
    std::function<bool(NewFileWizardForm&)> newFileWizard;
    std::function<bool(SetupMonthForm&, const std::function<void()>&)> setupMonth;
    std::function<bool(PairingPasswordForm&)> pairingPassword;
    std::function<bool(PairingEditorForm&)> pairingEditor;
    std::function<bool(CrewComplementForm&)> crewComplement;
    std::function<bool(EditRosterForm&)> editRoster;
    std::function<bool(PreferencesForm&, const std::function<void()>&,
                       const std::function<void()>&)>
        preferences;
    std::function<bool(ColorsForm&)> colorsDialog;
    std::function<bool(FillForm&, const std::function<void()>&)> fill;

  private:
    // Args is deduced both from the member's signature and from the arguments, so each member's
    // parameter types must match its override's exactly, const included; any mismatch fails to
    // compile.
    template <typename... Args>
    bool Run(const char* name, const std::function<bool(Args&...)>& dialog, Args&... args) {
        // Recording the name before the check keeps shown in opening order, failures included.
        shown.emplace_back(name);
        if (!dialog) {
            ADD_FAILURE() << "unexpected dialog " << name;
            return false;
        }
        // The arguments are passed on as lvalue references, so edits the test's function makes to
        // a form reach the code that opened the dialog.
        return dialog(args...);
    }
};

}  // namespace tallow::testing
