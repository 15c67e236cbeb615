/*
 * Tests the new-month wizard logic: how a crew group choice, from wizard buttons or typed
 * alternate edits, becomes a schedule title, confirmation question, problem text, crew group and
 * stored button settings; the default setup words for each crew group; and the NewMonthSteps
 * sequence that imports a generated sample month and saves it. The fixture wires MemoryFiles,
 * Settings, ScriptedDesktop, RecentFiles and a fixed clock into FileServices, which FileCommands
 * and NewMonthSteps share along with one TSchedule. Scripted answers are queued on the desktop
 * before each call and consumed in the order choosers and questions appear, so the queue order
 * must follow the wizard's order.
 */
#include "core/import/new_month.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/app/recent_files.h"
#include "core/app/settings.h"
#include "core/files/document_window.h"
#include "core/files/file_commands.h"
#include "core/files/schedule_file.h"
#include "core/model/schedule.h"
#include "sample/sample_files.h"
#include "sample/sample_month.h"
#include "support/memory_files.h"
#include "support/scripted_desktop.h"

namespace tallow {
namespace {

using testing::MemoryFiles;
using testing::ScriptedDesktop;

constexpr const char* kSettingsPath = "/config/tallow.ini";
constexpr const char* kHome = "/home/scheduler";

// Builds a choice from the wizard's button codes; each finder must recognise its code, because
// value() is taken without a check.
CrewGroupChoice Buttons(const char* base, const char* equipment, const char* status) {
    CrewGroupChoice choice;
    choice.base = FindWizardBase(base).value();
    choice.equipment = FindWizardEquipment(equipment).value();
    choice.status = FindWizardStatus(status).value();
    return choice;
}

// Leaves the buttons at YHZ, CRJ and FO, so the stored settings stay 8, 4 and 1 whatever the edits
// say; only the alternate fields decide the title and group.
CrewGroupChoice Edits(const char* base, const char* equipment, const char* status,
                      const char* letter) {
    CrewGroupChoice choice = Buttons("YHZ", "CRJ", "FO");
    choice.useAlternate = true;
    choice.alternateBase = base;
    choice.alternateEquipment = equipment;
    choice.alternateStatus = status;
    choice.alternateLetter = letter;
    return choice;
}

// One row of the parameterised test: the choice, its expected texts, the crew group after applying
// it, and the three numbers it stores in settings.
struct ChoiceCase {
    const char* name;
    CrewGroupChoice choice;
    std::string title;
    std::string confirmation;
    std::string problem;
    CrewGroup group;  // what the schedule holds afterwards; it starts as first officers
    // Button numbers as the rows show them: YVR 1, YYC 2, YYZ 4, YUL 6, YHZ 8; DH8 1, E75 2, DH4
    // 3, CRJ 4; CA 0, FO 1, FA 2.
    int32_t baseSetting;
    int32_t equipmentSetting;
    int32_t statusSetting;
};

// Lets gtest print a failing parameter by its name rather than dumping the struct's bytes.
void PrintTo(const ChoiceCase& c, std::ostream* out) {
    *out << c.name;
}

class CrewGroupChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

// The texts are checked on the choice alone, then applied to a schedule that starts as first
// officers, so a choice that sets no group shows up as FirstOfficers.
TEST_P(CrewGroupChoiceTest, GivesTitleQuestionAndSettings) {
    const ChoiceCase& c = GetParam();
    EXPECT_EQ(c.choice.Title(), c.title);
    EXPECT_EQ(c.choice.ConfirmationText(), c.confirmation);
    EXPECT_EQ(c.choice.Problem(), c.problem);

    MemoryFiles files;
    Settings settings(kSettingsPath, files, kHome);
    auto schedule = std::make_unique<TSchedule>();
    schedule->crewGroup = CrewGroup::FirstOfficers;
    ApplyCrewGroupChoice(*schedule, c.choice, settings);
    EXPECT_EQ(schedule->scheduleTitle, c.title);
    EXPECT_EQ(schedule->crewGroup, c.group);
    EXPECT_EQ(settings.Number(keys::BuildingBase), c.baseSetting);
    EXPECT_EQ(settings.Number(keys::BuildingEqp), c.equipmentSetting);
    EXPECT_EQ(settings.Number(keys::BuildingStatus), c.statusSetting);
}

// Titles are base, equipment, status and one letter, e.g. YVR+DH8+CA+V gives YVRDH8CAV; the name
// generator uses each row's name, which gtest requires to be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Choices, CrewGroupChoiceTest,
    ::testing::Values(ChoiceCase{"VancouverCaptains", Buttons("YVR", "DH8", "CA"), "YVRDH8CAV",
                                 "Confirm You Would Like to Create a New File for YVR DH8 CA", "",
                                 CrewGroup::Captains, 1, 1, 0},
                      // The equipment button still counts for cabin crew, but is not asked about.
                      ChoiceCase{"TorontoCabin", Buttons("YYZ", "DH8", "FA"), "YYZDH8FAZ",
                                 "Confirm You Would Like to Create a New File for YYZ FA", "",
                                 CrewGroup::FlightAttendants, 4, 1, 2},
                      ChoiceCase{"MontrealOfficers", Buttons("YUL", "E75", "FO"), "YULE75FOM",
                                 "Confirm You Would Like to Create a New File for YUL E75 FO", "",
                                 CrewGroup::FirstOfficers, 6, 2, 1},
                      ChoiceCase{"HalifaxDash4", Buttons("YHZ", "DH4", "CA"), "YHZDH4CAH",
                                 "Confirm You Would Like to Create a New File for YHZ DH4 CA", "",
                                 CrewGroup::Captains, 8, 3, 0},
                      // The edits win over the buttons, whose values are still what is stored.
                      ChoiceCase{"EditsNameTheGroup", Edits("YUL", "CRJ", "CA", "M"), "YULCRJCAM",
                                 "Confirm You Would Like to Create a New File for YUL CRJ CA", "",
                                 CrewGroup::Captains, 8, 4, 1},
                      ChoiceCase{"PursersAreCabinCrew", Edits("YYC", "DH8", "PU", "C"), "YYCDH8PUC",
                                 "Confirm You Would Like to Create a New File for YYC PU", "",
                                 CrewGroup::FlightAttendants, 8, 4, 1},
                      ChoiceCase{"UnknownStatusKeepsTheGroup", Edits("YYC", "DH8", "XX", "C"),
                                 "YYCDH8XXC",
                                 "Confirm You Would Like to Create a New File for YYC DH8 XX", "",
                                 CrewGroup::FirstOfficers, 8, 4, 1},
                      ChoiceCase{"EightCharactersAreRefused", Edits("YUL", "CRJ", "FO", ""),
                                 "YULCRJFO",
                                 "Confirm You Would Like to Create a New File for YUL CRJ FO",
                                 "YULCRJFO Is Not a Valid Base/Eqp/Status/Pairing Combination",
                                 CrewGroup::FirstOfficers, 8, 4, 1}),
    [](const ::testing::TestParamInfo<ChoiceCase>& param) { return param.param.name; });

// A stored text value for each building key and the title FromSettings should then give.
struct StoredButtons {
    const char* base;
    const char* equipment;
    const char* status;
    std::string title;
};

// Settings are written as text and read back through FromSettings, so this checks the parsing as
// well as the code-to-button mapping.
TEST(CrewGroupChoiceSettings, ButtonsStartFromTheLastConfirmedChoice) {
    const StoredButtons cases[] = {{"1", "1", "0", "YVRDH8CAV"},
                                   {"2", "2", "1", "YYCE75FOC"},
                                   {"6", "3", "2", "YULDH4FAM"},
                                   {"8", "4", "0", "YHZCRJCAH"},
                                   // Values no button stores fall back to YYZ, DH8 and captains.
                                   {"5", "9", "7", "YYZDH8CAZ"},
                                   {"", "", "", "YYZDH8CAZ"}};
    for (const StoredButtons& c : cases) {
        SCOPED_TRACE(c.title);
        MemoryFiles files;
        Settings settings(kSettingsPath, files, kHome);
        // An empty base marks the case where nothing is written, so the keys are missing rather
        // than holding bad values.
        if (*c.base != '\0') {
            settings.SetText(keys::BuildingBase, c.base);
            settings.SetText(keys::BuildingEqp, c.equipment);
            settings.SetText(keys::BuildingStatus, c.status);
        }
        EXPECT_EQ(CrewGroupChoice::FromSettings(settings).Title(), c.title);
    }
}

// Captains and first officers get the same words; only flight attendants differ, in the first and
// third to fifth words.
TEST(NewFileMonthSetup, DependsOnTheCrewGroup) {
    struct Case {
        CrewGroup group;
        std::array<int32_t, 5> words;  // setup words 6 to 10
    };
    const Case cases[] = {{CrewGroup::Captains, {12, 12, 2700, 2400, 21}},
                          {CrewGroup::FirstOfficers, {12, 12, 2700, 2400, 21}},
                          {CrewGroup::FlightAttendants, {10, 12, 3000, 2400, 12}}};
    for (const Case& c : cases) {
        auto schedule = std::make_unique<TSchedule>();
        // DeleteAll runs first so the setup words hold their reset values before
        // SetNewFileMonthSetup changes some of them.
        schedule->DeleteAll();
        schedule->crewGroup = c.group;
        SetNewFileMonthSetup(*schedule);
        for (size_t i = 0; i < c.words.size(); ++i) {
            EXPECT_EQ(schedule->setup[kDaysOffBlockHolder + i], c.words[i])
                << "word " << kDaysOffBlockHolder + i;
        }
        // The blocking rules keep their reset values.
        EXPECT_EQ(schedule->setup[kAvgBlockCredit], 4650);
        EXPECT_EQ(schedule->setup[kCheckPilotMaxCredit], kDefaultCheckPilotMaxCredit);
    }
}

// The wizard's board: never built while the steps run.
class UnbuiltBoard final : public DocumentWindow {
  public:
    // Reports no open document and no board, so the steps run without any board work.
    bool DocumentOpen() const override { return false; }
    void SetDocumentOpen(bool) override {}
    bool BoardBuilt() const override { return false; }
    void CloseBoard() override {}
    void BuildBoard(const OpenWindows&) override {}
    OpenWindows ToolWindows() const override { return {}; }
    // The caption is the only state kept, so a test can read what the save step put in the title
    // bar.
    void SetCaption(const std::string& text) override { caption = text; }
    void ScrollToOrigin() override {}
    // Both dialogs answer as though cancelled.
    bool RunSetDatesDialog(SetDatesForm&) override { return false; }
    bool RunBackupDialog(BackupForm&) override { return false; }

