/*
 * Backs the pairing properties dialog for one seat and one period day. Load fills the caption, the
 * day type and the excluded credit text from the seat; Ok checks them and writes them back. When
 * the credit may be excluded, Ok goes through CheckedExclusion, which parses the typed time,
 * refuses it with a message or asks for confirmation, and returns -1 to keep the dialog open. A
 * changed exclusion has the block credit of every row in use recomputed.
 */
#include "core/pairings/pair_props_form.h"

#include <algorithm>
#include <limits>

#include "core/model/date.h"
#include "core/model/schedule.h"
#include "core/model/text_format.h"
#include "core/model/time_text.h"
#include "core/platform/desktop.h"
#include "core/rules/assignment_context.h"
#include "core/rules/block_credit.h"

namespace tallow {
namespace {

constexpr const char* kCaption = "Tallowbright";

// Only pilot pairings whose number's second digit is 3 or 4 carry credit
// that may be left out of the block.
bool MayExcludeCredit(const TSchedule& schedule, const TPair& seat) {
    if (schedule.crewGroup == CrewGroup::FlightAttendants) {
        return false;
    }
    // Example: 8301 formats as "8301", second digit '3', so it qualifies; 701 formats as "0701",
    // second digit '7', so it does not.
    const std::string number = Format("%04d", seat.number);
    return number[1] == '3' || number[1] == '4';
}

std::string HoursMinutes(int64_t minutes) {
    return FormatTime(
        static_cast<int32_t>(std::clamp<int64_t>(minutes, std::numeric_limits<int32_t>::min(),
                                                 std::numeric_limits<int32_t>::max())),
        false, true);
}

}  // namespace

PairPropsForm::PairPropsForm(TSchedule& schedule, Desktop& desktop, int pairing, int day)
    : schedule_(schedule), desktop_(desktop), pairing_(pairing), day_(day) {}

bool PairPropsForm::Load() {
    if (!IsSeat(schedule_, pairing_) || !IsPeriodDay(schedule_, day_)) {
        return false;
    }
    const TPair& seat = schedule_.pairings[static_cast<size_t>(pairing_)];
    const auto entry = static_cast<size_t>(day_);
    const CalendarDate& date = schedule_.days[entry];
    caption = Format("Properties for %c%04d on %s %02d", schedule_.BaseLetter(), seat.number,
                     EnglishMonthName(date.month).c_str(), date.day);
    dayType = seat.dayType[entry];
    excludeEnabled = MayExcludeCredit(schedule_, seat);
    // Seats without the option show an empty box.
    excludedCredit = excludeEnabled ? HoursMinutes(seat.excludedCredit[entry]) : std::string();
    return true;
}

int32_t PairPropsForm::CheckedExclusion(int32_t current) {
    // Only the first kExcludeChars characters are parsed; a negative result is taken as an invalid
    // entry.
    const int32_t typed =
        ParseTime(std::string_view(excludedCredit).substr(0, kExcludeChars), false);
    if (typed < 0) {
        ShowInfo(desktop_, "Invalid Excluded Credits Entry. Please Correct", kCaption);
        return -1;
    }
    // An unchanged value is taken without the month limit check or the confirmation.
    if (typed == current) {
        return typed;
    }
    const TPair& seat = schedule_.pairings[static_cast<size_t>(pairing_)];
    // The limit comes from CreditInsideMonth for this day and the month's dayCount, not from the
    // seat's total credit.
    if (typed > CreditInsideMonth(seat, day_, schedule_.dayCount)) {
        ShowInfo(desktop_,
                 "Excluded Credits is More Than Total Pairing Credits in this Month. Please "
                 "Correct Entry",
                 kCaption);
        return -1;
    }
    // Included is the total minus the typed minutes, e.g. 600 − 90 = 510, worked in 64 bits.
    const std::string question =
        Format("Confirm - Total Pairing Credit %s.  Excluded %s.  Included %s",
               HoursMinutes(seat.totalCredit).c_str(), HoursMinutes(typed).c_str(),
               HoursMinutes(int64_t{seat.totalCredit} - typed).c_str());
    return AskYesNo(desktop_, question, kCaption) ? typed : -1;
}

bool PairPropsForm::Ok() {
    if (!IsSeat(schedule_, pairing_) || !IsPeriodDay(schedule_, day_)) {
        // A seat or day out of range lets the dialog close without storing anything.
        return true;
    }
    TPair& seat = schedule_.pairings[static_cast<size_t>(pairing_)];
    const auto entry = static_cast<size_t>(day_);
    int32_t exclusion = seat.excludedCredit[entry];
    if (MayExcludeCredit(schedule_, seat)) {
        exclusion = CheckedExclusion(exclusion);
        if (exclusion < 0) {
            return false;
        }
    }
    // Nothing is stored while the dialog stays open, so Cancel after a
    // refusal leaves the day as it was.
    const int32_t type = dayType >= 1 && dayType <= 3 ? dayType : 0;
    const bool excludedChanged = exclusion != seat.excludedCredit[entry];
    // A type outside 1 to 3 is stored as 0; modified is set only when the type or the exclusion
    // differs, though both are written back either way.
    if (type != seat.dayType[entry] || excludedChanged) {
        schedule_.modified = 1;
    }
    seat.dayType[entry] = type;
    seat.excludedCredit[entry] = exclusion;
    if (excludedChanged) {
        // Every row in use is recomputed, not only rows that hold this seat.
        for (int row = 0; row < schedule_.RowsInUse(); ++row) {
            BlockCredit(schedule_, desktop_, row, false);
        }
    }
    return true;
}

}  // namespace tallow
