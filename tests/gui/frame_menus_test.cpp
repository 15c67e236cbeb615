// The frame's menus reach the board's report, print, export, undo and
// history commands: each case triggers the menu item found by its text on a
// built sample month, answers what the command asks and looks at what the
// command left behind (the real clipboard, files, printouts, the month).

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QPageSetupDialog>
#include <QRadioButton>
#include <QTreeWidget>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/app/setting_keys.h"
#include "core/reports/blocks_calendar_text.h"
#include "core/reports/blocks_grid_text.h"
#include "core/reports/global_info.h"
#include "core/reports/pairing_report_text.h"
#include "core/reports/training_report.h"
#include "core/rules/assignment.h"
#include "core/rules/warnings_report.h"
#include "dialog_test_support.h"
#include "gui/dialogs/copy_blocks_dialog.h"
#include "gui/dialogs/export_dialog.h"
#include "gui/dialogs/history_dialog.h"
#include "gui/dialogs/qt_board_dialogs.h"
#include "gui/dialogs/report_list_dialog.h"
#include "gui/qt_desktop.h"
#include "gui/text_codec.h"
#include "menu_frame_fixture.h"

namespace tallow {
namespace {

using testing::AwaitedDialog;
using testing::MenuFrameTest;
using testing::TempFolder;

// Set on the clipboard before each command, so a command that never writes the clipboard fails the
// clipboard checks.
const QString kUntouched = QStringLiteral("clipboard before the command");
constexpr const char* kWarningsTitle = "Tallowbright Exceptions and Warnings Report";

QString Clipboard() {
    // This is the application's real clipboard, reset to kUntouched at the start of each case.
    return QGuiApplication::clipboard()->text();
}

// Ends every line, the last one included, with CR LF, the form the copy commands put on the
// clipboard.
std::string CrLfLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\r\n";
    }
    return text;
}

std::vector<std::string> Shown(const std::vector<std::string>& lines) {
    std::vector<std::string> shown;
    for (const std::string& line : lines) {
        // FromBytes gives each report line as the list widget shows it.
        shown.push_back(FromBytes(line).toStdString());
    }
    return shown;
}

std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    // A missing folder yields an empty list; directory_iterator would throw on it.
    if (std::filesystem::is_directory(folder)) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
    }
    return names;
}

