// File New on the board: the wizard runs after the period dates with the
// board's Setup Month dialog and pairing listing; Cancel leaves what the
// steps loaded without a document, Finished opens it and builds the blocks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_window_fixture.h"
#include "core/import/new_file_wizard_form.h"
#include "core/model/set_dates_form.h"
#include "core/model/setup_month_form.h"
#include "core/reports/global_info.h"
#include "sample/sample_files.h"
#include "scripted_board_dialogs.h"
#include "support/wizard_answers.h"

namespace tallow {
namespace {

using testing::ScriptedBoardDialogs;

constexpr const char* kInputs = "/data/in";
constexpr const char* kSaved = "/data/blocks/April DH8 Capt.jx2";

class BoardNewFileTest : public testing::BoardWindowTest {
  protected:
    BoardNewFileTest() : month(sample::BuildSampleMonth(sample::SampleOptions{})) {
        // The dates dialog then starts on the generated month, April 2027.
        clock.Set(DateTime{Date::FromDmy(12, 3, 2027), 9, 30, 0});
        for (const sample::SampleFile& file : sample::AllSampleFiles(month)) {
            files.files[std::string(kInputs) + "/" + file.name] = file.text;
        }
        StartEmpty();
        board->SetDialogs(&dialogs);
        host.setDates = [this](SetDatesForm& form) { return form.Ok(Schedule(), desktop); };
        dialogs.setupMonth = [this](SetupMonthForm& form, const std::function<void()>&) {
            monthSetUp.push_back(form.Text(SetupBar::ReducedMinDaysOff) + " " +
                                 Schedule().scheduleTitle);
            return true;
        };
        dialogs.pairingReport = [this](ReportList& report) {
            reportCaptions.push_back(host.captions.back());
            EXPECT_FALSE(report.lines.empty());
            return true;
        };
    }

    // File New with the wizard pressing Next `nexts` times, every file
    // chosen, then Finished when `finish` or else Cancel.
    void RunFileNew(int nexts, bool finish) {
        desktop.Answer(Answer::Yes);
        dialogs.newFileWizard = [this, nexts, finish](NewFileWizardForm& form) {
            const testing::WizardAnswers answers{month, kInputs, kSaved};
            for (int i = 0; i < nexts; ++i) {
                answers.Queue(desktop, static_cast<NewMonthStep>(form.Step()), true);
                form.Next();
            }
            return finish && form.FinishedEnabled();
        };
        ASSERT_TRUE(board->Execute(cmd::kNew));
    }

    sample::SampleMonth month;
    ScriptedBoardDialogs dialogs;
    std::vector<std::string> monthSetUp;      // reduced days off and title as Setup Month saw them
    std::vector<std::string> reportCaptions;  // the frame's caption under the pairing listing
};

struct CancelCase {
    int nexts;
    std::vector<std::string> dialogs;
    bool crewGroup;
    bool roster;
    bool pairings;
    bool saved;
};

class BoardNewFileCancelTest : public BoardNewFileTest,
                               public ::testing::WithParamInterface<CancelCase> {};

TEST_P(BoardNewFileCancelTest, LeavesWhatTheStepsLoadedWithoutADocument) {
    const CancelCase& c = GetParam();
    RunFileNew(c.nexts, false);

    EXPECT_EQ(dialogs.shown, c.dialogs);
    EXPECT_FALSE(board->DocumentOpen());
    EXPECT_FALSE(board->BoardBuilt());
    EXPECT_EQ(host.Menu(), MenuKind::Short);
    EXPECT_EQ(Schedule().dayCount, 30);
    EXPECT_EQ(Schedule().scheduleTitle, c.crewGroup ? "YYZDH8CAZ" : "");
    // The toolbox is made again for the confirmed crew group, not by a build.
    EXPECT_EQ(host.toolboxRebuilds, c.crewGroup ? 1 : 0);
    EXPECT_EQ(Schedule().employeeCount, c.roster ? month.SelectedEmployees() : 0);
    EXPECT_EQ(Schedule().SeatCount(), c.pairings ? month.SelectedSeats() : 0);
    EXPECT_EQ(files.files.count(kSaved), c.saved ? 1u : 0u);
    EXPECT_EQ(Schedule().untitled, c.saved ? 0 : 1);
    EXPECT_EQ(host.captions.back(),
              c.saved ? std::string("Tallowbright - ") + kSaved : "Tallowbright - untitled.blk");
}

const std::vector<std::string> kWizardOnly = {"New File Wizard"};
const std::vector<std::string> kWithSetup = {"New File Wizard", "Setup Month"};
const std::vector<std::string> kWithListing = {"New File Wizard", "Setup Month", "Pairing Report"};

INSTANTIATE_TEST_SUITE_P(AtEachStep, BoardNewFileCancelTest,
                         ::testing::Values(CancelCase{0, kWizardOnly, false, false, false, false},
                                           CancelCase{1, kWithSetup, true, false, false, false},
                                           CancelCase{2, kWithSetup, true, true, false, false},
                                           CancelCase{3, kWithSetup, true, true, false, false},
                                           CancelCase{4, kWithSetup, true, true, false, false},
                                           CancelCase{5, kWithListing, true, true, true, false},
                                           CancelCase{6, kWithListing, true, true, true, true}),
                         [](const ::testing::TestParamInfo<CancelCase>& param) {
                             return "AfterNext" + std::to_string(param.param.nexts);
                         });

TEST_F(BoardNewFileTest, FinishedOpensTheNewMonthAndBuildsItsBlocks) {
    RunFileNew(NewFileWizardForm::kLastStep, true);

    EXPECT_TRUE(board->DocumentOpen());
    EXPECT_TRUE(board->BoardBuilt());
    EXPECT_EQ(host.Menu(), MenuKind::Full);
    EXPECT_EQ(host.captions.back(), std::string("Tallowbright - ") + kSaved);
    // Setup Month comes after the new file's month setup and title.
    EXPECT_EQ(monthSetUp, (std::vector<std::string>{"21 YYZDH8CAZ"}));
    // The pairings were listed while the month was still untitled.
    EXPECT_EQ(reportCaptions, (std::vector<std::string>{"Tallowbright - untitled.blk"}));
    // Build Blocks shows the pairings window and the toolbox.
    EXPECT_TRUE(board->ToolWindows().pairings);
    EXPECT_TRUE(board->ToolWindows().toolbox);
    EXPECT_EQ(Schedule().employeeCount, month.SelectedEmployees());
    EXPECT_EQ(Schedule().boardBuilt, 1);
}

TEST_F(BoardNewFileTest, SetupMonthsInfoShowsTheGlobalInformation) {
    dialogs.setupMonth = [](SetupMonthForm&, const std::function<void()>& info) {
        info();
        return true;
    };
    std::string title;
    dialogs.globalInfo = [&title](GlobalInfoForm& form, Desktop&) {
        title = form.title;
        return true;
    };
    RunFileNew(1, false);
    EXPECT_EQ(dialogs.shown,
              (std::vector<std::string>{"New File Wizard", "Setup Month", "Global Info"}));
    EXPECT_FALSE(title.empty());
}

TEST_F(BoardNewFileTest, NoWizardWhenTheDatesAreCancelled) {
    desktop.Answer(Answer::Yes);
    host.setDates = [](SetDatesForm&) { return false; };
    ASSERT_TRUE(board->Execute(cmd::kNew));
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(host.Menu(), MenuKind::Short);
    EXPECT_EQ(Schedule().dayCount, 0);
}

}  // namespace
}  // namespace tallow
