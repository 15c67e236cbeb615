// "Employee Info": every control loaded from the record and stored back, each
// refusal of OK, the block-limit sliders and buttons, the Checker rule and
// the previous-month slider.

#include "core/rules/employee_info_form.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "assignment_fixture.h"

namespace tallow::testing {
namespace {

// Fixture: sets the month's block limits and adds two employees, then hands each test a form
// freshly loaded on the second employee's row. Tests change the record before loading or the form
// before Ok, and then read the record back.
class EmployeeInfoFormTest : public ::testing::Test {
  protected:
    EmployeeInfoFormTest() {
        auto& setup = month.schedule.setup;
        // These setup values are minutes, shown as hours:minutes: 5700 is 95:00, 4200 is 70:00,
        // 3600 is 60:00 and 3000 is 50:00. The days-off values 10 and 14 are plain day counts.
        setup[kAvgBlockCredit] = 4950;
        setup[kMaxBlockCredit] = 5700;
        setup[kMinBlockCredit] = 4200;
        setup[kDaysOffBlockHolder] = 10;
        setup[kReducedMaxBlockCredit] = 3600;
        setup[kReducedMinBlockCredit] = 3000;
        setup[kReducedMinDaysOff] = 14;
        // JONES A is added first with number 4321, which the in-use refusal types; `row` is the
        // employee every test edits.
        other = month.AddEmployee("JONES A", 4321);
        row = month.AddEmployee("SMITH J", 123456);
    }

    // Returns the record by reference, so a test can edit it before Loaded() and read what Ok()
    // stored afterwards.
    TPilot& Employee() { return month.Row(row); }

    // Builds a new form each call, so a change to the schedule (such as its crew group) shows in
    // the next form. Load must succeed for the row.
    EmployeeInfoForm Loaded() {
        EmployeeInfoForm form(month.schedule, month.desktop, row);
        EXPECT_TRUE(form.Load());
        return form;
    }

