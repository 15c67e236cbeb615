/*
 * Drives each board dialog through QtBoardDialogs on a sample month built in SetUp. OnNextDialog
 * installs a handler that inspects and closes the dialog opened by the next Run call, so each test
 * sets up its handler before calling Run. RunAndPress bundles the usual checks (class, title,
 * parent), presses one button and hands back the Run call's answer for comparison with that
 * button. Forms are loaded before their dialog runs, and the scripted desktop is primed with any
 * file choice or answer the run asks for. Separate tests cover report lists closed by OK alone,
 * copying the global information to the clipboard, and page setup on the board's printer.
 */
#include <gtest/gtest.h>

#include <QPageSetupDialog>
#include <QRadioButton>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/app/settings.h"
#include "core/import/import_baw_lin_form.h"
#include "core/import/load_pairs_only_form.h"
#include "core/pairings/pairing_selection.h"
#include "core/reports/copy_blocks_form.h"
#include "core/reports/export_form.h"
#include "core/reports/global_info.h"
#include "core/reports/viewer_export_form.h"
#include "dialog_test_support.h"
#include "frame_fixture.h"
#include "gui/dialogs/copy_blocks_dialog.h"
#include "gui/dialogs/export_dialog.h"
#include "gui/dialogs/history_dialog.h"
#include "gui/dialogs/import_baw_lin_dialog.h"
#include "gui/dialogs/load_pairs_only_dialog.h"
#include "gui/dialogs/qt_board_dialogs.h"
#include "gui/dialogs/report_list_dialog.h"
#include "gui/dialogs/viewer_export_dialog.h"
#include "support/memory_files.h"

namespace tallow {
namespace {

using testing::OnNextDialog;

// The board's dialogs run modally on a month of its own.
class BoardDialogsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        month = testing::BuildSampleSchedule(sample::SampleOptions{}, quiet,
                                             testing::SampleBlocks::Assigned);
        ASSERT_NE(month, nullptr);
        month->fileName = "/crew/APR27.jx2";
        parent.resize(800, 600);
        parent.show();
    }

    // Runs `run` while the dialog it opens is checked and closed by pressing
    // `button`; the dialog's class and title must be the expected ones.
    template <typename Dialog>
    bool RunAndPress(const std::function<bool()>& run, const char* title, const char* button) {
        // Records that the handler ran; without it, a Run call that opened no dialog would return
        // and pass unnoticed.
        bool checked = false;
        OnNextDialog([&](QDialog& dialog) {
            EXPECT_NE(qobject_cast<Dialog*>(&dialog), nullptr) << title;
            EXPECT_EQ(dialog.windowTitle().toStdString(), title);
            EXPECT_EQ(dialog.parentWidget(), &parent) << "dialogs sit on the board";
            checked = true;
            // When the button leaves the dialog open, rejecting it lets run() return instead of
            // blocking the test in the modal loop.
            testing::Press(dialog, QString::fromLatin1(button));
            if (dialog.isVisible()) {
                ADD_FAILURE() << title << " stayed open after " << button;
                dialog.reject();
            }
        });
        // run() stays in the modal dialog until it closes; the handler above does its checks and
        // presses from inside that call.
        const bool accepted = run();
        EXPECT_TRUE(checked) << title;
        return accepted;
    }

    QuietDesktop quiet;
    testing::ScriptedDesktop desktop;
    testing::MemoryFiles files;
    // Settings takes `files`, so `files` must be declared above it; members are built in
    // declaration order.
    Settings settings{"/config/tallow.ini", files, "/home/crew"};
    std::unique_ptr<TSchedule> month;
    QWidget parent;
    // Declared after `parent`, so the pointer it stores refers to a widget that is already built
    // and outlives it.
    QtBoardDialogs dialogs{&parent};
};

TEST_F(BoardDialogsTest, EachDialogAnswersTrueForOkAndFalseForCancel) {
    // Every dialog runs twice: OK must make its Run call return true, and Cancel false.
    for (const char* button : {"OK", "Cancel"}) {
        const bool ok = std::string(button) == "OK";
        SCOPED_TRACE(button);

        LoadPairsOnlyForm load(*month, desktop, files, settings, {});
        load.Load();
        if (ok) {
            desktop.ChooseFile(std::nullopt);
        }
        EXPECT_EQ(RunAndPress<LoadPairsOnlyDialog>([&] { return dialogs.RunLoadPairsDialog(load); },
                                                   "Load Oxbellows Pairings", button),
                  ok);

        desktop.ChooseFile(std::nullopt);
        PairingSelection selection;
        EditContext context{*month, desktop, selection};
        ImportBawLinForm baw(context, files, settings);
        baw.Load();
        EXPECT_EQ(
            RunAndPress<ImportBawLinDialog>([&] { return dialogs.RunImportBawLinDialog(baw); },
                                            "Import BAW and LIN Blocks", button),
            ok);

        ReportList warnings{"Tallowbright Exceptions and Warnings Report", "", {"line"}, {}, {}};
        EXPECT_EQ(
            RunAndPress<ReportListDialog>([&] { return dialogs.RunWarningsReportDialog(warnings); },
                                          "Tallowbright Exceptions and Warnings Report", button),
            ok);

        CopyBlocksForm copy;
        copy.Load(*month, settings);
        EXPECT_EQ(
            RunAndPress<CopyBlocksDialog>([&] { return dialogs.RunCopyBlocksDialog(copy); },
                                          "Select Blocks to Copy to the Windows Clipboard", button),
            ok);

        ExportForm exporting(*month, desktop, files);
        exporting.Load();
        EXPECT_EQ(RunAndPress<ExportDialog>([&] { return dialogs.RunExportDialog(exporting); },
                                            "Export Schedules for Oxbellows Vellumix", button),
                  ok);

        ViewerExportForm viewer;
        viewer.Load();
        EXPECT_EQ(
            RunAndPress<ViewerExportDialog>([&] { return dialogs.RunViewerExportDialog(viewer); },
                                            "Tallowbright - Export for  JX Viewer", button),
            ok);
    }
}

