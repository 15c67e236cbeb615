/*
 * Tests drive the new-file wizard form through its steps on a freshly emptied schedule, with a
 * generated sample month's files kept in memory and a scripted desktop that answers messages and
 * file choosers. The fixture builds the sample month, stores its files under /in, empties a
 * schedule and sets its period, then wires FileCommands and the form to a board that is never
 * built. Each test queues the answers for a step before calling Next, then checks the step and
 * instruction id the form shows, its buttons and status texts, and the callbacks it fired, each
 * recorded with the number of choosers opened so far. Other tests cover first-step validation, the
 * remembered buttons, Back, and running a step again.
 */
#include "core/import/new_file_wizard_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app/recent_files.h"
#include "core/app/settings.h"
#include "core/files/document_window.h"
#include "core/files/file_commands.h"
#include "core/model/schedule.h"
#include "sample/sample_files.h"
#include "sample/sample_month.h"
#include "support/memory_files.h"
#include "support/scripted_desktop.h"
#include "support/wizard_answers.h"

namespace tallow {
namespace {

using testing::MemoryFiles;
using testing::ProgressRecord;
using testing::ScriptedDesktop;

// The target of the final Save As, queued by WizardAnswers; the tests check whether a file appears
// at this path.
constexpr const char* kSavedFile = "/blocks/April DH8 Capt.jx2";

// The board behind the wizard: never built while the steps run.
class UnbuiltBoard final : public DocumentWindow {
  public:
    bool DocumentOpen() const override { return false; }
    void SetDocumentOpen(bool) override {}
    bool BoardBuilt() const override { return false; }
    void CloseBoard() override {}
    void BuildBoard(const OpenWindows&) override {}
    OpenWindows ToolWindows() const override { return {}; }
    void SetCaption(const std::string&) override {}
    void ScrollToOrigin() override {}
    bool RunSetDatesDialog(SetDatesForm&) override { return false; }
    bool RunBackupDialog(BackupForm&) override { return false; }
};

// What the form showed after an action.
struct Shown {
    // The form's state after an action: step, instruction id, the enabled state of Back, Next and
    // Finished, and the four status letters.
    int step;
    int instruction;
    bool back;
    bool next;
    bool finished;
    const char* statuses;  // Roster, Absences, Overlap Info, Current Pairings: D done, N not
};

// A schedule just emptied by File New with its period set, the generated
// month's files in memory, and the wizard's form on it.
class NewFileWizardFormTest : public ::testing::Test {
  protected:
    // Rebuilds the sample month, the schedule, the commands and the form on every call, so the
    // case loops can start each case fresh; files_, desktop_ and actions_ are not reset.
    void Prepare(const char* status = "CA") {
        sample::SampleOptions options;
        options.status = status;
        options.employees = 20;
        options.pairings = 12;
        options.seed = 5;
        month_ = sample::BuildSampleMonth(options);
        for (const sample::SampleFile& file : sample::AllSampleFiles(month_)) {
            // Each sample file is stored as "/in/" plus its name, the directory that QueueStep
            // passes to WizardAnswers.
            files_.files["/in/" + file.name] = file.text;
        }
        schedule_ = std::make_unique<TSchedule>();
        // DeleteAll and untitled = 1 set the schedule up as File New leaves it, before the period
        // is set.
        schedule_->DeleteAll();
        schedule_->untitled = 1;
        ASSERT_TRUE(schedule_->SetPeriod(month_.period.start, month_.period.end, desktop_));
        // The commands are built before the form because the form is handed a reference to them.
        fileCommands_ = std::make_unique<FileCommands>(*schedule_, board_, services_);
        form_ = std::make_unique<NewFileWizardForm>(
            *schedule_, *fileCommands_, services_,
            NewFileWizardActions{.rebuildToolbox = [this] { Note("rebuild toolbox"); },
                                 .setUpMonth = [this] { Note("setup month"); },
                                 .pairingsLoaded =
                                     [this](const PairingImportResult& result) {
                                         // Reports whether the pairing import loaded, so the
                                         // expected action lists can show which outcome occurred.
                                         Note(result.loaded ? "pairings loaded"
                                                            : "pairings failed");
                                     }});
        // Load runs before the status is chosen because Load sets the choice from the stored
        // settings (see TheButtonsStartAsTheLastConfirmedWizardLeftThem); the status is then
        // overwritten with the index of the requested status.
        form_->Load();
        const std::optional<size_t> wanted = FindWizardStatus(status);
        ASSERT_TRUE(wanted.has_value());
        form_->choice.status = *wanted;
    }

