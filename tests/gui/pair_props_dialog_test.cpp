/*
 * Tests the pairing properties dialog against a generated month with blocks assigned. The fixture
 * looks for the first employee day whose pairing has at least 120 minutes of credit inside the
 * month, gives that pairing a new number, and records the employee's block credit as the baseline.
 * Each test loads a PairPropsForm for that seat and day, builds the dialog on the loaded form, and
 * works its radio buttons, credit entry and OK/Cancel. It then checks what was written back to the
 * month, and the messages the scripted desktop recorded.
 */
#include "gui/dialogs/pair_props_dialog.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "core/pairings/pair_props_form.h"
#include "core/rules/block_credit.h"
#include "dialog_test_support.h"
#include "support/quiet_desktop.h"
#include "support/sample_schedule.h"
#include "support/scripted_desktop.h"

namespace tallow {
namespace {

using testing::Press;

// A seat of a generated month held by an employee on `day`, renumbered so
// that its credit may be excluded.
class PairPropsDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        month = testing::BuildSampleSchedule(sample::SampleOptions{}, quiet,
                                             testing::SampleBlocks::Assigned);
        ASSERT_NE(month, nullptr);
        // Both loops also test row < 0, so the scan stops at the first match, going row by row and
        // then day by day. The 120-minute floor lets the later test exclude a full "0200".
        for (int r = 0; r < month->RowsInUse() && row < 0; ++r) {
            for (int d = 0; d < month->dayCount && row < 0; ++d) {
                const int32_t held =
                    month->employees[static_cast<size_t>(r)].dayPairing[static_cast<size_t>(d)];
                // Negative dayPairing values mark days without a pairing and cannot index
                // pairings, so they are skipped before the lookup.
                if (held >= 0 && CreditInsideMonth(month->pairings[static_cast<size_t>(held)], d,
                                                   month->dayCount) >= 120) {
                    row = r;
                    day = d;
                    seat = held;
                }
            }
        }
        ASSERT_GE(row, 0);
        Seat().number = 8301;
        // Block credit is recomputed after the renumbering, so `credit` is the baseline that the
        // tests compare Credit() against.
        BlockCredit(*month, desktop, row, false);
        credit = Credit();
    }

    TPair& Seat() { return month->pairings[static_cast<size_t>(seat)]; }
    int Credit() {
        const TPilot& employee = month->employees[static_cast<size_t>(row)];
        // Total minutes, for example 75 hours and 30 minutes give 75*60+30 = 4530.
        return employee.blockHours * 60 + employee.blockMinutes;
    }

    std::unique_ptr<PairPropsForm> LoadedForm() {
        auto form = std::make_unique<PairPropsForm>(*month, desktop, seat, day);
        // EXPECT rather than ASSERT, because GoogleTest's fatal assertions only compile in
        // functions returning void.
        EXPECT_TRUE(form->Load());
        return form;
    }

    // Replaces the entry the way the user does: select it all and type.
    static void Type(QLineEdit& edit, const QString& text) {
        edit.setFocus();
        QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&edit, text);
    }

    // quiet is used only to build the sample. desktop collects the messages the form shows and
    // returns scripted answers.
    QuietDesktop quiet;
    testing::ScriptedDesktop desktop;
    std::unique_ptr<TSchedule> month;
    int row = -1;
    int day = -1;
    int seat = -1;
    int credit = 0;
};

