// "Other Assignment Details" on a generated month: a toolbox day shown and
// stored back by OK only, and a day of last month shown read-only.

#include <gtest/gtest.h>

#include <QFormLayout>

#include <memory>
#include <string>
#include <vector>

#include "core/rules/other_assignment_form.h"
#include "dialog_fields.h"
#include "dialog_test_support.h"
#include "frame_fixture.h"
#include "gui/dialogs/other_assignment_dialog.h"
#include "gui/dialogs/qt_board_dialogs.h"

namespace tallow {
namespace {

using testing::Press;

class OtherAssignmentDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        QuietDesktop quiet;
        month = testing::BuildSampleSchedule(sample::SampleOptions{}, quiet,
                                             testing::SampleBlocks::Assigned);
        ASSERT_NE(month, nullptr);
        // Scans rows, then days, for the first toolbox code; the row < 0 tests stop both loops at
        // the first hit.
        for (int r = 0; r < month->RowsInUse() && row < 0; ++r) {
            for (int d = 0; d < month->PeriodDays() && row < 0; ++d) {
                if (month->employees[static_cast<size_t>(r)].dayPairing[static_cast<size_t>(d)] ==
                    kDayToolbox) {
                    row = r;
                    day = d;
                }
            }
        }
        ASSERT_GE(row, 0) << "the sample month places no toolbox code";
        TPilot& e = Employee();
        // Overwrites that day's code, crew code and detail with known values so the dialog's texts
        // are predictable: 1140, 720 and 240 minutes read back as 19:00, 12:00 and 04:00.
        e.dayCode[static_cast<size_t>(day)] = "RES";
        e.dayCrewCode[static_cast<size_t>(day)] = "RB";
        e.dayDetail[static_cast<size_t>(day)] = {1140, 720, 240, 0, 1, 1, 1, 0, 0, 0};
        // Last month's last day.
        e.history[30] = {450, 1800, 480, 600, 300, 305, 2, 0, 1, 0};
        e.historyCode[30] = "RB ";
    }

    TPilot& Employee() { return month->employees[static_cast<size_t>(row)]; }
    DayValues& Detail() { return Employee().dayDetail[static_cast<size_t>(day)]; }

    // Builds a fresh form for shownDay on every call and keeps it in the fixture, so it outlives
    // the returned dialog; -1 opens last month's last day.
    std::unique_ptr<OtherAssignmentDialog> Open(int shownDay) {
        form = std::make_unique<OtherAssignmentForm>(*month, row, shownDay);
        EXPECT_TRUE(form->Load());
        auto dialog = std::make_unique<OtherAssignmentDialog>(*form, nullptr);
        dialog->show();
        return dialog;
    }

    // A missing edit is recorded as a failure and null is returned, so callers must check before
    // using it.
    static QLineEdit* Edit(QWidget& dialog, const char* caption) {
        auto* edit = testing::Labelled<QLineEdit>(dialog, QString::fromLatin1(caption));
        EXPECT_NE(edit, nullptr) << caption;
        return edit;
    }

    // Ctrl+A followed by Delete empties the edit first, so the typed text replaces the old text
    // instead of adding to it.
    static void Type(QWidget& dialog, const char* caption, const char* typed) {
        if (QLineEdit* edit = Edit(dialog, caption)) {
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(edit, Qt::Key_Delete);
            QTest::keyClicks(edit, QString::fromLatin1(typed));
        }
    }

    // Reads the six edits in a fixed order; a missing edit becomes "?", so the comparison fails
    // instead of crashing.
    static std::vector<std::string> Shown(QWidget& dialog) {
        std::vector<std::string> texts;
        for (const char* caption : {"Code", "Time starting Work", "Hours:Mins at Work", "Credit",
                                    "Hard Time", "Oxbellows Code"}) {
            QLineEdit* edit = Edit(dialog, caption);
            texts.push_back(edit != nullptr ? edit->text().toStdString() : "?");
        }
        return texts;
    }

    // A missing box counts as unchecked.
    static std::vector<bool> Checks(QWidget& dialog) {
        std::vector<bool> checks;
        for (const char* caption :
             {"Contains Duty", "Reserve", "CARS Duty", "Exlcude Credit from Block"}) {
            QAbstractButton* box = testing::FindButton(dialog, QString::fromLatin1(caption));
            EXPECT_NE(box, nullptr) << caption;
            checks.push_back(box != nullptr && box->isChecked());
        }
        return checks;
    }

    std::unique_ptr<TSchedule> month;
    std::unique_ptr<OtherAssignmentForm> form;
    // Both stay at -1 until SetUp finds the toolbox day.
    int row = -1;
    int day = -1;
};

TEST_F(OtherAssignmentDialogTest, ShowsTheToolboxDay) {
    auto dialog = Open(day);
    EXPECT_EQ(dialog->windowTitle().toStdString(), Employee().name + " Assignment Details");
    auto* date = testing::Labelled<QLabel>(*dialog, QStringLiteral("Date"));
    ASSERT_NE(date, nullptr);
    // The date label shows the month abbreviation and the day number of the chosen day.
    EXPECT_EQ(date->text().toStdString(),
              "Apr " + std::to_string(month->days[static_cast<size_t>(day)].day));
    EXPECT_EQ(Shown(*dialog),
              (std::vector<std::string>{"RES", "19:00", "12:00", "04:00", "00:00", "RB"}));
    EXPECT_EQ(Checks(*dialog), (std::vector<bool>{true, true, false, true}));
    EXPECT_EQ(testing::PushButtonCaptions(*dialog), (std::vector<std::string>{"OK", "Cancel"}));
}

