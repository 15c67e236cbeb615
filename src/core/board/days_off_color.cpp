/*
 * Colours an employee's days-off count by comparing it with what the line needs. CountLeaveDays
 * sorts the period's toolbox days by code into the classes that move the requirement or the count.
 * DaysOffColor turns the setup base, or the employee's override, into a required count and adjusts
 * the shown count. It then adds whole time-bank days and asks reserve or below-line employees for
 * an exact match, and everyone else for at least the requirement.
 */
#include "core/board/days_off_color.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace tallow {
namespace {

constexpr int32_t kCreditPerDay = 270;

// Integer division rounded towards negative infinity, where C++ truncates towards zero: -7 / 2
// gives -3 with remainder -1, so the result is -4. Positive values are unchanged.
long long FloorDiv(long long value, long long divisor) {
    const long long quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

// Rounds up by flooring the negated value: CeilDiv(7, 2) is -FloorDiv(-7, 2) = -(-4) = 4.
long long CeilDiv(long long value, long long divisor) {
    return -FloorDiv(-value, divisor);
}

bool IsAnyOf(std::string_view code, std::initializer_list<std::string_view> codes) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// Toolbox days of the month by the way they change the days needed off.
struct LeaveDays {
    long long paidLeave = 0;  // P: the requirement is prorated over the rest of the month
    long long sick = 0;       // S
    long long moves = 0;      // M: not counted as days off
    long long deferred = 0;   // D
    long long albs = 0;       // A
    long long training = 0;   // T, at most 2
};

LeaveDays CountLeaveDays(const TSchedule& schedule, const TPilot& employee) {
    const bool cabinCrew = schedule.crewGroup == CrewGroup::FlightAttendants;
    LeaveDays days;
    for (int d = 0; d < schedule.PeriodDays(); ++d) {
        const auto day = static_cast<size_t>(d);
        // Only days whose pairing slot holds kDayToolbox are looked at. The first class whose
        // codes match takes the day, and codes outside every list are ignored.
        if (employee.dayPairing[day] != kDayToolbox) {
            continue;
        }
        const std::string_view code = employee.dayCode[day];
        // The same vacation codes count as paid leave for flight attendants and as sick days for
        // everyone else.
        const bool vacation = IsAnyOf(code, {"VAC", "VAU", "VTP"});
        if (IsAnyOf(code, {"LOA", "BST"}) || (cabinCrew && vacation)) {
            ++days.paidLeave;
        } else if (IsAnyOf(code, {"STT", "STA", "STP"}) || (!cabinCrew && vacation)) {
            ++days.sick;
        } else if (code == "MOV") {
            ++days.moves;
        } else if (code == "DFD") {
            ++days.deferred;
        } else if (code == "ALB") {
            ++days.albs;
        } else if (IsAnyOf(code, {"GRW", "SIW", "CRW"})) {
            ++days.training;
        }
    }
    days.training = std::min(days.training, 2LL);
    return days;
}

}  // namespace

BoardColor DaysOffColor(const TSchedule& schedule, int row, int shown) {
    if (row < 0 || row >= schedule.RowsInUse()) {
        return kInRangeColor;
    }
    const TPilot& employee = schedule.employees[static_cast<size_t>(row)];
    const LeaveDays days = CountLeaveDays(schedule, employee);
    const long long n = schedule.PeriodDays();
    const bool reserveBlock = employee.reserveBidder != 0 || employee.belowLine != 0;

    long long base =
        reserveBlock ? schedule.setup[kDaysOffReserve] : schedule.setup[kDaysOffBlockHolder];
    if (employee.minDaysOffOverride > 0) {
        // An override replaces the setup base, except that a reserve or below-line employee in a
        // 31-day period gets 22 whatever the override says.
        base = reserveBlock && n == 31 ? 22 : employee.minDaysOffOverride;
    }
    const long long halfDeferred = days.deferred / 2;
    long long required = base - halfDeferred - days.training;
    // With paid leave the base is prorated over the other days and the leave days are added back.
    // For n = 30, base 10 and six leave days, CeilDiv(24 * 10, 30) = 8, plus 6 gives 14, before
    // half the deferred days (rounded down) and the training days come off.
    if (days.paidLeave > 0 && n > 0) {
        required =
            CeilDiv((n - days.paidLeave) * base, n) + days.paidLeave - halfDeferred - days.training;
    }
    const long long counted = shown - days.moves + days.albs - days.deferred;
    // Time bank use counts only in whole days, floored: 540 gives 2.
    const long long timeBankDays = FloorDiv(employee.timeBankUsed, kCreditPerDay);
    if (reserveBlock) {
        // Sick days and draft credits rounded up to whole days (300 gives 2) raise the target,
        // which the count must hit exactly.
        const long long balanced =
            required + days.sick + CeilDiv(employee.draftCredits, kCreditPerDay) + timeBankDays;
        return counted == balanced ? kReserveColor : kOutOfRangeColor;
    }
    // Here only the requirement plus time-bank days has to be reached; sick days and draft credits
    // play no part.
    return counted < required + timeBankDays ? kOutOfRangeColor : kInRangeColor;
}

}  // namespace tallow
