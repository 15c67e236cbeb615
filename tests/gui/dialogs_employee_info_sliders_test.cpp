// "Employee Info": the block-limit sliders and their buttons, and the
// previous-month slider that stores the day it leaves.

#include <gtest/gtest.h>

#include <QSlider>

#include <functional>
#include <string>
#include <vector>

#include "core/model/text_format.h"
#include "dialog_test_support.h"
#include "employee_info_fixture.h"
#include "gui/dialogs/block_override_box.h"
#include "gui/dialogs/previous_month_box.h"

namespace tallow {
namespace {

using testing::EmployeeInfoDialogTest;
using testing::Press;

// Indexes the three override sliders and their value labels in Overrides(); the order kMinDaysOff,
// kMinBlock, kMaxBlock is also the order of SliderCase's texts and stored vectors.
enum Override { kMinDaysOff = 0, kMinBlock = 1, kMaxBlock = 2 };

// Formats minutes as hours and minutes, each zero-padded to two digits: 4200 gives "70:00" and
// 4203 gives "70:03". Hours past 99 just widen, so 7200 gives "120:00".
std::string Hours(int32_t minutes) {
    return Format("%02d:%02d", minutes / 60, minutes % 60);
}

// One scenario: act drives the open dialog, then the three value texts and the three stored
// overrides are compared.
struct SliderCase {
    const char* name;
    std::function<void(EmployeeInfoDialog&)> act;
    // The texts beside "Min Days Off", "Min Blk" and "Max Blk".
    std::vector<std::string> texts;
    // What OK stores: minDaysOffOverride, minBlockOverride, maxBlockOverride.
    std::vector<int32_t> stored;
};

TEST_F(EmployeeInfoDialogTest, SlidersAndButtonsSetTheBlockLimits) {
    // Builds an action that sends the key to one slider the given number of times. The cases
    // expect a one-minute arrow step (three Right presses take 4200 to 4203) and a sixty-minute
    // page step (5700 to 5760).
    const auto key = [](Override which, Qt::Key pressed, int times = 1) {
        return [which, pressed, times](EmployeeInfoDialog& shown) {
            for (int i = 0; i < times; ++i) {
                QTest::keyClick(&shown.Overrides().Slider(which), pressed);
            }
        };
    };
    // Builds an action that presses the button with the given caption, so button cases read like
    // key cases.
    const auto press = [](const char* caption) {
        return [caption](EmployeeInfoDialog& shown) { Press(shown, QString::fromLatin1(caption)); };
    };
    // A stored 0 means no override: untouched sliders show the month's defaults yet store 0, while
    // a moved slider or a preset button stores the shown value.
    const SliderCase cases[] = {
        {"untouched shows the month's defaults",
         [](EmployeeInfoDialog&) {},
         {"10", Hours(4200), Hours(5700)},
         {0, 0, 0}},
        {"one step up",
         key(kMinBlock, Qt::Key_Right, 3),
         {"10", Hours(4203), Hours(5700)},
         {0, 4203, 0}},
        {"a page up",
         key(kMaxBlock, Qt::Key_PageUp),
         {"10", Hours(4200), Hours(5760)},
         {0, 0, 5760}},
        {"to the ends",
         key(kMinDaysOff, Qt::Key_End),
         {"30", Hours(4200), Hours(5700)},
         {30, 0, 0}},
        {"max block to its end",
         key(kMaxBlock, Qt::Key_End),
         {"10", Hours(4200), "120:00"},
         {0, 0, 7200}},
        {"min block to its start",
         key(kMinBlock, Qt::Key_Home),
         {"10", "00:01", Hours(5700)},
         {0, 1, 0}},
        {"Reduced Block",
         press("Reduced Block"),
         {"14", Hours(3000), Hours(3600)},
         {14, 3000, 3600}},
        {"Reset to Default after a move",
         [&](EmployeeInfoDialog& shown) {
             // Two sliders move before the reset, so the case shows that Reset to Default undoes
             // more than one slider and brings every stored value back to 0.
             key(kMaxBlock, Qt::Key_End)(shown);
             key(kMinDaysOff, Qt::Key_Home)(shown);
             Press(shown, QStringLiteral("Reset to Default"));
         },
         {"10", Hours(4200), Hours(5700)},
         {0, 0, 0}},
        {"Checker sets its own limits",
         press("Checker"),
         {"10", Hours(4800), Hours(5100)},
         {0, 4800, 5100}},
        {"Reset to Default keeps a Checker's limits",
         [&](EmployeeInfoDialog& shown) {
             // Reduced Block is pressed between Checker and the reset, so the reset must return to
             // the Checker's 4800 and 5100 rather than the month's 4200 and 5700.
             Press(shown, QStringLiteral("Checker"));
             Press(shown, QStringLiteral("Reduced Block"));
             Press(shown, QStringLiteral("Reset to Default"));
         },
         {"10", Hours(4800), Hours(5100)},
         {0, 4800, 5100}},
        {"leaving Checker for None takes the month's limits",
         [&](EmployeeInfoDialog& shown) {
             // Switching the qualification away from Checker drops its limits, so the sliders fall
             // back to the month defaults and store 0.
             Press(shown, QStringLiteral("Checker"));
             Press(shown, QStringLiteral("None"));
         },
         {"10", Hours(4200), Hours(5700)},
         {0, 0, 0}},
    };
    // Each case rebuilds the fixture and zeroes the qualification and every override before Open,
    // so no case sees another's clicks and each starts from the month's defaults.
    for (const SliderCase& test : cases) {
        SCOPED_TRACE(test.name);
        Build();
        Employee().specialQualification = 0;
        Employee().minDaysOffOverride = 0;
        Employee().minBlockOverride = 0;
        Employee().maxBlockOverride = 0;
        EmployeeInfoDialog& shown = Open();
        test.act(shown);
        std::vector<std::string> texts;
        // Read in enum order so the vector lines up with test.texts.
        for (const Override which : {kMinDaysOff, kMinBlock, kMaxBlock}) {
            texts.push_back(shown.Overrides().ValueText(which).text().toStdString());
        }
        EXPECT_EQ(texts, test.texts);
        Press(shown, QStringLiteral("OK"));
        EXPECT_FALSE(shown.isVisible());
        EXPECT_EQ((std::vector<int32_t>{Employee().minDaysOffOverride, Employee().minBlockOverride,
                                        Employee().maxBlockOverride}),
                  test.stored);
    }
}

// 9000 minutes lies beyond the slider's maximum, so the slider sits at its 7200 end. The label
// still shows the real default, 9000 / 60 = 150 hours, and OK stores 0 because the slider never
// moved.
TEST_F(EmployeeInfoDialogTest, AMonthsDefaultOutsideTheSliderIsShownAndKept) {
    month->setup[kMaxBlockCredit] = 9000;  // beyond the slider's 7200
    EmployeeInfoDialog& shown = Open();
    EXPECT_EQ(shown.Overrides().Slider(kMaxBlock).value(), 7200);
    EXPECT_EQ(shown.Overrides().ValueText(kMaxBlock).text(), "150:00");
    Press(shown, QStringLiteral("OK"));
    EXPECT_EQ(Employee().maxBlockOverride, 0) << "the untouched slider keeps the default";
}

// Seeds the last two history entries: index 30 holds a worked day with a reserve code and index 31
// is blank, so moving the slider from 31 to 30 shows a full day after an empty one.
class PreviousMonthTest : public EmployeeInfoDialogTest {
  protected:
    void SetUp() override {
        Build();
        TPilot& e = Employee();
        // pairing start, TAFB, duty start, duty, credit, hard, worked, -, CARs duty
        e.history[30] = {450, 1800, 480, 600, 0, 300, 2, 0, 1, 0};
        e.historyCode[30] = "RB ";
        e.history[31] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        e.historyCode[31] = "";
    }

