/*
 * Checks CopyBlocksDialog against a CopyBlocksForm filled in SetUp. The dialog shows the form's
 * names, its selection and its two check boxes. OK writes the clicked names and toggled checks
 * back into the form, while Cancel leaves the form as it was. Clicks land on the list viewport at
 * each line's centre, and buttons are pressed through Press, so the dialog gets mouse events as it
 * would from a user.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QTest>

#include <string>
#include <vector>

#include "core/reports/copy_blocks_form.h"
#include "dialog_test_support.h"
#include "gui/dialogs/copy_blocks_dialog.h"

namespace tallow {
namespace {

using testing::Press;

class CopyBlocksDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        form.names = {"ABEL A", "B\xC9LANGER R", "CRUZ C", "DOYLE D"};
        form.selected = {0, 1, 0, 0};
        form.includeXes = true;
        form.includePairs = false;
    }

    // Unlike ClickLine there is no null check, so `row` must be an existing line.
    static void Click(QListWidget& list, int row) {
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                          list.visualItemRect(list.item(row)).center());
    }

    // A missing box fails the test and counts as unchecked.
    static bool Checked(CopyBlocksDialog& dialog, const char* caption) {
        auto* box = testing::FindButton<QCheckBox>(dialog, QString::fromLatin1(caption));
        EXPECT_NE(box, nullptr) << caption;
        return box != nullptr && box->isChecked();
    }

    CopyBlocksForm form;
};

TEST_F(CopyBlocksDialogTest, ShowsTheNamesTheChoiceAndTheChecks) {
    CopyBlocksDialog dialog(form, nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Select Blocks to Copy to the Windows Clipboard");
    QListWidget& names = dialog.Names();
    ASSERT_EQ(names.count(), 4);
    EXPECT_EQ(names.item(1)->text(), QStringLiteral("B\u00c9LANGER R"));
    EXPECT_FALSE(names.item(0)->isSelected());
    EXPECT_TRUE(names.item(1)->isSelected());
    EXPECT_TRUE(Checked(dialog, "Include X's"));
    EXPECT_FALSE(Checked(dialog, "Include Full Pairings"));
    EXPECT_EQ(testing::PushButtonCaptions(dialog), (std::vector<std::string>{"OK", "Cancel"}));
}

TEST_F(CopyBlocksDialogTest, OkHandsTheChosenNamesAndChecksToTheForm) {
    CopyBlocksDialog dialog(form, nullptr);
    dialog.show();
    // Each click adds a name or takes it out again.
    Click(dialog.Names(), 0);
    Click(dialog.Names(), 3);
    Click(dialog.Names(), 1);
    Press(dialog, QStringLiteral("Include X's"));
    Press(dialog, QStringLiteral("Include Full Pairings"));
    Press(dialog, QStringLiteral("OK"));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Starting from {0, 1, 0, 0}, clicks on 0, 3 and 1 toggle each line: 0 and 3 go on, 1 goes
    // off.
    EXPECT_EQ(form.selected, (std::vector<uint8_t>{1, 0, 0, 1}));
    EXPECT_FALSE(form.includeXes);
    EXPECT_TRUE(form.includePairs);
}

TEST_F(CopyBlocksDialogTest, CancelLeavesTheFormUntouched) {
    CopyBlocksDialog dialog(form, nullptr);
    dialog.show();
    Click(dialog.Names(), 2);
    Press(dialog, QStringLiteral("Include X's"));
    Press(dialog, QStringLiteral("Cancel"));
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(form.selected, (std::vector<uint8_t>{0, 1, 0, 0}));
    EXPECT_TRUE(form.includeXes);
}

}  // namespace
}  // namespace tallow