    std::string caption;
};

// A schedule just emptied by File New, with the sample month's files in memory.
class NewMonthStepsTest : public ::testing::Test {
  protected:
    // Builds a small sample month for the given status with a fixed seed so every run sees the
    // same data, and stores each of its files under /in/ in memory.
    void Prepare(const char* status) {
        sample::SampleOptions options;
        options.status = status;
        options.employees = 20;
        options.pairings = 12;
        options.seed = 3;
        month_ = sample::BuildSampleMonth(options);
        for (const sample::SampleFile& file : sample::AllSampleFiles(month_)) {
            files_.files["/in/" + file.name] = file.text;
        }
        schedule_ = std::make_unique<TSchedule>();
        schedule_->DeleteAll();
        // The schedule needs the month's period before the steps can import anything into it.
        ASSERT_TRUE(schedule_->SetPeriod(month_.period.start, month_.period.end, desktop_));
        // FileCommands and NewMonthSteps keep references to the schedule, so they are rebuilt
        // after it each time Prepare runs.
        fileCommands_ = std::make_unique<FileCommands>(*schedule_, board_, services_);
        steps_ = std::make_unique<NewMonthSteps>(*schedule_, *fileCommands_, services_);
        // Buttons are always YYZ and DH8; only the status changes, so the title comes out as
        // YYZDH8 plus the status and Z.
        choice_ = Buttons("YYZ", "DH8", status);
    }