TEST_F(OtherAssignmentDialogTest, OkStoresTheEditsAndCancelNothing) {
    // Kept to show that Cancel leaves every detail value as it was.
    const DayValues before = Detail();
    const struct {
        const char* button;
        bool stores;
    } cases[] = {{"Cancel", false}, {"OK", true}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.button);
        auto dialog = Open(day);
        Type(*dialog, "Code", "OFC");
        Type(*dialog, "Time starting Work", "06:30");
        Type(*dialog, "Hours:Mins at Work", "8:15");
        Type(*dialog, "Credit", "4:30");
        Type(*dialog, "Hard Time", "2:05");
        Type(*dialog, "Oxbellows Code", "OF");
        Press(*dialog, QStringLiteral("Reserve"));
        Press(*dialog, QStringLiteral("Exlcude Credit from Block"));
        Press(*dialog, QString::fromLatin1(test.button));
        EXPECT_FALSE(dialog->isVisible());

        const size_t d = static_cast<size_t>(day);
        if (test.stores) {
            EXPECT_EQ(Employee().dayCode[d], "OFC");
            EXPECT_EQ(Employee().dayCrewCode[d], "OF");
            // Typed times are stored as minutes: 06:30 is 390, 8:15 is 495, 4:30 is 270 and 2:05
            // is 125.
            EXPECT_EQ(Detail(), (DayValues{390, 495, 270, 125, 0, 1, 0, 0, 0, 0}));
        } else {
            EXPECT_EQ(Employee().dayCode[d], "RES");
            EXPECT_EQ(Employee().dayCrewCode[d], "RB");
            EXPECT_EQ(Detail(), before);
        }
    }
}

// Emptying the start time clears both the start and the time at work, but the credit stays at its
// 240.
TEST_F(OtherAssignmentDialogTest, AnEmptyStartClearsTheTimeAtWork) {
    auto dialog = Open(day);
    Type(*dialog, "Time starting Work", "");
    Press(*dialog, QStringLiteral("OK"));
    EXPECT_EQ(Detail()[kDetailStart], 0);
    EXPECT_EQ(Detail()[kDetailTimeAtWork], 0);
    EXPECT_EQ(Detail()[kDetailCredit], 240);
}

TEST_F(OtherAssignmentDialogTest, ADayOfLastMonthIsShownReadOnly) {
    const TPilot before = Employee();
    // -1 asks for the day before the month begins.
    auto dialog = Open(-1);
    EXPECT_EQ(dialog->windowTitle().toStdString(), Employee().name + " Assignment Details");
    auto* date = testing::Labelled<QLabel>(*dialog, QStringLiteral("Date"));
    ASSERT_NE(date, nullptr);
    // The history entry at index 30 is dated as day, month and year.
    EXPECT_EQ(date->text(), "31 3 2027");
    const std::vector<std::string> shown = Shown(*dialog);
    // The hidden last field is left out of the comparison. The rest come from history, where 480,
    // 600, 300 and 305 minutes show as 08:00, 10:00, 05:00 and 05:05.
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.end() - 1),
              (std::vector<std::string>{"RB ", "08:00", "10:00", "05:00", "05:05"}));
    const std::vector<bool> checks = Checks(*dialog);
    // The exclude box is hidden on this day, so only the first three checks are compared.
    EXPECT_EQ(std::vector<bool>(checks.begin(), checks.end() - 1),
              (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(Edit(*dialog, "Oxbellows Code")->isHidden());
    EXPECT_TRUE(
        testing::FindButton(*dialog, QStringLiteral("Exlcude Credit from Block"))->isHidden());
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
        if (label->text() == "Oxbellows Code") {
            EXPECT_TRUE(label->isHidden());
        }
    }

    // Typing and clicking on a read-only day leave the shown values as they were, and the OK that
    // follows stores nothing.
    Type(*dialog, "Code", "OFC");
    Type(*dialog, "Credit", "9:99");
    Press(*dialog, QStringLiteral("Reserve"));
    EXPECT_EQ(Shown(*dialog)[0], "RB ") << "nothing can be typed";
    EXPECT_EQ(Shown(*dialog)[3], "05:00");
    EXPECT_EQ(Checks(*dialog)[1], true);
    Press(*dialog, QStringLiteral("OK"));
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(Employee().history, before.history);
    EXPECT_EQ(Employee().dayDetail, before.dayDetail);
    EXPECT_EQ(Employee().dayCode, before.dayCode);
}

TEST_F(OtherAssignmentDialogTest, TheBoardsRunAnswersTrueForOkAndFalseForCancel) {
    QWidget frame;
    frame.resize(800, 600);
    frame.show();
    QtBoardDialogs dialogs(&frame);
    // Cancel runs before OK on the same day; CARS Duty is toggled both times, but only OK keeps
    // the change.
    for (const char* button : {"Cancel", "OK"}) {
        SCOPED_TRACE(button);
        OtherAssignmentForm shown(*month, row, day);
        ASSERT_TRUE(shown.Load());
        testing::OnNextDialog([button](QDialog& dialog) {
            EXPECT_NE(qobject_cast<OtherAssignmentDialog*>(&dialog), nullptr);
            Press(dialog, QStringLiteral("CARS Duty"));
            Press(dialog, QString::fromLatin1(button));
        });
        const bool ok = std::string(button) == "OK";
        EXPECT_EQ(dialogs.RunOtherAssignmentDialog(shown), ok);
        // The detail starts with CARS duty at 0, so it reads 1 after OK and 0 after Cancel.
        EXPECT_EQ(Detail()[kDetailCarsDuty], ok ? 1 : 0);
    }
}

}  // namespace
}  // namespace tallow