    AssignmentMonth month;
    int other = 0;
    int row = 0;
};

TEST_F(EmployeeInfoFormTest, LoadShowsEveryField) {
    TPilot& e = Employee();
    // 1830 minutes is one day plus 390 minutes, so it shows as day 2 at 06:30; the day is counted
    // from 1.
    e.legalCheckIn = 1830;
    e.carryInCredit = 125;
    e.extraCredits = 600;
    e.draftCredits = 150;
    // Hour fields are not wrapped at 24: 6000 minutes shows as "100:00".
    e.timeBank = 6000;
    e.trainingAtHome = 90;
    e.trainingOutsideWindow = true;
    e.reserveBidder = 1;
    e.quickNotes = "Call before the 10th";
    e.specialQualification = 2;
    // ageMedFlags holds two checkboxes as bits: 2 shows medical only, and Ok with both boxes
    // ticked stores 3.
    e.ageMedFlags = 2;
    e.trainee = 1;
    e.noYCG = 1;
    e.blockComplete = 1;
    // Only the min-block override is set; the other two overrides are left at 0 and show the
    // month's defaults.
    e.minBlockOverride = 4000;
    // Slot 31 is the day the previous-month slider opens on. By position, 450 shows as pairing
    // start 07:30, 1800 as TAFB 30:00, 480 as duty start 08:00, 600 as time on duty 10:00, 300 as
    // hard time 05:00, then worked 2 and the CARS duty flag 1.
    e.history[31] = {450, 1800, 480, 600, 0, 300, 2, 0, 1, 0};
    e.historyCode[31] = "SIM";
    // Each '+' ends one list entry and is dropped, so this text yields two entries. The next test
    // covers headings whose own '+' is kept.
    e.illegalitiesText = " Consec Days On 3 4+ French Pair  12+";
    e.carsText = "60/7 OK+";

    const EmployeeInfoForm form = Loaded();
    EXPECT_EQ(form.name, "SMITH J");
    EXPECT_EQ(form.employeeNumber, "123456");
    EXPECT_EQ(form.legalCheckIn, "2:06:30");
    EXPECT_EQ(form.creditIn, "02:05");
    EXPECT_EQ(form.extraCredits, "10:00");
    EXPECT_EQ(form.draftCredits, "02:30");
    EXPECT_EQ(form.timeBank, "100:00");
    EXPECT_EQ(form.trainingAtHome, "01:30");
    EXPECT_TRUE(form.outsideWindow);
    EXPECT_TRUE(form.reserveBidder);
    EXPECT_EQ(form.quickNotes, "Call before the 10th");
    EXPECT_EQ(form.specialQualification, 2);
    EXPECT_FALSE(form.firstFlag);
    EXPECT_TRUE(form.medical);
    EXPECT_TRUE(form.trainee);
    EXPECT_FALSE(form.noTZ);
    EXPECT_TRUE(form.noYCG);
    EXPECT_TRUE(form.blockComplete);
    // Overrides of 0 show the month's defaults.
    EXPECT_EQ(form.minDaysOff.Position(), 10);
    EXPECT_EQ(form.MinDaysOffText(), "10");
    EXPECT_EQ(form.minBlock.Position(), 4000);
    EXPECT_EQ(form.MinBlockText(), "66:40");
    EXPECT_EQ(form.maxBlock.Position(), 5700);
    EXPECT_EQ(form.MaxBlockText(), "95:00");
    // The previous-month slider starts on the first day of the month.
    EXPECT_EQ(form.previousMonth.Position(), 31);
    EXPECT_EQ(form.previousMonth.minimum, 0);
    EXPECT_EQ(form.previousMonth.maximum, 35);
    EXPECT_EQ(form.day.date, "1 4 2025");
    EXPECT_EQ(form.day.code, "SIM");
    EXPECT_EQ(form.day.pairingStart, "07:30");
    EXPECT_EQ(form.day.pairingTafb, "30:00");
    EXPECT_EQ(form.day.dutyStart, "08:00");
    EXPECT_EQ(form.day.timeOnDuty, "10:00");
    EXPECT_EQ(form.day.hardTime, "05:00");
    EXPECT_EQ(form.day.worked, 2);
    EXPECT_TRUE(form.day.carsDuty);
    // The split keeps each entry's leading space and its inner double space.
    EXPECT_EQ(form.illegalities,
              (std::vector<std::string>{" Consec Days On 3 4", " French Pair  12"}));
    // An empty warnings text yields an empty list, not one empty entry.
    EXPECT_TRUE(form.warnings.empty());
    EXPECT_EQ(form.cars, std::vector<std::string>{"60/7 OK"});
}

// Headings such as "112+ Hours" or "192h+/28d" keep their inner '+'; only a '+' that closes an
// entry is removed.
TEST_F(EmployeeInfoFormTest, ListsKeepHeadingsThatHoldAPlusWhole) {
    TPilot& e = Employee();
    e.illegalitiesText =
        " 112+ Hours Hard in 28 on 28+ 300+ Hours Hard in 90 on 1 C/Out+ 3+ 12 Hr Duty on Last "
        "Month 3 C/O+ 192h+/28d On 5 C/O.+";
    // "05+" closes the entry, while "3 Plus" and "> 3 Hours" stay inside it.
    e.warningsText = " 3 Plus WOCL Intrusions. Check for Key In Hand > 3 Hours 05+";

    const EmployeeInfoForm form = Loaded();
    EXPECT_EQ(form.illegalities,
              (std::vector<std::string>{
                  " 112+ Hours Hard in 28 on 28", " 300+ Hours Hard in 90 on 1 C/Out",
                  " 3+ 12 Hr Duty on Last Month 3 C/O", " 192h+/28d On 5 C/O."}));
    EXPECT_EQ(form.warnings, std::vector<std::string>{
                                 " 3 Plus WOCL Intrusions. Check for Key In Hand > 3 Hours 05"});
}

// Captions come from the schedule's crew group, read when the form is built, so the cabin form is
// loaded only after the group is changed.
TEST_F(EmployeeInfoFormTest, CaptionsFollowTheCrewGroup) {
    const EmployeeInfoForm pilots = Loaded();
    EXPECT_EQ(pilots.QualificationCaptions(),
              (std::array<std::string_view, 5>{"None", "LTC", "Check B", "Checker", "LTC and TP"}));
    EXPECT_EQ(pilots.FlagsCaption(), "Flags");
    EXPECT_EQ(pilots.FirstFlagCaption(), "65+");

    month.schedule.crewGroup = CrewGroup::FlightAttendants;
    const EmployeeInfoForm cabin = Loaded();
    EXPECT_EQ(cabin.QualificationCaptions()[2], "No Fams");
    EXPECT_EQ(cabin.FlagsCaption(), "F/A Language");
    EXPECT_EQ(cabin.FirstFlagCaption(), "FR");
}

// Every typed text is turned back into minutes or flags. "12:34" becomes 754, "1:05" 65, "2.5"
// hours 150, "150:00" 9000, "03:00" 180, day duty start "23:59" 1439 and hard time "06:15" 375.
TEST_F(EmployeeInfoFormTest, OkStoresEveryField) {
    EmployeeInfoForm form = Loaded();
    form.name = "SMITH JOHN";
    form.employeeNumber = "654321";
    form.legalCheckIn = "2:06:30";
    form.creditIn = "12:34";
    form.extraCredits = "1:05";
    form.draftCredits = "2.5";
    form.timeBank = "150:00";
    form.trainingAtHome = "03:00";
    form.outsideWindow = true;
    form.reserveBidder = true;
    form.quickNotes = std::string(600, 'n');
    form.specialQualification = kQualificationLtcAndTp;
    form.firstFlag = true;
    form.medical = true;
    form.trainee = true;
    form.noTZ = true;
    form.noYCG = true;
    form.blockComplete = true;
    form.minDaysOff.Move(12);
    form.minBlock.Move(4200);  // the month's default: no override
    form.maxBlock.Move(6000);
    form.day.dutyStart = "23:59";
    form.day.timeOnDuty = "12:00";
    form.day.hardTime = "06:15";
    form.day.pairingStart = "05:00";
    form.day.pairingTafb = "30:00";
    form.day.worked = 1;
    form.day.carsDuty = true;
    // Queued before Ok, this Yes answers the single question Ok asks here: whether to take the new
    // employee number.
    month.desktop.Answer(Answer::Yes);

    ASSERT_TRUE(form.Ok());
    EXPECT_EQ(month.desktop.MessageTexts(),
              std::vector<std::string>{"You have entered a different Employee Number. Do you "
                                       "want to change the Employee Number"});
    const TPilot& e = Employee();
    EXPECT_EQ(e.name, "SMITH JOHN");
    EXPECT_EQ(e.employeeNumber, 654321);
    EXPECT_EQ(e.legalCheckIn, 1830);
    EXPECT_EQ(e.carryInCredit, 754);
    EXPECT_EQ(e.extraCredits, 65);
    EXPECT_EQ(e.draftCredits, 150);
    EXPECT_EQ(e.timeBank, 9000);
    EXPECT_EQ(e.trainingAtHome, 180);
    EXPECT_TRUE(e.trainingOutsideWindow);
    EXPECT_EQ(e.reserveBidder, 1);
    // The 600-character note is cut to its first 498 characters.
    EXPECT_EQ(e.quickNotes, std::string(498, 'n'));
    EXPECT_EQ(e.specialQualification, kQualificationLtcAndTp);
    EXPECT_EQ(e.ageMedFlags, 3);
    EXPECT_EQ(e.trainee, 1);
    EXPECT_EQ(e.noTZ, 1);
    EXPECT_EQ(e.noYCG, 1);
    EXPECT_EQ(e.blockComplete, 1);
    EXPECT_EQ(e.minDaysOffOverride, 12);
    // A slider left on the month's default stores 0 (no override), not 4200.
    EXPECT_EQ(e.minBlockOverride, 0);
    EXPECT_EQ(e.maxBlockOverride, 6000);
    EXPECT_EQ(e.history[31], (DayValues{300, 1800, 1439, 720, 0, 375, 1, 0, 1, 0}));
    EXPECT_EQ(month.schedule.modified, 1);
    // The time-bank total on the tool bar follows the new time bank.
    EXPECT_EQ(month.observer.timeBank, 9000);
}

// Draft credits take decimal hours ("2.5" is 150, "0.25" is 15), whole hours ("3" is 180) or
// hours:minutes ("1:15" is 75); empty stores 0.
TEST_F(EmployeeInfoFormTest, DraftCreditsInTheirThreeForms) {
    const struct {
        const char* typed;
        int32_t stored;
    } cases[] = {{"2.5", 150}, {"3", 180}, {"1:15", 75}, {"0.25", 15}, {"", 0}, {"12", 720}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.typed);
        EmployeeInfoForm form = Loaded();
        form.draftCredits = test.typed;
        ASSERT_TRUE(form.Ok());
        EXPECT_EQ(Employee().draftCredits, test.stored);
    }
}

// Check-in is day:hh:mm with days from 1. "1:00:00" stores 0 and "9:23:59" stores 8*1440+1439.
// "0:05:00" stores 300, the same as day 1. The short "5:2" stores 0 instead of being refused.
TEST_F(EmployeeInfoFormTest, CheckInAndShortTimeFields) {
    const struct {
        const char* typed;
        int32_t stored;
    } cases[] = {{"2:06:30", 1830}, {"1:00:00", 0}, {"0:05:00", 300},
                 {"", 0},           {"5:2", 0},     {"9:23:59", 8 * 1440 + 1439}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.typed);
        EmployeeInfoForm form = Loaded();
        form.legalCheckIn = test.typed;
        form.creditIn = "5:3";  // fewer than four characters: 0:00
        ASSERT_TRUE(form.Ok());
        EXPECT_EQ(Employee().legalCheckIn, test.stored);
        EXPECT_EQ(Employee().carryInCredit, 0);
    }
}

