// The month's hand edits on Qt: the roster reordered by a drag with its
// status texts, the crew complement's selection and Done, the preferences'
// boxes, whitespace and font chooser, and the colour dialog's picker.

#include <gtest/gtest.h>

#include <QTest>

#include <optional>
#include <string>

#include "core/app/colors_form.h"
#include "core/app/preferences_form.h"
#include "core/app/settings.h"
#include "core/board/board_window.h"
#include "core/model/edit_roster_form.h"
#include "core/pairings/crew_complement_form.h"
#include "core/pairings/pair_detail_month.h"
#include "core/pairings/pairing_selection.h"
#include "dialog_fields.h"
#include "dialog_test_support.h"
#include "gui/dialogs/colors_dialog.h"
#include "gui/dialogs/crew_complement_dialog.h"
#include "gui/dialogs/edit_roster_dialog.h"
#include "gui/dialogs/preferences_dialog.h"
#include "support/memory_files.h"

namespace tallow {
namespace {

using testing::Press;

// Drags the first of four employees onto the third line and checks the status text while hovering
// and after dropping. The schedule rows shift up to fill the gap, so row 0 takes the second name
// and row 2 the dragged one.
TEST(EditRosterDialogTest, ADragMovesTheEmployeeAndSaysSo) {
    testing::DetailMonth month;
    for (const char* name : {"ADAMS A", "BAKER B", "CLARK C", "DAVIS D"}) {
        month.AddEmployee(name);
    }
    EditRosterForm form(month.schedule, month.desktop);
    form.Load();
    EditRosterDialog dialog(form, nullptr);
    dialog.show();
    QListWidget& list = dialog.Roster();
    ASSERT_EQ(list.count(), 4);
    // Item centres keep the press and the release inside rows 0 and 2; position 003 is row 2
    // counted from one.
    const QPoint from = list.visualItemRect(list.item(0)).center();
    const QPoint to = list.visualItemRect(list.item(2)).center();
    QTest::mousePress(list.viewport(), Qt::LeftButton, {}, from);
    QTest::mouseMove(list.viewport(), to);
    // While the button is still held, the status only announces the move.
    EXPECT_EQ(dialog.Status().text(), "MOVE ADAMS A TO POSITION 003");
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, to);
    EXPECT_EQ(dialog.Status().text(), "ADAMS A MOVED TO POSITION 003");
    EXPECT_EQ(month.Row(2).name, "ADAMS A");
    EXPECT_EQ(month.Row(0).name, "BAKER B");
    EXPECT_TRUE(list.item(2)->text().contains("ADAMS A"));
}

TEST(CrewComplementDialogTest, DoneTakesTheSelectedDays) {
    testing::DetailMonth month;
    // One seat numbered 8101 operates on day indexes 2 and 5, so the dialog lists two days.
    const int seat = month.AddSeat(8101, {300}, {2, 5});
    month.Seat(seat).seriesCode = "V";
    month.Seat(seat).lengthDays = 1;
    month.schedule.lastImportedPairing = month.schedule.lastPairing;
    PairingSelection selection;
    CrewComplementForm form({month.schedule, month.desktop, selection});
    form.Load();
    CrewComplementDialog dialog(form, nullptr);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Change Crew Required for Pairings");
    EXPECT_TRUE(testing::ShowsLabel(dialog, "Select All Pairings that have 2 Captains"));
    ASSERT_EQ(dialog.Days().count(), 2);
    testing::ClickLine(dialog.Days(), 1);
    Press(dialog, "Done");
    EXPECT_FALSE(dialog.isVisible());
    // After Done, index 1 holds a seat whose day 5 carries the negated open mark.
    ASSERT_EQ(month.schedule.lastPairing, 1);
    EXPECT_EQ(month.Seat(1).operates[5], -kOperatesOpen);
}

// Settings live in memory files, and the view and switches are what the forms write into.
class PreferencesDialogTest : public ::testing::Test {
  protected:
    testing::MemoryFiles files;
    Settings settings{"/config/tallow.ini", files, "/home"};
    BoardView view;
    BoardSwitches switches;
    testing::ScriptedDesktop desktop;
};

TEST_F(PreferencesDialogTest, BoxesWhitespaceAndFontReachTheSettings) {
    PreferencesForm form(settings, view, switches, desktop, false);
    form.Load();
    int relayouts = 0;
    int colorDialogs = 0;
    // The first two lambdas count relayouts and colour-dialog openings. The last lambda is the
    // font picker: it sets an 18-pixel font and returns true, as if the user accepted.
    PreferencesDialog dialog(
        form, [&relayouts] { ++relayouts; }, [&colorDialogs] { ++colorDialogs; }, nullptr,
        [](QFont& font) {
            font = QFont(QStringLiteral("Liberation Serif"));
            font.setPixelSize(18);
            return true;
        });
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Tallowbright Preferences");
    EXPECT_EQ(dialog.Horizontal().text(), "10");
    // Paddings show as two digits, so 7 appears as 07.
    EXPECT_EQ(dialog.Vertical().text(), "07");
    EXPECT_FALSE(dialog.Box(8).isEnabled());  // Allow Illegal Assignments
    Press(dialog, "Font...");
    // Choosing a font relays out the board once, writes the family to the view and saves it to
    // settings before OK is pressed.
    EXPECT_EQ(relayouts, 1);
    EXPECT_EQ(view.boardFont.family, "Liberation Serif");
    EXPECT_TRUE(settings.Font().has_value());
    Press(dialog, "Colors...");
    EXPECT_EQ(colorDialogs, 1);

    // The leading space is part of this check box's caption.
    Press(dialog, " Display Grid for Weekdays");
    dialog.Horizontal().selectAll();
    QTest::keyClicks(&dialog.Horizontal(), "4x5");  // digits only, two at most
    EXPECT_EQ(dialog.Horizontal().text(), "45");
    Press(dialog, "OK");
    EXPECT_FALSE(dialog.isVisible());
    // OK copies both the grid flag and the padding into the view and into settings.
    EXPECT_TRUE(view.showGrid);
    EXPECT_EQ(view.xPadding, 45);
    EXPECT_TRUE(settings.Flag(keys::Grid));
    EXPECT_EQ(settings.Text(keys::XPaddingInPreferences), "45");
}

TEST_F(PreferencesDialogTest, TheColourPickerChangesTheFocusedRole) {
    int repaints = 0;
    // Repaints are counted to show that Change Color alone does not repaint.
    ColorsForm form(settings, view, [&repaints] { ++repaints; });
    form.Load();
    std::optional<QColor> startedAt;
    // The picker records the colour it starts from and always returns 10, 20, 30.
    ColorsDialog dialog(form, nullptr, [&startedAt](const QColor& start) {
        startedAt = start;
        return std::optional<QColor>(QColor(10, 20, 30));
    });
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Tallowbright Colors");
    ASSERT_EQ(dialog.Roles().count(), 13);
    EXPECT_EQ(dialog.Roles().item(11)->text(), "Block Window Background");
    testing::ClickLine(dialog.Roles(), 11);
    Press(dialog, "Change Color");
    // The picker starts from the role's current colour, grey 192 for the block window background.
    EXPECT_EQ(startedAt, QColor(192, 192, 192));
    EXPECT_EQ(repaints, 0);
    Press(dialog, "Apply Colors");
    EXPECT_EQ(view.Custom(kBoardBackgroundColor), (Color{10, 20, 30}));
    Press(dialog, "Cancel");  // takes back nothing applied
    EXPECT_EQ(view.Custom(kBoardBackgroundColor), (Color{10, 20, 30}));
    // Apply changed the view only; the stored custom colours are still the default.
    EXPECT_EQ(settings.Text(keys::CustomColors), keys::CustomColors.defaultValue);
}

}  // namespace
}  // namespace tallow
