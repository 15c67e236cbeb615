/*
 * Backs the "Employee Info" dialog of one roster row. Load copies the record into the public
 * control fields, the slider and button methods change only those fields, and Ok validates them
 * and writes them back. Last month is edited one day at a time: ShowDay fills `day` from the
 * history entry under the slider, and StoreDay writes it back, which is why slider moves go
 * through MovePreviousMonth. The block limits are kept as overrides, where a stored 0 means the
 * month's value in setup.
 */
#include "core/rules/employee_info_form.h"

#include <charconv>
#include <limits>

#include "core/model/text_format.h"
#include "core/model/time_text.h"
#include "core/platform/desktop.h"
#include "core/rules/assignment_context.h"
#include "core/rules/block_credit.h"
#include "core/rules/block_holder_line.h"
#include "core/rules/block_rules.h"
#include "core/rules/employee_form_text.h"
#include "core/rules/legality_items.h"
#include "core/rules/rule_line.h"

namespace tallow {
namespace {

// Block limits a checker gets instead of the month's. They are minutes shown through ShownTime, so
// 4800 reads 80:00.
constexpr int32_t kCheckerMinBlock = 4800;
constexpr int32_t kCheckerMaxBlock = 5100;
// The range StoreEmployeeNumber accepts, matching the message it shows.
constexpr int32_t kLowestEmployeeNumber = -1;
constexpr int32_t kHighestEmployeeNumber = 999999999;
// Entered texts shorter than this read as 0 instead of as an error, so an empty field stores 0.
constexpr size_t kShortestTime = 4;
// One less than kNotesLength; Ok cuts the notes to this length.
constexpr size_t kStoredNotesLength = 498;
// Bits of ageMedFlags: kFirstFlag is the "65+" box ("FR" for cabin crew), kMedicalFlag the "Med"
// box.
constexpr int32_t kFirstFlag = 1;
constexpr int32_t kMedicalFlag = 2;

constexpr char kTimesError[] = "C/I Days > 5 or Hr:Min not correct on one field";

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Narrows a computed minute count. A negative count, or one past int32, gives -1, the negative
// error value the callers test for.
int32_t Minutes(int64_t value) {
    return value < 0 || value > std::numeric_limits<int32_t>::max() ? -1
                                                                    : static_cast<int32_t>(value);
}

// "Credit In", "Extra Credits", "Time Bank", "Training at Home"; -1 when wrong.
int32_t ReadEnteredTime(std::string_view text) {
    // Example: "5" is shorter than four characters and reads 0, while "12:30" goes to ParseTime
    // with limit24 off.
    return text.size() < kShortestTime ? 0 : ParseTime(text, false);
}

// Day, separator, hours, separator, minutes, as a moment of the period; -1
// when wrong. Day 0 counts as day 1.
int32_t ReadCheckIn(std::string_view text) {
    if (text.size() < kShortestTime) {
        return 0;
    }
    // LeadingInt reports in `separator` where it stopped. The loop skips any further digits, and
    // the one character after them is taken as the separator, whatever it is. Example: "3:14:05"
    // gives day 3 and the time "14:05".
    size_t separator = 0;
    const int32_t day = LeadingInt(text, &separator);
    while (separator < text.size() && IsDigit(text[separator])) {
        ++separator;
    }
    const std::string_view time =
        separator < text.size() ? text.substr(separator + 1) : std::string_view();
    const int32_t minutes = ParseTime(time, true);
    if (day < 0 || minutes < 0) {
        return -1;
    }
    // Day 0 and day 1 both start the period at moment 0. "3:14:05" gives 2 × kMinutesPerDay plus
    // the minutes of 14:05. The product is taken in int64 so that a large day cannot overflow
    // before Minutes checks it.
    return Minutes(int64_t{std::max(day, 1) - 1} * kMinutesPerDay + minutes);
}

// Decimal hours with a ".", whole hours without ":", else hours and minutes;
// -1 when wrong.
int32_t ReadDraftCredits(std::string_view text) {
    // With a ".", leading blanks are skipped and from_chars reads decimal hours, so "7.5" gives
    // 450 minutes. Text that does not parse leaves hours at 0 and stores 0. Fractions of a minute
    // are cut off.
    if (text.find('.') != std::string_view::npos) {
        const char* first = text.data();
        const char* last = first + text.size();
        while (first < last && *first == ' ') {
            ++first;
        }
        double hours = 0;
        std::from_chars(first, last, hours);
        const double minutes = hours * 60;
        // The negated comparison also turns a NaN into -1.
        if (!(minutes >= 0) || minutes > std::numeric_limits<int32_t>::max()) {
            return -1;
        }
        return static_cast<int32_t>(minutes);
    }
    if (text.find(':') == std::string_view::npos) {
        // With neither "." nor ":", the text is whole hours, so "8" gives 480. The product is
        // taken in int64 so that Minutes can catch an overflow.
        return Minutes(int64_t{LeadingInt(text)} * 60);
    }
    return ParseTime(text, false);
}

// The inverse of ReadCheckIn. A moment one day plus 14:05 into the period shows as "2:14:05",
// because days are counted from 1.
std::string CheckInText(int32_t moment) {
    return Format("%01d:%02d:%02d", moment / kMinutesPerDay + 1, moment % kMinutesPerDay / 60,
                  moment % 60);
}

// A stored override of 0 means none, so the month's value is shown.
int32_t OverrideOr(int32_t override, int32_t monthDefault) {
    return override != 0 ? override : monthDefault;
}

// The reverse of OverrideOr. A slider left on the month's value stores 0, so the record follows
// later changes of that value.
int32_t StoredOverride(const FormSlider& slider, int32_t monthDefault) {
    return slider.value != monthDefault ? slider.value : 0;
}

// The five parsed times of a previous-month day, in minutes.
struct DayTimes {
    int32_t hard = 0;
    int32_t dutyStart = 0;
    int32_t duty = 0;
    int32_t pairingStart = 0;
    int32_t tafb = 0;
};

// Reads the five times of a previous-month day; the errors collected into
// one message, empty when every time reads.
std::string ReadDayTimes(const PreviousMonthDay& day, DayTimes& times) {
    // Each field ties a text to its target and its error. timeOfDay becomes ParseTime's limit24,
    // and only TAFB is read with it off.
    struct Field {
        const std::string& text;
        bool timeOfDay;
        int32_t& minutes;
        const char* error;
    };
    const std::array<Field, 5> fields = {{
        {day.hardTime, true, times.hard, "Hard Time Error"},
        {day.dutyStart, true, times.dutyStart, " ,Duty Start Time Error"},
        {day.timeOnDuty, true, times.duty, " ,Duty Length Time Error"},
        {day.pairingStart, true, times.pairingStart, " ,Pair/Ass Start Time Error"},
        {day.pairingTafb, false, times.tafb, " ,Pair/Ass TAFB Time Error"},
    }};
    std::string errors;
    // Every field is parsed even after an error, so one message names each bad field. Errors after
    // the first begin with " ,", and so does a lone later error. StoreDay drops the targets when
    // any error occurs.
    for (const Field& field : fields) {
        field.minutes = ParseTime(field.text, field.timeOfDay);
        if (field.minutes < 0) {
            errors += field.error;
        }
    }
    return errors;
}

}  // namespace

EmployeeInfoForm::EmployeeInfoForm(TSchedule& schedule, Desktop& desktop, int row)
    : schedule_(schedule), desktop_(desktop), row_(row) {}

bool EmployeeInfoForm::IsCabin() const {
    return schedule_.crewGroup == CrewGroup::FlightAttendants;
}

std::array<std::string_view, 5> EmployeeInfoForm::QualificationCaptions() const {
    // The index of each caption is the SpecialQualification value. In the cabin group the third
    // button reads "No Fams" instead of "Check B".
    return {"None", "LTC", IsCabin() ? "No Fams" : "Check B", "Checker", "LTC and TP"};
}

std::string_view EmployeeInfoForm::FlagsCaption() const {
    return IsCabin() ? "F/A Language" : "Flags";
}

std::string_view EmployeeInfoForm::FirstFlagCaption() const {
    return IsCabin() ? "FR" : "65+";
}

bool EmployeeInfoForm::Load() {
    // A row outside the roster leaves every control as it was.
    if (!IsEmployeeRow(schedule_, row_)) {
        return false;
    }
    const TPilot& employee = schedule_.employees[static_cast<size_t>(row_)];
    const auto& setup = schedule_.setup;
    name = employee.name;
    employeeNumber = Format("%d", employee.employeeNumber);
    legalCheckIn = CheckInText(employee.legalCheckIn);
    creditIn = ShownTime(employee.carryInCredit);
    extraCredits = ShownTime(employee.extraCredits);
    draftCredits = ShownTime(employee.draftCredits);
    timeBank = ShownTime(employee.timeBank);
    trainingAtHome = ShownTime(employee.trainingAtHome);
    outsideWindow = employee.trainingOutsideWindow;
    reserveBidder = employee.reserveBidder != 0;
    quickNotes = employee.quickNotes;
    specialQualification = employee.specialQualification;
    firstFlag = (employee.ageMedFlags & kFirstFlag) != 0;
    medical = (employee.ageMedFlags & kMedicalFlag) != 0;
    trainee = employee.trainee != 0;
    noTZ = employee.noTZ != 0;
    noYCG = employee.noYCG != 0;
    blockComplete = employee.blockComplete != 0;
    // Each slider shows the record's override, or the month's setup value when the record holds 0.
    minDaysOff.value = OverrideOr(employee.minDaysOffOverride, setup[kDaysOffBlockHolder]);
    minBlock.value = OverrideOr(employee.minBlockOverride, setup[kMinBlockCredit]);
    maxBlock.value = OverrideOr(employee.maxBlockOverride, setup[kMaxBlockCredit]);
    // The previous-month slider starts on the first period day (31 on the timeline), so ShowDay
    // has a day to fill before any move.
    previousMonth.value = kFirstPeriodDay;
    ShowDay();
    // The stored lists are '+'-separated; ItemLines splits each into one line per item.
    illegalities = ItemLines(employee.illegalitiesText);
    warnings = ItemLines(employee.warningsText);
    cars = ItemLines(employee.carsText);
    return true;
}

std::string EmployeeInfoForm::MinDaysOffText() const {
    return Format("%d", minDaysOff.value);
}

std::string EmployeeInfoForm::MinBlockText() const {
    return ShownTime(minBlock.value);
}

std::string EmployeeInfoForm::MaxBlockText() const {
    return ShownTime(maxBlock.value);
}

void EmployeeInfoForm::ResetToDefault() {
    const auto& setup = schedule_.setup;
    // A checker gets the checker limits in place of the month's block limits. Days off always take
    // the month's value.
    if (specialQualification == kQualificationChecker) {
        maxBlock.value = kCheckerMaxBlock;
        minBlock.value = kCheckerMinBlock;
    } else {
        maxBlock.value = setup[kMaxBlockCredit];
        minBlock.value = setup[kMinBlockCredit];
    }
    minDaysOff.value = setup[kDaysOffBlockHolder];
}

void EmployeeInfoForm::ReducedBlock() {
    const auto& setup = schedule_.setup;
    maxBlock.value = setup[kReducedMaxBlockCredit];
    minBlock.value = setup[kReducedMinBlockCredit];
    minDaysOff.value = setup[kReducedMinDaysOff];
}

void EmployeeInfoForm::ChooseQualification(int qualification) {
    specialQualification = qualification;
    // Cabin crew keep their block limits; only the pilot groups tie the limits to the checker
    // choice.
    if (IsCabin()) {
        return;
    }
    if (qualification == kQualificationChecker) {
        maxBlock.value = kCheckerMaxBlock;
        minBlock.value = kCheckerMinBlock;
    } else {
        maxBlock.value = schedule_.setup[kMaxBlockCredit];
        minBlock.value = schedule_.setup[kMinBlockCredit];
    }
}

bool EmployeeInfoForm::MovePreviousMonth(int32_t position) {
    // The row check comes first because ShowDay and StoreDay index employees unchecked. StoreDay
    // saves the day being left; on a parse error it shows the message, and the slider does not
    // move.
    if (!IsEmployeeRow(schedule_, row_) || !StoreDay()) {
        return false;
    }
    previousMonth.Move(position);
    ShowDay();
    return true;
}

void EmployeeInfoForm::ShowDay() {
    // Position clamps to the slider's 0..35 range, so the history index stays within it even when
    // value was set outside.
    const int t = previousMonth.Position();
    const TPilot& employee = schedule_.employees[static_cast<size_t>(row_)];
    const DayValues& record = employee.history[static_cast<size_t>(t)];
    day.date = TimelineDateText(schedule_, t);
    day.code = employee.historyCode[static_cast<size_t>(t)];
    day.dutyStart = ShownTime(record[kHistoryDutyStart]);
    day.timeOnDuty = ShownTime(record[kHistoryDuty]);
    day.hardTime = ShownTime(record[kHistoryHard]);
    day.pairingStart = ShownTime(record[kHistoryPairingStart]);
    day.pairingTafb = ShownTime(record[kHistoryTafb]);
    day.worked = record[kHistoryWorked];
    day.carsDuty = record[kHistoryCarsDuty] != 0;
}

bool EmployeeInfoForm::StoreDay() {
    DayTimes times;
    const std::string errors = ReadDayTimes(day, times);
    if (!errors.empty()) {
        ShowInfo(desktop_, errors, kFormCaption);
        return false;
    }
    TPilot& employee = schedule_.employees[static_cast<size_t>(row_)];
    DayValues& record = employee.history[static_cast<size_t>(previousMonth.Position())];
    record[kHistoryHard] = times.hard;
    record[kHistoryDutyStart] = times.dutyStart;
    record[kHistoryDuty] = times.duty;
    record[kHistoryPairingStart] = times.pairingStart;
    record[kHistoryTafb] = times.tafb;
    // Worked is held to 0..2 (not worked, worked, grey).
    record[kHistoryWorked] = std::clamp(day.worked, 0, 2);
    record[kHistoryCarsDuty] = day.carsDuty ? 1 : 0;
    return true;
}

bool EmployeeInfoForm::StoreEmployeeNumber() {
    const int32_t number = LeadingInt(employeeNumber);
    if (number < kLowestEmployeeNumber || number > kHighestEmployeeNumber) {
        ShowInfo(desktop_, "Invalid Employee Number. -1 - 999999999 only", kFormCaption,
                 MessageIcon::Exclamation);
        return false;
    }
    TPilot& employee = schedule_.employees[static_cast<size_t>(row_)];
    // An unchanged number, or "No" to the question, keeps the old number and still lets the dialog
    // close.
    if (number == employee.employeeNumber ||
        !AskYesNo(desktop_,
                  "You have entered a different Employee Number. Do you want to change the "
                  "Employee Number",
                  kFormCaption, MessageIcon::Exclamation)) {
        return true;
    }
    // A number of 0 skips the duplicate search, so several rows may hold 0. Any other number held
    // by another row in use is refused, and the message names that row's employee.
    for (int r = 0; r < schedule_.RowsInUse() && number != 0; ++r) {
        const TPilot& other = schedule_.employees[static_cast<size_t>(r)];
        if (r != row_ && other.employeeNumber == number) {
            ShowInfo(desktop_,
                     Format("You Have Entered an Employee Number that is being used by %s. Enter "
                            "a Valid Number",
                            other.name.c_str()),
                     kFormCaption);
            return false;
        }
    }
    employee.employeeNumber = number;
    return true;
}

bool EmployeeInfoForm::Ok() {
    if (!IsEmployeeRow(schedule_, row_)) {
        return true;
    }
    // The schedule is marked modified before any validation, so it stays marked even when Ok
    // returns false.
    schedule_.modified = 1;
    TPilot& employee = schedule_.employees[static_cast<size_t>(row_)];
    if (name.empty()) {
        ShowInfo(desktop_, "Pilot Name Error", kFormCaption);
        return false;
    }
    // The name and the shown previous-month day are stored before the other fields are checked, so
    // a later error leaves them stored.
    employee.name = name;
    if (!StoreDay()) {
        return false;
    }

    // All six times are read before any is stored, so one bad field stores none of them. The
    // single message does not say which field failed.
    const int32_t draft = ReadDraftCredits(draftCredits);
    const int32_t carryIn = ReadEnteredTime(creditIn);
    const int32_t extra = ReadEnteredTime(extraCredits);
    const int32_t bank = ReadEnteredTime(timeBank);
    const int32_t training = ReadEnteredTime(trainingAtHome);
    const int32_t checkIn = ReadCheckIn(legalCheckIn);
    if (draft < 0 || carryIn < 0 || extra < 0 || bank < 0 || training < 0 || checkIn < 0) {
        ShowInfo(desktop_, kTimesError, kFormCaption);
        return false;
    }
    // Runs after the time checks, so a time error is reported before the employee number question
    // is asked.
    if (!StoreEmployeeNumber()) {
        return false;
    }

    employee.draftCredits = draft;
    employee.carryInCredit = carryIn;
    employee.legalCheckIn = checkIn;
    employee.extraCredits = extra;
    employee.timeBank = bank;
    employee.trainingAtHome = training;
    employee.trainingOutsideWindow = outsideWindow;
    employee.reserveBidder = reserveBidder ? 1 : 0;
    employee.specialQualification = specialQualification;
    // Rebuilt from the two boxes alone, which overwrites any other bits ageMedFlags held.
    employee.ageMedFlags = (firstFlag ? kFirstFlag : 0) | (medical ? kMedicalFlag : 0);
    employee.trainee = trainee ? 1 : 0;
    employee.noTZ = noTZ ? 1 : 0;
    employee.noYCG = noYCG ? 1 : 0;
    employee.blockComplete = blockComplete ? 1 : 0;

    const auto& setup = schedule_.setup;
    // Each limit is stored against the month's value, and a limit equal to it stores 0.
    employee.minDaysOffOverride = StoredOverride(minDaysOff, setup[kDaysOffBlockHolder]);
    employee.maxBlockOverride = StoredOverride(maxBlock, setup[kMaxBlockCredit]);
    employee.minBlockOverride = StoredOverride(minBlock, setup[kMinBlockCredit]);
    // For a checker, stored limits of 0 or the checker values count as usual and are set to the
    // checker limits without asking. Other values survive only on "Yes". Example: a max left on
    // the month's value stores 0, counts as usual, and becomes 5100.
    if (specialQualification == kQualificationChecker) {
        const bool usual =
            (employee.minBlockOverride == 0 || employee.minBlockOverride == kCheckerMinBlock) &&
            (employee.maxBlockOverride == 0 || employee.maxBlockOverride == kCheckerMaxBlock);
        if (usual || !AskYesNo(desktop_,
                               "Do you want to Override the Default Min and Max Block Time for "
                               "this Check Pilot.",
                               kFormCaption, MessageIcon::Exclamation)) {
            employee.minBlockOverride = kCheckerMinBlock;
            employee.maxBlockOverride = kCheckerMaxBlock;
        }
    }
    employee.quickNotes = quickNotes.substr(0, kStoredNotesLength);

    // After storing, the block-holder line is updated and ReportTimeBank runs. In the captains'
    // group the two-captain pairing check also runs again over the roster.
    UpdateBlockHolderLine(schedule_);
    ReportTimeBank(schedule_);
    if (schedule_.crewGroup == CrewGroup::Captains) {
        CheckTwoCaptainPairings(schedule_);
    }
    return true;
}

}  // namespace tallow