    // Queues what the step's Next asks for: every file, or every chooser cancelled.
    void QueueStep(NewMonthStep step, bool chosen) {
        testing::WizardAnswers{month_, "/in", kSavedFile}.Queue(desktop_, step, chosen);
    }

    void Note(const std::string& action) {
        // The chooser count shows when each callback fired relative to the file choosers.
        actions_.push_back(action + " after " + std::to_string(desktop_.choosers.size()) +
                           " choosers");
    }

    void ExpectShown(const Shown& shown) {
        EXPECT_EQ(form_->Step(), shown.step);
        EXPECT_EQ(form_->InstructionId(), shown.instruction);
        // Instruction ids start at 1, so id n is entry n-1 of kWizardInstructions.
        EXPECT_EQ(form_->Instructions(),
                  kWizardInstructions.at(static_cast<size_t>(shown.instruction - 1)));
        EXPECT_EQ(form_->BackEnabled(), shown.back);
        EXPECT_EQ(form_->NextEnabled(), shown.next);
        EXPECT_EQ(form_->FinishedEnabled(), shown.finished);
        // Complete must agree with the Finished button in every state checked.
        EXPECT_EQ(form_->Complete(), shown.finished);
        // The four statuses are read in enum order 0 to 3, matching the letters of
        // Shown::statuses.
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(form_->StatusText(static_cast<NewMonthStatus>(i)),
                      shown.statuses[i] == 'D' ? "Done" : "Not Loaded")
                << kNewMonthStatusCaptions[i];
        }
    }

    // Next on every step, every file chosen, up to the saved file.
    void WalkToTheEnd() {
        for (int step = 0; step < NewFileWizardForm::kLastStep; ++step) {
            QueueStep(static_cast<NewMonthStep>(step), true);
            form_->Next();
        }
        ASSERT_TRUE(form_->Complete());
    }

