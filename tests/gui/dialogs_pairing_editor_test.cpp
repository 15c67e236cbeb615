// The pairing editor on Qt: the password dialog, the editor's fields typed
// in and stored by "+" and OK, a refused seat putting the scroll bar back,
// the daily data's day bar, and, on the desktop program, a double click in
// the Pairing Warnings listing opening the editor on that line's seat.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <algorithm>
#include <string>

#include "core/model/text_format.h"
#include "core/pairings/pair_detail_month.h"
#include "core/pairings/pairing_password_form.h"
#include "core/pairings/pairing_selection.h"
#include "dialog_fields.h"
#include "dialog_test_support.h"
#include "frame_fixture.h"
#include "gui/dialogs/pairing_editor_dialog.h"
#include "gui/dialogs/pairing_password_dialog.h"
#include "gui/dialogs/report_list_dialog.h"

namespace tallow {
namespace {

using testing::DetailMonth;
using testing::OnNextDialog;
using testing::Press;

// Replaces the edit's text: select all, one Backspace, then type.
void Type(QLineEdit& edit, const QString& text) {
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClicks(&edit, text);
}

TEST(PairingPasswordDialogTest, AWrongPasswordKeepsTheDialogOpen) {
    testing::ScriptedDesktop desktop;
    PairingPasswordForm form(desktop);
    PairingPasswordDialog dialog(form, nullptr);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Edit Pairings");
    EXPECT_TRUE(testing::ShowsLabel(dialog, "Leave Password Empty to View Pairings"));
    EXPECT_EQ(dialog.Password().echoMode(), QLineEdit::Password);

    QTest::keyClicks(&dialog.Password(), "QUILTSX");  // one character too many
    // The field takes at most six characters.
    EXPECT_EQ(dialog.Password().text(), "QUILTS");
    // A wrong-case entry counts as wrong: OK leaves the dialog open and shows one message.
    Type(dialog.Password(), "quilt");
    Press(dialog, "OK");
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text,
              "Incorrect Password, Leave Password Field Blank or Enter Correct Password");

    // Completing the correct text makes OK accept and switches the form into edit mode.
    QTest::keyClicks(&dialog.Password(), "s");
    Press(dialog, "OK");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(form.editMode);
}

// V8301 reporting 07:30 on 5 and 21 April, V8302 on 4 April.
class PairingEditorDialogTest : public ::testing::Test {
  protected:
    // The first seat has two days of 300 on day indexes 4 and 20. Its report of 450 is 07:30,
    // release 810 is 13:30, TAFB 1800 is 030:00, and day 2 starts at 500, which is 08:20. The
    // second seat has one day, on index 3.
    PairingEditorDialogTest() {
        first = month.AddSeat(8301, {300, 300}, {4, 20});
        TPair& pair = month.Seat(first);
        pair.reportTime = 450;
        pair.tafb = 1800;
        pair.releaseTime = 810;
        pair.dailyStart[1] = 500;
        second = month.AddSeat(8302, {330}, {3});
        month.Seat(second).reportTime = 360;
        month.Seat(second).tafb = 600;
    }

