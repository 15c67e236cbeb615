/*
 * Proposes each open seat-day of the fill pool, in pool order, to the first pool line whose trial
 * placement succeeds, and moves on once one line takes it. The TrialMonth keeps every accepted
 * placement, so later seat-days see earlier ones in the line's credit and in its refreshed masks.
 * The proposals are then sorted by row, then day.
 */
#include "first_fit_fill.h"

#include <algorithm>
#include <tuple>

#include "core/fill/fill_pool.h"
#include "core/fill/trial_month.h"
#include "core/model/schedule.h"

namespace tallow::bench {

std::vector<FillProposal> FirstFitFill(const TSchedule& month) {
    FillPool pool = MakeFillPool(month, WholeMonth(month));
    TrialMonth trial(month);
    std::vector<FillProposal> proposals;
    for (const OpenSeatDay& open : pool.seatDays) {
        for (FillLine& line : pool.lines) {
            // The credit the line still has under its maximum, measured on the trial month, so
            // earlier accepted placements shrink it.
            const int32_t room = line.limits.max - trial.Credit(line.row);
            if (!MayTake(line, room, open) ||
                !trial.Place(line.row, open.seat, open.day, line.limits.max).placed) {
                continue;
            }
            trial.Forget();
            RefreshMasks(line, trial.Month());
            FillProposal proposal;
            proposal.row = line.row;
            proposal.seat = open.seat;
            proposal.day = open.day;
            proposal.openCredit = open.openCredit;
            proposal.number = open.number;
            proposal.bid = line.Bids(open.number);
            proposals.push_back(proposal);
            break;
        }
    }
    // std::tie orders by row first and then by day, so a row's proposals come out in day order.
    std::sort(proposals.begin(), proposals.end(), [](const FillProposal& a, const FillProposal& b) {
        return std::tie(a.row, a.day) < std::tie(b.row, b.day);
    });
    return proposals;
}

}  // namespace tallow::bench