    sample::SampleMonth month_;
    MemoryFiles files_;
    Settings settings_{"/config/tallow.ini", files_, "/home/scheduler"};
    ScriptedDesktop desktop_;
    RecentFiles recentFiles_{settings_};
    FixedClock clock_{DateTime{Date::FromDmy(12, 3, 2027), 9, 30, 0}};
    FileServices services_{desktop_, files_, settings_, recentFiles_, clock_};
    UnbuiltBoard board_;
    std::unique_ptr<TSchedule> schedule_;
    std::unique_ptr<FileCommands> fileCommands_;
    std::unique_ptr<NewFileWizardForm> form_;
    std::vector<std::string> actions_;
};

// The parameter says whether every chooser gets a file or is cancelled.
class WizardStepsTest : public NewFileWizardFormTest, public ::testing::WithParamInterface<bool> {};

// Each Next moves one step on whether or not its file was chosen; only the
// status lines tell the two apart.
TEST_P(WizardStepsTest, NextRunsEachStepInTurn) {
    const bool chosen = GetParam();
    Prepare();
    struct Row {
        Shown chosen;
        Shown cancelled;
    };
    // Row i is what the form shows after Next on step i; for example, after Next on step 1 with
    // files chosen, the form is on step 2 with instruction 3 and the roster marked done. The
    // instruction ids do not follow the step order: 5, then 8, then 7.
    const Row rows[] = {
        {{1, 2, true, true, false, "NNNN"}, {1, 2, true, true, false, "NNNN"}},
        {{2, 3, true, true, false, "DNNN"}, {2, 3, true, true, false, "NNNN"}},
        {{3, 4, true, true, false, "DDNN"}, {3, 4, true, true, false, "NNNN"}},
        {{4, 5, true, true, false, "DDDN"}, {4, 5, true, true, false, "NNNN"}},
        {{5, 8, true, true, false, "DDDD"}, {5, 8, true, true, false, "NNNN"}},
        // The LIS scan is followed at once by the save, which completes the wizard.
        {{6, 7, true, false, true, "DDDD"}, {6, 7, true, false, true, "NNNN"}},
    };
    ExpectShown({0, 1, false, true, false, "NNNN"});
    std::vector<std::string> changes;  // what the form showed when it asked to be shown mid-Next
    // The handler writes through a reference to changes, so it records the form's state at the
    // moment the form asks to be shown during Next.
    form_->SetChangedHandler([this, &changes] {
        changes.push_back("step " + std::to_string(form_->Step()) + " text " +
                          std::to_string(form_->InstructionId()) + " after " +
                          std::to_string(desktop_.choosers.size()) + " choosers");
    });
    std::vector<std::vector<std::string>> progressByStep;  // progress windows each Next opened
    for (int step = 0; step < NewFileWizardForm::kLastStep; ++step) {
        SCOPED_TRACE("Next on step " + std::to_string(step));
        QueueStep(static_cast<NewMonthStep>(step), chosen);
        // Only progress windows opened after this index belong to the current Next.
        const size_t progressBefore = desktop_.progress.size();
        form_->Next();
        const Row& row = rows[step];
        ExpectShown(chosen ? row.chosen : row.cancelled);
        std::vector<std::string>& opened = progressByStep.emplace_back();
        for (size_t i = progressBefore; i < desktop_.progress.size(); ++i) {
            const ProgressRecord& progress = desktop_.progress[i];
            opened.push_back(progress.title);
            EXPECT_FALSE(progress.updates.empty()) << progress.title;
            EXPECT_TRUE(progress.closed) << progress.title;
        }
    }
    // The long imports show their progress; a cancelled chooser reads nothing.
    const std::vector<std::vector<std::string>> expectedProgress =
        chosen ? std::vector<std::vector<std::string>>{{},
                                                       {},
                                                       {},
                                                       {"Loading Last Month's Data"},
                                                       {"Loading PRG Pairings",
                                                        "Scanning for USA Segments"},
                                                       {"Scanning LIS Pairings"}}
               : std::vector<std::vector<std::string>>(6);
    // Each progress window that was opened must have received updates and been closed again.
    EXPECT_EQ(progressByStep, expectedProgress);
    // The Save As that follows the LIS scan opens under the last step's
    // instructions: the toolbox, roster, absences, activity (and with a file,
    // the prior pairings), pairing and LIS choosers came before it.
    EXPECT_EQ(changes, (std::vector<std::string>{std::string("step 6 text 9 after ") +
                                                 (chosen ? "7" : "6") + " choosers"}));

    // Once complete, Next does nothing.
    const size_t choosers = desktop_.choosers.size();
    // Once the wizard is complete, Next opens no chooser and leaves the display unchanged.
    form_->Next();
    EXPECT_EQ(desktop_.choosers.size(), choosers);
    ExpectShown(chosen ? rows[5].chosen : rows[5].cancelled);

    // The title is set by confirming the first step, so it is there whether or not any file was
    // chosen.
    EXPECT_EQ(schedule_->scheduleTitle, "YYZDH8CAZ");
    if (chosen) {
        EXPECT_EQ(actions_, (std::vector<std::string>{"rebuild toolbox after 0 choosers",
                                                      "setup month after 1 choosers",
                                                      "pairings loaded after 6 choosers"}));
        // With every file chosen, the schedule holds the sample month's selected employees and
        // seats and is saved under kSavedFile, so it is no longer untitled.
        EXPECT_EQ(schedule_->employeeCount, month_.SelectedEmployees());
        EXPECT_EQ(schedule_->SeatCount(), month_.SelectedSeats());
        EXPECT_EQ(schedule_->fileName, kSavedFile);
        EXPECT_EQ(schedule_->untitled, 0);
        EXPECT_EQ(files_.files.count(kSavedFile), 1u);
    } else {
        // A cancelled pairing chooser reads nothing, so there is nothing to show.
        EXPECT_EQ(actions_, (std::vector<std::string>{"rebuild toolbox after 0 choosers",
                                                      "setup month after 1 choosers"}));
        // With every chooser cancelled, nothing is loaded and nothing is saved, and the schedule
        // stays untitled.
        EXPECT_EQ(schedule_->employeeCount, 0);
        EXPECT_EQ(schedule_->toolboxCodeCount, 0);
        EXPECT_EQ(schedule_->untitled, 1);
        EXPECT_EQ(files_.files.count(kSavedFile), 0u);
    }
}

// The test names are FilesChosen and ChoosersCancelled.
INSTANTIATE_TEST_SUITE_P(Choosers, WizardStepsTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) {
                             return param.param ? std::string("FilesChosen")
                                                : std::string("ChoosersCancelled");
                         });

