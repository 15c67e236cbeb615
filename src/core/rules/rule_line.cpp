/*
 * Gives bounds-checked reads of an employee's day tables and history, and day counts for pairings.
 * RuleLine's constructor adds each day's hard time into lineHard: from a pairing's dailyHard
 * spread over its duty days, or from a toolbox day's detail. The rules then read one total per
 * day. The free functions hold the checks so RuleLine and other callers share them.
 */
#include "core/rules/rule_line.h"

#include <algorithm>

namespace tallow {

namespace {

// Valid indexes of the 62-day tables.
bool IsDay(int day) {
    return day >= 0 && day < kCalendarDays;
}

// Day counts of trips are kept inside the 62-day tables.
int DayCount(int64_t days) {
    return static_cast<int>(std::clamp<int64_t>(days, 0, kCalendarDays));
}

int64_t Release(const TPair& pairing) {
    return static_cast<int64_t>(pairing.reportTime) + pairing.tafb;
}

}  // namespace

// Delegates to the second constructor with the table's own row.
RuleLine::RuleLine(TSchedule& schedule_, int row_)
    : RuleLine(schedule_, schedule_.employees[static_cast<size_t>(row_)], row_) {}

RuleLine::RuleLine(TSchedule& schedule_, TPilot& employee_, int row_)
    : schedule(schedule_), employee(employee_), row(row_), len(MonthLength(schedule_)) {
    for (int d = 0; d < len; ++d) {
        if (const TPair* pairing = PairingOn(d)) {
            // Stops a pairing that starts near the end of the tables from writing past lineHard.
            // For example, day 60 with 4 duty days adds 2.
            const int days = std::min(DutyDays(*pairing), kCalendarDays - d);
            for (int k = 0; k < days; ++k) {
                lineHard[static_cast<size_t>(d + k)] += pairing->dailyHard[static_cast<size_t>(k)];
            }
        } else if (const DayValues* toolbox = ToolboxOn(d)) {
            lineHard[static_cast<size_t>(d)] += (*toolbox)[kDetailHard];
        }
    }
}

int MonthLength(const TSchedule& schedule) {
    return schedule.PeriodDays();
}

const TPair* PairingOn(const TSchedule& schedule, const TPilot& employee, int day) {
    if (!IsDay(day)) {
        return nullptr;
    }
    const int32_t seat = employee.dayPairing[static_cast<size_t>(day)];
    // A seat must lie within both lastPairing and the pairings table; negative values are not
    // seats.
    if (seat < 0 || seat > schedule.lastPairing ||
        seat >= static_cast<int32_t>(schedule.pairings.size())) {
        return nullptr;
    }
    return &schedule.pairings[static_cast<size_t>(seat)];
}

const DayValues* ToolboxOn(const TPilot& employee, int day) {
    if (!IsDay(day) || employee.dayPairing[static_cast<size_t>(day)] != kDayToolbox) {
        return nullptr;
    }
    return &employee.dayDetail[static_cast<size_t>(day)];
}

// Days outside the history table read as 0.
int32_t HistoryValue(const TPilot& employee, int t, HistorySlot slot) {
    if (t < 0 || t >= kCalendarDays) {
        return 0;
    }
    return employee.history[static_cast<size_t>(t)][static_cast<size_t>(slot)];
}

std::string_view RuleLine::HistoryCode(int t) const {
    if (t < 0 || t >= kCalendarDays) {
        return {};
    }
    return employee.historyCode[static_cast<size_t>(t)];
}

std::string_view RuleLine::DayCode(int day) const {
    return IsDay(day) ? std::string_view(employee.dayCode[static_cast<size_t>(day)])
                      : std::string_view();
}

std::string_view RuleLine::CrewCode(int day) const {
    return IsDay(day) ? std::string_view(employee.dayCrewCode[static_cast<size_t>(day)])
                      : std::string_view();
}

int64_t RuleLine::ClockCorrected(int64_t previousStart, int64_t start) const {
    // A zero shift means no clock change. For example, with the change at 5000, previousStart
    // 4000, start 6000 and a shift of 60, the result is 5940.
    if (schedule.dstShift != 0 && previousStart < schedule.dstChangeAt &&
        schedule.dstChangeAt <= start) {
        return start - schedule.dstShift;
    }
    return start;
}

int DaysUntilRelease(const TPair& pairing) {
    const int64_t release = Release(pairing);
    // A release at minute 2000 is minute 560 of day 1, which gives 1 + 1 = 2. A release at 1500 is
    // minute 60, below 120, which gives 1.
    return DayCount(release / kMinutesPerDay + (release % kMinutesPerDay >= 120 ? 1 : 0));
}

int CalendarSpan(const TPair& pairing) {
    // Subtracting 1 keeps a release at exactly midnight on the day before it. A release at 2880
    // gives 2, 2881 gives 3, and 0 gives 1.
    return DayCount((Release(pairing) - 1) / kMinutesPerDay + 1);
}

int DutyDays(const TPair& pairing) {
    // Capped to kPairDays, the length of the per-day tables.
    return std::min<int>(pairing.lengthDays, kPairDays);
}

bool DayInsidePairing(const TSchedule& schedule, const TPilot& employee, int day) {
    // Looks back up to kPairDays days. A pairing that starts on day 3 with lengthDays 4 covers
    // days 4 and 5, but not day 6, its last day.
    for (int start = std::max(0, day - kPairDays); start < day; ++start) {
        const TPair* pairing = PairingOn(schedule, employee, start);
        if (pairing != nullptr && day < start + pairing->lengthDays - 1) {
            return true;
        }
    }
    return false;
}

bool Contains(std::string_view text, std::string_view marker) {
    return text.find(marker) != std::string_view::npos;
}

}  // namespace tallow
