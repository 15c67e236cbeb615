// The "Import BAW and LIN Blocks" dialog with real clicks: the list of what
// was read, "Import" placing the blocks while the dialog stays open, and a
// damaged pair whose message is all the list shows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app/settings.h"
#include "core/import/baw_lin_files.h"
#include "core/import/import_baw_lin_form.h"
#include "core/pairings/pairing_selection.h"
#include "dialog_test_support.h"
#include "gui/dialogs/import_baw_lin_dialog.h"

namespace tallow {
namespace {

using testing::kBawPath;
using testing::Press;

// Members are built in declaration order, and context, settings and form each take the members
// above them, so this order must be kept.
class ImportBawLinDialogTest : public ::testing::Test {
  protected:
    // Queues the BAW path as the desktop's next file choice and then loads the form, so the form's
    // lines exist before any dialog is built from them.
    void Open() {
        month.desktop.ChooseFile(std::string(kBawPath));
        form.Load();
    }

    testing::BawLinImportMonth month;
    PairingSelection selection;
    EditContext context{month.schedule, month.desktop, selection};
    Settings settings{"/config/tallow.ini", month.files, "/home/crew"};
    ImportBawLinForm form{context, month.files, settings};
};

TEST_F(ImportBawLinDialogTest, ListsWhatWasReadUnderItsTitleAndButtons) {
    month.WriteFiles();
    Open();
    ImportBawLinDialog dialog(form, nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Import BAW and LIN Blocks");
    // The list holds exactly the form's lines in the same order, nine of them for this sample
    // month.
    ASSERT_EQ(dialog.List().count(), 9);
    EXPECT_EQ(testing::ListLines(dialog.List()), form.lines);
    EXPECT_EQ(testing::PushButtonCaptions(dialog),
              (std::vector<std::string>{"OK", "Cancel", "Import"}));
}

TEST_F(ImportBawLinDialogTest, ImportPlacesTheBlocksAndListsWhatItDid) {
    month.WriteFiles();
    Open();
    ImportBawLinDialog dialog(form, nullptr);
    dialog.show();
    // The answer is queued before Import is pressed, so the question raised during the import
    // finds it. Yes lets the import take one assignment off, which gives the 1 in the summary
    // below.
    month.desktop.Answer(Answer::Yes);  // replace BAKER's office day
    Press(dialog, QStringLiteral("Import"));

    EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open to show the result";
    EXPECT_EQ(month.Row(month.adams).dayPairing[0], month.v8101);
    EXPECT_EQ(month.Row(month.baker).dayPairing[7], month.v8101);
    // The whole import is a single undo step.
    EXPECT_EQ(month.schedule.undoHistory.Size(), 1u);
    const std::vector<std::string> shown = testing::ListLines(dialog.List());
    EXPECT_EQ(shown, form.lines);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown[0],
              "Imported from AP25V8CA.BAW and AP25V8CA.LIN: 2 pairings and 3 code days placed, "
              "0 already there, 1 assignments taken off to make room");

    // Only OK closes the dialog; the import above happened while it stayed open.
    Press(dialog, QStringLiteral("OK"));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(ImportBawLinDialogTest, ADamagedPairShowsItsMessageAndImportsNothing) {
    // Only a BAW file is written and no matching LIN is written, so Load produces the one message
    // line and nothing to import.
    month.files.files[kBawPath] = testing::BawLine(123456, 1);  // no LIN beside it
    Open();
    ImportBawLinDialog dialog(form, nullptr);
    dialog.show();
    ASSERT_EQ(dialog.List().count(), 1);
    EXPECT_TRUE(dialog.List().item(0)->text().startsWith("No LIN file lies beside"));

    Press(dialog, QStringLiteral("Import"));
    // Import on the damaged pair only beeps; the list, the undo history and the modified count
    // stay as they were.
    EXPECT_EQ(month.desktop.beeps, 1);
    EXPECT_EQ(dialog.List().count(), 1);
    EXPECT_TRUE(month.schedule.undoHistory.Empty());
    EXPECT_EQ(month.schedule.modified, 0);

    Press(dialog, QStringLiteral("Cancel"));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(ImportBawLinDialogTest, EnterIsOk) {
    month.WriteFiles();
    Open();
    ImportBawLinDialog dialog(form, nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Return on the list acts as the default OK button and accepts without running an import.
    QTest::keyClick(&dialog.List(), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(month.schedule.undoHistory.Empty()) << "OK imports nothing by itself";
}

}  // namespace
}  // namespace tallow