    QSlider& Slider() { return dialog->PreviousMonth().Slider(); }
};

// The slider opens on entry 31 of the range 0 to 35, and the label shows that entry's date.
TEST_F(PreviousMonthTest, MovingShowsTheDayAndStoresTheDayLeft) {
    EmployeeInfoDialog& shown = Open();
    EXPECT_EQ(Slider().value(), 31);
    EXPECT_EQ(Slider().minimum(), 0);
    EXPECT_EQ(Slider().maximum(), 35);
    EXPECT_TRUE(testing::ShowsLabel(shown, QStringLiteral("1 4 2027")));

    // Typed times are stored as minutes when the slider leaves the day: 06:15 becomes 375, 9:30
    // becomes 570, 04:05 becomes 245, 05:45 becomes 345 and 30:00 becomes 1800.
    Type("Duty Start", "06:15");
    Type("Time on Duty", "9:30");
    Type("Daily Hard Time", "04:05");
    Type("Pairing Start", "05:45");
    Type("Pairing TAFB", "30:00");
    Press(shown, QStringLiteral("CARS Duty"));
    auto* worked =
        testing::FindButton<QCheckBox>(shown, QStringLiteral("Worked This Day Gray = Res"));
    ASSERT_NE(worked, nullptr);
    EXPECT_EQ(worked->checkState(), Qt::Unchecked);
    // One press takes the box from unchecked to partly checked, which is stored as 2. A second
    // press reaches checked, which is stored as 1.
    Press(shown, QStringLiteral("Worked This Day Gray = Res"));
    EXPECT_EQ(worked->checkState(), Qt::PartiallyChecked) << "the grey reserve state comes next";
    // Leaving entry 31 is what writes the edits into history[31]; entry 30 is then loaded into the
    // same edits.
    QTest::keyClick(&Slider(), Qt::Key_Left);

    EXPECT_EQ(Slider().value(), 30);
    EXPECT_EQ(Employee().history[31], (DayValues{345, 1800, 375, 570, 0, 245, 2, 0, 1, 0}));
    EXPECT_TRUE(testing::ShowsLabel(shown, QStringLiteral("31 3 2027")));
    EXPECT_TRUE(testing::ShowsLabel(shown, QStringLiteral("RB ")));
    EXPECT_EQ(Shown("Duty Start"), "08:00");
    EXPECT_EQ(Shown("Time on Duty"), "10:00");
    EXPECT_EQ(Shown("Daily Hard Time"), "05:00");
    EXPECT_EQ(Shown("Pairing Start"), "07:30");
    EXPECT_EQ(Shown("Pairing TAFB"), "30:00");
    EXPECT_EQ(worked->checkState(), Qt::PartiallyChecked);

    // The day shown when OK is pressed is stored too.
    Press(shown, QStringLiteral("Worked This Day Gray = Res"));
    // Typed on entry 30 after the second press on the check box. OK stores the entry on show, so
    // 07:00 arrives as 420 and the checked box as 1.
    Type("Duty Start", "07:00");
    Press(shown, QStringLiteral("OK"));
    EXPECT_FALSE(shown.isVisible());
    EXPECT_EQ(Employee().history[30][kHistoryDutyStart], 420);
    EXPECT_EQ(Employee().history[30][kHistoryWorked], 1);
}

// Times that do not read block the move: a single message names both fields, the slider stays on
// 31, the bad text stays in the edit and history[31] is left as it was.
TEST_F(PreviousMonthTest, ATimeThatDoesNotReadKeepsTheSliderOnItsDay) {
    EmployeeInfoDialog& shown = Open();
    const DayValues before = Employee().history[31];
    Type("Duty Start", "24:00");
    Type("Pairing TAFB", "12:60");
    QTest::keyClick(&Slider(), Qt::Key_Left);

    EXPECT_EQ(desktop.MessageTexts(),
              std::vector<std::string>{" ,Duty Start Time Error ,Pair/Ass TAFB Time Error"});
    EXPECT_EQ(Slider().value(), 31);
    EXPECT_TRUE(testing::ShowsLabel(shown, QStringLiteral("1 4 2027")));
    EXPECT_EQ(Shown("Duty Start"), "24:00") << "left for the user to correct";
    EXPECT_EQ(Employee().history[31], before);

    // Once both times read, the same key moves the slider to 30 and 23:00 is stored as 1380
    // minutes.
    Type("Duty Start", "23:00");
    Type("Pairing TAFB", "12:00");
    QTest::keyClick(&Slider(), Qt::Key_Left);
    EXPECT_EQ(Slider().value(), 30);
    EXPECT_EQ(Employee().history[31][kHistoryDutyStart], 23 * 60);
}

}  // namespace
}  // namespace tallow