// One way to make Ok refuse. `edit` also gets the desktop so a case can queue an answer to a
// question asked before the refusal.
struct RefusalCase {
    const char* name;
    std::function<void(EmployeeInfoForm&, ScriptedDesktop&)> edit;
    const char* message;
    MessageIcon icon;
};

// Each case breaks one field on a freshly loaded form. Ok must then return false, show the
// expected text with the application caption and icon, and store nothing. The credit and time
// fields all share one message, kTimes.
TEST_F(EmployeeInfoFormTest, EachRefusalKeepsTheDialogOpen) {
    constexpr char kTimes[] = "C/I Days > 5 or Hr:Min not correct on one field";
    // Only the hard-time text lacks the leading " ," that day-field errors put before their text.
    // Only the employee-number range error uses the exclamation icon.
    const std::vector<RefusalCase> cases = {
        {"empty name", [](EmployeeInfoForm& f, ScriptedDesktop&) { f.name.clear(); },
         "Pilot Name Error", MessageIcon::None},
        {"hard time", [](EmployeeInfoForm& f, ScriptedDesktop&) { f.day.hardTime = "24:00"; },
         "Hard Time Error", MessageIcon::None},
        {"duty start", [](EmployeeInfoForm& f, ScriptedDesktop&) { f.day.dutyStart = "24:00"; },
         " ,Duty Start Time Error", MessageIcon::None},
        {"duty length", [](EmployeeInfoForm& f, ScriptedDesktop&) { f.day.timeOnDuty = "8:60"; },
         " ,Duty Length Time Error", MessageIcon::None},
        {"pairing start",
         [](EmployeeInfoForm& f, ScriptedDesktop&) { f.day.pairingStart = "-1:00"; },
         " ,Pair/Ass Start Time Error", MessageIcon::None},
        {"pairing TAFB", [](EmployeeInfoForm& f, ScriptedDesktop&) { f.day.pairingTafb = "30:75"; },
         " ,Pair/Ass TAFB Time Error", MessageIcon::None},
        {"two day errors in one message",
         [](EmployeeInfoForm& f, ScriptedDesktop&) {
             // Both errors come in one message, hard time first: a minute of 60 and a negative
             // TAFB are each refused.
             f.day.hardTime = "7:60";
             f.day.pairingTafb = "-2:00";
         },
         "Hard Time Error ,Pair/Ass TAFB Time Error", MessageIcon::None},
        {"credit in minutes", [](EmployeeInfoForm& f, ScriptedDesktop&) { f.creditIn = "10:75"; },
         kTimes, MessageIcon::None},
        {"extra credits negative",
         [](EmployeeInfoForm& f, ScriptedDesktop&) { f.extraCredits = "-1:00"; }, kTimes,
         MessageIcon::None},
        {"time bank minutes", [](EmployeeInfoForm& f, ScriptedDesktop&) { f.timeBank = "1:60"; },
         kTimes, MessageIcon::None},
        {"training minutes",
         [](EmployeeInfoForm& f, ScriptedDesktop&) { f.trainingAtHome = "01:99"; }, kTimes,
         MessageIcon::None},
        {"check-in hour", [](EmployeeInfoForm& f, ScriptedDesktop&) { f.legalCheckIn = "1:24:00"; },
         kTimes, MessageIcon::None},
        {"check-in day negative",
         [](EmployeeInfoForm& f, ScriptedDesktop&) { f.legalCheckIn = "-1:05:00"; }, kTimes,
         MessageIcon::None},
        {"draft credits minutes",
         [](EmployeeInfoForm& f, ScriptedDesktop&) { f.draftCredits = "1:75"; }, kTimes,
         MessageIcon::None},
        {"employee number too large",
         [](EmployeeInfoForm& f, ScriptedDesktop&) { f.employeeNumber = "1000000000"; },
         "Invalid Employee Number. -1 - 999999999 only", MessageIcon::Exclamation},
        {"employee number below -1",
         [](EmployeeInfoForm& f, ScriptedDesktop&) { f.employeeNumber = "-2"; },
         "Invalid Employee Number. -1 - 999999999 only", MessageIcon::Exclamation},
        {"employee number in use",
         [](EmployeeInfoForm& f, ScriptedDesktop& desktop) {
             // Yes answers the changed-number question, so the check goes on to find 4321 already
             // held by JONES A and refuses.
             f.employeeNumber = "4321";
             desktop.Answer(Answer::Yes);
         },
         "You Have Entered an Employee Number that is being used by JONES A. Enter a Valid "
         "Number",
         MessageIcon::None},
    };
    // Messages are cleared after each case so `back()` is always the current case's refusal.
    for (const RefusalCase& test : cases) {
        SCOPED_TRACE(test.name);
        EmployeeInfoForm form = Loaded();
        form.reserveBidder = true;  // stored only once every check passed
        test.edit(form, month.desktop);
        EXPECT_FALSE(form.Ok());
        ASSERT_FALSE(month.desktop.messages.empty());
        const Message& shown = month.desktop.messages.back();
        EXPECT_EQ(shown.text, test.message);
        EXPECT_EQ(shown.caption, "Tallowbright");
        EXPECT_EQ(shown.icon, test.icon);
        // Neither the reserve flag nor the number reaches the record when any check fails.
        EXPECT_EQ(Employee().reserveBidder, 0);
        EXPECT_EQ(Employee().employeeNumber, 123456);
        month.desktop.messages.clear();
    }
}

