// The pairing editor's form: what a seat shows, view mode discarding every
// change, edit mode checking and writing a seat when the user leaves it, the
// daily data, the days of operation with their unassign messages, and the
// password that chooses the mode.

#include "core/pairings/pairing_editor_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/pairings/pairing_password_form.h"
#include "core/pairings/pairing_selection.h"
#include "pair_detail_month.h"

namespace tallow::testing {
namespace {

// Tests the pairing editor form, which edits one seat at a time in view or edit mode, and the
// password form that chooses the mode. EditorMonth builds a small month, and Editor() constructs a
// form on it and loads it. The form's fields are strings. Next, Previous, ShowSeat and Ok check
// and store the current seat only in edit mode, and only when the user moves off it. ShowDailyDay
// does the same for one day's daily fields. Any messages and answers go through the month's
// scripted desktop, so a test queues an answer before the call that asks a question.
constexpr int kDay = 4;  // Saturday 5 April 2025

// Seat 0: V8301, 10:00 over two days on kDay and day 20, reporting 07:30,
// 30 hours away; seat 1: V8302, one day; seat 2 blank. Row 0 holds seat 0
// on kDay.
struct EditorMonth {
    // The credit list gives one entry per duty day, so the first seat is two days long with 300
    // minutes each, which totals 10:00. The day list sets which period days it operates.
    EditorMonth() {
        first = month.AddSeat(8301, {300, 300}, {kDay, 20});
        TPair& pair = month.Seat(first);
        pair.reportTime = 450;
        pair.tafb = 1800;
        pair.releaseTime = 810;
        pair.dailyStart[0] = 450;
        pair.dailyDuty[0] = 600;
        pair.dailyHard[0] = 240;
        pair.dailyStart[1] = 500;
        second = month.AddSeat(8302, {330}, {3});
        month.Seat(second).reportTime = 360;
        month.Seat(second).tafb = 600;
        // The blank seat is made by moving the table's end past one cleared slot, which makes
        // three seats in all.
        blank = ++month.schedule.lastPairing;
        month.Seat(blank).Clear();
        row = month.AddEmployee("SMITH J");
        month.Hold(row, first, kDay);
    }

    // Load() has to run after construction so that the string fields show the starting seat.
    // Editor() returns a form that is already loaded.
    PairingEditorForm Editor(bool editMode, int start = 0) {
        PairingEditorForm form({month.schedule, month.desktop, selection}, editMode, start);
        form.Load();
        return form;
    }

