#pragma once
// The model steps of the new-file wizard, in its order: the crew group with
// the month setup defaults and the toolbox definitions, then the roster, the
// absences, last month's data, the pairings, the LIS scan and Save As. The
// wizard dialog runs them one Next at a time; the command line runs them in
// one go.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/files/file_services.h"
#include "core/import/pairing_import.h"
#include "core/model/absence.h"

namespace tallow {

class FileCommands;
class TSchedule;

// The radio buttons of the first step, in dialog order, with what each puts
// into the title and stores in the settings.
struct WizardBase {
    std::string_view name;
    char letter;
    int32_t setting;  // "BuildingBase"
};
inline constexpr std::array<WizardBase, 5> kWizardBases = {{
    {"YVR", 'V', 1},
    {"YYC", 'C', 2},
    {"YYZ", 'Z', 4},
    {"YUL", 'M', 6},
    {"YHZ", 'H', 8},
}};

struct WizardEquipment {
    std::string_view name;
    int32_t setting;  // "BuildingEqp"
};
inline constexpr std::array<WizardEquipment, 4> kWizardEquipment = {{
    {"DH8", 1},
    {"DH4", 3},
    {"CRJ", 4},
    {"E75", 2},
}};

struct WizardStatus {
    std::string_view caption;
    std::string_view status;
    CrewGroup group;
    int32_t setting;  // "BuildingStatus"
};
inline constexpr std::array<WizardStatus, 3> kWizardStatuses = {{
    {"Capt", "CA", CrewGroup::Captains, 0},
    {"F/O", "FO", CrewGroup::FirstOfficers, 1},
    {"FA / PU", "FA", CrewGroup::FlightAttendants, 2},
}};

// Index of the button with that text; none when no button carries it.
std::optional<size_t> FindWizardBase(std::string_view name);
std::optional<size_t> FindWizardEquipment(std::string_view name);
// Matches the status ("CA", "FO", "FA") of a button.
std::optional<size_t> FindWizardStatus(std::string_view status);

// What the first step reads: the radio buttons, or with `useAlternate`
// ("Ignore Info above. Use This...") the four edits.
struct CrewGroupChoice {
    size_t base = 2;
    size_t equipment = 0;
    size_t status = 0;
    bool useAlternate = false;
    std::string alternateBase;
    std::string alternateEquipment;
    std::string alternateStatus;
    std::string alternateLetter;

    // The buttons as the last confirmed wizard left them in the settings.
    static CrewGroupChoice FromSettings(const Settings& settings);

    // Base, equipment, status and base letter, as the title takes them.
    std::string Title() const;
    // The refusal of edits that give fewer than 9 characters; empty when the
    // choice can be confirmed.
    std::string Problem() const;
    // The Yes/No question that confirms the choice.
    std::string ConfirmationText() const;
    // The crew group the choice sets. The buttons always set one. Of the
    // edits, a status text "CA", "FO", "FA" or "PU" sets its group; any other
    // leaves the schedule's group as it is.
    std::optional<CrewGroup> Group() const;
};

// The month setup a new file starts with, by the schedule's crew group.
void SetNewFileMonthSetup(TSchedule& schedule);

// The first step once confirmed, without its dialogs: crew group, month setup
// defaults, the three settings (from the buttons, also when the edits were
// used) and the title.
void ApplyCrewGroupChoice(TSchedule& schedule, const CrewGroupChoice& choice, Settings& settings);

enum class NewMonthStep : int {
    CrewGroup = 0,
    Roster = 1,
    Absences = 2,
    LastMonth = 3,
    Pairings = 4,
    Lis = 5,
    Save = 6,
};

// The wizard's status lines.
enum class NewMonthStatus : int { Roster = 0, Absences = 1, OverlapInfo = 2, CurrentPairings = 3 };
inline constexpr std::array<std::string_view, 4> kNewMonthStatusCaptions = {
    "Roster", "Absences", "Overlap Info", "Current Pairings"};
inline constexpr std::string_view kNotLoaded = "Not Loaded";
inline constexpr std::string_view kDone = "Done";

inline constexpr std::string_view kSecondMonthQuestion =
    "Do you want to load the Second Month's Absences";

// Whether the absences step goes on to next month's absences.
enum class SecondMonthAbsences { Ask, Load, Skip };

// Each step lets the user choose its files through the desktop and runs the
// importer of its own kind; a cancelled chooser only leaves its status line
// at "Not Loaded". The last step is the file commands' Save As.
class NewMonthSteps {
  public:
    NewMonthSteps(TSchedule& schedule, FileCommands& fileCommands, const FileServices& services);

    // Step 0 once confirmed: ApplyCrewGroupChoice, then the toolbox
    // definition file (Cancel keeps the default table).
    void SetUpCrewGroup(const CrewGroupChoice& choice);
    bool LoadRoster();
    // This month's absences; once they are loaded, next month's as
    // `secondMonth` says.
    bool LoadAbsences(SecondMonthAbsences secondMonth);
    bool LoadLastMonth();
    // The pairing file, with the selection the title implies and, for flight
    // attendants, every equipment.
    bool LoadPairings();
    bool ScanLis();
    // Save As; true when the file was written.
    bool Save();

    bool Done(NewMonthStatus line) const { return done_[static_cast<size_t>(line)]; }
    std::string_view StatusText(NewMonthStatus line) const {
        return Done(line) ? kDone : kNotLoaded;
    }
    // The last pairing load's result, for the caption and the pairing
    // listing; none when its chooser was cancelled.
    const std::optional<PairingImportResult>& LastPairingImport() const { return lastImport_; }

  private:
    TSchedule& schedule_;
    FileCommands& fileCommands_;
    Desktop& desktop_;
    FileSystem& files_;
    Settings& settings_;
    std::array<bool, 4> done_{};
    std::optional<PairingImportResult> lastImport_;
};

// Steps 0 to 5 in the wizard's order, each whatever the outcome of the one
// before. `beforeStep`, when given, is called as each step starts.
void RunNewMonthImports(NewMonthSteps& steps, const CrewGroupChoice& choice,
                        SecondMonthAbsences secondMonth,
                        const std::function<void(NewMonthStep)>& beforeStep = {});

}  // namespace tallow