// Answering No keeps the old number, yet Ok still succeeds and stores the other fields.
TEST_F(EmployeeInfoFormTest, ANewNumberAnsweredNoKeepsTheOldOneAndStoresTheRest) {
    EmployeeInfoForm form = Loaded();
    form.employeeNumber = "777";
    form.blockComplete = true;
    month.desktop.Answer(Answer::No);
    EXPECT_TRUE(form.Ok());
    EXPECT_EQ(Employee().employeeNumber, 123456);
    EXPECT_EQ(Employee().blockComplete, 1);
}

// Number 0 is shared by open lines, so taking it raises only the change question and no in-use
// refusal.
TEST_F(EmployeeInfoFormTest, ClearingTheNumberNeverCollidesWithOpenLines) {
    month.AddEmployee("OPEN", 0);
    EmployeeInfoForm form = Loaded();
    form.employeeNumber = "0";
    month.desktop.Answer(Answer::Yes);
    EXPECT_TRUE(form.Ok());
    EXPECT_EQ(Employee().employeeNumber, 0);
    // The single message is the changed-number question.
    EXPECT_EQ(month.desktop.messages.size(), 1u);
}

// ResetToDefault puts the sliders back on the month's values: 10 days, 4200 (70:00) and 5700
// (95:00). ReducedBlock uses 14 days, 3000 and 3600, which differ from the defaults and so are
// stored as overrides.
TEST_F(EmployeeInfoFormTest, ResetToDefaultAndReducedBlock) {
    EmployeeInfoForm form = Loaded();
    form.minDaysOff.Move(20);
    form.minBlock.Move(100);
    form.maxBlock.Move(7000);
    form.ResetToDefault();
    EXPECT_EQ(form.MinDaysOffText(), "10");
    EXPECT_EQ(form.MinBlockText(), "70:00");
    EXPECT_EQ(form.MaxBlockText(), "95:00");

    form.ReducedBlock();
    EXPECT_EQ(form.MinDaysOffText(), "14");
    EXPECT_EQ(form.MinBlockText(), "50:00");
    EXPECT_EQ(form.MaxBlockText(), "60:00");
    ASSERT_TRUE(form.Ok());
    EXPECT_EQ(Employee().minDaysOffOverride, 14);
    EXPECT_EQ(Employee().minBlockOverride, 3000);
    EXPECT_EQ(Employee().maxBlockOverride, 3600);

    // For a Checker, the block defaults are 4800 (80:00) and 5100 (85:00), while min days off
    // stays the month's 10.
    EmployeeInfoForm checker = Loaded();
    checker.specialQualification = kQualificationChecker;
    checker.ResetToDefault();
    EXPECT_EQ(checker.MinBlockText(), "80:00");
    EXPECT_EQ(checker.MaxBlockText(), "85:00");
    EXPECT_EQ(checker.MinDaysOffText(), "10");
}