    DetailMonth month;
    PairingSelection selection;
    int first = 0;
    int second = 0;
    int blank = 0;
    int row = 0;
};

// Deriving from EditorMonth gives each test a fresh month and selection.
class PairingEditorFormTest : public ::testing::Test, public EditorMonth {};

TEST_F(PairingEditorFormTest, ShowsTheSeatsFieldsDaysAndFirstDailyData) {
    const PairingEditorForm form = Editor(false);
    EXPECT_EQ(form.Caption(), "View Pairings Only - Changes Discarded");
    // The position is 1-based against the seat count of 3.
    EXPECT_EQ(form.SeatPosition(), "1 of 3");
    EXPECT_EQ(form.number, "8301");
    EXPECT_EQ(form.on, "07:30");
    EXPECT_EQ(form.off, "13:30");
    EXPECT_EQ(form.credit, "10:00");
    // TAFB is shown with three-digit hours: 1800 minutes is 030:00. Length is the number of duty
    // days.
    EXPECT_EQ(form.tafb, "030:00");
    EXPECT_EQ(form.length, "2");
    std::vector<int> checked;
    for (int d = 0; d < form.DayCount(); ++d) {
        if (form.days[static_cast<size_t>(d)]) {
            checked.push_back(d);
        }
    }
    EXPECT_EQ(checked, (std::vector<int>{kDay, 20}));
    EXPECT_EQ(form.DailyDayText(), "Day 1");
    // The last daily day is the length less one, so a two-day seat allows day indexes 0 and 1.
    EXPECT_EQ(form.LastDailyDay(), 1);
    EXPECT_EQ(form.daily,
              (std::array<std::string, kDailyFieldCount>{"07:30", "10:00", "04:00", "05:00"}));
    EXPECT_EQ(Editor(true).Caption(), "Edit Pairings - Caution No Cancel");
}

TEST_F(PairingEditorFormTest, ABlankSeatShowsEmptyFieldsAndSixDailyDays) {
    const PairingEditorForm form = Editor(false, blank);
    EXPECT_EQ(form.SeatPosition(), "3 of 3");
    for (const std::string* field :
         {&form.number, &form.on, &form.off, &form.credit, &form.tafb, &form.length}) {
        EXPECT_EQ(*field, "");
    }
    EXPECT_EQ(form.daily, (std::array<std::string, kDailyFieldCount>{}));
    EXPECT_FALSE(std::ranges::any_of(form.days, [](bool d) { return d; }));
    EXPECT_EQ(form.LastDailyDay(), 5);
}

// Day 5 is the first Sunday and starts row 1, so rows are weeks that begin on Sunday. Day 29 lands
// on row 4.
TEST_F(PairingEditorFormTest, DayBoxesSitUnderTheirWeekdays) {
    // April 2025 starts on a Tuesday.
    const PairingEditorForm form = Editor(false);
    ASSERT_EQ(form.DayCount(), 30);
    const struct {
        int day;
        const char* label;
        const char* weekday;
        int row;
    } cases[] = {
        {0, "01", "Tue", 0}, {4, "05", "Sat", 0}, {5, "06", "Sun", 1}, {29, "30", "Wed", 4}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.label);
        EXPECT_EQ(form.DayLabel(test.day), test.label);
        EXPECT_EQ(PairingEditorForm::kWeekdays[static_cast<size_t>(form.DayColumn(test.day))],
                  test.weekday);
        EXPECT_EQ(form.DayRow(test.day), test.row);
    }
}

// In view mode every navigation and Ok call returns true, but none of them stores anything, marks
// the schedule modified or shows a message.
TEST_F(PairingEditorFormTest, ViewModeDiscardsEveryChange) {
    PairingEditorForm form = Editor(false);
    form.on = "99:99";
    form.number = "1234";
    form.days.fill(false);
    form.daily[0] = "nonsense";
    EXPECT_TRUE(form.ShowDailyDay(1));
    EXPECT_TRUE(form.Next());
    EXPECT_EQ(form.Seat(), second);
    EXPECT_TRUE(form.Ok());
    EXPECT_EQ(month.Seat(first).number, 8301);
    EXPECT_EQ(month.Seat(first).reportTime, 450);
    EXPECT_EQ(month.Seat(first).dailyStart[0], 450);
    EXPECT_EQ(month.Seat(first).operates[kDay], kOperatesAssigned);
    EXPECT_EQ(month.schedule.modified, 0);
    EXPECT_TRUE(month.desktop.messages.empty());
}

// Next stores the edited seat. The release time is (1320 + 180) mod 1440 = 60. Because the duty
// crosses midnight, the length is worked out again as two days.
TEST_F(PairingEditorFormTest, EditModeWritesTheSeatWhenLeavingIt) {
    PairingEditorForm form = Editor(true);
    form.number = "8311";
    form.on = "22:00";
    form.tafb = "003:00";
    form.credit = "5:45";
    form.days[10] = true;
    ASSERT_TRUE(form.Next());
    EXPECT_EQ(form.Seat(), second);
    const TPair& pair = month.Seat(first);
    EXPECT_EQ(pair.number, 8311);
    EXPECT_EQ(pair.reportTime, 1320);
    EXPECT_EQ(pair.tafb, 180);
    EXPECT_EQ(pair.releaseTime, 60);  // 01:00 the next day
    EXPECT_EQ(pair.lengthDays, 2);
    EXPECT_EQ(pair.totalCredit, 345);
    EXPECT_EQ(pair.valid, 1);
    EXPECT_EQ(pair.operates[10], kOperatesOpen);
    EXPECT_EQ(pair.operates[kDay], kOperatesAssigned);  // held days stay held
    EXPECT_EQ(month.schedule.modified, 1);
    EXPECT_TRUE(month.desktop.messages.empty());
}

// One bad-field case. The question is the text expected before "- Fix Now?".
struct SeatErrorCase {
    const char* name;
    const char* number;
    const char* on;
    const char* credit;
    const char* tafb;
    bool anyDay;
    const char* question;
};

// Each case runs with both answers on a fresh month. Yes keeps the form on the seat and No moves
// on, but neither stores the bad values or marks the schedule modified.
TEST_F(PairingEditorFormTest, BadSeatFieldsAskToFixThemAndStoreNothing) {
    const SeatErrorCase cases[] = {
        {"hour 24", "8301", "24:00", "10:00", "030:00", true, "Time On ? "},
        {"minute 60", "8301", "07:60", "10:00", "030:00", true, "Time On ? "},
        {"three characters", "8301", "7:3", "10:00", "030:00", true,
         "Time On ? Calculated Length?"},
        {"credit hours", "8301", "07:30", "86:00", "030:00", true, "Credit ? "},
        {"credit minutes", "8301", "07:30", "10:61", "030:00", true, "Credit ? "},
        {"credit empty", "8301", "07:30", "", "030:00", true, "Credit ? "},
        {"tafb minutes", "8301", "07:30", "10:00", "030:75", true, "TAFB?  "},
        {"tafb hours", "8301", "07:30", "10:00", "145:00", true, "TAFB?  Calculated Length?"},
        {"tafb malformed", "8301", "07:30", "10:00", "030-0x", true, "TAFB?  Calculated Length?"},
        {"no day", "8301", "07:30", "10:00", "030:00", false, "Never Operates? "},
        {"number 0", "0", "07:30", "10:00", "030:00", true, "Pair Number Not Valid 1-9999"},
        {"number empty", "", "07:30", "10:00", "030:00", true, "Pair Number Not Valid 1-9999"},
        {"seven days", "8301", "22:00", "10:00", "124:00", true, "Calculated Length?"},
    };
    for (const SeatErrorCase& test : cases) {
        SCOPED_TRACE(test.name);
        for (const Answer answer : {Answer::Yes, Answer::No}) {
            EditorMonth fresh;
            PairingEditorForm form = fresh.Editor(true);
            form.number = test.number;
            form.on = test.on;
            form.credit = test.credit;
            form.tafb = test.tafb;
            if (!test.anyDay) {
                form.days.fill(false);
                // The held day would be taken off its employee; keep this
                // case to the question alone.
                fresh.month.Seat(fresh.first).operates[kDay] = kOperatesOpen;
                fresh.month.Row(fresh.row).dayPairing[kDay] = kDayFree;
            }
            // The answer is queued before Next because Next asks the question during the call.
            fresh.month.desktop.Answer(answer);
            const bool moved = form.Next();
            ASSERT_EQ(fresh.month.desktop.messages.size(), 1u);
            // The caption names the seat's index with three digits, so seat 0 gives 000.
            EXPECT_EQ(fresh.month.desktop.messages[0].text,
                      std::string(test.question) + "- Fix Now?");
            EXPECT_EQ(fresh.month.desktop.messages[0].caption,
                      "Errors in this Pairing at Index 000!");
            EXPECT_EQ(moved, answer == Answer::No);
            EXPECT_EQ(form.Seat(), answer == Answer::No ? fresh.second : fresh.first);
            const TPair& pair = fresh.month.Seat(fresh.first);
            EXPECT_EQ(pair.number, 8301);
            EXPECT_EQ(pair.reportTime, 450);
            EXPECT_EQ(pair.totalCredit, 600);
            EXPECT_EQ(pair.tafb, 1800);
            EXPECT_EQ(fresh.month.schedule.modified, 0);
        }
    }
}

// A Yes answer makes Ok return false so the dialog stays open. Once the field is corrected, Ok
// stores 06:15 as 375 minutes.
TEST_F(PairingEditorFormTest, OkWithAnErrorToFixKeepsTheDialogOpen) {
    PairingEditorForm form = Editor(true);
    form.on = "25:00";
    month.desktop.Answer(Answer::Yes);
    EXPECT_FALSE(form.Ok());
    form.on = "06:15";
    EXPECT_TRUE(form.Ok());
    EXPECT_EQ(month.Seat(first).reportTime, 375);
}

// A blank seat is not checked or stored. It stays invalid and the form moves off it without a
// message.
TEST_F(PairingEditorFormTest, ABlankSeatIsPassedOverSilently) {
    PairingEditorForm form = Editor(true, blank);
    EXPECT_TRUE(form.Previous());
    EXPECT_EQ(form.Seat(), second);
    EXPECT_TRUE(month.desktop.messages.empty());
    EXPECT_EQ(month.Seat(blank).valid, 0);
    EXPECT_EQ(month.schedule.modified, 0);
}

// Clearing a held day frees that day on the holding employee and reports it. The day becomes
// not-operating, and the other operating day stays open.
TEST_F(PairingEditorFormTest, UncheckingAHeldDayTakesItOffTheEmployee) {
    PairingEditorForm form = Editor(true);
    form.days[kDay] = false;
    ASSERT_TRUE(form.Next());
    ASSERT_EQ(month.desktop.messages.size(), 1u);
    EXPECT_EQ(month.desktop.messages[0].text, "Removing Pairing 8301 from SMITH J");
    EXPECT_EQ(month.desktop.messages[0].caption, "Change made to Days of Operation!");
    EXPECT_EQ(month.Row(row).dayPairing[kDay], kDayFree);
    EXPECT_EQ(month.Seat(first).operates[kDay], kOperatesNot);
    EXPECT_EQ(month.Seat(first).operates[20], kOperatesOpen);
}

// The seat marks the day assigned but no employee holds it. The form reports the mismatch and
// still clears the day.
TEST_F(PairingEditorFormTest, AnAssignedDayNobodyHoldsIsReportedAndEmptied) {
    month.Row(row).dayPairing[kDay] = kDayFree;  // the seat says assigned, no line agrees
    PairingEditorForm form = Editor(true);
    form.days[kDay] = false;
    ASSERT_TRUE(form.Next());
    ASSERT_EQ(month.desktop.messages.size(), 1u);
    EXPECT_EQ(month.desktop.messages[0].text, "MisMatch in Dops and Block?");
    EXPECT_EQ(month.desktop.messages[0].caption, "Internal Error in PairDialog::StorePairInfo");
    EXPECT_EQ(month.Seat(first).operates[kDay], kOperatesNot);
}

// Moving to another daily day first checks the shown day's four fields. Valid fields are stored
// into that day and the next day is loaded; invalid ones show a message and keep day 0 with its
// stored values. The limits are a start below 24:00, a duty of 18:00 or less, and a hard time or
// credit of up to 99:59, which is 5999 minutes.
TEST_F(PairingEditorFormTest, DailyDataIsCheckedWhenAnotherDayIsShown) {
    const struct {
        const char* name;
        std::array<const char*, kDailyFieldCount> fields;
        bool taken;
        int32_t start;  // stored minutes when taken
        int32_t credit;
    } cases[] = {
        {"limits", {"23:59", "18:00", "00:00", "0:00"}, true, 1439, 0},
        {"long hard and credit", {"00:00", "00:00", "99:59", "99:59"}, true, 0, 5999},
        {"start 24:00", {"24:00", "10:00", "04:00", "05:00"}, false, 0, 0},
        {"duty over 18 hours", {"07:30", "18:01", "04:00", "05:00"}, false, 0, 0},
        {"empty", {"07:30", "", "04:00", "05:00"}, false, 0, 0},
        {"no minutes", {"07:30", "10:00", "04:", "05:00"}, false, 0, 0},
        {"minute 60", {"07:30", "10:00", "04:00", "05:60"}, false, 0, 0},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        EditorMonth fresh;
        PairingEditorForm form = fresh.Editor(true);
        for (size_t i = 0; i < kDailyFieldCount; ++i) {
            form.daily[i] = test.fields[i];
        }
        EXPECT_EQ(form.ShowDailyDay(1), test.taken);
        const TPair& pair = fresh.month.Seat(fresh.first);
        if (test.taken) {
            EXPECT_TRUE(fresh.month.desktop.messages.empty());
            EXPECT_EQ(form.DailyDayText(), "Day 2");
            // Day 2's stored start of 500 minutes is shown as 08:20.
            EXPECT_EQ(form.daily[0], "08:20");  // day 2's start
            EXPECT_EQ(pair.dailyStart[0], test.start);
            EXPECT_EQ(pair.dailyCredit[0], test.credit);
        } else {
            ASSERT_EQ(fresh.month.desktop.messages.size(), 1u);
            EXPECT_EQ(fresh.month.desktop.messages[0].text,
                      "Daily Data Invalid. Please Correct the Data");
            EXPECT_EQ(form.DailyDay(), 0);
            EXPECT_EQ(pair.dailyStart[0], 450);
            EXPECT_EQ(pair.dailyDuty[0], 600);
        }
    }
}

// Ok also stores the daily fields of whichever day is shown. Here that is day index 1, where 11:15
// becomes 675.
TEST_F(PairingEditorFormTest, TheDailyDataOfTheShownDayIsStoredOnOk) {
    PairingEditorForm form = Editor(true);
    ASSERT_TRUE(form.ShowDailyDay(1));
    form.daily[static_cast<size_t>(DailyField::Duty)] = "11:15";
    EXPECT_TRUE(form.Ok());
    EXPECT_EQ(month.Seat(first).dailyDuty[1], 675);
}

// Previous on the first seat and Next on the last one stay put but still return true. ShowSeat
// past the end returns false and does not move.
TEST_F(PairingEditorFormTest, PlusAndMinusStopAtTheEnds) {
    PairingEditorForm form = Editor(false);
    EXPECT_TRUE(form.Previous());
    EXPECT_EQ(form.Seat(), first);
    EXPECT_TRUE(form.ShowSeat(blank));
    EXPECT_TRUE(form.Next());
    EXPECT_EQ(form.Seat(), blank);
    EXPECT_FALSE(form.ShowSeat(blank + 1));
    EXPECT_EQ(form.Seat(), blank);
    // A start outside the table opens on the first seat.
    EXPECT_EQ(Editor(false, 99).Seat(), first);
}

// The password form closes with view mode on an empty entry, and with edit mode when the word is
// entered all in capitals or all in lower case. Mixed case or a partial word keeps it open and
// shows the error. Every failing case resets editMode to false.
TEST(PairingPasswordFormTest, ThePasswordChoosesTheMode) {
    const struct {
        const char* password;
        bool closes;
        bool editMode;
    } cases[] = {{"", true, false},
                 {"QUILTS", true, true},
                 {"quilts", true, true},
                 {"Quilts", false, false},
                 {"QUILT", false, false}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.password);
        ScriptedDesktop desktop;
        PairingPasswordForm form(desktop);
        form.editMode = true;  // left from an earlier confirmation
        form.password = test.password;
        EXPECT_EQ(form.Ok(), test.closes);
        EXPECT_EQ(form.editMode, test.editMode);
        if (test.closes) {
            EXPECT_TRUE(desktop.messages.empty());
        } else {
            ASSERT_EQ(desktop.messages.size(), 1u);
            EXPECT_EQ(desktop.messages[0].text,
                      "Incorrect Password, Leave Password Field Blank or Enter Correct Password");
            EXPECT_EQ(desktop.messages[0].caption, "Tallowbright");
        }
    }
}

}  // namespace
}  // namespace tallow::testing