    DetailMonth month;
    PairingSelection selection;
    int first = 0;
    int second = 0;
};

TEST_F(PairingEditorDialogTest, ShowsTheSeatWithItsDaysUnderTheirWeekdays) {
    // false opens the view-only editor, which is why the title says changes are discarded.
    PairingEditorForm form({month.schedule, month.desktop, selection}, false, first);
    form.Load();
    PairingEditorDialog dialog(form, nullptr);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "View Pairings Only - Changes Discarded");
    EXPECT_EQ(dialog.Number().text(), "8301");
    EXPECT_EQ(dialog.On().text(), "07:30");
    EXPECT_EQ(dialog.Off().text(), "13:30");
    EXPECT_TRUE(dialog.Off().isReadOnly());
    EXPECT_EQ(dialog.Tafb().text(), "030:00");
    EXPECT_EQ(dialog.SeatPosition().text(), "1 of 2");
    // Day(i) is day index i, so Day(4) is labelled 05.
    EXPECT_TRUE(dialog.Day(4).isChecked());
    EXPECT_FALSE(dialog.Day(5).isChecked());
    EXPECT_EQ(dialog.Day(4).text(), "05");
    // 1 April 2025 is a Tuesday: its box sits under "Tue", 6 April under "Sun".
    const auto columnOf = [&dialog](const QWidget& widget) {
        return widget.mapTo(&dialog, widget.rect().center()).x();
    };
    QLabel* tuesday = nullptr;
    QLabel* sunday = nullptr;
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        tuesday = label->text() == "Tue" ? label : tuesday;
        sunday = label->text() == "Sun" ? label : sunday;
    }
    ASSERT_NE(tuesday, nullptr);
    ASSERT_NE(sunday, nullptr);
    // Day(0), 1 April, sits within 4 pixels of Tue, and Day(5), 6 April, within 4 pixels of Sun.
    EXPECT_NEAR(dialog.Day(0).mapTo(&dialog, QPoint()).x(), tuesday->mapTo(&dialog, QPoint()).x(),
                4);
    EXPECT_NEAR(dialog.Day(5).mapTo(&dialog, QPoint()).x(), sunday->mapTo(&dialog, QPoint()).x(),
                4);
    // Sun's column lies left of Tue's, so 6 April sits left of 1 April, in another row of boxes.
    EXPECT_LT(columnOf(*sunday), columnOf(*tuesday));

    // The daily-data bar shows day 2's values.
    dialog.DailyBar().setValue(1);
    EXPECT_EQ(dialog.DailyDay().text(), "Day 2");
    EXPECT_EQ(dialog.Daily(DailyField::Start).text(), "08:20");
    // The picture takes digits and the colon only.
    QTest::keyClicks(&dialog.On(), "x");
    EXPECT_EQ(dialog.On().text(), "07:30");
}

TEST_F(PairingEditorDialogTest, TypedFieldsAreStoredByPlusAndOk) {
    // true opens the editor in edit mode.
    PairingEditorForm form({month.schedule, month.desktop, selection}, true, first);
    form.Load();
    PairingEditorDialog dialog(form, nullptr);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Edit Pairings - Caution No Cancel");
    Type(dialog.On(), "22:00");
    Type(dialog.Tafb(), "003:00");
    // A click 6 pixels in from the left edge of day index 10's box turns that day on.
    QTest::mouseClick(&dialog.Day(10), Qt::LeftButton, {}, QPoint(6, dialog.Day(10).height() / 2));
    // Moving to the next seat stores the first one: 22:00 is 1320 minutes, and 180 minutes of TAFB
    // after it ends at 1500, stored as 60, that is 01:00.
    QTest::mouseClick(&dialog.NextButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.SeatPosition().text(), "2 of 2");
    EXPECT_EQ(dialog.SeatBar().value(), 1);
    EXPECT_EQ(dialog.Number().text(), "8302");
    EXPECT_EQ(month.Seat(first).reportTime, 1320);
    EXPECT_EQ(month.Seat(first).releaseTime, 60);
    EXPECT_EQ(month.Seat(first).lengthDays, 2);
    EXPECT_EQ(month.Seat(first).operates[10], kOperatesOpen);

    Type(dialog.Credit(), "6:15");
    Press(dialog, "OK");
    EXPECT_FALSE(dialog.isVisible());
    // OK stores the seat on screen; 6:15 is 375 minutes.
    EXPECT_EQ(month.Seat(second).totalCredit, 375);
}