// Moves are clamped: min days off to 8..30 and max block to 1..7200 minutes ("00:01" to "120:00").
TEST_F(EmployeeInfoFormTest, SlidersKeepToTheirRanges) {
    EmployeeInfoForm form = Loaded();
    form.minDaysOff.Move(3);
    EXPECT_EQ(form.minDaysOff.Position(), 8);
    form.minDaysOff.Move(31);
    EXPECT_EQ(form.minDaysOff.Position(), 30);
    form.maxBlock.Move(0);
    EXPECT_EQ(form.MaxBlockText(), "00:01");
    form.maxBlock.Move(9000);
    EXPECT_EQ(form.MaxBlockText(), "120:00");
}

// A default of 6 puts the slider at its floor of 8, yet the text still shows 6. Since the slider
// was not moved, Ok stores no override rather than 8.
TEST_F(EmployeeInfoFormTest, AMonthDefaultOutsideTheSliderIsNotTurnedIntoAnOverride) {
    month.schedule.setup[kDaysOffBlockHolder] = 6;
    EmployeeInfoForm form = Loaded();
    EXPECT_EQ(form.minDaysOff.Position(), 8);
    EXPECT_EQ(form.MinDaysOffText(), "6");
    ASSERT_TRUE(form.Ok());
    EXPECT_EQ(Employee().minDaysOffOverride, 0);
}

