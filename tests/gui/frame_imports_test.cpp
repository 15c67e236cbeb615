// The Import menu of the frame on a built sample month with the generator's
// files of that month: each import reaches its reader through the menu, and
// the imports that replace the month's data change what the board shows.

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/app/setting_keys.h"
#include "core/model/pairing_report.h"
#include "dialog_test_support.h"
#include "gui/board_widget.h"
#include "gui/dialogs/import_baw_lin_dialog.h"
#include "gui/dialogs/load_pairs_only_dialog.h"
#include "menu_frame_fixture.h"

namespace tallow {
namespace {

using testing::AwaitedDialog;
using testing::MenuFrameTest;
using testing::MonthFiles;
using testing::TempFolder;

// Menu paths match the items' texts, '&' mnemonics included. Print Blocks is enabled when the
// board is built and disabled when it is not, so it shows whether the menus keep up with the
// board.
constexpr const char* kPrintBlocks = "Fil&e/Print/&Print Blocks...";
constexpr const char* kBuildBlocks = "&Build/&Build Blocks";

// Each employee's toolbox days as (row, day, code).
struct ToolboxDay {
    int row;
    int day;
    std::string code;
    // Defaulted so that whole lists of days compare with EXPECT_EQ.
    friend bool operator==(const ToolboxDay&, const ToolboxDay&) = default;
};

// Collects the days whose dayPairing is kDayToolbox, in row then day order, with the code held on
// each day.
std::vector<ToolboxDay> ToolboxDays(const TSchedule& month) {
    std::vector<ToolboxDay> days;
    for (int r = 0; r < month.RowsInUse(); ++r) {
        const TPilot& employee = month.employees[static_cast<size_t>(r)];
        for (int d = 0; d < month.PeriodDays(); ++d) {
            if (employee.dayPairing[static_cast<size_t>(d)] == kDayToolbox) {
                days.push_back({r, d, employee.dayCode[static_cast<size_t>(d)]});
            }
        }
    }
    return days;
}

void ClearToolboxDays(TSchedule& month) {
    // ToolboxDays returns its list by value, so changing the month inside the loop leaves the
    // iteration intact.
    for (const ToolboxDay& day : ToolboxDays(month)) {
        TPilot& employee = month.employees[static_cast<size_t>(day.row)];
        employee.dayPairing[static_cast<size_t>(day.day)] = kDayFree;
        employee.dayCode[static_cast<size_t>(day.day)].clear();
    }
}

// The seat starting on each day of each line, -1 for none.
std::vector<int> PairingDays(const TSchedule& month) {
    std::vector<int> days;
    for (int r = 0; r < month.RowsInUse(); ++r) {
        for (int d = 0; d < month.PeriodDays(); ++d) {
            // Any value below -1 folds to -1, so the list changes only where seats change.
            days.push_back(std::max(
                month.employees[static_cast<size_t>(r)].dayPairing[static_cast<size_t>(d)], -1));
        }
    }
    return days;
}

class ImportMenuTest : public MenuFrameTest {
  protected:
    void SetUp() override {
        // Written before the frame starts, so each import's chooser can be answered with one of
        // these files.
        files = WriteMonthFiles();
        StartOnSampleMonth();
        ASSERT_TRUE(mainFrame->Board().BoardBuilt());
    }

    QImage BoardPicture() {
        QWidget* viewport = mainFrame->BoardArea().viewport();
        // No Repaint here; a test that changes the month outside the frame repaints before it
        // grabs.
        return viewport->grab().toImage();
    }