TEST_F(PairingEditorDialogTest, ASeatToFixPutsTheScrollBarBack) {
    PairingEditorForm form({month.schedule, month.desktop, selection}, true, first);
    form.Load();
    PairingEditorDialog dialog(form, nullptr);
    dialog.show();
    // 25:00 is not a valid time, so leaving the seat asks whether to fix it. Yes keeps the bar on
    // seat 1 with the typed text.
    Type(dialog.On(), "25:00");
    month.desktop.Answer(Answer::Yes);  // fix now
    dialog.SeatBar().setValue(1);
    EXPECT_EQ(dialog.SeatBar().value(), 0);
    EXPECT_EQ(dialog.SeatPosition().text(), "1 of 2");
    EXPECT_EQ(dialog.On().text(), "25:00");
    ASSERT_EQ(month.desktop.messages.size(), 1u);
    EXPECT_EQ(month.desktop.messages[0].text, "Time On ? - Fix Now?");

    // Escape is no Cancel: it stores like OK, so the error is asked again.
    month.desktop.Answer(Answer::Yes);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    Type(dialog.On(), "05:00");
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    // The corrected 05:00 is stored as 300.
    EXPECT_EQ(month.Seat(first).reportTime, 300);
}

class PairingListingTest : public testing::FrameTest {};

TEST_F(PairingListingTest, ADoubleClickOpensTheEditorOnThatLinesSeat) {
    StartFrame(WriteSampleFile("APR.jx2", true));
    const int seat = 5;
    // Earlier seats can share seat 5's number; the viewer is expected on the first seat that has
    // it.
    const int32_t number = Schedule().pairings[seat].number;
    const auto firstWithNumber = static_cast<int>(
        std::ranges::find_if(Schedule().pairings,
                             [number](const TPair& pair) { return pair.number == number; }) -
        Schedule().pairings.begin());
    int openedOn = -1;
    bool listed = false;
    // Each handler registers the next handler before pressing the button that opens the next
    // dialog, because that dialog runs modally inside the press. The chain is password, editor,
    // warnings listing, second password, viewer, and one more dialog answered with OK.
    OnNextDialog([&](QDialog& password) {
        auto& box = *password.findChild<QLineEdit*>();
        QTest::keyClicks(&box, "QUILTS");
        OnNextDialog([&](QDialog& editor) {
            OnNextDialog([&](QDialog& listing) {
                listed = qobject_cast<ReportListDialog*>(&listing) != nullptr;
                EXPECT_EQ(listing.windowTitle(), "Pairing Warnings and Report");
                auto& list = *listing.findChild<QListWidget*>();
                // Finds the listing line for this pair, whose number is written as four digits
                // with leading zeros.
                const QString prefix = QString::fromStdString(Format("Pair %04d  Credit", number));
                int line = -1;
                for (int i = 0; i < list.count() && line < 0; ++i) {
                    line = list.item(i)->text().startsWith(prefix) ? i : -1;
                }
                ASSERT_GE(line, 0);
                OnNextDialog([&](QDialog& viewPassword) {
                    OnNextDialog([&](QDialog& viewer) {
                        auto* shown = qobject_cast<PairingEditorDialog*>(&viewer);
                        EXPECT_NE(shown, nullptr);
                        if (shown != nullptr) {
                            openedOn = shown->SeatBar().value();
                            EXPECT_EQ(shown->Number().text(),
                                      QString::fromStdString(Format("%04d", number)));
                        }
                        OnNextDialog([](QDialog& back) { Press(back, "OK"); });
                        Press(viewer, "OK");
                    });
                    Press(viewPassword, "OK");  // empty: view only
                });
                // Scrolling first makes sure the line's rectangle lies inside the viewport before
                // it is clicked.
                list.scrollToItem(list.item(line));
                const QPoint at = list.visualItemRect(list.item(line)).center();
                // The view takes a double click on the line its first click pressed.
                QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
                QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
            });
            Press(editor, "OK");
        });
        Press(password, "OK");
    });
    // The whole chain of dialogs runs inside this one command.
    ASSERT_TRUE(mainFrame->Board().Execute(cmd::kEditPairings));
    EXPECT_TRUE(listed);
    EXPECT_EQ(openedOn, firstWithNumber);
    EXPECT_FALSE(mainFrame->Board().BoardBuilt());
}

}  // namespace
}  // namespace tallow
