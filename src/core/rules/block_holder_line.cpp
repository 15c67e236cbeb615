/*
 * Finds the block-holder line by walking the roster in order with the month's open credit as a
 * pool. Lines over their maximum feed the pool and lines under their minimum draw from it. The
 * walk stops at the first under-minimum line the pool cannot cover. UpdateBlockHolderLine turns
 * that stop into lastBlockHolder and marks every row below it.
 */
#include "core/rules/block_holder_line.h"

#include "core/rules/assignment_context.h"
#include "core/rules/block_credit.h"

namespace tallow {

BlockLimits LimitsOf(const TSchedule& schedule, const TPilot& employee) {
    BlockLimits limits;
    limits.min = employee.minBlockOverride != 0 ? employee.minBlockOverride
                                                : schedule.setup[kMinBlockCredit];
    limits.max = employee.maxBlockOverride != 0 ? employee.maxBlockOverride
                                                : schedule.setup[kMaxBlockCredit];
    const bool own = employee.minBlockOverride != 0 || employee.maxBlockOverride != 0;
    // Either override switches the target to the midpoint, e.g. min 4200 and max 5400 give 4800.
    limits.target = own ? static_cast<int32_t>((int64_t{limits.min} + limits.max) / 2)
                        : schedule.setup[kAvgBlockCredit];
    return limits;
}

int32_t BlockMinutes(const TPilot& employee) {
    return employee.blockHours * 60 + employee.blockMinutes;
}

int64_t OpenCredit(const TSchedule& schedule) {
    const int days = PeriodDayCount(schedule);
    int64_t open = 0;
    for (int s = 0; s <= schedule.lastPairing && s < kPairingSlots; ++s) {
        const TPair& seat = schedule.pairings[static_cast<size_t>(s)];
        for (int d = 0; d < days; ++d) {
            const int32_t state = seat.operates[static_cast<size_t>(d)];
            // A seat-day counts as open with either sign of kOperatesOpen.
            if (state == kOperatesOpen || state == -kOperatesOpen) {
                open += CreditInsideMonth(seat, d, schedule.dayCount);
            }
        }
    }
    return open;
}

BlockHolderWalk WalkBlockHolders(const TSchedule& schedule) {
    const int rows = schedule.RowsInUse();
    BlockHolderWalk walk;
    walk.pool = OpenCredit(schedule);
    walk.stoppedAt = rows;
    for (int r = 0; r < rows; ++r) {
        const TPilot& employee = schedule.employees[static_cast<size_t>(r)];
        if (employee.reserveBidder != 0) {
            ++walk.reserveRun;
            continue;
        }
        const int32_t credit = BlockMinutes(employee);
        const BlockLimits limits = LimitsOf(schedule, employee);
        if (credit > limits.max) {
            walk.pool += credit - limits.target;
        } else if (credit < limits.min) {
            // Coverage is tested against the gap to the minimum, but the pool pays the gap to the
            // target, e.g. pool 1000, credit 4000, min 4200 and target 4800 pass on 200 and leave
            // 200.
            if (walk.pool < int64_t{limits.min} - credit) {
                walk.stoppedAt = r;
                break;
            }
            walk.pool -= int64_t{limits.target} - credit;
        }
        walk.reserveRun = 0;
        walk.lastCompleted = r;
    }
    return walk;
}

int32_t UpdateBlockHolderLine(TSchedule& schedule) {
    const int rows = schedule.RowsInUse();
    const BlockHolderWalk walk = WalkBlockHolders(schedule);
    // Reserve bidders right above the stop fall below the line too, e.g. a stop at row 10 after
    // reserves on rows 8 and 9 gives 7.
    const int32_t last = walk.stoppedAt - 1 - walk.reserveRun;
    if (last != schedule.lastBlockHolder) {
        schedule.lastBlockHolder = last;
        for (int r = 0; r < rows; ++r) {
            schedule.employees[static_cast<size_t>(r)].belowLine = r > last ? 1 : 0;
        }
        schedule.Observer().RepaintNames();
        schedule.Observer().BlockHolderLineChanged();
    }
    return last;
}

}  // namespace tallow