// In a pilot group, choosing Checker sets the block sliders to 4800/5100, and choosing LTC puts
// them back on the month's defaults. Min days off keeps the position it was moved to.
TEST_F(EmployeeInfoFormTest, ChoosingAQualificationSetsTheBlockLimitsInPilotGroups) {
    EmployeeInfoForm form = Loaded();
    form.ChooseQualification(kQualificationChecker);
    EXPECT_EQ(form.specialQualification, kQualificationChecker);
    EXPECT_EQ(form.MinBlockText(), "80:00");
    EXPECT_EQ(form.MaxBlockText(), "85:00");
    form.minDaysOff.Move(15);
    form.ChooseQualification(kQualificationLtc);
    EXPECT_EQ(form.MinBlockText(), "70:00");
    EXPECT_EQ(form.MaxBlockText(), "95:00");
    EXPECT_EQ(form.MinDaysOffText(), "15");

    // For flight attendants, choosing a qualification leaves the block sliders where they were.
    month.schedule.crewGroup = CrewGroup::FlightAttendants;
    EmployeeInfoForm cabin = Loaded();
    cabin.minBlock.Move(3333);
    cabin.ChooseQualification(kQualificationChecker);
    EXPECT_EQ(cabin.specialQualification, kQualificationChecker);
    EXPECT_EQ(cabin.minBlock.Position(), 3333);
}

