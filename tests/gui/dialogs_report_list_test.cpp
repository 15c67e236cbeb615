/*
 * Tests for ReportListDialog, which shows a ReportList's title, lines and optional hint, with
 * buttons set by the Cancel option and by whether the report has a copy action. All three tests
 * read one sample month that is built once for the whole suite. The copy test routes the copy
 * through a scripted desktop, which records the clipboard text and the message shown afterwards.
 * The double-click test swaps in a callback that replaces the report's lines, and then checks that
 * the dialog reloads its list from them.
 */
#include <gtest/gtest.h>

#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "core/board/board_dialogs.h"
#include "core/model/pairing_report.h"
#include "core/rules/warnings_report.h"
#include "dialog_test_support.h"
#include "gui/dialogs/report_list_dialog.h"
#include "support/quiet_desktop.h"
#include "support/sample_schedule.h"
#include "support/scripted_desktop.h"

namespace tallow {
namespace {

using testing::Press;

class ReportListDialogTest : public ::testing::Test {
  protected:
    // The month is released into a raw static pointer and shared by every test, so a test that
    // changed it would change what later tests see.
    static void SetUpTestSuite() {
        QuietDesktop quiet;
        month = testing::BuildSampleSchedule(sample::SampleOptions{}, quiet,
                                             testing::SampleBlocks::Assigned)
                    .release();
    }
    static void TearDownTestSuite() {
        delete month;
        month = nullptr;
    }

    // If the suite-wide build failed, each test stops here instead of dereferencing null.
    void SetUp() override { ASSERT_NE(month, nullptr); }

    // Double-clicks the list line at `row` as the user does.
    static void DoubleClick(ReportListDialog& dialog, int row) {
        QListWidget& list = dialog.List();
        list.scrollToItem(list.item(row));
        const QPoint at = list.visualItemRect(list.item(row)).center();
        // The view takes a double click on the line its first click pressed.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
    }

    static TSchedule* month;
    // This is made fresh for each test and holds the clipboard text and messages of that test
    // only.
    testing::ScriptedDesktop desktop;
};

TSchedule* ReportListDialogTest::month = nullptr;

TEST_F(ReportListDialogTest, WarningsReportShowsItsLinesAndCopiesThem) {
    ReportList report;
    report.title = "Tallowbright Exceptions and Warnings Report";
    report.lines = WarningsReportLines(*month);
    // The lambda captures the report by reference, which is valid because the report outlives the
    // dialog.
    report.copy = [this, &report] { CopyReportToClipboard(desktop, report.lines); };
    ReportListDialog dialog(report, ReportListDialog::Cancel::Offered, nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Tallowbright Exceptions and Warnings Report");
    EXPECT_EQ(testing::ListLines(dialog.List()), report.lines);
    EXPECT_EQ(testing::PushButtonCaptions(dialog),
              (std::vector<std::string>{"OK", "Cancel", "Copy to Windows Clipboard"}));

    dialog.show();
    // The answer is queued before the press because the note appears while the copy runs.
    desktop.Answer(Answer::Ok);  // the note after the copy has OK and Cancel
    Press(dialog, QStringLiteral("Copy to Windows Clipboard"));
    EXPECT_TRUE(dialog.isVisible()) << "copying keeps the report open";
    ASSERT_FALSE(report.lines.empty());
    // Lines are joined with CRLF, so the clipboard starts with the first line and its two line-end
    // bytes.
    EXPECT_EQ(desktop.clipboard.substr(0, report.lines[0].size() + 2), report.lines[0] + "\r\n");
    EXPECT_EQ(desktop.MessageTexts(), std::vector<std::string>{"Copied to Windows Clipboard."});
    Press(dialog, QStringLiteral("Cancel"));
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(ReportListDialogTest, AReportWithoutCopyOrCancelHasOnlyOk) {
    ReportList report;
    report.title = "Global Information";
    // The third line holds the single byte 0xE9, and it must appear as é, so lines are read as
    // Latin-1.
    report.lines = {"   12:30  Pairing Credit for Current Month", "", "Caf\xE9"};
    ReportListDialog dialog(report, ReportListDialog::Cancel::None, nullptr);
    EXPECT_EQ(testing::PushButtonCaptions(dialog), std::vector<std::string>{"OK"});
    EXPECT_EQ(dialog.List().item(2)->text(), QStringLiteral("Caf\u00e9"));
    Press(dialog, QStringLiteral("OK"));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(ReportListDialogTest, PairingReportShowsItsHintAndTheLinesADoubleClickRebuilds) {
    ReportList report;
    report.title = "Pairing Warnings and Report";
    report.hint = "DoubleClick on any one of the pairings to edit it.";
    report.lines = PairingReportLines(*month);
    std::vector<size_t> clicked;
    // This callback takes the place of an editor. It records the row and replaces report.lines,
    // and the list can only show the new lines if the dialog reloads from the report after the
    // callback returns.
    report.doubleClick = [&](size_t row) {
        clicked.push_back(row);
        report.lines = {"rebuilt", "after", "the editor"};
    };
    ReportListDialog dialog(report, ReportListDialog::Cancel::None, nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Pairing Warnings and Report");
    EXPECT_TRUE(testing::ShowsLabel(dialog, QString::fromStdString(report.hint)));
    EXPECT_EQ(testing::ListLines(dialog.List()), report.lines);
    EXPECT_EQ(testing::PushButtonCaptions(dialog), std::vector<std::string>{"OK"});

    dialog.show();
    // At least 13 lines are needed so that row 12 exists.
    ASSERT_GT(dialog.List().count(), 12);
    DoubleClick(dialog, 12);
    EXPECT_EQ(clicked, std::vector<size_t>{12});
    EXPECT_EQ(testing::ListLines(dialog.List()),
              (std::vector<std::string>{"rebuilt", "after", "the editor"}));
    // A double click rebuilds the list but does not close the report.
    EXPECT_TRUE(dialog.isVisible());
}

}  // namespace
}  // namespace tallow