TEST_F(PairPropsDialogTest, ShowsTheCaptionTheTypesAndTheExcludedCredit) {
    // Day type 3 is expected to check "Recurrent LCK". 75 minutes of excluded credit is expected
    // to show as "01:15".
    Seat().dayType[static_cast<size_t>(day)] = 3;
    Seat().excludedCredit[static_cast<size_t>(day)] = 75;
    auto form = LoadedForm();
    PairPropsDialog dialog(*form, nullptr);
    EXPECT_EQ(dialog.windowTitle().toStdString(), form->caption);
    EXPECT_EQ(dialog.windowTitle().left(16), "Properties for Z");
    // None of the other three choices may be checked, so exactly one radio button reflects the
    // stored type.
    for (const char* label : {"Normal", "Line Indoc", "Line Check"}) {
        auto* radio = testing::FindButton<QRadioButton>(dialog, QString::fromLatin1(label));
        ASSERT_NE(radio, nullptr) << label;
        EXPECT_FALSE(radio->isChecked()) << label;
    }
    auto* recurrent = testing::FindButton<QRadioButton>(dialog, QStringLiteral("Recurrent LCK"));
    ASSERT_NE(recurrent, nullptr);
    EXPECT_TRUE(recurrent->isChecked());
    auto* edit = dialog.findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_EQ(edit->text(), "01:15");
    EXPECT_TRUE(testing::ShowsLabel(dialog, QStringLiteral("Exclude Credit")));
    EXPECT_EQ(testing::PushButtonCaptions(dialog), (std::vector<std::string>{"OK", "Cancel"}));
}

TEST_F(PairPropsDialogTest, LineCheckIsStoredOnOk) {
    auto form = LoadedForm();
    PairPropsDialog dialog(*form, nullptr);
    dialog.show();
    // Choosing Line Check stores day type 2 on OK, with no message shown.
    Press(dialog, QStringLiteral("Line Check"));
    Press(dialog, QStringLiteral("OK"));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Seat().dayType[static_cast<size_t>(day)], 2);
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(PairPropsDialogTest, AnInvalidEntryKeepsTheDialogOpen) {
    auto form = LoadedForm();
    PairPropsDialog dialog(*form, nullptr);
    dialog.show();
    Press(dialog, QStringLiteral("Line Indoc"));
    Type(*dialog.findChild<QLineEdit*>(), QStringLiteral("0175"));
    // The entry "0175" is refused with a message, and the dialog stays open instead of accepting.
    Press(dialog, QStringLiteral("OK"));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(desktop.MessageTexts(),
              std::vector<std::string>{"Invalid Excluded Credits Entry. Please Correct"});

    Press(dialog, QStringLiteral("Cancel"));
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // Cancel after the refusal leaves day type and excluded credit at the zeros they started with.
    // Neither the Line Indoc choice nor the entry was written.
    EXPECT_EQ(Seat().dayType[static_cast<size_t>(day)], 0);
    EXPECT_EQ(Seat().excludedCredit[static_cast<size_t>(day)], 0);
}

TEST_F(PairPropsDialogTest, AConfirmedExclusionLowersTheBlockCredit) {
    auto form = LoadedForm();
    PairPropsDialog dialog(*form, nullptr);
    dialog.show();
    Type(*dialog.findChild<QLineEdit*>(), QStringLiteral("0200"));
    // OK asks for a confirmation, so the Yes answer is queued before pressing. That confirmation
    // is the single recorded message.
    desktop.Answer(Answer::Yes);
    Press(dialog, QStringLiteral("OK"));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(desktop.messages.size(), 1u);
    // rfind with position 0 returning 0 is a starts-with check on the message text.
    EXPECT_EQ(desktop.messages[0].text.rfind("Confirm - Total Pairing Credit ", 0), 0u);
    EXPECT_EQ(Seat().excludedCredit[static_cast<size_t>(day)], 120);
    // The typed "0200" is stored as 120 minutes, and the employee's block credit falls by exactly
    // that amount.
    EXPECT_EQ(Credit(), credit - 120);
}

TEST_F(PairPropsDialogTest, PairingsThatCannotExcludeCreditDisableTheEntry) {
    // Unlike 8301, the number 8101 makes the form disable the credit entry. The day type choice is
    // still saved and the block credit is unchanged.
    Seat().number = 8101;
    auto form = LoadedForm();
    PairPropsDialog dialog(*form, nullptr);
    auto* edit = dialog.findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    EXPECT_FALSE(edit->isEnabled());
    Press(dialog, QStringLiteral("Recurrent LCK"));
    Press(dialog, QStringLiteral("OK"));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Seat().dayType[static_cast<size_t>(day)], 3);
    EXPECT_EQ(Credit(), credit);
}

}  // namespace
}  // namespace tallow
