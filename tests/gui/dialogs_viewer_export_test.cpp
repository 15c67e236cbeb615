/*
 * Tests for ViewerExportDialog, a choice between three file kinds shown as radio buttons in one
 * group. A parameterised suite runs each caption and FileKind pair through OK, which stores the
 * checked kind in the form, and through Cancel, which leaves the kind the form had. A separate
 * test checks the title, the group caption, the order of the radio buttons and the push buttons.
 */
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QRadioButton>

#include <string>
#include <vector>

#include "core/reports/viewer_export_form.h"
#include "dialog_test_support.h"
#include "gui/dialogs/viewer_export_dialog.h"

namespace tallow {
namespace {

using testing::Press;

// The radio button's caption and the kind OK must store for it.
struct KindCase {
    const char* caption;
    FileKind kind;
};

class ViewerExportDialogTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(ViewerExportDialogTest, OkHandsTheCheckedKindToTheForm) {
    ViewerExportForm form;
    form.Load();
    ViewerExportDialog dialog(form, nullptr);
    dialog.show();
    // Pressing a radio button checks it, and OK then copies that kind into the form.
    Press(dialog, QString::fromLatin1(GetParam().caption));
    Press(dialog, QStringLiteral("OK"));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(form.kind, GetParam().kind);
}

TEST_P(ViewerExportDialogTest, CancelLeavesTheFormsKind) {
    ViewerExportForm form;
    // The kind is set directly without Load, so the checked radio button can only come from
    // form.kind.
    form.kind = GetParam().kind;
    ViewerExportDialog dialog(form, nullptr);
    auto* shown =
        testing::FindButton<QRadioButton>(dialog, QString::fromLatin1(GetParam().caption));
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isChecked()) << "the dialog shows the form's kind";
    dialog.show();
    // A different kind is picked (Pre-Sked for Final, otherwise Final), so Cancel has a changed
    // choice to discard.
    Press(dialog, QString::fromLatin1(GetParam().kind == FileKind::Final ? "Pre-Sked" : "Final"));
    Press(dialog, QStringLiteral("Cancel"));
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(form.kind, GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ViewerExportDialogTest,
                         ::testing::Values(KindCase{"Pre-Build", FileKind::PreBuild},
                                           KindCase{"Pre-Sked", FileKind::PreSked},
                                           KindCase{"Final", FileKind::Final}));

TEST(ViewerExportDialogLayoutTest, ShowsTheGroupWithItsThreeKindsAndTheButtons) {
    ViewerExportForm form;
    form.Load();
    ViewerExportDialog dialog(form, nullptr);
    // The title has two spaces before "JX", and the comparison is exact.
    EXPECT_EQ(dialog.windowTitle(), "Tallowbright - Export for  JX Viewer");
    auto* group = dialog.findChild<QGroupBox*>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->title(), "Save Viewer File As");
    std::vector<std::string> kinds;
    // Radio buttons are collected in child order, which must match the listed order.
    for (QRadioButton* radio : group->findChildren<QRadioButton*>()) {
        kinds.push_back(radio->text().toStdString());
    }
    EXPECT_EQ(kinds, (std::vector<std::string>{"Pre-Build", "Pre-Sked", "Final"}));
    EXPECT_EQ(testing::PushButtonCaptions(dialog), (std::vector<std::string>{"OK", "Cancel"}));
}

}  // namespace
}  // namespace tallow
