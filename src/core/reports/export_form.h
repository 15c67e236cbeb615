#pragma once
// The form of the "Export Schedules for Oxbellows Vellumix" dialog: the crew
// type, the file name and the two codes, preset from the schedule; the
// static checklist; the summary list; and "Export Now", which checks the
// fields and writes the BAW and LIN files. The dialog keeps no settings.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/reports/export_choice.h"

namespace tallow {

class Desktop;
class FileSystem;
class TSchedule;

class ExportForm {
  public:
    static constexpr std::string_view kTitle = "Export Schedules for Oxbellows Vellumix";
    static constexpr std::string_view kCrewTypeGroup = "Crew Type";
    // Captions of the crew-type radio buttons, in ExportCrewType order.
    static constexpr std::array<std::string_view, 3> kCrewTypeLabels = {"Capt", "FO", "FA/PU"};
    static constexpr std::string_view kFileNameLabel = "FileName";
    static constexpr std::string_view kBaseCodeLabel = "Base Code";
    static constexpr std::string_view kEqpCodeLabel = "Eqp Code";
    static constexpr std::string_view kSummaryLabel = "Export Summary";
    static constexpr std::string_view kExportNowLabel = "Export Now";
    static constexpr std::string_view kChecklistHeading = "Mandatory Pre-Export Checklist";
    static constexpr std::array<std::string_view, 5> kChecklist = {
        "All Pairings are assigned to Blocks or if any pairings are in open then add Blocks to "
        "the Roster Named OPEN with an employee Number of 0 (Zero) and assign all open pairings "
        "to these blocks.",
        "All Toolbox Assignments used are Standard Codes for the Airline. Any others will be "
        "ignored and have to be entered manually",
        "All employee numbers are full and correct.",
        "Base Code and Eqp Code are found in the Pairings. ie Pairing V8101 Base Code is V and "
        "Eqp Code is 8 ",
        "Ensure Crew Type is Set Correctly",
    };
    static constexpr std::string_view kReadyNote =
        "You are now ready to export the Tallowbright File to Oxbellows Vellumix. 2 files will be "
        "saved in an Export directory inside the current directory and the name specified in the "
        "edit box above. One file will have a BAW extension and the other file will have a LIN "
        "extension.  These are the 2 files needed by vellumix.";
    // Characters of the file name that are used.
    static constexpr size_t kFileNameUsed = 8;

    ExportForm(TSchedule& schedule, Desktop& desktop, FileSystem& files);

    // What the controls hold.
    ExportCrewType crewType = ExportCrewType::Captain;
    std::string fileName;
    std::string baseCode;
    std::string eqpCode;
    std::vector<std::string> summary;

    // Presets every field from the schedule's crew group and first pairing.
    void Load();

    // Typing into the edits: the file name takes letters A-Z and digits, the
    // base code one letter, the equipment code one digit; a small letter is
    // made capital. Anything else is refused and leaves the edit as it was.
    // Every edit may be emptied.
    bool SetFileName(std::string_view text);
    bool SetBaseCode(std::string_view text);
    bool SetEqpCode(std::string_view text);

    // "Export Now": an empty field is reported ("Export Error") and stops it;
    // otherwise both files are written. The dialog stays open either way.
    void ExportBlocks();

  private:
    TSchedule& schedule_;
    Desktop& desktop_;
    FileSystem& files_;
};

}  // namespace tallow
