/*
 * Builds the sample month and records an assign and then a remove of the first pairing on day 4
 * for employee 2. It turns the undo history into display lines and shows them in HistoryDialog.
 * The dialog must list them newest first in four columns: action, pairing number, date and name.
 * It must also offer a single OK button that accepts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/board/board_dialogs.h"
#include "core/model/schedule.h"
#include "dialog_test_support.h"
#include "gui/dialogs/history_dialog.h"
#include "support/quiet_desktop.h"
#include "support/sample_schedule.h"

namespace tallow {
namespace {

TEST(HistoryDialogTest, ShowsEachTransactionsFieldsInColumnsNewestFirst) {
    QuietDesktop quiet;
    std::unique_ptr<TSchedule> month = testing::BuildSampleSchedule(sample::SampleOptions{}, quiet);
    ASSERT_NE(month, nullptr);
    // The name holds a Latin-1 byte, and the list is expected to show it as the character U+00C9.
    month->employees[2].name = "B\xC9LANGER R";
    month->undoHistory.Record(2, 0, 4, ActionKind::Assigned);
    month->undoHistory.Record(2, 0, 4, ActionKind::Removed);
    ReportList history;
    history.title = "Pairing Transaction History. Use F1 to Undo these Items";
    history.lines = month->undoHistory.DisplayLines(*month, month->pairings, month->lastPairing,
                                                    month->employees, month->employeeCount);
    ASSERT_EQ(history.lines.size(), 2u);

    HistoryDialog dialog(history, nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Pairing Transaction History. Use F1 to Undo these Items");
    QTreeWidget& list = dialog.List();
    ASSERT_EQ(list.topLevelItemCount(), 2);
    ASSERT_EQ(list.columnCount(), 4);
    const QString number = QString::number(month->pairings[0].number);
    // Dates are expected as a two-digit day, a two-digit month and a four-digit year, separated by
    // slashes.
    const QString date = QString::asprintf("%02d/%02d/%04d", month->days[4].day,
                                           month->days[4].month, month->days[4].year);
    // Remove comes first because the later transaction is listed first.
    const std::vector<QStringList> expected = {
        {QStringLiteral("Remove"), number, date, QStringLiteral("B\u00c9LANGER R")},
        {QStringLiteral("Assign"), number, date, QStringLiteral("B\u00c9LANGER R")}};
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 4; ++column) {
            EXPECT_EQ(list.topLevelItem(row)->text(column),
                      expected[static_cast<size_t>(row)][column])
                << "row " << row << " column " << column;
        }
    }
    EXPECT_EQ(testing::PushButtonCaptions(dialog), std::vector<std::string>{"OK"});
    testing::Press(dialog, QStringLiteral("OK"));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace tallow
