/*
 * Backs a dialog that steps through a schedule's pairing seats, loading one seat into text fields
 * and, in edit mode, checking the fields and writing them back. Load fills the seat fields and the
 * checked operating days, and LoadDaily fills the four per-day time fields for dailyDay_. Leaving
 * a day calls StoreDaily, and leaving a seat calls StoreDaily and then StoreSeat; a refusal keeps
 * the form where it is. loadedDaily_ holds the daily fields as last loaded or stored, so untouched
 * fields are never parsed. StoreDays brings the pairing's operating states in line with the
 * checked days, taking the pairing off any employee who held it on a day now unchecked.
 */
#include "core/pairings/pairing_editor_form.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "core/model/text_format.h"
#include "core/model/time_text.h"
#include "core/platform/desktop.h"
#include "core/rules/assignment.h"

namespace tallow {
namespace {

// Error texts this long come only from a seat left blank, which is passed
// over without a question.
constexpr size_t kBlankSeatErrors = 71;
// In minutes: a daily start no later than 23:59 and a daily duty of at most 18:00.
constexpr int32_t kMaxDailyStart = 1439;
constexpr int32_t kMaxDailyDuty = 1080;
constexpr int kMaxLengthDays = 6;

struct HoursMinutes {
    int32_t hours = 0;
    int32_t minutes = 0;

