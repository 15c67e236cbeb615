#pragma once
// The board's modal dialogs for the import, report, export and print
// commands and File New. The board loads each form before it runs its
// dialog; the dialog shows the form, writes what the user typed back into
// it, runs the form's own buttons, and returns true when it was closed with
// OK. The Qt dialogs implement it; tests script the answers.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace tallow {

class ColorsForm;
class CopyBlocksForm;
class CrewComplementForm;
class Desktop;
class EditRosterForm;
class EmployeeInfoForm;
class FillForm;
class ExportForm;
class GlobalInfoForm;
class ImportBawLinForm;
class LoadPairsOnlyForm;
class MoveEmployeeForm;
class NewFileWizardForm;
class OtherAssignmentForm;
class PreferencesForm;
class PairingEditorForm;
class PairingPasswordForm;
class QuickEmployeeForm;
class SetupMonthForm;
class ViewerExportForm;
class WhoIsLegalForm;

// A modal list of report lines with the buttons its dialog offers.
struct ReportList {
    std::string title;
    std::string hint;  // shown with the list; may be empty
    std::vector<std::string> lines;
    // "Copy to Windows Clipboard"; the dialog has no such button when empty.
    std::function<void()> copy;
    // A double click on the line at this index. It may rebuild `lines`, so
    // the dialog shows them again afterwards. Nothing happens when empty.
    std::function<void(size_t)> doubleClick;
};

class BoardDialogs {
  public:
    virtual ~BoardDialogs() = default;

    // "This Month's Pairings...": OK calls form.Ok() and closes only when it
    // returns true.
    virtual bool RunLoadPairsDialog(LoadPairsOnlyForm& form) = 0;
    // "Crew Blocks from BAW and LIN...": the list, OK, Cancel and "Import".
    virtual bool RunImportBawLinDialog(ImportBawLinForm& form) = 0;
    // The Pairing Warnings and Report listing: the list and the hint, the
    // double click, OK.
    virtual bool RunPairingReportDialog(ReportList& report) = 0;
    // The transaction history: a list with tab stops and OK.
    virtual bool RunHistoryDialog(const ReportList& history) = 0;
    // The warnings and exceptions report: the list, OK, Cancel and the copy
    // button.
    virtual bool RunWarningsReportDialog(ReportList& report) = 0;
    // "Global Information": the form's lines; a copy button, when offered,
    // calls form.CopyToClipboard(desktop).
    virtual bool RunGlobalInfoDialog(GlobalInfoForm& form, Desktop& desktop) = 0;
    // "Select Blocks to Copy to the Windows Clipboard": the names (several
    // may be selected) and both check boxes. The board calls form.Ok() after
    // OK.
    virtual bool RunCopyBlocksDialog(CopyBlocksForm& form) = 0;
    // The crew-tracking export: "Export Now" calls form.ExportBlocks() and
    // the dialog stays open, showing form.summary again.
    virtual bool RunExportDialog(ExportForm& form) = 0;
    // "Export for JX Viewer": the checked kind goes into form.kind.
    virtual bool RunViewerExportDialog(ViewerExportForm& form) = 0;
    // The platform's printer set-up for the printer the board prints on.
    virtual bool RunPrintSetupDialog() = 0;

    // The dialogs the board's clicks open. Each shows the loaded form and
    // runs the form's own buttons.
    // "Who Is Legal": "Assign..." calls form.Assign() and closes the dialog
    // when it returns true (the dialog then returns true).
    virtual bool RunWhoIsLegalDialog(WhoIsLegalForm& form) = 0;
    // "Employee Info": OK calls form.Ok() and closes only when it returns true.
    virtual bool RunEmployeeInfoDialog(EmployeeInfoForm& form) = 0;
    // The quick employee dialog at the form's left and top (board client
    // pixels, which the dialog maps to the screen); OK calls form.Ok().
    virtual bool RunQuickEmployeeDialog(QuickEmployeeForm& form) = 0;
    // "Other Assignment Details": OK calls form.Ok().
    virtual bool RunOtherAssignmentDialog(OtherAssignmentForm& form) = 0;
    // "Move Employee on Roster": OK calls form.Ok().
    virtual bool RunMoveEmployeeDialog(MoveEmployeeForm& form) = 0;

    // The dialogs of File New.
    // "Create a New File Wizard": Back and Next call the form's own steps;
    // true when closed with "Finished", false with "Cancel".
    virtual bool RunNewFileWizardDialog(NewFileWizardForm& form) = 0;
    // "Setup Month": each movement of a scroll bar goes to the form at once;
    // "Info" calls `info`.
    virtual bool RunSetupMonthDialog(SetupMonthForm& form, const std::function<void()>& info) = 0;

    // The pairing editor's dialogs.
    // "Edit Pairings": OK calls form.Ok() and closes only when it returns true.
    virtual bool RunPairingPasswordDialog(PairingPasswordForm& form) = 0;
    // "Pairings": the seat's fields, day boxes and daily data; "+", "-", both
    // scroll bars and OK call the form, which may keep the seat or the day.
    virtual bool RunPairingEditorDialog(PairingEditorForm& form) = 0;
    // The crew complement list (several lines may be selected) with its
    // hint; "Done" calls form.Done() and closes only when it returns true.
    virtual bool RunCrewComplementDialog(CrewComplementForm& form) = 0;
    // "EDIT ROSTER": "Insert Employee", "Delete Selected Employee" and the
    // list's drag call the form at once; OK closes.
    virtual bool RunEditRosterDialog(EditRosterForm& form) = 0;

    // "Tallowbright Preferences": OK calls form.Ok(). "Font..." shows the
    // platform's font chooser from the board font and, unless cancelled,
    // calls form.FontChosen() and then `fontChanged`; "Colors..." calls
    // `colors`, which runs the colour dialog.
    virtual bool RunPreferencesDialog(PreferencesForm& form,
                                      const std::function<void()>& fontChanged,
                                      const std::function<void()>& colors) = 0;
    // "Tallowbright Colors": "Change Color" shows the platform's colour
    // picker with its 16 custom slots and calls form.ColorPicked(); the other
    // buttons call the form's own.
    virtual bool RunColorsDialog(ColorsForm& form) = 0;

    // "Fill Open Pairings": "Propose" runs form.Propose() with a progress bar
    // and Cancel; "Apply" and "Undo Fill" call the form's own and then
    // `changed`, so that the board shows the month as it is now.
    virtual bool RunFillDialog(FillForm& form, const std::function<void()>& changed) = 0;
};

}  // namespace tallow
