/*
 * Implements the model side of the new-file wizard. The first step turns the radio-button indexes,
 * or the four alternate edits, into a title, a crew group, month setup values and three stored
 * settings. Each later NewMonthSteps member calls one importer and sets the matching flag in done_
 * when that importer reports a load. RunNewMonthImports calls the six import steps in wizard order
 * for a caller with no dialog.
 */
#include "core/import/new_month.h"

#include "core/app/settings.h"
#include "core/files/file_commands.h"
#include "core/import/absences_import.h"
#include "core/import/activity_import.h"
#include "core/import/lis_scan.h"
#include "core/import/roster_import.h"
#include "core/import/toolbox_definitions.h"
#include "core/model/schedule.h"
#include "core/model/text_format.h"
#include "core/platform/desktop.h"

namespace tallow {
namespace {

constexpr const char* kCaption = "Tallowbright";
// The length an edit title must reach. Every button title is 3 + 3 + 2 + 1 = 9 characters, as in
// "YYZ" + "DH8" + "CA" + "Z".
constexpr size_t kTitleLength = 9;

template <typename Table, typename Key>
std::optional<size_t> FindIn(const Table& table, std::string_view text, Key key) {
    for (size_t i = 0; i < table.size(); ++i) {
        if (key(table[i]) == text) {
            return i;
        }
    }
    return std::nullopt;
}

// The button whose setting value is stored; `fallback` for any other value.
template <typename Table>
size_t ButtonOfSetting(const Table& table, int32_t setting, size_t fallback) {
    // Setting values are not button indexes: kWizardEquipment stores E75 as 2 at index 3, so a
    // stored 2 selects button 3.
    for (size_t i = 0; i < table.size(); ++i) {
        if (table[i].setting == setting) {
            return i;
        }
    }
    return fallback;
}

}  // namespace

std::optional<size_t> FindWizardBase(std::string_view name) {
    return FindIn(kWizardBases, name, [](const WizardBase& b) { return b.name; });
}

std::optional<size_t> FindWizardEquipment(std::string_view name) {
    return FindIn(kWizardEquipment, name, [](const WizardEquipment& e) { return e.name; });
}

std::optional<size_t> FindWizardStatus(std::string_view status) {
    return FindIn(kWizardStatuses, status, [](const WizardStatus& s) { return s.status; });
}

CrewGroupChoice CrewGroupChoice::FromSettings(const Settings& settings) {
    CrewGroupChoice choice;
    // Fallback 2 is YYZ, the same default CrewGroupChoice starts with; equipment and status fall
    // back to their first button.
    choice.base = ButtonOfSetting(kWizardBases, settings.Number(keys::BuildingBase), 2);
    choice.equipment = ButtonOfSetting(kWizardEquipment, settings.Number(keys::BuildingEqp), 0);
    choice.status = ButtonOfSetting(kWizardStatuses, settings.Number(keys::BuildingStatus), 0);
    return choice;
}

std::string CrewGroupChoice::Title() const {
    if (useAlternate) {
        // The edits are joined as typed, with no check against the tables, so their total length
        // is what Problem tests.
        return alternateBase + alternateEquipment + alternateStatus + alternateLetter;
    }
    const WizardBase& b = kWizardBases.at(base);
    // Flight attendants still get the equipment name in the title, as in YYZ + DH8 + FA + Z.
    return std::string(b.name) + std::string(kWizardEquipment.at(equipment).name) +
           std::string(kWizardStatuses.at(status).status) + b.letter;
}

std::string CrewGroupChoice::Problem() const {
    const std::string title = Title();
    // Button titles are never refused. An edit title is refused below 9 characters, for example
    // "YVRDH8CA" with an empty letter edit, which has 8.
    if (!useAlternate || title.size() >= kTitleLength) {
        return {};
    }
    return Format("%s Is Not a Valid Base/Eqp/Status/Pairing Combination", title.c_str());
}

std::string CrewGroupChoice::ConfirmationText() const {
    std::string baseText = useAlternate ? alternateBase : std::string(kWizardBases.at(base).name);
    std::string equipmentText =
        useAlternate ? alternateEquipment : std::string(kWizardEquipment.at(equipment).name);
    std::string statusText =
        useAlternate ? alternateStatus : std::string(kWizardStatuses.at(status).status);
    // Group() is empty for an unknown status edit; empty compares unequal here, so that case gets
    // the three-part question.
    if (Group() == CrewGroup::FlightAttendants) {
        return Format("Confirm You Would Like to Create a New File for %s %s", baseText.c_str(),
                      statusText.c_str());
    }
    return Format("Confirm You Would Like to Create a New File for %s %s %s", baseText.c_str(),
                  equipmentText.c_str(), statusText.c_str());
}

std::optional<CrewGroup> CrewGroupChoice::Group() const {
    if (!useAlternate) {
        return kWizardStatuses.at(status).group;
    }
    // PU has no button of its own, so it is mapped to flight attendants before the table lookup,
    // which covers CA, FO and FA.
    if (alternateStatus == "PU") {
        return CrewGroup::FlightAttendants;
    }
    const std::optional<size_t> found = FindWizardStatus(alternateStatus);
    if (!found) {
        return std::nullopt;
    }
    return kWizardStatuses[*found].group;
}

void SetNewFileMonthSetup(TSchedule& schedule) {
    // The values depend on crewGroup. Cabin crew get 10, 3000 and 12 in the block-holder days off,
    // reduced maximum credit and reduced minimum days off, and pilots get 12, 2700 and 21. The
    // reserve days off and the reduced minimum credit are the same for both.
    const bool cabin = schedule.crewGroup == CrewGroup::FlightAttendants;
    schedule.setup[kDaysOffBlockHolder] = cabin ? 10 : 12;
    schedule.setup[kDaysOffReserve] = 12;
    schedule.setup[kReducedMaxBlockCredit] = cabin ? 3000 : 2700;
    schedule.setup[kReducedMinBlockCredit] = 2400;
    schedule.setup[kReducedMinDaysOff] = cabin ? 12 : 21;
}

void ApplyCrewGroupChoice(TSchedule& schedule, const CrewGroupChoice& choice, Settings& settings) {
    // An unknown status edit keeps the schedule's existing group, and the setup below follows that
    // group, so the group must be set before it.
    if (const std::optional<CrewGroup> group = choice.Group()) {
        schedule.crewGroup = *group;
    }
    SetNewFileMonthSetup(schedule);
    // The settings always come from the button indexes, so a choice made through the edits still
    // stores whichever buttons are on screen.
    settings.SetNumber(keys::BuildingBase, kWizardBases.at(choice.base).setting);
    settings.SetNumber(keys::BuildingStatus, kWizardStatuses.at(choice.status).setting);
    settings.SetNumber(keys::BuildingEqp, kWizardEquipment.at(choice.equipment).setting);
    schedule.scheduleTitle = choice.Title();
}

NewMonthSteps::NewMonthSteps(TSchedule& schedule, FileCommands& fileCommands,
                             const FileServices& services)
    : schedule_(schedule),
      fileCommands_(fileCommands),
      desktop_(services.desktop),
      files_(services.files),
      settings_(services.settings) {}

void NewMonthSteps::SetUpCrewGroup(const CrewGroupChoice& choice) {
    ApplyCrewGroupChoice(schedule_, choice, settings_);
    LoadToolboxFile(schedule_, desktop_, settings_, files_);
}

bool NewMonthSteps::LoadRoster() {
    const bool loaded = LoadRosterExtract(schedule_, desktop_, files_, settings_);
    // |= keeps a status at Done when a later run of the same step is cancelled.
    done_[static_cast<size_t>(NewMonthStatus::Roster)] |= loaded;
    return loaded;
}

bool NewMonthSteps::LoadAbsences(SecondMonthAbsences secondMonth) {
    // Next month's absences are offered only after this month's have loaded; their own result is
    // not checked and does not change the return value.
    const bool loaded = LoadAbsencesExtract(schedule_, false, desktop_, files_, settings_).loaded;
    if (!loaded) {
        return false;
    }
    done_[static_cast<size_t>(NewMonthStatus::Absences)] = true;
    // Load takes them without asking, Skip never takes them, and Ask puts the Yes/No question.
    const bool nextMonth = secondMonth == SecondMonthAbsences::Load ||
                           (secondMonth == SecondMonthAbsences::Ask &&
                            AskYesNo(desktop_, std::string(kSecondMonthQuestion), kCaption));
    if (nextMonth) {
        LoadAbsencesExtract(schedule_, true, desktop_, files_, settings_);
    }
    return true;
}

bool NewMonthSteps::LoadLastMonth() {
    const bool loaded = LoadLastMonthsData(schedule_, desktop_, files_, settings_).loaded;
    done_[static_cast<size_t>(NewMonthStatus::OverlapInfo)] |= loaded;
    return loaded;
}

bool NewMonthSteps::LoadPairings() {
    // Cleared first, so a cancelled chooser leaves no result from an earlier load.
    lastImport_.reset();
    const std::optional<std::string> path = ChoosePairingFile(desktop_, settings_);
    if (!path) {
        return false;
    }
    // Flight attendants import the pairings of every equipment.
    const bool skipEquipment = schedule_.crewGroup == CrewGroup::FlightAttendants;
    lastImport_ = LoadPairingFile(schedule_, *path, "", skipEquipment, desktop_, files_, settings_);
    done_[static_cast<size_t>(NewMonthStatus::CurrentPairings)] |= lastImport_->loaded;
    return lastImport_->loaded;
}

bool NewMonthSteps::ScanLis() {
    return ScanLisFiles(schedule_, desktop_, files_, settings_);
}

bool NewMonthSteps::Save() {
    return fileCommands_.SaveAs();
}

void RunNewMonthImports(NewMonthSteps& steps, const CrewGroupChoice& choice,
                        SecondMonthAbsences secondMonth,
                        const std::function<void(NewMonthStep)>& beforeStep) {
    // Each step runs whatever the one before returned; Save As is not among them.
    const auto start = [&](NewMonthStep step) {
        if (beforeStep) {
            beforeStep(step);
        }
    };
    start(NewMonthStep::CrewGroup);
    steps.SetUpCrewGroup(choice);
    start(NewMonthStep::Roster);
    steps.LoadRoster();
    start(NewMonthStep::Absences);
    steps.LoadAbsences(secondMonth);
    start(NewMonthStep::LastMonth);
    steps.LoadLastMonth();
    start(NewMonthStep::Pairings);
    steps.LoadPairings();
    start(NewMonthStep::Lis);
    steps.ScanLis();
}

}  // namespace tallow