    int32_t Total() const { return hours * 60 + minutes; }
};

bool AllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Hours, one separator and minutes ("7:30", "124:00"); nothing for an
// empty or malformed text.
std::optional<HoursMinutes> ReadHoursMinutes(std::string_view text) {
    // Any non-digit is the separator, so "7:30" and "7.30" both read as 7 and 30, while "730"
    // gives nothing. Minutes are not range-checked here; callers reject 60 or more.
    const size_t separator = text.find_first_not_of("0123456789");
    if (separator == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view hours = text.substr(0, separator);
    const std::string_view minutes = text.substr(separator + 1);
    // Both parts must be non-empty runs of digits, so "7:3:0" fails because its minutes part holds
    // a colon.
    if (!AllDigits(hours) || !AllDigits(minutes) || hours.size() > 3 || minutes.size() > 2) {
        return std::nullopt;
    }
    return HoursMinutes{LeadingInt(hours), LeadingInt(minutes)};
}

// The seat's time fields count only when they hold more than three characters.
std::optional<HoursMinutes> ReadSeatTime(std::string_view text) {
    // So "0:5" is rejected while "0:05" is read.
    if (text.size() <= 3) {
        return std::nullopt;
    }
    return ReadHoursMinutes(text);
}

std::string ClockText(int32_t minutes) {
    return FormatTime(minutes, false, true);
}

}  // namespace

PairingEditorForm::PairingEditorForm(EditContext context, bool editMode, int startSeat)
    : context_(context), editMode_(editMode) {
    // An out-of-range start seat falls back to seat 0.
    seat_ = startSeat >= 0 && startSeat < SeatCount() ? startSeat : 0;
}

int PairingEditorForm::SeatCount() const {
    return std::clamp(context_.schedule.SeatCount(), 0, kMaxPairings);
}

std::string PairingEditorForm::SeatPosition() const {
    return Format("%d of %d", seat_ + 1, SeatCount());
}

int PairingEditorForm::LastDailyDay() const {
    const int seatLength = context_.schedule.pairings[static_cast<size_t>(seat_)].lengthDays;
    // A seat with no length allows days 0 to 5; otherwise the last index is one less than its
    // length, capped by kPairDays, so a 3-day pairing allows days 0 to 2.
    return seatLength < 1 ? 5 : std::min(seatLength, kPairDays) - 1;
}

std::string PairingEditorForm::DailyDayText() const {
    return Format("Day %d", dailyDay_ + 1);
}

int PairingEditorForm::DayCount() const {
    return PeriodDayCount(context_.schedule);
}

std::string PairingEditorForm::DayLabel(int day) const {
    return Format("%02d", context_.schedule.days[static_cast<size_t>(day)].day);
}

int PairingEditorForm::DayColumn(int day) const {
    // Places a period day in a seven-column calendar grid: with firstWeekday 3, day 10 lands in
    // column 6 of row 1.
    return (std::clamp(context_.schedule.firstWeekday, 0, 6) + day) % 7;
}

int PairingEditorForm::DayRow(int day) const {
    return (std::clamp(context_.schedule.firstWeekday, 0, 6) + day) / 7;
}

void PairingEditorForm::Load() {
    dailyDay_ = 0;
    days.fill(false);
    if (SeatCount() == 0) {
        return;
    }
    const TPair& pair = context_.schedule.pairings[static_cast<size_t>(seat_)];
    // A seat with no credit is treated as blank: every field is cleared, and loadedDaily_ is set
    // to the cleared fields so that StoreDaily sees no change.
    if (pair.totalCredit < 1) {
        number.clear();
        on.clear();
        off.clear();
        credit.clear();
        tafb.clear();
        length.clear();
        for (std::string& field : daily) {
            field.clear();
        }
        loadedDaily_ = daily;
        return;
    }
    // A zero number shows as "0"; others are zero-padded to four digits.
    number = pair.number == 0 ? "0" : Format("%04d", pair.number);
    on = ClockText(pair.reportTime);
    off = ClockText(pair.releaseTime);
    credit = ClockText(pair.totalCredit);
    // TAFB hours get three digits because time away can run past 99 hours.
    tafb = Format("%03d:%02d", pair.tafb / 60, pair.tafb % 60);
    length = Format("%d", pair.lengthDays);
    for (int d = 0; d < DayCount(); ++d) {
        // A day is checked for any state other than kOperatesNot, open or assigned alike.
        days[static_cast<size_t>(d)] = pair.operates[static_cast<size_t>(d)] != kOperatesNot;
    }
    LoadDaily();
}

void PairingEditorForm::LoadDaily() {
    const TPair& pair = context_.schedule.pairings[static_cast<size_t>(seat_)];
    const auto day = static_cast<size_t>(dailyDay_);
    daily = {ClockText(pair.dailyStart[day]), ClockText(pair.dailyDuty[day]),
             ClockText(pair.dailyHard[day]), ClockText(pair.dailyCredit[day])};
    loadedDaily_ = daily;
}

bool PairingEditorForm::StoreDaily() {
    // Untouched fields hold what the seat holds (or nothing, on a blank seat).
    if (!editMode_ || daily == loadedDaily_) {
        return true;
    }
    std::array<int32_t, kDailyFieldCount> values{};
    bool valid = true;
    // Each field must parse with minutes below 60; a failed field gets -1 only to fill the array,
    // since valid is already false.
    for (size_t i = 0; i < kDailyFieldCount; ++i) {
        const std::optional<HoursMinutes> value = ReadHoursMinutes(daily[i]);
        valid = valid && value && value->minutes < 60;
        values[i] = value ? value->Total() : -1;
    }
    const auto field = [&values](DailyField f) { return values[static_cast<size_t>(f)]; };
    // Example: a duty of "19:00" is 1140 minutes, over 1080, so the whole day is refused.
    valid = valid && field(DailyField::Start) <= kMaxDailyStart &&
            field(DailyField::Duty) <= kMaxDailyDuty;
    if (!valid) {
        // On refusal nothing is written and the edited text stays, so the caller keeps the form on
        // this day.
        ShowInfo(context_.desktop, "Daily Data Invalid. Please Correct the Data", "Tallowbright");
        return false;
    }
    TPair& pair = context_.schedule.pairings[static_cast<size_t>(seat_)];
    const auto day = static_cast<size_t>(dailyDay_);
    pair.dailyStart[day] = field(DailyField::Start);
    pair.dailyDuty[day] = field(DailyField::Duty);
    pair.dailyHard[day] = field(DailyField::Hard);
    pair.dailyCredit[day] = field(DailyField::Credit);
    context_.schedule.modified = 1;
    // The stored values become the new baseline, so a second call without edits writes nothing.
    loadedDaily_ = daily;
    return true;
}

bool PairingEditorForm::ShowDailyDay(int day) {
    // Out-of-range or same-day requests change nothing and return true only for the current day.
    if (SeatCount() == 0 || day < 0 || day > LastDailyDay() || day == dailyDay_) {
        return day == dailyDay_;
    }
    // The current day is stored before switching; a refusal keeps the form on it.
    if (!StoreDaily()) {
        return false;
    }
    dailyDay_ = day;
    LoadDaily();
    return true;
}

bool PairingEditorForm::Next() {
    // At the last seat there is nowhere to go, and that counts as success.
    return seat_ + 1 >= SeatCount() || ShowSeat(seat_ + 1);
}

bool PairingEditorForm::Previous() {
    return seat_ == 0 || ShowSeat(seat_ - 1);
}

bool PairingEditorForm::ShowSeat(int seat) {
    // Same pattern as ShowDailyDay: a bad index or the current seat changes nothing.
    if (seat < 0 || seat >= SeatCount() || seat == seat_) {
        return seat == seat_;
    }
    if (!LeaveSeat()) {
        return false;
    }
    seat_ = seat;
    Load();
    return true;
}

bool PairingEditorForm::Ok() {
    // With no seats there is nothing to store, so the dialog may close.
    return SeatCount() == 0 || LeaveSeat();
}

bool PairingEditorForm::LeaveSeat() {
    if (!editMode_) {
        return true;
    }
    // Daily fields go first so a bad day blocks the seat; a Skipped seat still lets the form move
    // on, with that seat's pairing left unchanged.
    return StoreDaily() && StoreSeat() != StoreResult::Fix;
}

PairingEditorForm::StoreResult PairingEditorForm::StoreSeat() {
    const std::optional<HoursMinutes> report = ReadSeatTime(on);
    const std::optional<HoursMinutes> pay = ReadSeatTime(credit);
    const std::optional<HoursMinutes> away = ReadSeatTime(tafb);
    std::string errors;
    if (!report || report->hours > 23 || report->minutes > 59) {
        errors += "Time On ? ";
    }
    if (!pay || pay->minutes > 59 || pay->hours > 85) {
        errors += "Credit ? ";
    }
    if (!away || away->minutes > 59 || away->hours > 144) {
        errors += "TAFB?  ";
    }
    const bool operates =
        std::any_of(days.begin(), days.begin() + DayCount(), [](bool d) { return d; });
    if (!operates) {
        errors += "Never Operates? ";
    }
    // Only an all-digit number of at most kNumberDigits is read; anything else becomes 0 and fails
    // the 1-9999 check.
    const int32_t newNumber =
        AllDigits(number) && number.size() <= kNumberDigits ? LeadingInt(number) : 0;
    if (newNumber < 1 || newNumber > 9999) {
        errors += "Pair Number Not Valid 1-9999";
    }
    // Without both times there is no length to work out.
    int lengthDays = 0;
    if (report && away) {
        // Days touched from report to release: an on time of 6:00 (360) with a TAFB of 50:00
        // (3000) gives (3360 - 1) / 1440 + 1 = 3.
        lengthDays = (report->Total() + away->Total() - 1) / 1440 + 1;
    }
    if (lengthDays < 1 || lengthDays > kMaxLengthDays) {
        errors += "Calculated Length?";
    }

    if (!errors.empty()) {
        // A long error list returns Skipped without asking; otherwise a yes answer returns Fix,
        // keeping the form on this seat, and a no answer skips the seat unchanged.
        if (errors.size() >= kBlankSeatErrors) {
            return StoreResult::Skipped;
        }
        const bool fix = AskYesNo(context_.desktop, errors + "- Fix Now?",
                                  Format("Errors in this Pairing at Index %03d!", seat_));
        return fix ? StoreResult::Fix : StoreResult::Skipped;
    }

    TSchedule& schedule = context_.schedule;
    TPair& pair = schedule.pairings[static_cast<size_t>(seat_)];
    schedule.modified = 1;
    pair.reportTime = report->Total();
    int32_t release = report->Total() + away->Total();
    // Release wraps to a time of day: 3360 becomes 1920 and then 480, which is 8:00.
    while (release > 1440) {
        release -= 1440;
    }
    pair.releaseTime = release;
    pair.totalCredit = pay->Total();
    pair.valid = 1;
    pair.number = newNumber;
    pair.tafb = away->Total();
    pair.lengthDays = static_cast<uint8_t>(lengthDays);
    // Days are stored only after every check has passed.
    StoreDays(pair);
    return StoreResult::Stored;
}

void PairingEditorForm::StoreDays(TPair& pair) {
    TSchedule& schedule = context_.schedule;
    for (int d = 0; d < DayCount(); ++d) {
        const auto day = static_cast<size_t>(d);
        int32_t& state = pair.operates[day];
        if (days[day]) {
            // Newly checked days become open; a day already open or assigned keeps its state.
            if (state == kOperatesNot) {
                state = kOperatesOpen;
            }
            continue;
        }
        // An unchecked day that was assigned must come off its holder's line first; the first row
        // holding this seat on that day is taken.
        if (std::abs(state) == kOperatesAssigned) {
            int holder = -1;
            for (int r = 0; r < schedule.RowsInUse() && holder < 0; ++r) {
                if (schedule.employees[static_cast<size_t>(r)].dayPairing[day] == seat_) {
                    holder = r;
                }
            }
            if (holder < 0) {
                ShowInfo(context_.desktop, "MisMatch in Dops and Block?",
                         "Internal Error in PairDialog::StorePairInfo");
            } else {
                ShowInfo(context_.desktop,
                         Format("Removing Pairing %04d from %s", pair.number,
                                schedule.employees[static_cast<size_t>(holder)].name.c_str()),
                         "Change made to Days of Operation!");
                RemovePairing(context_, holder, seat_, d);
            }
        }
        // Reached for every unchecked day, including one whose holder was not found.
        state = kOperatesNot;
    }
}

}  // namespace tallow
