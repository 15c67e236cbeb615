// "Fill Open Pairings" on the sample month with real clicks: Propose lists
// the proposals and their totals, a check box changes the totals, Apply
// fills the month and Undo Fill empties it again, and Cancel or Close stop
// a run that is under way.

#include <gtest/gtest.h>

#include <QTimer>

#include <memory>
#include <string>
#include <vector>

#include "core/fill/fill_form.h"
#include "core/pairings/pairing_selection.h"
#include "dialog_test_support.h"
#include "gui/dialogs/fill_dialog.h"
#include "support/quiet_desktop.h"
#include "support/sample_schedule.h"

namespace tallow {
namespace {

using testing::Press;

// Snapshots each row's per-day pairing entries for the rows in use, so a whole-month before and
// after check needs one equality.
std::vector<PerDay<int32_t>> LinesOf(const TSchedule& month) {
    std::vector<PerDay<int32_t>> lines;
    for (int r = 0; r < month.RowsInUse(); ++r) {
        lines.push_back(month.employees[static_cast<size_t>(r)].dayPairing);
    }
    return lines;
}

// Clicks the check box of a proposal as the user does.
void ClickCheckBox(QTreeWidget& list, int index) {
    // Clicks 10 pixels in from the row's left edge at its vertical centre, where the check box of
    // the first column is expected.
    const QRect row = list.visualItemRect(list.topLevelItem(index));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      QPoint(row.left() + 10, row.center().y()));
}

class FillDialogTest : public ::testing::Test {
  protected:
    // The members are declared in the order they are built. The month uses desktop, context holds
    // month, desktop and selection, and form takes context. Reordering the fields would hand them
    // over before they are built.
    FillDialogTest()
        : month(testing::BuildSampleSchedule(sample::SampleOptions{}, desktop)),
          context{*month, desktop, selection},
          form(context) {
        form.Load();
    }

    QuietDesktop desktop;
    std::unique_ptr<TSchedule> month;
    PairingSelection selection;
    EditContext context;
    FillForm form;
    // Counts the calls of the change callback given to the dialog.
    int changes = 0;
};

TEST_F(FillDialogTest, ProposeApplyAndUndoFill) {
    FillDialog dialog(
        form, [this] { ++changes; }, nullptr);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Fill Open Pairings"));
    EXPECT_EQ(dialog.FromDay().count(), month->PeriodDays());
    EXPECT_EQ(dialog.ToDay().currentIndex(), month->PeriodDays() - 1);
    // Before any proposal exists there is nothing to apply and no run to cancel.
    EXPECT_FALSE(dialog.ApplyButton().isEnabled());
    EXPECT_FALSE(dialog.CancelButton().isEnabled());
    const std::vector<PerDay<int32_t>> before = LinesOf(*month);

    Press(dialog, QStringLiteral("Propose"));
    const int proposals = dialog.Proposals().topLevelItemCount();
    // At least two proposals are needed, so one can be unchecked and the rest still applied.
    ASSERT_GT(proposals, 1);
    EXPECT_EQ(static_cast<size_t>(proposals), form.lines.size());
    EXPECT_EQ(dialog.Proposals().topLevelItem(0)->text(1).toStdString(), form.lines[0].pairing);
    EXPECT_EQ(dialog.Totals().text().toStdString(), form.TotalsText());
    EXPECT_EQ(dialog.Progress().value(), 100);
    EXPECT_TRUE(dialog.ApplyButton().isEnabled());
    EXPECT_EQ(LinesOf(*month), before) << "proposing changes nothing";

    const QString allChecked = dialog.Totals().text();
    // Unchecking proposal 0 clears form.checked[0] and recomputes the totals, so Apply then
    // reports proposals - 1 pairings.
    ClickCheckBox(dialog.Proposals(), 0);
    EXPECT_FALSE(form.checked[0]);
    EXPECT_NE(dialog.Totals().text(), allChecked);

    Press(dialog, QStringLiteral("Apply"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(dialog.Proposals().topLevelItemCount(), 0);
    EXPECT_EQ(dialog.Status().text().toStdString(),
              "Applied " + std::to_string(proposals - 1) + " pairings");
    EXPECT_NE(LinesOf(*month), before);
    EXPECT_FALSE(dialog.ApplyButton().isEnabled());
    ASSERT_TRUE(dialog.UndoButton().isEnabled());

    Press(dialog, QStringLiteral("Undo Fill"));
    // Undo is a second change, so the callback count reaches 2 and every row's pairings match the
    // snapshot again.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(LinesOf(*month), before);
    EXPECT_FALSE(dialog.UndoButton().isEnabled());
    EXPECT_TRUE(dialog.isVisible());
    Press(dialog, QStringLiteral("Close"));
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(FillDialogTest, CancelOrCloseStopsARunUnderWay) {
    for (const char* stop : {"Cancel", "Close"}) {
        FillDialog dialog(
            form, [this] { ++changes; }, nullptr);
        dialog.show();
        const QString caption = QString::fromLatin1(stop);
        // The click arrives while the run lets the waiting events through.
        QTimer::singleShot(0, &dialog, [&dialog, caption] {
            if (caption == QStringLiteral("Close")) {
                dialog.reject();
            } else {
                Press(dialog, caption);
            }
        });
        Press(dialog, QStringLiteral("Propose"));
        EXPECT_EQ(dialog.Status().text().toStdString(), FillForm::kCancelled) << stop;
        EXPECT_EQ(dialog.Proposals().topLevelItemCount(), 0) << stop;
        EXPECT_TRUE(dialog.isVisible()) << stop;
        EXPECT_TRUE(dialog.ProposeButton().isEnabled()) << stop;
        // A stopped run applies nothing, so the change callback never fires.
        EXPECT_EQ(changes, 0);
    }
}

}  // namespace
}  // namespace tallow
