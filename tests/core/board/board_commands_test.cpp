// The board's import, report, print and export commands: each reaches its
// operation with the board's schedule, desktop, settings and files, and the
// board follows the schedule's changes afterwards.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "board_window_fixture.h"
#include "core/fill/fill_form.h"
#include "core/import/import_baw_lin_form.h"
#include "core/import/load_pairs_only_form.h"
#include "core/reports/copy_blocks_form.h"
#include "core/reports/export_form.h"
#include "core/reports/global_info.h"
#include "core/reports/viewer_export_form.h"
#include "core/rules/assignment.h"
#include "sample/sample_files.h"
#include "scripted_board_dialogs.h"

namespace tallow {
namespace {

using testing::kMonthFile;
using testing::ScriptedBoardDialogs;

// Every sample file that PutImportFiles writes lands under this folder. The absence import is also
// expected to store this same folder, not the chosen file's path, under LastCrewAbsPath, so
// changing it moves both.
constexpr const char* kImportFolder = "/data/import";

// The table's arrange and check functions take this fixture by reference. Its public fields carry
// what an arrangement noted over to the check within the same test, since each test gets a fresh
// fixture.
class BoardCommandsTest : public testing::BoardWindowTest {
  public:
    // The generated month the board's file was written from, and its import
    // files.
    static sample::SampleMonth Month() { return sample::BuildSampleMonth(sample::SampleOptions{}); }
    // The fake file store keys files by full path. For example, ImportPath("a.txt") gives
    // "/data/import/a.txt", and a chooser must be answered with exactly that string for the import
    // to find the file.
    static std::string ImportPath(const std::string& name) {
        return std::string(kImportFolder) + "/" + name;
    }

    // Writes the month file, built or not, starts the board on it, and only then installs the
    // scripted dialogs. Until SetDialogs is called, dialog commands are refused (see
    // DialogCommandsWaitForTheDialogs). The final assert makes sure no message came from opening,
    // so later message checks see only what the command itself produced.
    void OpenMonth(bool built) {
        WriteSampleFile(kMonthFile, built);
        StartWith(kMonthFile);
        board->SetDialogs(&dialogs);
        ASSERT_EQ(board->BoardBuilt(), built);
        ASSERT_TRUE(desktop.messages.empty());
    }

    // The status bar's text now: the last note shown, empty before any.
    std::string StatusText() const {
        // An empty result can mean either that no note was ever shown or that the last note was an
        // empty text. The rebuild in TheImportNoteLastsUntilBuildBlocks relies on the second case.
        return host.statusTexts.empty() ? std::string() : host.statusTexts.back();
    }

    // Writes each sample file of Month() under kImportFolder, replacing any file already stored at
    // the same path. Cases call it in their arrangement before queuing a chooser answer that names
    // one of these paths.
    void PutImportFiles() {
        for (const sample::SampleFile& file : sample::AllSampleFiles(Month())) {
            files.files[ImportPath(file.name)] = file.text;
        }
    }

    // The first seat start held by an employee: row, seat and day.
    struct Held {
        // The -1 defaults mean not found. The ImportAbsences arrangement keeps scanning rows while
        // row is still negative, and FirstHeldSeat returns these defaults after recording its
        // failure.
        int row = -1;
        int seat = -1;
        int day = -1;
    };
    // Scans rows in use in order and, inside each row, the days of the period, and returns the
    // first day whose dayPairing is non-negative. That value is an index into pairings. For
    // example, if row 0 holds nothing and row 1 holds pairing 4 on day 2, the result is {1, 4, 2}.
    Held FirstHeldSeat() {
        TSchedule& schedule = Schedule();
        for (int r = 0; r < schedule.RowsInUse(); ++r) {
            for (int d = 0; d < schedule.PeriodDays(); ++d) {
                const int32_t p =
                    schedule.employees[static_cast<size_t>(r)].dayPairing[static_cast<size_t>(d)];
                if (p >= 0) {
                    return {r, p, d};
                }
            }
        }
        // ADD_FAILURE marks the test failed but lets it go on, so the caller receives the -1
        // defaults.
        ADD_FAILURE() << "no employee holds a seat";
        return {};
    }
    void RemoveHeldSeat(const Held& seat) {
        // The removal goes through RemovePairing with the board's own selection, like a hand edit,
        // so it lands in the undo history. The Undo, Redo, UndoFill and History cases depend on
        // that entry.
        EditContext context{Schedule(), desktop, board->Selection()};
        ASSERT_EQ(RemovePairing(context, seat.row, seat.seat, seat.day), RemoveResult::Removed);
    }
    // Reads the pairing index the held row has on the held day now. After RemoveHeldSeat it is
    // kDayFree, and after an undo it equals seat again.
    int32_t DayPairing(const Held& seat) {
        return Schedule()
            .employees[static_cast<size_t>(seat.row)]
            .dayPairing[static_cast<size_t>(seat.day)];
    }

    // Toolbox codes on the days after the period.
    int CodesAfterPeriod() {
        // Counts every non-empty day code from PeriodDays() up to kCalendarDays across the rows in
        // use. ImportNextAbsences is expected to raise this count.
        int count = 0;
        for (int r = 0; r < Schedule().RowsInUse(); ++r) {
            const TPilot& employee = Schedule().employees[static_cast<size_t>(r)];
            for (int d = Schedule().PeriodDays(); d < kCalendarDays; ++d) {
                count += employee.dayCode[static_cast<size_t>(d)].empty() ? 0 : 1;
            }
        }
        return count;
    }

    // Matches a list title exactly, among the lists shown on the desktop rather than in scripted
    // dialogs.
    bool HasList(const std::string& title) const {
        return std::ranges::any_of(desktop.lists,
                                   [&](const auto& list) { return list.title == title; });
    }

    using BoardWindowTest::board;
    using BoardWindowTest::desktop;
    using BoardWindowTest::files;
    using BoardWindowTest::host;
    using BoardWindowTest::Schedule;
    using BoardWindowTest::settings;

