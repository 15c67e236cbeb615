/*
 * Drives the new-file wizard dialog one step at a time over NewMonthSteps. step_ is the index of
 * the current NewMonthStep, and instruction_ is the 1-based number of the instruction text shown.
 * Load resets both and runs before Next or Back. Next runs the model work of the step being left
 * and then advances, while Back only moves the index and picks the instruction for the step it
 * reaches. The optional actions and the changed_ callback let the dialog react at fixed points.
 */
#include "core/import/new_file_wizard_form.h"

#include <utility>

#include "core/model/schedule.h"
#include "core/platform/desktop.h"

namespace tallow {
namespace {

constexpr const char* kCaption = "Tallowbright";

// The instructions that belong to a step when Back reaches it.
int BackInstruction(int step, bool cabinCrew) {
    // Indexed by the step reached: Back to step 0 shows instruction 1, and Back to Save (6) shows
    // 9. Flight attendants reaching the LIS step see 8 instead of 6. at() throws for a step
    // outside 0 to 6.
    constexpr std::array<int, 7> kByStep = {1, 2, 3, 4, 5, 6, 9};
    if (step == static_cast<int>(NewMonthStep::Lis) && cabinCrew) {
        return 8;
    }
    return kByStep.at(static_cast<size_t>(step));
}

// The edit's text in the choice, writable when the choice is.
template <typename Choice>
auto& AlternateOf(Choice& choice, AlternateField field) {
    // Returns a reference with the choice's own constness, so Alternate can read through a const
    // choice and SetAlternate can write. Letter falls through to the letter edit.
    switch (field) {
        case AlternateField::Base:
            return choice.alternateBase;
        case AlternateField::Equipment:
            return choice.alternateEquipment;
        case AlternateField::Status:
            return choice.alternateStatus;
        case AlternateField::Letter:
            break;
    }
    return choice.alternateLetter;
}

}  // namespace

NewFileWizardForm::NewFileWizardForm(TSchedule& schedule, FileCommands& fileCommands,
                                     const FileServices& services, NewFileWizardActions actions)
    : schedule_(schedule),
      desktop_(services.desktop),
      settings_(services.settings),
      actions_(std::move(actions)),
      steps_(schedule, fileCommands, services) {}

void NewFileWizardForm::Load() {
    choice = CrewGroupChoice::FromSettings(settings_);
    step_ = 0;
    instruction_ = 1;
    backEnabled_ = false;
    complete_ = false;
}

void NewFileWizardForm::SetAlternate(AlternateField field, std::string_view text) {
    // Text beyond the edit's maxLength is cut off; with a limit of 3, "YVRX" is stored as "YVR".
    const size_t length = kAlternateEdits.at(static_cast<size_t>(field)).maxLength;
    AlternateOf(choice, field) = std::string(text.substr(0, length));
}

const std::string& NewFileWizardForm::Alternate(AlternateField field) const {
    return AlternateOf(choice, field);
}

std::string_view NewFileWizardForm::Instructions() const {
    // instruction_ is 1-based, so instruction 1 is the table's first entry.
    return kWizardInstructions.at(static_cast<size_t>(instruction_ - 1));
}

bool NewFileWizardForm::EquipmentEnabled() const {
    // Depends only on the status button; the alternate edits play no part here.
    return kWizardStatuses.at(choice.status).group != CrewGroup::FlightAttendants;
}

void NewFileWizardForm::Next() {
    if (!NextEnabled()) {
        return;
    }
    // Each case runs the work of the step being left, and the shared ++step_ at the end moves on;
    // the LIS and Save cases return before it.
    switch (static_cast<NewMonthStep>(step_)) {
        case NewMonthStep::CrewGroup:
            // A refused or unconfirmed choice leaves the wizard on step 0, with Back still
            // disabled.
            if (!SetUpCrewGroup()) {
                return;
            }
            instruction_ = 2;
            backEnabled_ = true;
            break;
        case NewMonthStep::Roster:
            steps_.LoadRoster();
            instruction_ = 3;
            break;
        case NewMonthStep::Absences:
            steps_.LoadAbsences(SecondMonthAbsences::Ask);
            instruction_ = 4;
            break;
        case NewMonthStep::LastMonth:
            steps_.LoadLastMonth();
            instruction_ = 5;
            break;
        case NewMonthStep::Pairings:
            LoadPairings();
            // On reaching the LIS step, every crew group sees instruction 8, although Back to that
            // step shows 6 for pilots.
            instruction_ = 8;
            break;
        case NewMonthStep::Lis:
            steps_.ScanLis();
            instruction_ = 9;
            // The wizard jumps straight to its last step here, because Save below runs at once.
            step_ = kLastStep;
            if (changed_) {
                changed_();
            }
            // The save follows the scan without another Next.
            Save();
            return;
        case NewMonthStep::Save:
            Save();
            return;
    }
    ++step_;
}

void NewFileWizardForm::Back() {
    // On step 0, Back stays there but still resets the instruction to 1.
    if (step_ > 0) {
        --step_;
    }
    // The group comes from the schedule, which the first step set, not from the choice still on
    // screen.
    instruction_ = BackInstruction(step_, schedule_.crewGroup == CrewGroup::FlightAttendants);
}

bool NewFileWizardForm::SetUpCrewGroup() {
    const std::string problem = choice.Problem();
    if (!problem.empty()) {
        // Either button of this message keeps the wizard on step 0.
        desktop_.ShowMessage({problem, kCaption, MessageIcon::None, MessageButtons::OkCancel});
        return false;
    }
    if (!AskYesNo(desktop_, choice.ConfirmationText(), kCaption)) {
        return false;
    }
    // The toolbox rebuild runs before the model step and the month setup after it; either callback
    // may be empty.
    if (actions_.rebuildToolbox) {
        actions_.rebuildToolbox();
    }
    steps_.SetUpCrewGroup(choice);
    if (actions_.setUpMonth) {
        actions_.setUpMonth();
    }
    return true;
}

// The wizard completes whether or not the file was written: a cancelled Save
// As leaves the month untitled, and the next Save asks for a name.
void NewFileWizardForm::Save() {
    steps_.Save();
    // Instruction 7 is the closing text.
    instruction_ = 7;
    complete_ = true;
}

void NewFileWizardForm::LoadPairings() {
    steps_.LoadPairings();
    // The callback gets a result only when the chooser was not cancelled, whether or not the file
    // loaded.
    if (steps_.LastPairingImport() && actions_.pairingsLoaded) {
        actions_.pairingsLoaded(*steps_.LastPairingImport());
    }
}

}  // namespace tallow
