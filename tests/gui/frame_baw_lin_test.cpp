// Blocks exported through the Export menu and read back through the Import
// menu into the month with its pairings taken off: the board shows them
// again, and one F1 takes the whole import back.

#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <string>
#include <vector>

#include "core/pairings/pairing_selection.h"
#include "core/rules/assignment.h"
#include "dialog_test_support.h"
#include "gui/board_widget.h"
#include "gui/dialogs/import_baw_lin_dialog.h"
#include "menu_frame_fixture.h"

namespace tallow {
namespace {

using testing::AwaitedDialog;
using testing::MenuFrameTest;

// The pairing number starting on each day of each line, 0 for none: a seat
// of the same pairing is as good as another.
std::vector<int32_t> PairingNumbers(const TSchedule& month) {
    std::vector<int32_t> numbers;
    for (int r = 0; r < month.RowsInUse(); ++r) {
        for (int d = 0; d < month.PeriodDays(); ++d) {
            // Goes row by row and day by day, so two results compare position for position.
            const int32_t seat =
                month.employees[static_cast<size_t>(r)].dayPairing[static_cast<size_t>(d)];
            numbers.push_back(seat >= 0 ? month.pairings[static_cast<size_t>(seat)].number : 0);
        }
    }
    return numbers;
}

// Takes each pairing off through RemovePairing, as an edit on the board would. The ASSERT inside
// returns only from this helper, but the failure still marks the test.
void TakeOffEveryPairing(TSchedule& month, Desktop& desktop) {
    PairingSelection selection;
    EditContext context{month, desktop, selection};
    for (int r = 0; r < month.RowsInUse(); ++r) {
        for (int d = 0; d < month.PeriodDays(); ++d) {
            const int32_t seat =
                month.employees[static_cast<size_t>(r)].dayPairing[static_cast<size_t>(d)];
            if (seat >= 0) {
                ASSERT_EQ(RemovePairing(context, r, seat, d), RemoveResult::Removed);
            }
        }
    }
    // Clearing the history leaves the import as the only entry. One Undo must then return to this
    // emptied month and leave the history empty.
    month.undoHistory.Clear();
}

class BawLinMenuTest : public MenuFrameTest {
  protected:
    void SetUp() override {
        StartOnSampleMonth();
        ASSERT_TRUE(mainFrame->Board().BoardBuilt());
    }

    QImage BoardPicture() {
        // Repaints first so the grab shows the month as it is now.
        mainFrame->Repaint();
        return mainFrame->BoardArea().viewport()->grab().toImage();
    }

    // "Export Now" with the dialog's presets; the BAW file written.
    std::string ExportThroughTheMenu() {
        // Set up before the menu is triggered, since the export dialog runs modally once it opens.
        // Export Now writes the files and OK closes the dialog.
        AwaitedDialog exporting("Export Schedules for Oxbellows Vellumix", [](QDialog& dialog) {
            testing::Press(dialog, "Export Now");
            testing::Press(dialog, "OK");
        });
        Trigger("Fil&e/Export/&Export Schedules for Oxbellows Vellumix");
        EXPECT_TRUE(exporting.Shown());
        for (const auto& entry : std::filesystem::directory_iterator(folder / "Export")) {
            // The extension compares case-sensitively, so only an upper-case .BAW counts.
            if (entry.path().extension() == ".BAW") {
                return entry.path().string();
            }
        }
        ADD_FAILURE() << "no BAW file was written";
        return {};
    }
};

TEST_F(BawLinMenuTest, ExportedBlocksComeBackAndOneUndoTakesThemOff) {
    const std::vector<int32_t> built = PairingNumbers(Month());
    const std::string baw = ExportThroughTheMenu();
    ASSERT_FALSE(baw.empty());
    TakeOffEveryPairing(Month(), desktop);
    const std::vector<int32_t> empty = PairingNumbers(Month());
    // Proves there were pairings to take off; otherwise the match after the import would prove
    // nothing.
    ASSERT_NE(empty, built);
    const QImage without = BoardPicture();
    // Cleared so the check after the import sees only the import's own messages.
    desktop.messages.clear();

    // Answers the file chooser the import opens; its title is checked below.
    desktop.ChooseFile(baw);
    std::vector<std::string> listed;
    std::vector<std::string> imported;
    AwaitedDialog importing("Import BAW and LIN Blocks", [&](QDialog& dialog) {
        auto* shown = qobject_cast<ImportBawLinDialog*>(&dialog);
        ASSERT_NE(shown, nullptr);
        // Read before Import, the first line names the BAW file and its counts. After Import, the
        // first line begins "Imported from" and is the only line.
        listed = testing::ListLines(shown->List());
        testing::Press(dialog, "Import");
        imported = testing::ListLines(shown->List());
        testing::Press(dialog, "OK");
    });
    Trigger("Fil&e/Import/Crew Blocks from BAW and LIN...");
    ASSERT_TRUE(importing.Shown());
    EXPECT_EQ(desktop.choosers.back().title, "Load BAW Data");
    ASSERT_FALSE(listed.empty());
    const std::string source = std::filesystem::path(baw).filename().string();
    EXPECT_TRUE(listed[0].starts_with(source)) << listed[0];
    EXPECT_NE(listed[0].find(" 0 on days taken, 0 cannot be placed"), std::string::npos)
        << listed[0];
    ASSERT_FALSE(imported.empty());
    EXPECT_TRUE(imported[0].starts_with("Imported from " + source)) << imported[0];
    EXPECT_EQ(imported.size(), 1u) << "everything was placed";
    EXPECT_TRUE(desktop.messages.empty()) << desktop.MessageTexts().front();

    // Each block comes back to its line and day, compared by pairing number.
    EXPECT_EQ(PairingNumbers(Month()), built);
    EXPECT_TRUE(mainFrame->Board().BoardBuilt());
    EXPECT_NE(BoardPicture(), without) << "the board draws the blocks read back";

    // The menu names what the undo will take back.
    Trigger("E&dit/&Undo F1: Import");
    // One undo takes the whole import off. Because the history was cleared before, nothing is left
    // to undo.
    EXPECT_EQ(PairingNumbers(Month()), empty);
    EXPECT_TRUE(Month().undoHistory.Empty());
    EXPECT_EQ(BoardPicture(), without);
}

}  // namespace
}  // namespace tallow