bool Mentions(const RecordingCanvas& page, const std::string& part) {
    // Returns true when any text drawn on the page holds part as a substring.
    for (const DrawCall* text : page.Texts()) {
        if (text->text.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Presses the button; the dialog must close with it.
void PressToClose(QDialog& dialog, const char* caption) {
    testing::Press(dialog, QString::fromLatin1(caption));
    if (dialog.isVisible()) {
        ADD_FAILURE() << dialog.windowTitle().toStdString() << " stayed open after " << caption;
        // Rejected so that a dialog left open does not block the rest of the run.
        dialog.reject();
    }
}

// The warnings report the copies show first, closed with OK.
AwaitedDialog CloseWarningsReport() {
    // Built as a value so that cases can put it first in their list of dialogs.
    return AwaitedDialog(QString::fromLatin1(kWarningsTitle),
                         [](QDialog& dialog) { PressToClose(dialog, "OK"); });
}

// A line that holds a pairing starting on that day: row, seat, day.
struct Assigned {
    int row = -1;
    int seat = -1;
    int day = -1;
};

Assigned FirstAssignment(const TSchedule& month) {
    for (int r = 0; r < month.RowsInUse(); ++r) {
        const TPilot& employee = month.employees[static_cast<size_t>(r)];
        for (int d = 0; d < month.PeriodDays(); ++d) {
            const int seat = employee.dayPairing[static_cast<size_t>(d)];
            // A day counts only if the seat's pairing operates on it. If none is found, the result
            // keeps -1 in all fields.
            if (seat >= 0 &&
                month.pairings[static_cast<size_t>(seat)].operates[static_cast<size_t>(d)] != 0) {
                return {r, seat, d};
            }
        }
    }
    return {};
}

// One menu command: what to answer before it runs and what it must leave.
struct MenuCase {
    const char* name;
    // The path is the menu item's text with its mnemonics, as Trigger looks it up.
    const char* path;
    // prepare queues answers and returns the dialogs to await. check reads what the command left
    // once Trigger returns.
    std::function<std::vector<AwaitedDialog>(MenuFrameTest&)> prepare;
    std::function<void(MenuFrameTest&)> check;
};

const MenuCase kMenuCases[] = {
    {"GlobalInfo", "&View/&Global Info...",
     [](MenuFrameTest& t) {
         // Ok answers the message box that confirms the copy.
         t.desktop.Answer(Answer::Ok);
         return std::vector{AwaitedDialog("Global Information", [&t](QDialog& dialog) {
             auto* report = qobject_cast<ReportListDialog*>(&dialog);
             ASSERT_NE(report, nullptr);
             // The list shows the report's lines as FromBytes renders them.
             EXPECT_EQ(testing::ListLines(report->List()), Shown(GlobalInfoLines(t.Month())));
             testing::Press(dialog, ReportListDialog::kCopyCaption);
             PressToClose(dialog, "OK");
         })};
     },
     [](MenuFrameTest& t) {
         // The Copy button put the same lines on the clipboard, joined with CR LF.
         EXPECT_EQ(Clipboard(), FromBytes(CrLfLines(GlobalInfoLines(t.Month()))));
         EXPECT_EQ(t.desktop.MessageTexts().back(), "Copied to Windows Clipboard.");
     }},
    {"WarningsReport", "&View/&Warnings and Exceptions",
     [](MenuFrameTest& t) {
         t.desktop.Answer(Answer::Ok);
         return std::vector{AwaitedDialog(kWarningsTitle, [&t](QDialog& dialog) {
             auto* report = qobject_cast<ReportListDialog*>(&dialog);
             ASSERT_NE(report, nullptr);
             const std::vector<std::string> lines = WarningsReportLines(t.Month());
             // The sample month has warnings, so the comparison is not between two empty lists.
             EXPECT_FALSE(lines.empty());
             EXPECT_EQ(testing::ListLines(report->List()), Shown(lines));
             testing::Press(dialog, ReportListDialog::kCopyCaption);
             PressToClose(dialog, "OK");
         })};
     },
     [](MenuFrameTest& t) {
         EXPECT_EQ(Clipboard(), FromBytes(CrLfLines(WarningsReportLines(t.Month()))));
     }},
    {"CopyBlocks", "E&dit/Copy &Blocks to Clipboard",
     [](MenuFrameTest&) {
         return std::vector{
             AwaitedDialog("Select Blocks to Copy to the Windows Clipboard", [](QDialog& dialog) {
                 auto* copy = qobject_cast<CopyBlocksDialog*>(&dialog);
                 ASSERT_NE(copy, nullptr);
                 // Items 0 and 2 are picked and 1 is left out, so at least three names are needed.
                 ASSERT_GE(copy->Names().count(), 3);
                 copy->Names().item(0)->setSelected(true);
                 copy->Names().item(2)->setSelected(true);
                 PressToClose(dialog, "OK");
             })};
     },
     [](MenuFrameTest& t) {
         const TSchedule& month = t.Month();
         // The picks land on the same rows of the month.
         EXPECT_EQ(month.employees[0].clipSelected, 1);
         EXPECT_EQ(month.employees[1].clipSelected, 0);
         EXPECT_EQ(month.employees[2].clipSelected, 1);
         const Settings& settings = t.mainFrame->AppSettings();
         // Rebuilt with the clip flags the frame's settings hold, so the text matches what the
         // command produced.
         const std::string text = BlocksCalendarText(
             month, {settings.Flag(keys::ClipXes), settings.Flag(keys::ClipPairs)});
         // The second pick appears in the copied text.
         EXPECT_NE(text.find(month.employees[2].name), std::string::npos);
         EXPECT_EQ(Clipboard(), FromBytes(text));
     }},
    {"PrintBlocksToClipboard", "Fil&e/Print/Print Blocks to Clipboard",
     [](MenuFrameTest&) { return std::vector<AwaitedDialog>{}; },
     [](MenuFrameTest& t) {
         // This command puts the grid text on the clipboard, not the calendar text that Copy
         // Blocks puts there.
         EXPECT_EQ(Clipboard(), FromBytes(BlocksGridText(t.Month())));
         EXPECT_EQ(t.desktop.messages.size(), 1u) << "how to view the text";
     }},
    {"PairingReportToClipboard", "Fil&e/Print/Print Pairing Report to Clipboard",
     [](MenuFrameTest&) { return std::vector<AwaitedDialog>{}; },
     [](MenuFrameTest& t) {
         EXPECT_EQ(Clipboard(), FromBytes(PairingReportText(t.Month())));
         EXPECT_EQ(t.desktop.messages.size(), 1u);
     }},
    {"PrintBlocks", "Fil&e/Print/&Print Blocks...",
     [](MenuFrameTest& t) {
         t.desktop.Answer(Answer::No);
         return std::vector<AwaitedDialog>{};
     },
     [](MenuFrameTest& t) {
         EXPECT_EQ(t.desktop.messages.back().text, "Is this a DRAFT Printout");
         // Expects one print job with at least one page.
         ASSERT_EQ(t.desktop.printed.size(), 1u);
         EXPECT_GE(t.desktop.printed[0].pageCount, 1);
         // No to the draft question prints the final blocks.
         EXPECT_TRUE(Mentions(t.desktop.printed[0].pages[0],
                              "Tallowbright Apr 2027 FINAL. Page 1 " + t.schedulePath));
     }},
    {"PrintPairings", "Fil&e/Print/Print Pairin&gs...",
     [](MenuFrameTest&) { return std::vector<AwaitedDialog>{}; },
     [](MenuFrameTest& t) {
         ASSERT_EQ(t.desktop.printed.size(), 1u);
         EXPECT_GE(t.desktop.printed[0].pageCount, 1);
         // Draw calls on the first page show that something was drawn, not just that a blank page
         // was counted.
         EXPECT_FALSE(t.desktop.printed[0].pages[0].Calls().empty());
     }},
    {"PrintSetup", "Fil&e/Print/P&rint Setup...",
     [](MenuFrameTest&) {
         return std::vector{AwaitedDialog("Page Setup", [](QDialog& dialog) {
             EXPECT_NE(qobject_cast<QPageSetupDialog*>(&dialog), nullptr);
             // Finds the radio by its caption with the '&' mnemonic removed, so the letter that
             // carries the shortcut does not matter.
             for (QRadioButton* radio : dialog.findChildren<QRadioButton*>()) {
                 if (radio->text().remove(QLatin1Char('&')) == QStringLiteral("Landscape")) {
                     radio->click();
                 }
             }
             // accept keeps the choice, as pressing OK would.
             dialog.accept();
         })};
     },
     [](MenuFrameTest& t) {
         // The frame's printer holds the orientation chosen in the dialog.
         EXPECT_EQ(t.mainFrame->Dialogs().Printer().pageLayout().orientation(),
                   QPageLayout::Landscape);
     }},
    {"Publish", "Fil&e/Export/Save &Internet .htm and .csv files",
     [](MenuFrameTest&) { return std::vector<AwaitedDialog>{}; },
     [](MenuFrameTest& t) {
         // The four files carry the month's short name and land in the folder itself.
         for (const char* name :
              {"APR.htm", "APR.csv", "APR_Month_Layout.csv", "APR VX Planned Absences.csv"}) {
             EXPECT_TRUE(std::filesystem::exists(t.folder / name)) << name;
         }
         EXPECT_EQ(t.desktop.MessageTexts().back(),
                   "HTML and Various CVS Files Saved to folder " + t.folder.Path().string());
     }},
    {"ExportBawLin", "Fil&e/Export/&Export Schedules for Oxbellows Vellumix",
     [](MenuFrameTest&) {
         return std::vector{
             AwaitedDialog("Export Schedules for Oxbellows Vellumix", [](QDialog& dialog) {
                 auto* exporting = qobject_cast<ExportDialog*>(&dialog);
                 ASSERT_NE(exporting, nullptr);
                 testing::Press(dialog, "Export Now");
                 EXPECT_TRUE(dialog.isVisible()) << "Export Now leaves the dialog open";
                 const std::vector<std::string> summary = testing::ListLines(exporting->Summary());
                 EXPECT_FALSE(summary.empty());
                 // The ternary keeps an empty summary from being read past its end, leaving only
                 // the earlier check to fail.
                 EXPECT_EQ(summary.empty() ? "" : summary.back(), "Export Completed");
                 PressToClose(dialog, "OK");
             })};
     },
     [](MenuFrameTest& t) {
         std::vector<std::string> written = FilesIn(t.folder / "Export");
         // Sorted so the BAW file comes before the LIN file.
         std::sort(written.begin(), written.end());
         ASSERT_EQ(written.size(), 2u);
         EXPECT_TRUE(written[0].ends_with(".BAW")) << written[0];
         EXPECT_TRUE(written[1].ends_with(".LIN")) << written[1];
         // Only the LIN file must hold bytes.
         EXPECT_GT(std::filesystem::file_size(t.folder / ("Export/" + written[1])), 0u);
         EXPECT_EQ(t.desktop.MessageTexts().back(), "Finished Exporting to Vellumix format");
     }},
    {"TrainingReport", "Fil&e/Export/Generate Training Report...",
     [](MenuFrameTest& t) {
         // Answers the save chooser with a path in the folder.
         t.desktop.ChooseFile(t.folder / "training.csv");
         return std::vector<AwaitedDialog>{};
     },
     [](MenuFrameTest& t) {
         // The chooser's title shows that the training command asked for the file.
         EXPECT_EQ(t.desktop.choosers.back().title, "Export Training and Line Check Data");
         // The file holds exactly the report text for the month.
         EXPECT_EQ(TempFolder::Read(t.folder / "training.csv"), TrainingReportText(t.Month()));
     }},
    {"ViewerCopy", "Fil&e/Export/Save for Viewer...",
     [](MenuFrameTest& t) {
         // No answers the command's question. The warnings report and then the export dialog are
         // closed in turn.
         t.desktop.Answer(Answer::No);
         return std::vector{CloseWarningsReport(),
                            AwaitedDialog("Tallowbright - Export for  JX Viewer",
                                          [](QDialog& dialog) { PressToClose(dialog, "OK"); })};
     },
     [](MenuFrameTest& t) {
         // Expects exactly one file, named for the month with the viewer suffix.
         const std::vector<std::string> written = FilesIn(t.folder / "Viewer");
         ASSERT_EQ(written.size(), 1u);
         EXPECT_TRUE(written[0].ends_with("APR.jxv")) << written[0];
         EXPECT_TRUE(t.mainFrame->Board().BoardBuilt()) << "the board comes back after the copy";
         // The working month's file name is back once the copy is written.
         EXPECT_EQ(t.Month().fileName, t.schedulePath);
         EXPECT_FALSE(t.Month().employees[0].name.empty()) << "the personal data came back";
     }},
    {"CompanyCopy", "Fil&e/Export/Finalize and Save &for Company...",
     [](MenuFrameTest& t) {
         t.desktop.Answer(Answer::No);
         return std::vector{CloseWarningsReport()};
     },
     [](MenuFrameTest& t) {
         // The company copy lands in a Company folder under the month's short name, and the board
         // is rebuilt.
         EXPECT_TRUE(std::filesystem::exists(t.folder / "Company/APR.jx2"));
         EXPECT_TRUE(t.mainFrame->Board().BoardBuilt());
         EXPECT_EQ(t.Month().fileName, t.schedulePath);
     }},
    {"Mail", "Fil&e/e-&mail to...",
     [](MenuFrameTest& t) {
         // Yes answers the command's question before mailing.
         t.desktop.Answer(Answer::Yes);
         return std::vector<AwaitedDialog>{};
     },
     [](MenuFrameTest& t) {
         // Only the working file is handed over for mailing.
         EXPECT_EQ(t.desktop.mailed, std::vector<std::string>{t.schedulePath});
     }},
};

// Lets gtest name a case by its menu path in failure messages.
void PrintTo(const MenuCase& command, std::ostream* out) {
    *out << command.path;
}

class MenuCommandTest : public MenuFrameTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(MenuCommandTest, ReachesItsOperation) {
    const MenuCase& command = GetParam();
    // Each case starts its own frame on the sample month, so earlier cases leave nothing behind in
    // it.
    StartOnSampleMonth();
    ASSERT_TRUE(mainFrame->Board().BoardBuilt());
    // Cleared so the checks see only the command's messages.
    desktop.messages.clear();
    QGuiApplication::clipboard()->setText(kUntouched);
    const std::vector<AwaitedDialog> dialogs = command.prepare(*this);
    Trigger(command.path);
    for (const AwaitedDialog& dialog : dialogs) {
        EXPECT_TRUE(dialog.Shown());
    }
    command.check(*this);
    // A handler that left its dialog open fails here.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a dialog stayed open";
}

// Cases are named by MenuCase::name, so each name must be a unique gtest name.
INSTANTIATE_TEST_SUITE_P(Menus, MenuCommandTest, ::testing::ValuesIn(kMenuCases),
                         [](const ::testing::TestParamInfo<MenuCase>& param) {
                             return std::string(param.param.name);
                         });

// The frame hands the board its dialogs. Mail follows MailProgramAvailable on this machine, so the
// test holds with or without a mail program.
TEST_F(MenuFrameTest, TheFrameGivesTheBoardItsDialogsAndMailWhereXdgEmailIsFound) {
    MainFrame& frame = StartFrame(WriteSampleFile("APR.jx2", true));
    const CommandState state = frame.Board().State();
    EXPECT_TRUE(state.dialogsAvailable);
    EXPECT_EQ(state.mailAvailable, MailProgramAvailable());
    EXPECT_EQ(MenuItemEnabled("Fil&e/e-&mail to..."), MailProgramAvailable());
    EXPECT_TRUE(MenuItemEnabled("&View/&Global Info..."));
    EXPECT_TRUE(MenuItemEnabled("Fil&e/Import/This Month's Pairings..."));
}

// History and Undo work on a removal made on the board.
class HistoryMenuTest : public MenuFrameTest {
  protected:
    // Takes the first assignment off through RemovePairing with the board's selection, leaving
    // exactly one undo entry.
    void SetUp() override {
        StartOnSampleMonth();
        removed = FirstAssignment(Month());
        ASSERT_GE(removed.row, 0);
        EditContext context{Month(), desktop, mainFrame->Board().Selection()};
        ASSERT_EQ(RemovePairing(context, removed.row, removed.seat, removed.day),
                  RemoveResult::Removed);
        ASSERT_EQ(Month().undoHistory.Size(), 1u);
    }

    // Returns what the removed day now holds on the removed line.
    int DayOfRemoved() {
        return Month()
            .employees[static_cast<size_t>(removed.row)]
            .dayPairing[static_cast<size_t>(removed.day)];
    }

    Assigned removed;
};

TEST_F(HistoryMenuTest, HistoryListsTheRemoval) {
    // Stays -1 until the handler runs, so a dialog that never shows also fails the count check.
    int rows = -1;
    AwaitedDialog history("Pairing Transaction History. Use F1 to Undo these Items",
                          [&](QDialog& dialog) {
                              auto* list = qobject_cast<HistoryDialog*>(&dialog);
                              ASSERT_NE(list, nullptr);
                              // The one removal gives one top-level row.
                              rows = list->List().topLevelItemCount();
                              PressToClose(dialog, "OK");
                          });
    Trigger("&View/&History");
    EXPECT_TRUE(history.Shown());
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(Month().undoHistory.Size(), 1u) << "the history only shows";
}

TEST_F(HistoryMenuTest, UndoPutsThePairingBack) {
    // The removal took the seat off that day, so the undo has something to show.
    ASSERT_NE(DayOfRemoved(), removed.seat);
    Trigger("E&dit/&Undo F1");
    EXPECT_EQ(DayOfRemoved(), removed.seat);
    // The undo used up the only entry.
    EXPECT_TRUE(Month().undoHistory.Empty());
    // Nothing left to undo: a beep.
    Trigger("E&dit/&Undo F1");
    // Only the second undo beeps, since the first one put the pairing back.
    EXPECT_EQ(desktop.beeps, 1);
}

}  // namespace
}  // namespace tallow