// On the first step, a failed check or an unconfirmed choice keeps the form on step 0, opens no
// chooser, fires no callback, sets no title and writes no settings.
TEST_F(NewFileWizardFormTest, TheFirstStepStaysUntilTheChoiceIsValidAndConfirmed) {
    struct Case {
        const char* name;
        bool useAlternate;
        std::optional<Answer> answer;
        std::string message;
        MessageButtons buttons;
    };
    const Case cases[] = {
        {"EightCharacters", true, Answer::Ok,
         "YULCRJFO Is Not a Valid Base/Eqp/Status/Pairing Combination", MessageButtons::OkCancel},
        {"EightCharactersCancelled", true, Answer::Cancel,
         "YULCRJFO Is Not a Valid Base/Eqp/Status/Pairing Combination", MessageButtons::OkCancel},
        {"NotConfirmed", false, Answer::No,
         "Confirm You Would Like to Create a New File for YYZ DH8 CA", MessageButtons::YesNo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prepare();
        // The typed fields are filled in every case; with useAlternate false, the confirmation
        // names the button choice instead of the typed one.
        form_->choice.useAlternate = c.useAlternate;
        form_->SetAlternate(AlternateField::Base, "YUL");
        form_->SetAlternate(AlternateField::Equipment, "CRJ");
        form_->SetAlternate(AlternateField::Status, "FO");
        // Every case has an answer, so the dereference always finds a value.
        desktop_.Answer(*c.answer);
        form_->Next();

        ASSERT_FALSE(desktop_.messages.empty());
        EXPECT_EQ(desktop_.messages.back().text, c.message);
        EXPECT_EQ(desktop_.messages.back().buttons, c.buttons);
        ExpectShown({0, 1, false, true, false, "NNNN"});
        EXPECT_TRUE(desktop_.choosers.empty());
        EXPECT_TRUE(actions_.empty());
        EXPECT_TRUE(schedule_->scheduleTitle.empty());
        // The settings file is written only after the choice is confirmed.
        EXPECT_EQ(files_.files.count(settings_.Path()), 0u);  // no setting written
        desktop_.messages.clear();
    }
}

// The typed base, equipment, status and letter name the file, while the stored settings keep the
// button indices.
TEST_F(NewFileWizardFormTest, TypedCrewGroupNamesTheFileButTheButtonsAreRemembered) {
    Prepare();
    form_->choice.base = FindWizardBase("YVR").value();
    form_->choice.useAlternate = true;
    // Each edit keeps no more than it has room for.
    form_->SetAlternate(AlternateField::Base, "YULX");
    form_->SetAlternate(AlternateField::Equipment, "CRJ9");
    form_->SetAlternate(AlternateField::Status, "FOO");
    form_->SetAlternate(AlternateField::Letter, "MZ");
    EXPECT_EQ(form_->Alternate(AlternateField::Base), "YUL");
    EXPECT_EQ(form_->Alternate(AlternateField::Letter), "M");

    QueueStep(NewMonthStep::CrewGroup, false);
    form_->Next();
    EXPECT_EQ(desktop_.messages.back().text,
              "Confirm You Would Like to Create a New File for YUL CRJ FO");
    EXPECT_EQ(form_->Step(), 1);
    // The title joins base, equipment, status and letter with no separators: YUL + CRJ + FO + M.
    EXPECT_EQ(schedule_->scheduleTitle, "YULCRJFOM");
    EXPECT_EQ(schedule_->crewGroup, CrewGroup::FirstOfficers);
    EXPECT_EQ(settings_.Number(keys::BuildingBase), 1);
    EXPECT_EQ(settings_.Number(keys::BuildingStatus), 0);
}

TEST_F(NewFileWizardFormTest, TheButtonsStartAsTheLastConfirmedWizardLeftThem) {
    Prepare();
    settings_.SetNumber(keys::BuildingBase, 8);
    settings_.SetNumber(keys::BuildingEqp, 2);
    settings_.SetNumber(keys::BuildingStatus, 2);
    // Load turns the stored button numbers back into the choice, so the title comes from settings
    // values 8, 2 and 2.
    form_->Load();
    EXPECT_EQ(form_->choice.Title(), "YHZE75FAH");
    EXPECT_FALSE(form_->EquipmentEnabled());
    ExpectShown({0, 1, false, true, false, "NNNN"});

    // Equipment can be chosen only for the CA and FO statuses; the FA status turns it off.
    const std::pair<const char*, bool> statuses[] = {{"CA", true}, {"FO", true}, {"FA", false}};
    for (const auto& [status, enabled] : statuses) {
        form_->choice.status = FindWizardStatus(status).value();
        EXPECT_EQ(form_->EquipmentEnabled(), enabled) << status;
    }
}

// Back changes only the step and the instructions shown: the loaded data, the status texts and
// completion all stay as they were.
TEST_F(NewFileWizardFormTest, BackShowsEachStepsInstructionsAndUndoesNothing) {
    struct Case {
        const char* status;
        std::vector<int> instructions;  // after each Back from the saved file
    };
    // Only the first Back differs between the two statuses: CA shows instruction 6, FA shows 8; a
    // Back on step 0 stays there.
    const Case cases[] = {{"CA", {6, 5, 4, 3, 2, 1, 1}}, {"FA", {8, 5, 4, 3, 2, 1, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        Prepare(c.status);
        WalkToTheEnd();
        const int employees = schedule_->employeeCount;
        std::vector<int> shown;
        std::vector<int> steps;
        for (size_t i = 0; i < c.instructions.size(); ++i) {
            form_->Back();
            shown.push_back(form_->InstructionId());
            steps.push_back(form_->Step());
        }
        EXPECT_EQ(shown, c.instructions);
        EXPECT_EQ(steps, (std::vector<int>{5, 4, 3, 2, 1, 0, 0}));
        EXPECT_EQ(schedule_->employeeCount, employees);
        EXPECT_EQ(form_->StatusText(NewMonthStatus::Roster), "Done");
        EXPECT_TRUE(form_->Complete());
    }
}

TEST_F(NewFileWizardFormTest, BackThenNextRunsAStepAgain) {
    Prepare();
    // Runs Next on each step up to and including Absences, with every file chosen.
    for (int step = 0; step <= static_cast<int>(NewMonthStep::Absences); ++step) {
        QueueStep(static_cast<NewMonthStep>(step), true);
        form_->Next();
    }
    form_->Back();
    ExpectShown({2, 3, true, true, false, "DDNN"});
    // Absences already loaded make the second load ask first.
    desktop_.Answer(Answer::Yes);
    QueueStep(NewMonthStep::Absences, true);
    form_->Next();
    EXPECT_EQ(std::ranges::count(desktop_.MessageTexts(),
                                 "This will erase all conflicting Toolbox assignments. Proceed"),
              1);
    ExpectShown({3, 4, true, true, false, "DDNN"});
    // The absences chooser has opened twice, once for each run of the step.
    EXPECT_EQ(std::ranges::count_if(desktop_.choosers,
                                    [](const FileChooser& chooser) {
                                        return chooser.title == "Load Crew Absences Extract";
                                    }),
              2);
}

}  // namespace
}  // namespace tallow