// For a Checker, Ok stores the checker limits 4800/5100 even when the record held 0. It asks one
// exclamation question only when either limit differs. Yes keeps both limits as they were loaded.
// No replaces both, even when only one differed.
TEST_F(EmployeeInfoFormTest, CheckerLimits) {
    const struct {
        const char* name;
        int32_t minOverride;
        int32_t maxOverride;
        std::optional<Answer> answer;
        int32_t storedMin;
        int32_t storedMax;
    } cases[] = {
        {"month's defaults", 0, 0, std::nullopt, 4800, 5100},
        {"the usual checker limits", 4800, 5100, std::nullopt, 4800, 5100},
        {"own limits kept", 4500, 5400, Answer::Yes, 4500, 5400},
        {"own limits refused", 4500, 5400, Answer::No, 4800, 5100},
        {"one own limit refused", 4800, 5400, Answer::No, 4800, 5100},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Employee().specialQualification = kQualificationChecker;
        Employee().minBlockOverride = test.minOverride;
        Employee().maxBlockOverride = test.maxOverride;
        EmployeeInfoForm form = Loaded();
        if (test.answer) {
            month.desktop.Answer(*test.answer);
        }
        ASSERT_TRUE(form.Ok());
        EXPECT_EQ(Employee().minBlockOverride, test.storedMin);
        EXPECT_EQ(Employee().maxBlockOverride, test.storedMax);
        if (test.answer) {
            ASSERT_EQ(month.desktop.messages.size(), 1u);
            EXPECT_EQ(month.desktop.messages[0].text,
                      "Do you want to Override the Default Min and Max Block Time for this Check "
                      "Pilot.");
            EXPECT_EQ(month.desktop.messages[0].icon, MessageIcon::Exclamation);
        } else {
            EXPECT_TRUE(month.desktop.messages.empty());
        }
        month.desktop.messages.clear();
    }
}

// Moving the slider first checks the day now shown and writes it into the slot being left. It then
// loads the new slot. For example, "06:45" is stored as 405 and "48:00" as 2880 in slot 31, and
// slot 30's 1200 then shows as "20:00".
TEST_F(EmployeeInfoFormTest, PreviousMonthSliderChecksAndStoresTheDayItLeaves) {
    TPilot& e = Employee();
    e.history[30][kHistoryDutyStart] = 1200;
    e.historyCode[30] = "RB ";
    EmployeeInfoForm form = Loaded();
    form.day.dutyStart = "06:45";
    form.day.pairingTafb = "48:00";
    form.day.worked = 1;

    ASSERT_TRUE(form.MovePreviousMonth(30));
    EXPECT_EQ(e.history[31][kHistoryDutyStart], 405);
    EXPECT_EQ(e.history[31][kHistoryTafb], 2880);
    EXPECT_EQ(e.history[31][kHistoryWorked], 1);
    EXPECT_EQ(form.previousMonth.Position(), 30);
    EXPECT_EQ(form.day.date, "31 3 2025");
    EXPECT_EQ(form.day.code, "RB ");
    EXPECT_EQ(form.day.dutyStart, "20:00");

    // A bad time refuses the move: the error is shown, the slider stays on 30 and slot 30 keeps
    // 1200.
    form.day.dutyStart = "24:00";
    EXPECT_FALSE(form.MovePreviousMonth(0));
    EXPECT_EQ(month.desktop.MessageTexts(), std::vector<std::string>{" ,Duty Start Time Error"});
    EXPECT_EQ(form.previousMonth.Position(), 30);
    EXPECT_EQ(e.history[30][kHistoryDutyStart], 1200);

    form.day.dutyStart = "23:00";
    ASSERT_TRUE(form.MovePreviousMonth(35));
    EXPECT_EQ(e.history[30][kHistoryDutyStart], 1380);
    EXPECT_EQ(form.day.date, "5 4 2025");
    // A position past 35 is clamped to 35 and still counts as a successful move; the day at 35 is
    // loaded again unchanged.
    ASSERT_TRUE(form.MovePreviousMonth(99));
    EXPECT_EQ(form.previousMonth.Position(), 35);
    EXPECT_EQ(form.day.date, "5 4 2025");
}

// A row equal to employeeCount is past the roster. Load and slider moves fail, while Ok returns
// true without a message or a store.
TEST_F(EmployeeInfoFormTest, RowOutsideTheRosterLoadsNothing) {
    EmployeeInfoForm form(month.schedule, month.desktop, month.schedule.employeeCount);
    EXPECT_FALSE(form.Load());
    EXPECT_FALSE(form.MovePreviousMonth(3));
    EXPECT_TRUE(form.Ok());
    EXPECT_TRUE(month.desktop.messages.empty());
}

}  // namespace
}  // namespace tallow::testing
