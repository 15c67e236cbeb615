/*
 * Completes imported pairings and the assignments that point at them. FinishImportedSeat settles
 * one seat's credit split, length in days and continuous-duty flag. ReconcileAssignments matches
 * every employee's held days against the seats' operates arrays, marking open days as assigned and
 * freeing the rest. AdjustForClockChange moves the release of each seat whose duty spans the clock
 * change.
 */
#include "core/import/pairing_finish.h"

#include <algorithm>
#include <limits>

#include "core/model/schedule.h"

namespace tallow {

namespace {

constexpr int32_t kDayMinutes = 1440;

// Saturates instead of wrapping when a 64-bit result leaves the int32 range.
int32_t ClampedMinutes(int64_t minutes) {
    return static_cast<int32_t>(std::clamp<int64_t>(minutes, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

void FixCredit(TPair& seat) {
    // Only the first kPairDays daily values exist; a seat of zero days keeps its credits as they
    // are.
    const int days = std::min<int>(seat.lengthDays, kPairDays);
    if (days < 1) {
        return;
    }
    int64_t sum = 0;
    for (int k = 0; k < days; ++k) {
        sum += seat.dailyCredit[static_cast<size_t>(k)];
    }
    if (sum == seat.totalCredit) {
        return;
    }
    // The difference goes to the last day, or to the one before when the last day has no credit.
    // For example, days of 300, 240 and 0 with a total of 600 sum to 540, so the second day
    // becomes 300.
    auto last = static_cast<size_t>(days - 1);
    if (seat.dailyCredit[last] <= 0 && days > 1) {
        --last;
    }
    seat.dailyCredit[last] =
        ClampedMinutes(seat.dailyCredit[last] + static_cast<int64_t>(seat.totalCredit) - sum);
}

}  // namespace

uint8_t LengthDaysField(int64_t days) {
    // Clamped to 0 to 255 so that a long or negative span fits the byte field.
    return static_cast<uint8_t>(std::clamp<int64_t>(days, 0, std::numeric_limits<uint8_t>::max()));
}

void FinishImportedSeat(TPair& seat) {
    // Uses the imported lengthDays, before it is recomputed below.
    FixCredit(seat);
    const int64_t end = static_cast<int64_t>(seat.reportTime) + seat.tafb;
    // Report plus time away gives the release in minutes from the first day. A report of 360 with
    // a tafb of 1500 ends at 1860, and 1859 / 1440 + 1 = 2 days, while an end of exactly 1440
    // stays 1 day.
    seat.lengthDays = LengthDaysField((end - 1) / kDayMinutes + 1);
    // Only ever sets the flag; a seat already marked keeps it.
    if (seat.IsContinuousDuty()) {
        seat.continuousDuty = 1;
    }
}

void ReconcileAssignments(TSchedule& schedule) {
    const int days = schedule.PeriodDays();
    // Seats 0 to lastPairing exist, capped at kMaxPairings; a negative lastPairing gives none.
    const int32_t seats = std::clamp<int32_t>(schedule.lastPairing + 1, 0, kMaxPairings);
    for (int row = 0; row < schedule.RowsInUse(); ++row) {
        TPilot& employee = schedule.employees[static_cast<size_t>(row)];
        for (int d = 0; d < days; ++d) {
            int32_t& held = employee.dayPairing[static_cast<size_t>(d)];
            // Negative values are not seat numbers and are left alone.
            if (held < 0) {
                continue;
            }
            int32_t* operates =
                held < seats
                    ? &schedule.pairings[static_cast<size_t>(held)].operates[static_cast<size_t>(d)]
                    : nullptr;
            // An open seat-day becomes assigned, keeping its sign. A day that is already assigned
            // is freed, so when two rows hold the same seat on the same day, only the lower row
            // keeps it. A seat that is out of range or not open that day also frees the day.
            if (operates != nullptr && *operates == kOperatesOpen) {
                *operates = kOperatesAssigned;
            } else if (operates != nullptr && *operates == -kOperatesOpen) {
                *operates = -kOperatesAssigned;
            } else {
                held = kDayFree;
            }
        }
    }
}

void AdjustForClockChange(TSchedule& schedule) {
    if (schedule.dstShift == 0) {
        return;
    }
    const int days = schedule.PeriodDays();
    const int32_t seats = std::clamp<int32_t>(schedule.lastPairing + 1, 0, kMaxPairings);
    for (int32_t s = 0; s < seats; ++s) {
        TPair& seat = schedule.pairings[static_cast<size_t>(s)];
        // The seat's first operating day fixes where its report and release fall in the period.
        const auto first = std::find_if(seat.operates.begin(), seat.operates.begin() + days,
                                        [](int32_t value) { return value != kOperatesNot; });
        if (first == seat.operates.begin() + days) {
            continue;
        }
        const int64_t dayStart = (first - seat.operates.begin()) * int64_t{kDayMinutes};
        const int64_t report = dayStart + seat.reportTime;
        const int64_t release = report + seat.tafb;
        // Only duties that report before dstChangeAt and release at or after it are moved.
        if (report >= schedule.dstChangeAt || release < schedule.dstChangeAt) {
            continue;
        }
        int64_t moved = static_cast<int64_t>(seat.releaseTime) + schedule.dstShift;
        // The moved time is kept within 1 to 1440: a release of 30 with a shift of -60 gives -30,
        // which becomes 1410.
        if (moved > kDayMinutes) {
            moved -= kDayMinutes;
        } else if (moved < 1) {
            moved += kDayMinutes;
        }
        seat.releaseTime = ClampedMinutes(moved);
        // The length counts the shifted end: a report of 1200, a tafb of 600 and a shift of 60
        // give 1860 / 1440 + 1 = 2 days.
        seat.lengthDays = LengthDaysField(
            (static_cast<int64_t>(seat.reportTime) + seat.tafb + schedule.dstShift) / kDayMinutes +
            1);
    }
}

}  // namespace tallow