    std::string In(const std::string& name) const { return "/in/" + name; }

    // Queues every file of the month for the choosers, in the wizard's order.
    void QueueEveryFile() {
        // Seven answers for seven choosers; the toolbox file comes first because the crew group
        // step asks for it.
        desktop_.ChooseFile(In(sample::ToolboxFileName(month_)));
        desktop_.ChooseFile(In(sample::RosterFileName(month_)));
        desktop_.ChooseFile(In(sample::AbsencesFileName(month_)));
        desktop_.ChooseFile(In(sample::ActivityFileName(month_)));
        desktop_.ChooseFile(In(sample::PriorPairingFileName(month_)));
        desktop_.ChooseFile(In(sample::PrgFileName(month_)));
        // The LIS chooser accepts several files, so it takes a list rather than a single path.
        desktop_.ChooseFiles({In(sample::LisFileName(month_))});
    }

    // Titles of every chooser shown so far, in order; the desktop is never cleared, so this spans
    // all calls made in the test.
    std::vector<std::string> ChooserTitles() const {
        std::vector<std::string> titles;
        for (const FileChooser& chooser : desktop_.choosers) {
            titles.push_back(chooser.title);
        }
        return titles;
    }

    sample::SampleMonth month_;
    MemoryFiles files_;
    // Members are built in declaration order, so files_ must come before settings_, and settings_
    // before recentFiles_ and services_.
    Settings settings_{kSettingsPath, files_, kHome};
    ScriptedDesktop desktop_;
    RecentFiles recentFiles_{settings_};
    // A fixed clock keeps the run independent of the real time.
    FixedClock clock_{DateTime{Date::FromDmy(12, 3, 2027), 9, 30, 0}};
    FileServices services_{desktop_, files_, settings_, recentFiles_, clock_};
    UnbuiltBoard board_;
    // Declared before fileCommands_ and steps_, so it is destroyed after them and the references
    // they hold remain valid until they are gone.
    std::unique_ptr<TSchedule> schedule_;
    std::unique_ptr<FileCommands> fileCommands_;
    std::unique_ptr<NewMonthSteps> steps_;
    CrewGroupChoice choice_;
};

TEST_F(NewMonthStepsTest, ImportsTheMonthInTheWizardsOrder) {
    Prepare("CA");
    QueueEveryFile();
    std::vector<NewMonthStep> started;
    // The callback records each step as it starts, giving the order the wizard actually runs in.
    RunNewMonthImports(*steps_, choice_, SecondMonthAbsences::Skip,
                       [&](NewMonthStep step) { started.push_back(step); });

    // Six steps consume seven choosers: the crew group step reads the toolbox file, and the last
    // month step asks for both the overlap and the updated pairing files.
    EXPECT_EQ(started, (std::vector<NewMonthStep>{NewMonthStep::CrewGroup, NewMonthStep::Roster,
                                                  NewMonthStep::Absences, NewMonthStep::LastMonth,
                                                  NewMonthStep::Pairings, NewMonthStep::Lis}));
    EXPECT_EQ(ChooserTitles(),
              (std::vector<std::string>{
                  "Load ToolBox Absences", "Load Crew Roster from Extract",
                  "Load Crew Absences Extract", "Load Overlap Information from Extract",
                  "Open Updated Pairing Data from Extract", "Load This Month's Pairings",
                  "Flag ACType/FR Pairs from LIS. CTRL for Multiple Files"}));
    // Only these four status lines are checked for Done.
    for (NewMonthStatus line : {NewMonthStatus::Roster, NewMonthStatus::Absences,
                                NewMonthStatus::OverlapInfo, NewMonthStatus::CurrentPairings}) {
        EXPECT_EQ(steps_->StatusText(line), "Done")
            << kNewMonthStatusCaptions[static_cast<size_t>(line)];
    }
    EXPECT_EQ(schedule_->scheduleTitle, "YYZDH8CAZ");
    EXPECT_EQ(schedule_->toolboxTitle, month_.toolboxTitle);
    // The roster import keeps only the employees and seats that match the chosen group, which the
    // sample month can count.
    EXPECT_EQ(schedule_->employeeCount, month_.SelectedEmployees());
    EXPECT_EQ(schedule_->SeatCount(), month_.SelectedSeats());
    // 21 matches the captains' value in the setup test.
    EXPECT_EQ(schedule_->setup[kReducedMinDaysOff], 21);
    ASSERT_TRUE(steps_->LastPairingImport().has_value());
    EXPECT_TRUE(steps_->LastPairingImport()->loaded);
    EXPECT_FALSE(steps_->LastPairingImport()->pairingReport.empty());
    // Status code 0 is captains, as the buttons stored it.
    EXPECT_EQ(settings_.Number(keys::BuildingStatus), 0);
}

TEST_F(NewMonthStepsTest, CabinCrewTakeEveryEquipmentOfTheirBase) {
    Prepare("FA");
    QueueEveryFile();
    RunNewMonthImports(*steps_, choice_, SecondMonthAbsences::Skip);
    EXPECT_EQ(schedule_->crewGroup, CrewGroup::FlightAttendants);
    EXPECT_EQ(schedule_->SeatCount(), month_.SelectedSeats());
    // Guards against both counts being zero, which would make the equality above meaningless.
    EXPECT_GT(schedule_->SeatCount(), 0);
    EXPECT_EQ(schedule_->setup[kDaysOffBlockHolder], 10);
}

TEST_F(NewMonthStepsTest, EveryStepRunsWhenEveryChooserIsCancelled) {
    Prepare("CA");
    // Five single-file cancels and one empty multi-file answer.
    for (int i = 0; i < 5; ++i) {
        desktop_.ChooseFile(std::nullopt);
    }
    desktop_.ChooseFiles({});
    RunNewMonthImports(*steps_, choice_, SecondMonthAbsences::Ask);

    // With every chooser cancelled only six appear, one fewer than the seven QueueEveryFile
    // answers.
    EXPECT_EQ(desktop_.choosers.size(), 6u);
    for (NewMonthStatus line : {NewMonthStatus::Roster, NewMonthStatus::Absences,
                                NewMonthStatus::OverlapInfo, NewMonthStatus::CurrentPairings}) {
        EXPECT_EQ(steps_->StatusText(line), "Not Loaded");
    }
    // Cancelling the toolbox file keeps the default table.
    EXPECT_EQ(schedule_->toolboxCodeCount, 0);
    EXPECT_EQ(schedule_->employeeCount, 0);
    EXPECT_FALSE(steps_->LastPairingImport().has_value());
    // The second month is only asked about after this month's absences.
    EXPECT_TRUE(desktop_.MessageTexts().empty());
}

// Ask shows kSecondMonthQuestion and follows the answer; Load takes the next month without asking;
// Skip neither asks nor loads.
TEST_F(NewMonthStepsTest, SecondMonthsAbsencesFollowTheChoice) {
    struct Case {
        SecondMonthAbsences secondMonth;
        std::optional<Answer> answer;
        bool loadsNextMonth;
    };
    const Case cases[] = {{SecondMonthAbsences::Ask, Answer::Yes, true},
                          {SecondMonthAbsences::Ask, Answer::No, false},
                          {SecondMonthAbsences::Load, std::nullopt, true},
                          {SecondMonthAbsences::Skip, std::nullopt, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.secondMonth));
        Prepare("CA");
        // Prepare is rerun for every case but the desktop is not cleared, so chooser and message
        // counts are measured from this point.
        const size_t choosersBefore = desktop_.choosers.size();
        // Cancels the toolbox chooser that SetUpCrewGroup shows, leaving the default table.
        desktop_.ChooseFile(std::nullopt);
        steps_->SetUpCrewGroup(choice_);
        desktop_.ChooseFile(In(sample::RosterFileName(month_)));
        ASSERT_TRUE(steps_->LoadRoster());
        desktop_.ChooseFile(In(sample::AbsencesFileName(month_)));
        if (c.answer) {
            desktop_.Answer(*c.answer);
        }
        if (c.loadsNextMonth) {
            // The same absences file stands in for next month's extract.
            desktop_.ChooseFile(In(sample::AbsencesFileName(month_)));
        }
        // The question, if asked, must be the first message that LoadAbsences shows.
        const size_t askedBefore = desktop_.messages.size();
        EXPECT_TRUE(steps_->LoadAbsences(c.secondMonth));
        EXPECT_EQ(steps_->StatusText(NewMonthStatus::Absences), "Done");
        const bool asked = desktop_.messages.size() > askedBefore &&
                           desktop_.messages[askedBefore].text == kSecondMonthQuestion;
        EXPECT_EQ(asked, c.answer.has_value());
        EXPECT_EQ(desktop_.choosers.back().title, "Load Crew Absences Extract");
        // Toolbox, roster and absences make three choosers; loading the second month adds one more
        // with the same title.
        EXPECT_EQ(desktop_.choosers.size() - choosersBefore, c.loadsNextMonth ? 4u : 3u);
    }
}