    MonthFiles files;
};

// Takes the toolbox days off, then reads them back from the absence extract, as a month past its
// first imports would.
TEST_F(ImportMenuTest, AbsencesComeBackOnTheBoardFromTheExtract) {
    const std::vector<ToolboxDay> absences = ToolboxDays(Month());
    ASSERT_FALSE(absences.empty());
    // Cleared on the month directly, so the board does not show the change until the Repaint that
    // follows.
    ClearToolboxDays(Month());
    mainFrame->Repaint();
    const QImage without = BoardPicture();

    // A month past its first imports asks before the absences replace its codes.
    Month().freshFile = 0;
    // Yes answers the erase question, and the chooser then gets the generator's absence extract.
    desktop.Answer(Answer::Yes);
    desktop.ChooseFile(files.absences);
    Trigger("Fil&e/Import/&Crew Absences from Extract...");
    ASSERT_FALSE(desktop.messages.empty());
    EXPECT_EQ(desktop.messages.front().text,
              "This will erase all conflicting Toolbox assignments. Proceed");
    EXPECT_EQ(desktop.choosers.back().title, "Load Crew Absences Extract");
    // The import brings back the same days with the same codes the generator gave.
    EXPECT_EQ(ToolboxDays(Month()), absences);
    // The import tore the board down; the menus follow at once.
    EXPECT_FALSE(mainFrame->Board().BoardBuilt());
    EXPECT_FALSE(MenuItemEnabled(kPrintBlocks));

    // Building again brings back both the board and Print Blocks.
    Trigger(kBuildBlocks);
    ASSERT_TRUE(mainFrame->Board().BoardBuilt());
    EXPECT_TRUE(MenuItemEnabled(kPrintBlocks));
    EXPECT_NE(BoardPicture(), without) << "the absences are drawn again";
}

// The pairing numbers of the month's seats, in seat order.
std::vector<int> SeatNumbers(const TSchedule& month) {
    std::vector<int> numbers;
    for (int s = 0; s < month.SeatCount(); ++s) {
        numbers.push_back(month.pairings[static_cast<size_t>(s)].number);
    }
    return numbers;
}

TEST_F(ImportMenuTest, PairingsOfAnotherFileReplaceTheBoardsPairings) {
    // The same crew group's pairings as another seed makes them.
    sample::SampleOptions options;
    options.seed = 2;
    const sample::SampleMonth other = sample::BuildSampleMonth(options);
    const std::string otherPairings = folder / "other.PRG";
    // Only the PRG file of the generated set is kept, under a name of its own in the folder.
    for (const sample::SampleFile& file : sample::SampleFiles(other)) {
        if (file.name == sample::PrgFileName(other)) {
            TempFolder::Write(otherPairings, file.text);
        }
    }
    const std::vector<int> numbers = SeatNumbers(Month());
    const std::vector<int> days = PairingDays(Month());
    const QImage before = BoardPicture();

    // Two chooser answers are queued: the PRG file for the load, then an empty selection for the
    // LIS scan that follows it.
    desktop.ChooseFile(otherPairings);
    desktop.ChooseFiles({});
    std::vector<std::string> report;
    // The load dialog and then the report are each closed with OK.
    AwaitedDialog load("Load Oxbellows Pairings", [](QDialog& dialog) {
        EXPECT_NE(qobject_cast<LoadPairsOnlyDialog*>(&dialog), nullptr);
        testing::Press(dialog, "OK");
    });
    AwaitedDialog listing("Pairing Warnings and Report", [&](QDialog& dialog) {
        // Without a list widget the report stays empty, and the check on it below fails.
        if (auto* list = dialog.findChild<QListWidget*>()) {
            report = testing::ListLines(*list);
        }
        testing::Press(dialog, "OK");
    });
    Trigger("Fil&e/Import/This Month's Pairings...");
    EXPECT_TRUE(load.Shown());
    EXPECT_TRUE(listing.Shown());
    EXPECT_EQ(desktop.choosers.back().title,
              "Flag ACType/FR Pairs from LIS. CTRL for Multiple Files")
        << "the LIS scan follows the pairings";

    ASSERT_FALSE(desktop.progress.empty());
    EXPECT_EQ(desktop.progress.front().title, "Loading PRG Pairings");
    EXPECT_TRUE(desktop.progress.front().closed);
    // The report shown holds as many lines as the newly loaded month yields.
    EXPECT_EQ(report.size(), PairingReportLines(Month()).size());
    EXPECT_FALSE(report.empty());
    // The other file's pairings now fill the seats, so the seat numbers differ.
    EXPECT_NE(SeatNumbers(Month()), numbers);
    EXPECT_NE(PairingDays(Month()), days) << "assignments of pairings gone from the file are freed";
    ASSERT_TRUE(mainFrame->Board().BoardBuilt());
    // The board stays built and draws the new pairings.
    EXPECT_NE(BoardPicture(), before);
}

TEST_F(ImportMenuTest, LastMonthsDataFillsTheHistory) {
    // Counts the lines with at least one non-empty history code.
    const auto worked = [this] {
        int lines = 0;
        for (int r = 0; r < Month().RowsInUse(); ++r) {
            const TPilot& employee = Month().employees[static_cast<size_t>(r)];
            lines += std::any_of(employee.historyCode.begin(), employee.historyCode.end(),
                                 [](const std::string& code) { return !code.empty(); })
                         ? 1
                         : 0;
        }
        return lines;
    };
    // The sample month starts with no history.
    ASSERT_EQ(worked(), 0);
    // Queues the activity extract and then the prior pairings, in the order the import asks for
    // them.
    desktop.ChooseFile(files.activity);
    desktop.ChooseFile(files.priorPairings);
    Trigger("Fil&e/Import/Last Month's Data from  Extract...");
    EXPECT_GT(worked(), 0);
    ASSERT_EQ(desktop.progress.size(), 1u);
    EXPECT_EQ(desktop.progress[0].title, "Loading Last Month's Data");
    // The import tears the board down.
    EXPECT_FALSE(mainFrame->Board().BoardBuilt());
}

// Imports that add to the month; each leaves its mark.
struct ImportCase {
    const char* name;
    const char* path;
    // prepare queues the answers the import needs and returns the dialogs to await. check runs
    // after the menu item returns.
    std::function<std::vector<AwaitedDialog>(ImportMenuTest&, const MonthFiles&)> prepare;
    std::function<void(ImportMenuTest&)> check;
};

class ImportCommandTest : public ImportMenuTest,
                          public ::testing::WithParamInterface<ImportCase> {};

// Lets gtest print a case by its menu path in failure messages.
void PrintTo(const ImportCase& command, std::ostream* out) {
    *out << command.path;
}

const ImportCase kImportCases[] = {
    {"NextMonthsAbsences", "Fil&e/Import/&Next Month's Absences from Extract...",
     [](ImportMenuTest& t, const MonthFiles& f) {
         t.desktop.ChooseFile(f.absences);
         return std::vector<AwaitedDialog>{};
     },
     [](ImportMenuTest& t) {
         // Unlike the current month's absences, this import asks nothing first.
         EXPECT_TRUE(t.desktop.messages.empty()) << "no question for next month";
         EXPECT_EQ(t.desktop.choosers.back().title, "Load Crew Absences Extract");
         EXPECT_FALSE(t.mainFrame->Board().BoardBuilt());
     }},
    {"LisScan", "Fil&e/Import/AC Type and &French Data from LIS Files...",
     [](ImportMenuTest& t, const MonthFiles& f) {
         // Gives the multi-file chooser a list holding one LIS file.
         t.desktop.ChooseFiles({f.lis});
         return std::vector<AwaitedDialog>{};
     },
     [](ImportMenuTest& t) {
         // Exactly one progress window is expected: the scan's.
         ASSERT_EQ(t.desktop.progress.size(), 1u);
         EXPECT_EQ(t.desktop.progress[0].title, "Scanning LIS Pairings");
         ASSERT_FALSE(t.desktop.lists.empty());
         EXPECT_EQ(t.desktop.lists.back().title, "Flag French Pairings from LIS Summary");
         EXPECT_TRUE(t.mainFrame->Board().BoardBuilt()) << "the scan keeps the board";
     }},
    {"PilotBids", "Fil&e/Import/Pilot Bids...",
     [](ImportMenuTest& t, const MonthFiles& f) {
         t.desktop.ChooseFile(f.bids);
         return std::vector<AwaitedDialog>{};
     },
     [](ImportMenuTest& t) {
         const TSchedule& month = t.Month();
         EXPECT_TRUE(std::any_of(month.employees.begin(),
                                 month.employees.begin() + month.RowsInUse(),
                                 [](const TPilot& e) { return !e.bidText.empty(); }));
         ASSERT_EQ(t.desktop.progress.size(), 1u);
         EXPECT_EQ(t.desktop.progress[0].title, "Importing Pilot Bids");
     }},
    {"Toolbox", "Fil&e/Import/&ToolBox Items...",
     [](ImportMenuTest& t, const MonthFiles& f) {
         // Zeroed so the check afterwards shows that the import loaded codes.
         t.Month().toolboxCodeCount = 0;
         t.desktop.ChooseFile(f.toolbox);
         return std::vector<AwaitedDialog>{};
     },
     [](ImportMenuTest& t) {
         EXPECT_GT(t.Month().toolboxCodeCount, 0);
         // The folder of the chosen file is kept as the setting.
         EXPECT_EQ(t.mainFrame->AppSettings().Text(keys::LastBoxPath), t.folder / "files");
     }},
    {"BawLin", "Fil&e/Import/Crew Blocks from BAW and LIN...",
     [](ImportMenuTest& t, const MonthFiles&) {
         // Writes an empty BAW and LIN pair with matching names; reading them reports no employees
         // and places nothing.
         const std::string baw = t.folder / "APR27CA.BAW";
         TempFolder::Write(baw, "");
         TempFolder::Write(t.folder / "APR27CA.LIN", "");
         t.desktop.ChooseFile(baw);
         return std::vector{AwaitedDialog("Import BAW and LIN Blocks", [](QDialog& dialog) {
             EXPECT_NE(qobject_cast<ImportBawLinDialog*>(&dialog), nullptr);
             testing::Press(dialog, "OK");
         })};
     },
     [](ImportMenuTest& t) {
         EXPECT_EQ(t.desktop.choosers.back().title, "Load BAW Data");
         EXPECT_EQ(t.desktop.MessageTexts().back(), "APR27CA.BAW lists no employees.");
         EXPECT_TRUE(t.mainFrame->Board().BoardBuilt()) << "an empty pair places nothing";
     }},
};

TEST_P(ImportCommandTest, ReachesItsReader) {
    const ImportCase& command = GetParam();
    // The returned dialogs are held through Trigger and the checks.
    const std::vector<AwaitedDialog> dialogs = command.prepare(*this, files);
    Trigger(command.path);
    for (const AwaitedDialog& dialog : dialogs) {
        EXPECT_TRUE(dialog.Shown());
    }
    command.check(*this);
    // Each handler must have closed its dialog.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a dialog stayed open";
}

// Cases are named by ImportCase::name, so each name must be a unique gtest name.
INSTANTIATE_TEST_SUITE_P(Imports, ImportCommandTest, ::testing::ValuesIn(kImportCases),
                         [](const ::testing::TestParamInfo<ImportCase>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
}  // namespace tallow
