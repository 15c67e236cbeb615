/*
 * Tests the export dialog against an ExportForm loaded from a sample first-officer month, with
 * messages caught by a scripted desktop and files written to memory. The fixture names the month
 * file, so exports land in an Export folder beside it, and the tests reach the dialog's three line
 * edits by position. The tests check the presets on show and that Export Now checks every field.
 * They check that Export Now writes the files while the dialog stays open, that OK copies the
 * fields and crew type into the form, and that Cancel copies nothing.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <memory>
#include <string>

#include "core/reports/export_form.h"
#include "dialog_test_support.h"
#include "gui/dialogs/export_dialog.h"
#include "support/memory_files.h"
#include "support/quiet_desktop.h"
#include "support/sample_schedule.h"
#include "support/scripted_desktop.h"

namespace tallow {
namespace {

using testing::Press;

class ExportDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        sample::SampleOptions options;
        options.status = "FO";
        QuietDesktop quiet;
        month = testing::BuildSampleSchedule(options, quiet, testing::SampleBlocks::Assigned);
        ASSERT_NE(month, nullptr);
        // Exports are written to an Export folder under this file's directory, as
        // /crew/Export/MAY27X.BAW below shows.
        month->fileName = "/crew/APR27.jx2";
        form = std::make_unique<ExportForm>(*month, desktop, files);
        form->Load();
    }

    // FileName, Base Code, Eqp Code.
    QLineEdit& Edit(ExportDialog& dialog, int index) {
        // Relies on findChildren returning the edits in the order named above.
        return *dialog.findChildren<QLineEdit*>().at(index);
    }

    testing::ScriptedDesktop desktop;
    testing::MemoryFiles files;
    std::unique_ptr<TSchedule> month;
    std::unique_ptr<ExportForm> form;
};

TEST_F(ExportDialogTest, ShowsTheChecklistAndThePresets) {
    ExportDialog dialog(*form, nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Export Schedules for Oxbellows Vellumix");
    EXPECT_TRUE(testing::ShowsLabel(dialog, QStringLiteral("3. All employee numbers are full and "
                                                           "correct.")));
    EXPECT_TRUE(testing::ShowsLabel(dialog, QString::fromLatin1(ExportForm::kReadyNote.data())));
    EXPECT_EQ(form->fileName, "AP27Z8FO");
    EXPECT_EQ(Edit(dialog, 0).text(), "AP27Z8FO");
    EXPECT_EQ(Edit(dialog, 1).text(), "Z");
    EXPECT_EQ(Edit(dialog, 2).text(), "8");
    auto* officer = testing::FindButton<QRadioButton>(dialog, QStringLiteral("FO"));
    ASSERT_NE(officer, nullptr);
    EXPECT_TRUE(officer->isChecked());
    EXPECT_EQ(testing::PushButtonCaptions(dialog),
              (std::vector<std::string>{"Export Now", "OK", "Cancel"}));
}

TEST_F(ExportDialogTest, ExportNowWithAnEmptyFieldReportsItAndStaysOpen) {
    ExportDialog dialog(*form, nullptr);
    dialog.show();
    Edit(dialog, 0).clear();
    Edit(dialog, 2).clear();
    // Both empty fields are reported in one message, each sentence followed by a space, and the
    // same text is the summary's only line.
    Press(dialog, QStringLiteral("Export Now"));
    const std::string errors =
        "FileName needs to be 1-8 char long. Eqp Code needs to be 1 char long. ";
    EXPECT_EQ(desktop.MessageTexts(), std::vector<std::string>{errors});
    EXPECT_EQ(testing::ListLines(dialog.Summary()), std::vector<std::string>{errors});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(files.files.empty());
}

TEST_F(ExportDialogTest, ExportNowWritesTheFilesWithWhatWasTyped) {
    ExportDialog dialog(*form, nullptr);
    dialog.show();
    Edit(dialog, 0).clear();
    // The edit upper-cases the text and drops the hyphen and the space, so "may-27 x" becomes
    // "MAY27X".
    QTest::keyClicks(&Edit(dialog, 0), QStringLiteral("may-27 x"));
    EXPECT_EQ(Edit(dialog, 0).text(), "MAY27X");
    Press(dialog, QStringLiteral("Capt"));
    Press(dialog, QStringLiteral("Export Now"));

    EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open after an export";
    ASSERT_EQ(files.files.count("/crew/Export/MAY27X.BAW"), 1u);
    EXPECT_EQ(files.files.count("/crew/Export/MAY27X.LIN"), 1u);
    // Each BAW line ends with the crew type of the checked radio button.
    const std::string& baw = files.files["/crew/Export/MAY27X.BAW"];
    // Guards substr(10, 9), which needs at least 19 bytes.
    ASSERT_GE(baw.size(), 19u);
    // Capt was checked, so the line ends in CA rather than the preset FO.
    EXPECT_EQ(baw.substr(10, 9), "PZ8001CA\n");
    EXPECT_EQ(dialog.Summary().count(), static_cast<int>(form->summary.size()));
    EXPECT_EQ(dialog.Summary().item(dialog.Summary().count() - 1)->text(), "Export Completed");
}

TEST_F(ExportDialogTest, OkHandsTheFieldsToTheForm) {
    ExportDialog dialog(*form, nullptr);
    Edit(dialog, 1).clear();
    // Base Code is upper-cased as typed, so "v" reaches the form as "V".
    QTest::keyClicks(&Edit(dialog, 1), QStringLiteral("v"));
    Press(dialog, QStringLiteral("FA/PU"));
    Press(dialog, QStringLiteral("OK"));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(form->baseCode, "V");
    EXPECT_EQ(form->crewType, ExportCrewType::Cabin);
    // The file name was not edited, so OK leaves the preset in place.
    EXPECT_EQ(form->fileName, "AP27Z8FO");
    EXPECT_TRUE(files.files.empty()) << "OK writes no file";
}

TEST_F(ExportDialogTest, CancelLeavesTheFormUntouched) {
    ExportDialog dialog(*form, nullptr);
    Edit(dialog, 0).clear();
    Edit(dialog, 2).clear();
    QTest::keyClicks(&Edit(dialog, 2), QStringLiteral("4"));
    ASSERT_EQ(Edit(dialog, 2).text(), "4");
    Press(dialog, QStringLiteral("Capt"));
    Press(dialog, QStringLiteral("Cancel"));
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // None of the cleared edits, the retyped Eqp Code or the radio change reaches the form.
    EXPECT_EQ(form->fileName, "AP27Z8FO");
    EXPECT_EQ(form->eqpCode, "8");
    EXPECT_EQ(form->crewType, ExportCrewType::FirstOfficer);
}

}  // namespace
}  // namespace tallow