TEST_F(NewMonthStepsTest, TheLastStepSavesTheNewFileUnderTheChosenName) {
    Prepare("CA");
    QueueEveryFile();
    RunNewMonthImports(*steps_, choice_, SecondMonthAbsences::Skip);
    // Queued after the imports so the Save As chooser receives this path.
    desktop_.ChooseFile("/blocks/April DH8 Capt.jx2");
    ASSERT_TRUE(steps_->Save());

    // Save As uses the schedule file filter.
    EXPECT_EQ(desktop_.choosers.back().filter, kScheduleFilter);
    EXPECT_EQ(schedule_->fileName, "/blocks/April DH8 Capt.jx2");
    EXPECT_EQ(schedule_->untitled, 0);
    EXPECT_EQ(board_.caption, "Tallowbright - /blocks/April DH8 Capt.jx2");
    auto reloaded = std::make_unique<TSchedule>();
    reloaded->DeleteAll();
    // Reloading from the same MemoryFiles proves the file was written under the chosen name.
    ASSERT_TRUE(LoadSchedule(*reloaded, "/blocks/April DH8 Capt.jx2", files_, desktop_).loaded);
    EXPECT_EQ(reloaded->scheduleTitle, "YYZDH8CAZ");
    EXPECT_EQ(reloaded->employeeCount, schedule_->employeeCount);
    EXPECT_EQ(reloaded->lastPairing, schedule_->lastPairing);
    EXPECT_EQ(reloaded->toolboxCodeCount, schedule_->toolboxCodeCount);
    // Words 1 and 2 travel as the calendar's weekday and day count.
    for (size_t word = kAvgBlockCredit; word < kSetupWords; ++word) {
        EXPECT_EQ(reloaded->setup[word], schedule_->setup[word]) << "word " << word;
    }
}

TEST_F(NewMonthStepsTest, CancelledSaveAsLeavesTheScheduleUntitled) {
    Prepare("CA");
    // Marks the schedule untitled so the test can show a cancelled Save As leaves that mark and
    // the empty file name alone.
    schedule_->untitled = 1;
    desktop_.ChooseFile(std::nullopt);
    EXPECT_FALSE(steps_->Save());
    EXPECT_EQ(schedule_->untitled, 1);
    EXPECT_TRUE(schedule_->fileName.empty());
}

}  // namespace
}  // namespace tallow
