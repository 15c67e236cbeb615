#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app/settings.h"
#include "core/import/import_baw_lin_form.h"
#include "dialog_test_support.h"
#include "gui/dialogs/import_baw_lin_dialog.h"
#include "support/memory_files.h"
#include "support/scripted_desktop.h"

namespace tallow {
namespace {

using testing::Press;

class ImportBawLinDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        desktop.ChooseFile(std::string("/crew/Export/AP27Z8CA.BAW"));
        form.Load();
    }

    testing::ScriptedDesktop desktop;
    testing::MemoryFiles files;
    Settings settings{"/config/tallow.ini", files, "/home/crew"};
    ImportBawLinForm form{desktop, settings};
};

TEST_F(ImportBawLinDialogTest, ShowsTheListAndItsButtons) {
    form.lines = {"first", "second"};
    ImportBawLinDialog dialog(form, nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Import BAW and LIN Blocks");
    EXPECT_EQ(testing::ListLines(dialog.List()), form.lines);
    EXPECT_EQ(testing::PushButtonCaptions(dialog),
              (std::vector<std::string>{"OK", "Cancel", "Import"}));
}

TEST_F(ImportBawLinDialogTest, ImportKeepsTheDialogOpenAndReadsNothing) {
    ImportBawLinDialog dialog(form, nullptr);
    dialog.show();
    Press(dialog, QStringLiteral("Import"));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.List().count(), 0);
    EXPECT_TRUE(desktop.messages.empty());
    Press(dialog, QStringLiteral("OK"));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(ImportBawLinDialogTest, CancelClosesIt) {
    ImportBawLinDialog dialog(form, nullptr);
    dialog.show();
    Press(dialog, QStringLiteral("Cancel"));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

}  // namespace
}  // namespace tallow