    // Each case sets only the callbacks its command needs before Execute. shown records the titles
    // of the dialogs opened, in order, which several checks compare whole.
    ScriptedBoardDialogs dialogs;
    // What a case's arrangement noted for its check.
    Held held;
    // The absence code the ImportAbsences arrangement cleared; the import must bring the same text
    // back.
    std::string savedCode;
    // A snapshot taken in an arrangement and compared in the check. Depending on the case it holds
    // a repaint count, a count of codes after the period, or a pairing number.
    int before = 0;
    // Lines copied out of a report or form while its dialog was open, so the check can still read
    // them after the dialog returns.
    std::vector<std::string> seenLines;
};

// A null arrange is skipped by ReachesItsOperation, while check is called for every case. Every
// entry in kCommandCases supplies a check.
struct CommandCase {
    const char* name;
    int id;
    void (*arrange)(BoardCommandsTest&);
    void (*check)(BoardCommandsTest&);
};

// Lets gtest print a case by its name in failure output instead of dumping the struct's bytes.
std::ostream& operator<<(std::ostream& out, const CommandCase& c) {
    return out << c.name;
}

// A view toggle is down after its first press and the rows follow it.
template <int Id>
void ToggleIsDown(BoardCommandsTest& t) {
    // The row check only bounds displayedRows by employeeCount; it does not show that any row was
    // hidden.
    EXPECT_TRUE(IsChecked(Id, t.board->State()));
    EXPECT_LE(t.Schedule().displayedRows, t.Schedule().employeeCount);
}

// ReachesItsOperation runs each entry on a freshly opened built month. CoverEveryAvailableCommand
// requires each id to appear exactly once across this table and kOtherCommands.
const CommandCase kCommandCases[] = {
    {"PrintBlocks", cmd::kPrintBlocks, [](BoardCommandsTest& t) { t.desktop.Answer(Answer::Yes); },
     [](BoardCommandsTest& t) {
         // The single question is the draft prompt, answered Yes by the arrangement; the print job
         // is named after the month file.
         EXPECT_EQ(t.desktop.MessageTexts(), std::vector<std::string>{"Is this a DRAFT Printout"});
         ASSERT_EQ(t.desktop.printed.size(), 1u);
         EXPECT_EQ(t.desktop.printed[0].jobName, kMonthFile);
         EXPECT_GE(t.desktop.printed[0].pageCount, 2);  // 50 lines at 28 a page
     }},
    {"PrintBlocksToClipboard", cmd::kPrintBlocksToClipboard, nullptr,
     [](BoardCommandsTest& t) {
         // The clipboard must hold the blocks text, and the one message explains how to paste it.
         EXPECT_TRUE(t.desktop.clipboard.starts_with("Crew Lines for "));
         EXPECT_EQ(t.desktop.MessageTexts(),
                   std::vector<std::string>{"Blocks copied to Windows Clipboard. To view select "
                                            "Edit, Paste from your Word Processing program."});
     }},
    {"PrintPairings", cmd::kPrintPairings, nullptr,
     [](BoardCommandsTest& t) {
         ASSERT_EQ(t.desktop.printed.size(), 1u);
         EXPECT_EQ(t.desktop.printed[0].pageCount, 1);
         // Searches the draw calls of the single printed page for the report heading rather than
         // expecting it at a fixed position.
         const std::vector<const DrawCall*> texts = t.desktop.printed[0].pages[0].Texts();
         EXPECT_TRUE(std::ranges::any_of(texts, [](const DrawCall* call) {
             return call->text.starts_with("Tallowbright Visual Pairings.");
         }));
     }},
    {"PrintSetup", cmd::kPrintSetup,
     [](BoardCommandsTest& t) { t.dialogs.printSetup = [] { return true; }; },
     [](BoardCommandsTest& t) {
         // The scripted print setup accepts, and it must be the only dialog opened.
         EXPECT_EQ(t.dialogs.shown, std::vector<std::string>{"Print Setup"});
     }},
    {"PairingReportToClipboard", cmd::kPairingReportToClipboard, nullptr,
     [](BoardCommandsTest& t) {
         EXPECT_TRUE(t.desktop.clipboard.starts_with("Pairing Report for "));
         EXPECT_EQ(t.desktop.MessageTexts(),
                   std::vector<std::string>{"Pairing Report Copied to Windows Clipboard. To view "
                                            "select Edit, Paste from your Word Processing "
                                            "program."});
     }},
    {"ImportAbsences", cmd::kImportAbsences,
     [](BoardCommandsTest& t) {
         // The arrangement clears one existing absence code, then imports the extract that
         // contains it; the check proves the import restored it.
         t.PutImportFiles();
         // A day whose absence the extract brings back.
         TSchedule& schedule = t.Schedule();
         // The outer condition stops the row loop once a code was found, and the break ends the
         // day loop, so exactly one code is cleared.
         for (int r = 0; r < schedule.RowsInUse() && t.held.row < 0; ++r) {
             for (int d = 0; d < schedule.PeriodDays(); ++d) {
                 std::string& code =
                     schedule.employees[static_cast<size_t>(r)].dayCode[static_cast<size_t>(d)];
                 if (!code.empty()) {
                     t.held = {r, -1, d};
                     t.savedCode = code;
                     code.clear();
                     break;
                 }
             }
         }
         ASSERT_GE(t.held.row, 0);
         schedule.freshFile = 0;
         // Answers the warning about erasing conflicting Toolbox assignments, which the check
         // expects as the first message.
         t.desktop.Answer(Answer::Yes);
         t.desktop.ChooseFile(t.ImportPath(sample::AbsencesFileName(t.Month())));
         // Repaints are counted from here, after the arrangement's own edits.
         t.before = t.host.repaints;
     },
     [](BoardCommandsTest& t) {
         EXPECT_EQ(t.desktop.messages[0].text,
                   "This will erase all conflicting Toolbox assignments. Proceed");
         EXPECT_EQ(t.Schedule()
                       .employees[static_cast<size_t>(t.held.row)]
                       .dayCode[static_cast<size_t>(t.held.day)],
                   t.savedCode);
         // The month's data changed under the board, which is torn down.
         EXPECT_FALSE(t.board->BoardBuilt());
         // The import changed the month under a built board, so the board is torn down and leaves
         // this status note.
         EXPECT_EQ(t.StatusText(), kBoardClosedByImportText);
         EXPECT_GT(t.host.repaints, t.before);
         EXPECT_EQ(t.settings.Text(keys::LastCrewAbsPath), kImportFolder);
     }},
    {"ImportNextAbsences", cmd::kImportNextAbsences,
     [](BoardCommandsTest& t) {
         t.PutImportFiles();
         // Counted before the import, so the check can see new codes appear past the period.
         t.before = t.CodesAfterPeriod();
         t.desktop.ChooseFile(t.ImportPath(sample::AbsencesFileName(t.Month())));
     },
     [](BoardCommandsTest& t) {
         EXPECT_GT(t.CodesAfterPeriod(), t.before);
         EXPECT_FALSE(t.board->BoardBuilt());
         EXPECT_EQ(t.StatusText(), kBoardClosedByImportText);
     }},
    {"ImportLastMonth", cmd::kImportLastMonth,
     [](BoardCommandsTest& t) {
         t.PutImportFiles();
         // Queued in this order for the two file choosers the last-month import opens: the
         // activity file, then the prior pairing file.
         t.desktop.ChooseFile(t.ImportPath(sample::ActivityFileName(t.Month())));
         t.desktop.ChooseFile(t.ImportPath(sample::PriorPairingFileName(t.Month())));
     },
     [](BoardCommandsTest& t) {
         const TSchedule& schedule = t.Schedule();
         // Only rows in use are searched for a non-empty history code.
         const bool anyHistory = std::ranges::any_of(
             schedule.employees.begin(), schedule.employees.begin() + schedule.RowsInUse(),
             [](const TPilot& employee) {
                 return std::ranges::any_of(employee.historyCode,
                                            [](const std::string& code) { return !code.empty(); });
             });
         EXPECT_TRUE(anyHistory);
         EXPECT_FALSE(t.board->BoardBuilt());
         EXPECT_EQ(t.StatusText(), kBoardClosedByImportText);
         // Exactly one progress window is expected, carrying the loading title.
         ASSERT_EQ(t.desktop.progress.size(), 1u);
         EXPECT_EQ(t.desktop.progress[0].title, "Loading Last Month's Data");
     }},
    {"ImportPairings", cmd::kImportPairings,
     [](BoardCommandsTest& t) {
         t.PutImportFiles();
         // 9999 marks pairing 0 so the check can see the import overwrite it. Pairing 1's number
         // is saved to prove the import left it as it was.
         t.Schedule().pairings[0].number = 9999;
         t.before = t.Schedule().pairings[1].number;
         // Accepting the load form through Ok lets the import go on to the pairing report.
         t.dialogs.loadPairs = [](LoadPairsOnlyForm& form) { return form.Ok(); };
         // The double-click asks to edit the first listed pairing. With no pairing editor
         // available this ends in the single beep the check counts.
         t.dialogs.pairingReport = [&t](ReportList& report) {
             t.seenLines = report.lines;
             report.doubleClick(0);
             return true;
         };
         // The PRG file answers the load chooser. The one-element list answers the multi-file LIS
         // chooser that follows the dialog.
         t.desktop.ChooseFile(t.ImportPath(sample::PrgFileName(t.Month())));
         t.desktop.ChooseFiles({t.ImportPath(sample::LisFileName(t.Month()))});
     },
     [](BoardCommandsTest& t) {
         EXPECT_EQ(t.dialogs.shown, (std::vector<std::string>{"Load Pairings", "Pairing Report"}));
         ASSERT_FALSE(t.seenLines.empty());
         EXPECT_TRUE(t.seenLines[0].starts_with("Number of Pairings "));
         EXPECT_EQ(t.desktop.beeps, 1);  // no pairing editor to open
         EXPECT_NE(t.Schedule().pairings[0].number, 9999);
         EXPECT_EQ(t.Schedule().pairings[1].number, t.before);
         // After the import the caption shows the month file again and the board is still built,
         // unlike the absence imports.
         EXPECT_EQ(t.host.captions.back(), std::string("Tallowbright - ") + kMonthFile);
         EXPECT_TRUE(t.board->BoardBuilt());
         // The LIS scan follows the dialog.
         EXPECT_EQ(t.desktop.choosers.back().title,
                   "Flag ACType/FR Pairs from LIS. CTRL for Multiple Files");
         EXPECT_TRUE(t.HasList("Flag French Pairings from LIS Summary"));
     }},
    {"ScanLis", cmd::kScanLis,
     [](BoardCommandsTest& t) {
         t.PutImportFiles();
         // Repaints are counted after the chooser is queued, so only the scan's own repaint
         // counts.
         t.desktop.ChooseFiles({t.ImportPath(sample::LisFileName(t.Month()))});
         t.before = t.host.repaints;
     },
     [](BoardCommandsTest& t) {
         EXPECT_TRUE(t.HasList("Flag French Pairings from LIS Summary"));
         // The scan must mark the schedule as changed and show its summary list.
         EXPECT_NE(t.Schedule().modified, 0);
         EXPECT_GT(t.host.repaints, t.before);
     }},
    {"ImportBids", cmd::kImportBids,
     [](BoardCommandsTest& t) {
         t.PutImportFiles();
         t.desktop.ChooseFile(t.ImportPath(sample::BidsFileName(t.Month())));
     },
     [](BoardCommandsTest& t) {
         const TSchedule& schedule = t.Schedule();
         EXPECT_TRUE(std::ranges::any_of(
             schedule.employees.begin(), schedule.employees.begin() + schedule.RowsInUse(),
             [](const TPilot& employee) { return !employee.bidText.empty(); }));
         // Importing bids must also open the bids tool window.
         EXPECT_TRUE(t.board->ToolWindows().bids);
     }},
    {"ImportBlocks", cmd::kImportBlocks,
     [](BoardCommandsTest& t) {
         // The month's own export read back after one of its pairings was
         // taken off: the import puts it back.
         t.dialogs.exportBlocks = [](ExportForm& form) {
             EXPECT_TRUE(form.SetFileName("APRBLK"));
             form.ExportBlocks();
             return true;
         };
         // The export runs before the removal, so the file still holds the seat that is removed
         // next.
         ASSERT_TRUE(t.board->Execute(cmd::kExportBawLin));
         t.held = t.FirstHeldSeat();
         t.RemoveHeldSeat(t.held);
         t.before = t.host.repaints;
         // The check expects the BAW chooser to open in this stored folder.
         t.settings.SetText(keys::LastBAWPath, "/data/blocks/Export");
         t.desktop.ChooseFile("/data/blocks/Export/APRBLK.BAW");
         // The import form receives the chosen path, exposes its summary lines, and Import applies
         // the blocks.
         t.dialogs.importBawLin = [&t](ImportBawLinForm& form) {
             EXPECT_EQ(form.chosenFile, "/data/blocks/Export/APRBLK.BAW");
             t.seenLines = form.lines;
             return form.Import();
         };
     },
     [](BoardCommandsTest& t) {
         const FileChooser& chooser = t.desktop.choosers.back();
         EXPECT_EQ(chooser.title, "Load BAW Data");
         EXPECT_EQ(chooser.filter, "Baw Files(*.baw)|*.baw|All Files (*.*)|*.*");
         EXPECT_EQ(chooser.initialFolder, "/data/blocks/Export");
         ASSERT_FALSE(t.seenLines.empty());
         EXPECT_TRUE(t.seenLines[0].starts_with("APRBLK.BAW and APRBLK.LIN: ")) << t.seenLines[0];
         // The seat only needs to be held again by a pairing with the same number, not the same
         // index. The import may place the pairing at a different index.
         const int32_t seat = t.DayPairing(t.held);
         ASSERT_GE(seat, 0);
         EXPECT_EQ(t.Schedule().pairings[static_cast<size_t>(seat)].number,
                   t.Schedule().pairings[static_cast<size_t>(t.held.seat)].number);
         // The import is recorded as one Import entry at the front of the history, and the
         // schedule is marked modified with 1.
         EXPECT_EQ(t.Schedule().undoHistory.Front().kind, static_cast<int8_t>(ActionKind::Import));
         EXPECT_EQ(t.Schedule().modified, 1);
         EXPECT_GT(t.host.repaints, t.before) << "the board shows the imported blocks";
     }},
    {"LoadToolbox", cmd::kLoadToolbox,
     [](BoardCommandsTest& t) {
         t.PutImportFiles();
         // Cleared so that a non-empty title afterwards can only come from the loaded toolbox
         // file.
         t.Schedule().toolboxTitle.clear();
         t.desktop.ChooseFile(t.ImportPath(sample::ToolboxFileName(t.Month())));
     },
     [](BoardCommandsTest& t) {
         EXPECT_FALSE(t.Schedule().toolboxTitle.empty());
         EXPECT_TRUE(t.board->ToolWindows().toolbox);  // shown on the built board
     }},
    {"Publish", cmd::kPublish, nullptr,
     [](BoardCommandsTest& t) {
         // Publish must write all four files, each named with the APR prefix, into /data/blocks.
         for (const char* path :
              {"/data/blocks/APR.htm", "/data/blocks/APR.csv", "/data/blocks/APR_Month_Layout.csv",
               "/data/blocks/APR VX Planned Absences.csv"}) {
             EXPECT_TRUE(t.files.Exists(path)) << path;
         }
     }},
    {"ExportBawLin", cmd::kExportBawLin,
     [](BoardCommandsTest& t) {
         t.dialogs.exportBlocks = [](ExportForm& form) {
             EXPECT_TRUE(form.SetFileName("APRBLK"));
             form.ExportBlocks();
             return true;
         };
     },
     [](BoardCommandsTest& t) {
         EXPECT_TRUE(t.files.Exists("/data/blocks/Export/APRBLK.BAW"));
         EXPECT_TRUE(t.files.Exists("/data/blocks/Export/APRBLK.LIN"));
     }},
    {"SaveForCompany", cmd::kSaveForCompany,
     [](BoardCommandsTest& t) {
         // The warnings report is accepted, and the mail question is answered No, so only the file
         // save remains.
         t.dialogs.warningsReport = [](ReportList&) { return true; };
         t.desktop.Answer(Answer::No);  // no mail
     },
     [](BoardCommandsTest& t) {
         EXPECT_EQ(t.dialogs.shown, std::vector<std::string>{"Warnings Report"});
         EXPECT_TRUE(t.files.Exists("/data/blocks/Company/APR.jx2"));
         // Reloaded from its own file, which was saved built.
         EXPECT_TRUE(t.board->BoardBuilt());
     }},
    {"TrainingReport", cmd::kTrainingReport,
     [](BoardCommandsTest& t) { t.desktop.ChooseFile("/data/blocks/training.csv"); },
     [](BoardCommandsTest& t) {
         // Indexing the fake store creates an empty entry if the file is missing, and an empty
         // entry fails the prefix check.
         EXPECT_TRUE(t.files.files["/data/blocks/training.csv"].starts_with(
             "Tallowbright Training Report\n"));
     }},
    {"SaveForViewer", cmd::kSaveForViewer,
     [](BoardCommandsTest& t) {
         t.dialogs.warningsReport = [](ReportList&) { return true; };
         t.dialogs.viewerExport = [](ViewerExportForm& form) {
             // The viewer form opens on PreBuild. Switching it to Final is what gives the written
             // file its Final_ prefix.
             EXPECT_EQ(form.kind, FileKind::PreBuild);
             form.kind = FileKind::Final;
             return true;
         };
         t.desktop.Answer(Answer::No);  // no mail
     },
     [](BoardCommandsTest& t) {
         EXPECT_EQ(t.dialogs.shown, (std::vector<std::string>{"Warnings Report", "Viewer Export"}));
         EXPECT_TRUE(t.files.Exists("/data/blocks/Viewer/Final_APR.jxv"));
         EXPECT_TRUE(t.board->BoardBuilt());
     }},
    {"Mail", cmd::kMail,
     [](BoardCommandsTest& t) {
         // Mail is enabled only once a mail service is reported, and the Yes answers the send
         // question.
         t.board->SetMailAvailable(true);
         t.desktop.Answer(Answer::Yes);
     },
     [](BoardCommandsTest& t) {
         EXPECT_EQ(t.desktop.mailed, std::vector<std::string>{kMonthFile});
     }},
    {"CopyBlocks", cmd::kCopyBlocks,
     [](BoardCommandsTest& t) {
         // Marks the first listed name. The check expects employee row 0 to be flagged and the
         // clipboard to hold the selected blocks.
         t.dialogs.copyBlocks = [](CopyBlocksForm& form) {
             EXPECT_FALSE(form.names.empty());
             form.selected.at(0) = 1;
             return true;
         };
     },
     [](BoardCommandsTest& t) {
         EXPECT_TRUE(t.desktop.clipboard.starts_with("Selected Blocks for "));
         EXPECT_NE(t.Schedule().employees[0].clipSelected, 0);
     }},
    {"History", cmd::kHistory,
     [](BoardCommandsTest& t) {
         // One removal gives exactly one history line, which must begin with the Remove tag and a
         // tab.
         t.RemoveHeldSeat(t.FirstHeldSeat());
         t.dialogs.history = [&t](const ReportList& history) {
             EXPECT_EQ(history.title, "Pairing Transaction History. Use F1 to Undo these Items");
             t.seenLines = history.lines;
             return true;
         };
     },
     [](BoardCommandsTest& t) {
         ASSERT_EQ(t.seenLines.size(), 1u);
         EXPECT_TRUE(t.seenLines[0].starts_with("Remove\t")) << t.seenLines[0];
     }},
    {"Warnings", cmd::kWarnings,
     [](BoardCommandsTest& t) {
         // copy() puts the report on the clipboard and asks a question. The clipboard text must
         // begin with the first line followed by two CRLF pairs.
         t.dialogs.warningsReport = [&t](ReportList& report) {
             EXPECT_EQ(report.title, "Tallowbright Exceptions and Warnings Report");
             t.seenLines = report.lines;
             report.copy();
             return true;
         };
         t.desktop.Answer(Answer::Ok);  // the copy's word comes with OK and Cancel
     },
     [](BoardCommandsTest& t) {
         ASSERT_FALSE(t.seenLines.empty());
         EXPECT_EQ(t.seenLines[0], "------- EXCEPTIONS -------");
         EXPECT_TRUE(t.desktop.clipboard.starts_with("------- EXCEPTIONS -------\r\n\r\n"));
         EXPECT_EQ(t.desktop.MessageTexts(),
                   std::vector<std::string>{"Copied to Windows Clipboard."});
     }},
    {"GlobalInfo", cmd::kGlobalInfo,
     [](BoardCommandsTest& t) {
         // The form must be shown on the board's own desktop, which is checked by comparing
         // addresses.
         t.dialogs.globalInfo = [&t](GlobalInfoForm& form, Desktop& desktop) {
             EXPECT_EQ(&desktop, &t.desktop);
             EXPECT_EQ(form.title, "Global Information");
             t.seenLines = form.lines;
             return true;
         };
     },
     [](BoardCommandsTest& t) {
         ASSERT_FALSE(t.seenLines.empty());
         EXPECT_TRUE(t.seenLines[0].ends_with("  Pairing Credit for Current Month"))
             << t.seenLines[0];
     }},
    {"PairingsWindow", cmd::kPairingsWindow, nullptr,
     [](BoardCommandsTest& t) {
         // The host records each tool window change as a (window, visible) pair. The last pair
         // must agree with the board state and with the view's own flag.
         ASSERT_FALSE(t.host.toolWindows.empty());
         EXPECT_EQ(t.host.toolWindows.back().first, ToolWindow::Pairings);
         EXPECT_EQ(t.host.toolWindows.back().second, t.board->State().pairingsWindowVisible);
         EXPECT_EQ(t.board->View().pairingsVisible, t.board->State().pairingsWindowVisible);
     }},
    {"Toolbox", cmd::kToolbox, nullptr,
     [](BoardCommandsTest& t) {
         ASSERT_FALSE(t.host.toolWindows.empty());
         EXPECT_EQ(t.host.toolWindows.back().first, ToolWindow::Toolbox);
         EXPECT_EQ(t.host.toolWindows.back().second, t.board->State().toolboxVisible);
     }},
    {"OnlyOpenPairings", cmd::kOnlyOpenPairings,
     [](BoardCommandsTest& t) {
         // The pairings window is opened first if hidden. held.seat is reused here to hold the
         // showAssignedPairings value, not a seat index.
         if (!t.board->State().pairingsWindowVisible) {
             t.board->Execute(cmd::kPairingsWindow);
         }
         t.held.seat = t.Schedule().showAssignedPairings;
     },
     [](BoardCommandsTest& t) {
         // The command must flip showAssignedPairings and leave no pairing selected.
         EXPECT_NE(t.Schedule().showAssignedPairings, t.held.seat);
         EXPECT_TRUE(t.board->Selection().selectedPair < 0);
     }},
    {"HideLeave", cmd::kHideLeave, nullptr, ToggleIsDown<cmd::kHideLeave>},
    {"HideCompleted", cmd::kHideCompleted, nullptr, ToggleIsDown<cmd::kHideCompleted>},
    {"HideCheckPilots", cmd::kHideCheckPilots, nullptr, ToggleIsDown<cmd::kHideCheckPilots>},
    {"HideBlockHolders", cmd::kHideBlockHolders, nullptr, ToggleIsDown<cmd::kHideBlockHolders>},
    {"ShowOnlyBlockholders", cmd::kShowOnlyBlockholders, nullptr,
     ToggleIsDown<cmd::kShowOnlyBlockholders>},
    {"ShowOnlyCheckPilots", cmd::kShowOnlyCheckPilots, nullptr,
     ToggleIsDown<cmd::kShowOnlyCheckPilots>},
    {"ShowOnlyLtc", cmd::kShowOnlyLtc, nullptr, ToggleIsDown<cmd::kShowOnlyLtc>},
    {"SearchFilter", cmd::kSearchFilter, nullptr,
     [](BoardCommandsTest& t) {
         // The toggle is down and the schedule's search flag is set to 1.
         EXPECT_TRUE(IsChecked(cmd::kSearchFilter, t.board->State()));
         EXPECT_EQ(t.Schedule().searchActive, 1);
     }},
    {"BidsWindow", cmd::kBidsWindow, nullptr,
     [](BoardCommandsTest& t) {
         ASSERT_FALSE(t.host.toolWindows.empty());
         // The bids window must have been shown visible, with at least one tab.
         EXPECT_EQ(t.host.toolWindows.back(), std::make_pair(ToolWindow::Bids, true));
         EXPECT_FALSE(t.board->Bids().tabs.empty());
     }},
    {"FiltersWindow", cmd::kFiltersWindow, nullptr,
     [](BoardCommandsTest& t) {
         // Pilot files reach the filters from the bids window.
         ASSERT_FALSE(t.desktop.messages.empty());
         EXPECT_EQ(t.desktop.messages.back().text,
                   "Please Select the Filter Window from the Bids Window");
     }},
    {"Undo", cmd::kUndo,
     [](BoardCommandsTest& t) {
         // The removal is the only history entry, so undoing it empties the history and gives the
         // seat back.
         t.held = t.FirstHeldSeat();
         t.RemoveHeldSeat(t.held);
     },
     [](BoardCommandsTest& t) {
         EXPECT_EQ(t.DayPairing(t.held), t.held.seat);
         EXPECT_TRUE(t.Schedule().undoHistory.Empty());
     }},
    {"Redo", cmd::kRedo,
     [](BoardCommandsTest& t) {
         // Remove, then undo, so the Redo caption names the removal before the command under test
         // repeats it.
         t.held = t.FirstHeldSeat();
         t.RemoveHeldSeat(t.held);
         ASSERT_TRUE(t.board->Execute(cmd::kUndo));
         ASSERT_EQ(t.DayPairing(t.held), t.held.seat);
         EXPECT_TRUE(t.board->CommandText(cmd::kRedo).starts_with("&Redo Ctrl+Y: Remove "));
     },
     [](BoardCommandsTest& t) {
         // The removal is made again and is the newest transaction again.
         EXPECT_NE(t.DayPairing(t.held), t.held.seat);
         ASSERT_EQ(t.Schedule().undoHistory.Size(), 1u);
         EXPECT_EQ(t.Schedule().undoHistory.Front().kind, static_cast<int8_t>(ActionKind::Removed));
         // After the redo nothing is left to redo, so the Redo caption is bare and the Undo
         // caption names the removal again.
         EXPECT_EQ(t.board->CommandText(cmd::kRedo), "&Redo Ctrl+Y");
         EXPECT_TRUE(t.board->CommandText(cmd::kUndo).starts_with("&Undo F1: Remove "));
     }},
    {"FillOpenPairings", cmd::kFillOpenPairings,
     [](BoardCommandsTest& t) {
         // Returning false cancels the fill. The form must offer one day choice per period day,
         // and Fill must be the only dialog opened.
         t.dialogs.fill = [&t](FillForm& form, const std::function<void()>&) {
             EXPECT_EQ(form.dayChoices.size(), static_cast<size_t>(t.Schedule().PeriodDays()));
             return false;
         };
     },
     [](BoardCommandsTest& t) { EXPECT_EQ(t.dialogs.shown, std::vector<std::string>{"Fill"}); }},
    {"UndoFill", cmd::kUndoFill,
     [](BoardCommandsTest& t) {
         t.held = t.FirstHeldSeat();
         t.RemoveHeldSeat(t.held);
         // Proposes with a test that accepts every candidate, applies the result, and reports the
         // change. The whole fill is then recorded as a single Import entry in front of the
         // removal.
         t.dialogs.fill = [](FillForm& form, const std::function<void()>& changed) {
             EXPECT_TRUE(form.Propose([](int) { return true; }));
             form.Apply();
             changed();
             return true;
         };
         ASSERT_TRUE(t.board->Execute(cmd::kFillOpenPairings));
         ASSERT_EQ(t.Schedule().undoHistory.Front().kind, static_cast<int8_t>(ActionKind::Import));
     },
     [](BoardCommandsTest& t) {
         // The fill is taken back whole; the removal before it stays.
         ASSERT_GE(t.Schedule().undoHistory.Size(), 1u);
         // Undoing the fill drops only its entry. The removal stays newest, and the removed seat
         // is still not held by the same pairing.
         EXPECT_EQ(t.Schedule().undoHistory.Front().kind, static_cast<int8_t>(ActionKind::Removed));
         EXPECT_NE(t.DayPairing(t.held), t.held.seat);
     }},
};

// Joins the fixture with the parameter so each table entry runs with the fixture's helpers and
// fields.
class CommandCaseTest : public BoardCommandsTest,
                        public ::testing::WithParamInterface<CommandCase> {};

// Each case opens a built month with dialogs, runs its arrangement, and takes the command-update
// count only afterwards. That way updates caused by the arrangement's own commands, such as the
// export in ImportBlocks, are not credited to the command under test. Every command must then
// publish at least one update.
TEST_P(CommandCaseTest, ReachesItsOperation) {
    const CommandCase& c = GetParam();
    OpenMonth(true);
    if (c.arrange != nullptr) {
        c.arrange(*this);
    }
    const int updates = host.commandUpdates;
    ASSERT_TRUE(board->Execute(c.id));
    EXPECT_GT(host.commandUpdates, updates);
    c.check(*this);
}

// Case names become test names, so each must be unique and made only of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Commands, CommandCaseTest, ::testing::ValuesIn(kCommandCases),
                         [](const ::testing::TestParamInfo<CommandCase>& param) {
                             return std::string(param.param.name);
                         });

// The note an import leaves when it closed the board lasts until the board
// is built again; an import on a board that is not built leaves none.
TEST_F(BoardCommandsTest, TheImportNoteLastsUntilBuildBlocks) {
    // A built board is closed by the first absence import, which leaves the note.
    OpenMonth(true);
    PutImportFiles();
    const std::string absences = ImportPath(sample::AbsencesFileName(Month()));
    desktop.ChooseFile(absences);
    ASSERT_TRUE(board->Execute(cmd::kImportNextAbsences));
    ASSERT_FALSE(board->BoardBuilt());
    ASSERT_EQ(StatusText(), kBoardClosedByImportText);

    // The second import hits a board that is no longer built, so the number of notes must not
    // grow.
    const size_t notes = host.statusTexts.size();
    desktop.ChooseFile(absences);
    ASSERT_TRUE(board->Execute(cmd::kImportNextAbsences));
    EXPECT_EQ(host.statusTexts.size(), notes) << "nothing was closed this time";

    // Rebuilding the blocks replaces the note with an empty status text.
    ASSERT_TRUE(board->Execute(cmd::kBuildBlocks));
    EXPECT_TRUE(board->BoardBuilt());
    EXPECT_EQ(StatusText(), "");
}

// The file and small commands of the board, dispatched elsewhere, and the
// hand edits of the month, which board_edit_commands_test covers.
const std::set<int> kOtherCommands = {cmd::kNew,          cmd::kOpen,
                                      cmd::kSave,         cmd::kSaveAs,
                                      cmd::kBackup,       cmd::kExit,
                                      cmd::kBuildBlocks,  cmd::kCalculator,
                                      cmd::kSharedNotes,  cmd::kKeyboardShortcuts,
                                      cmd::kAbout,        cmd::kImportRoster,
                                      cmd::kRoster,       cmd::kMonth,
                                      cmd::kEditPairings, cmd::kCrewComplement,
                                      cmd::kPreferences};

TEST(BoardCommandCases, CoverEveryAvailableCommand) {
    // These commands are counted as covered without a case here. A case id that is already in the
    // set fails the insert, and the failure names that case.
    std::set<int> covered = kOtherCommands;
    for (const CommandCase& c : kCommandCases) {
        EXPECT_TRUE(covered.insert(c.id).second) << "twice: " << c.name;
    }
    // Only commands marked available must be covered; unavailable ones are exempt.
    for (const CommandInfo& command : Commands()) {
        if (command.available) {
            EXPECT_TRUE(covered.count(command.id)) << "no case for command " << command.id;
        }
    }
}

TEST_F(BoardCommandsTest, UndoOnF1PutsTheSeatBackAndUpdatesTheBoard) {
    OpenMonth(true);
    held = FirstHeldSeat();
    // The gauge caption from before the removal is expected to come back once the undo restores
    // the seat.
    const std::string progressBefore = host.gaugeCaptions.back();
    RemoveHeldSeat(held);
    ASSERT_EQ(DayPairing(held), kDayFree);
    const int repaints = host.repaints;
    const size_t statusUpdates = host.gaugeCaptions.size();

    ASSERT_TRUE(board->Execute(CommandForKey("F1")));
    EXPECT_EQ(DayPairing(held), held.seat);
    // The sign of operates is ignored, so only its magnitude must show the day as assigned again.
    EXPECT_EQ(std::abs(Schedule()
                           .pairings[static_cast<size_t>(held.seat)]
                           .operates[static_cast<size_t>(held.day)]),
              kOperatesAssigned);
    EXPECT_TRUE(Schedule().undoHistory.Empty());
    EXPECT_GT(host.repaints, repaints);
    ASSERT_GT(host.gaugeCaptions.size(), statusUpdates);
    EXPECT_EQ(host.gaugeCaptions.back(), progressBefore);

    // Nothing left to undo: a beep, and the board stays as it is.
    const int after = host.repaints;
    // Undo with an empty history still reports it handled the command, but only beeps: no repaint
    // and no message.
    ASSERT_TRUE(board->Execute(cmd::kUndo));
    EXPECT_EQ(desktop.beeps, 1);
    EXPECT_EQ(host.repaints, after);
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(BoardCommandsTest, UndoOfAnEntryOutsideTheScheduleIsRefused) {
    OpenMonth(true);
    // Records an entry for a row five past the rows in use. Undo must refuse it with a message and
    // still drop it, leaving the history empty.
    Schedule().undoHistory.Record(Schedule().RowsInUse() + 5, 0, 0, ActionKind::Assigned);
    ASSERT_TRUE(board->Execute(cmd::kUndo));
    EXPECT_EQ(desktop.MessageTexts(), std::vector<std::string>{"Unable to UNDO that Transaction"});
    EXPECT_TRUE(Schedule().undoHistory.Empty());
}

TEST_F(BoardCommandsTest, EqualsKeyPutsThePairingReportOnTheClipboard) {
    // The "=" key's command works on an unbuilt board and shows a single message.
    OpenMonth(false);
    ASSERT_TRUE(board->Execute(CommandForKey("=")));
    EXPECT_TRUE(desktop.clipboard.starts_with("Pairing Report for "));
    ASSERT_EQ(desktop.messages.size(), 1u);
}

TEST_F(BoardCommandsTest, PairingImportCancelledStillScansTheLisFiles) {
    OpenMonth(false);
    // Cancelling the load form, which opens with an empty base code, still leads on to the LIS
    // chooser.
    dialogs.loadPairs = [](LoadPairsOnlyForm& form) {
        EXPECT_TRUE(form.baseCode.empty());
        return false;
    };
    // An empty selection answers the LIS chooser as cancelled, so no list appears and only that
    // one chooser is opened.
    desktop.ChooseFiles({});  // the LIS chooser, cancelled too
    ASSERT_TRUE(board->Execute(cmd::kImportPairings));
    EXPECT_EQ(dialogs.shown, std::vector<std::string>{"Load Pairings"});
    ASSERT_EQ(desktop.choosers.size(), 1u);
    EXPECT_EQ(desktop.choosers[0].title, "Flag ACType/FR Pairs from LIS. CTRL for Multiple Files");
    EXPECT_FALSE(board->BoardBuilt());
}

TEST_F(BoardCommandsTest, InvalidPairingsAtBuildShowTheListingDialog) {
    OpenMonth(false);
    // A length of zero days makes pairing 0 invalid for the build.
    Schedule().pairings[0].lengthDays = 0;  // never valid
    dialogs.pairingReport = [this](ReportList& report) {
        EXPECT_EQ(report.title, "Pairing Warnings and Report");
        EXPECT_EQ(report.hint, "DoubleClick on any one of the pairings to edit it.");
        seenLines = report.lines;
        return true;
    };
    // Still invalid after the listing: asked whether to edit, and No builds.
    desktop.Answer(Answer::No);
    // With the listing shown and No answered, the build goes ahead with no desktop list and leaves
    // the board built.
    ASSERT_TRUE(board->Execute(cmd::kBuildBlocks));
    EXPECT_EQ(dialogs.shown, std::vector<std::string>{"Pairing Report"});
    EXPECT_TRUE(std::ranges::any_of(
        seenLines, [](const std::string& line) { return line.starts_with("Pair "); }));
    EXPECT_TRUE(desktop.lists.empty());
    EXPECT_TRUE(board->BoardBuilt());
}

// Which of the new commands a board state lets through.
struct EnablingCase {
    const char* state;
    int id;
    bool enabled;
};

// Mail is expected off here because this test never reports a mail service.
const EnablingCase kBuiltWithDialogs[] = {
    {"built", cmd::kPrintBlocks, true},  {"built", cmd::kPrintPairings, true},
    {"built", cmd::kCopyBlocks, true},   {"built", cmd::kImportRoster, false},
    {"built", cmd::kMail, false},  // no mail service
    {"built", cmd::kGlobalInfo, true},   {"built", cmd::kUndo, true},
    {"built", cmd::kExportBawLin, true},
};
// Checked after CloseBoard. The print and copy commands need built blocks, while clipboard
// reports, imports, history and toolbox loading stay on.
const EnablingCase kUnbuiltWithDialogs[] = {
    {"unbuilt", cmd::kPrintBlocks, false},
    {"unbuilt", cmd::kPrintPairings, false},
    {"unbuilt", cmd::kCopyBlocks, false},
    {"unbuilt", cmd::kPrintBlocksToClipboard, true},
    {"unbuilt", cmd::kPairingReportToClipboard, true},
    {"unbuilt", cmd::kImportPairings, true},
    {"unbuilt", cmd::kHistory, true},
    {"unbuilt", cmd::kLoadToolbox, true},
};

// Checks every entry and keeps going past mismatches, so one run reports all of them.
void ExpectEnabling(const BoardWindow& board, std::span<const EnablingCase> cases) {
    for (const EnablingCase& c : cases) {
        EXPECT_EQ(IsEnabled(c.id, board.State()), c.enabled) << c.state << ", command " << c.id;
    }
}

TEST_F(BoardCommandsTest, EnablingFollowsTheBoardState) {
    OpenMonth(true);
    ExpectEnabling(*board, kBuiltWithDialogs);
    board->CloseBoard();
    ExpectEnabling(*board, kUnbuiltWithDialogs);
}

TEST_F(BoardCommandsTest, MailNeedsANamedFileAndAMailService) {
    OpenMonth(false);
    // Without a mail service the command is refused and Execute returns false.
    EXPECT_FALSE(board->Execute(cmd::kMail));
    const int updates = host.commandUpdates;
    board->SetMailAvailable(true);
    EXPECT_GT(host.commandUpdates, updates);
    EXPECT_TRUE(IsEnabled(cmd::kMail, board->State()));
    // Even with a service, an untitled month turns mail off.
    Schedule().untitled = 1;
    EXPECT_FALSE(IsEnabled(cmd::kMail, board->State()));
}

// The board starts without SetDialogs. Each available dialog command must be refused, and refused
// commands must publish no command update.
TEST_F(BoardCommandsTest, DialogCommandsWaitForTheDialogs) {
    WriteSampleFile(kMonthFile, true);
    StartWith(kMonthFile);
    const int updates = host.commandUpdates;
    for (const CommandInfo& command : Commands()) {
        if (command.available && command.dialog) {
            EXPECT_FALSE(board->Execute(command.id)) << command.id;
        }
    }
    // The commands that show only lists and messages work without them.
    EXPECT_TRUE(IsEnabled(cmd::kPrintBlocksToClipboard, board->State()));
    EXPECT_TRUE(IsEnabled(cmd::kImportAbsences, board->State()));
    EXPECT_EQ(host.commandUpdates, updates);
    EXPECT_TRUE(dialogs.shown.empty());

    // Installing dialogs publishes an update and enables every available dialog command, and
    // taking them away with nullptr disables them again.
    board->SetDialogs(&dialogs);
    EXPECT_GT(host.commandUpdates, updates);
    for (const CommandInfo& command : Commands()) {
        if (command.available && command.dialog) {
            EXPECT_TRUE(IsEnabled(command.id, board->State())) << command.id;
        }
    }
    board->SetDialogs(nullptr);
    EXPECT_FALSE(IsEnabled(cmd::kGlobalInfo, board->State()));
}

// Without dialogs the company save shows the warnings as a desktop list, and it still writes the
// company file once the mail question is answered No.
TEST_F(BoardCommandsTest, CompanyCopyWithoutDialogsListsTheWarnings) {
    WriteSampleFile(kMonthFile, true);
    StartWith(kMonthFile);
    desktop.Answer(Answer::No);
    ASSERT_TRUE(board->Execute(cmd::kSaveForCompany));
    EXPECT_TRUE(HasList("Tallowbright Exceptions and Warnings Report"));
    EXPECT_TRUE(files.Exists("/data/blocks/Company/APR.jx2"));
}

}  // namespace
}  // namespace tallow