// These report lists are closed by OK, and their Run calls answer true.
TEST_F(BoardDialogsTest, ListsWithOnlyOkCloseWithIt) {
    ReportList pairings{"Pairing Warnings and Report",
                        "DoubleClick on any one of the pairings to edit it.",
                        {"Pair 8101  x"},
                        {},
                        {}};
    EXPECT_TRUE(
        RunAndPress<ReportListDialog>([&] { return dialogs.RunPairingReportDialog(pairings); },
                                      "Pairing Warnings and Report", "OK"));
    const ReportList history{"Pairing Transaction History. Use F1 to Undo these Items",
                             "",
                             {"Assign\t8101\t05/04/2027\tABEL A"},
                             {},
                             {}};
    EXPECT_TRUE(RunAndPress<HistoryDialog>(
        [&] { return dialogs.RunHistoryDialog(history); },
        "Pairing Transaction History. Use F1 to Undo these Items", "OK"));
}

// The copy button's note is answered Ok through the desktop before pressing, so it does not stop
// the handler. The clipboard must hold each line followed by CRLF; lines {"a", "b"} give
// "a\r\nb\r\n".
TEST_F(BoardDialogsTest, GlobalInfoShowsTheFormsLinesAndCopiesThem) {
    GlobalInfoForm form;
    form.Load(*month);
    ASSERT_FALSE(form.lines.empty());
    std::vector<std::string> shown;
    OnNextDialog([&](QDialog& dialog) {
        auto* list = qobject_cast<ReportListDialog*>(&dialog);
        // A wrong dialog is rejected and left, so RunGlobalInfoDialog returns rather than waiting
        // on it.
        if (list == nullptr) {
            ADD_FAILURE() << "not the report list";
            dialog.reject();
            return;
        }
        EXPECT_EQ(dialog.windowTitle(), "Global Information");
        shown = testing::ListLines(list->List());
        desktop.Answer(Answer::Ok);  // the note after the copy
        testing::Press(dialog, QStringLiteral("Copy to Windows Clipboard"));
        testing::Press(dialog, QStringLiteral("OK"));
    });
    EXPECT_TRUE(dialogs.RunGlobalInfoDialog(form, desktop));
    EXPECT_EQ(shown, form.lines);
    std::string expected;
    for (const std::string& line : form.lines) {
        expected += line + "\r\n";
    }
    EXPECT_EQ(desktop.clipboard, expected);
}

// The printer starts in portrait. Choosing landscape and accepting must change the printer that
// the board keeps. A rejected second run answers false; nothing here resets the landscape choice.
TEST_F(BoardDialogsTest, PrintSetupKeepsWhatTheUserChoseOnTheBoardsPrinter) {
    ASSERT_EQ(dialogs.Printer().pageLayout().orientation(), QPageLayout::Portrait);
    OnNextDialog([](QDialog& dialog) {
        EXPECT_NE(qobject_cast<QPageSetupDialog*>(&dialog), nullptr);
        QRadioButton* landscape = nullptr;
        for (QRadioButton* radio : dialog.findChildren<QRadioButton*>()) {
            // Captions may carry an '&' mnemonic marker, so it is stripped before comparing.
            if (radio->text().remove(QLatin1Char('&')) == QStringLiteral("Landscape")) {
                landscape = radio;
            }
        }
        if (landscape == nullptr) {
            ADD_FAILURE() << "no Landscape choice";
            dialog.reject();
            return;
        }
        landscape->click();
        dialog.accept();
    });
    EXPECT_TRUE(dialogs.RunPrintSetupDialog());
    EXPECT_EQ(dialogs.Printer().pageLayout().orientation(), QPageLayout::Landscape);

    OnNextDialog([](QDialog& dialog) { dialog.reject(); });
    EXPECT_FALSE(dialogs.RunPrintSetupDialog());
}

}  // namespace
}  // namespace tallow
