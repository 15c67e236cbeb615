/*
 * Runs the fill search over a month and turns its placements into proposals. ProposeFill lets
 * FillSearch choose placements, then Replay makes them again on a TrialMonth copy in the same
 * order. For each it records the line's credit before and after, the open credit covered, whether
 * the line bid for the pairing and the warnings added. TotalsOf sums any list of proposals, so the
 * form can total only the checked ones.
 */
#include "core/fill/fill_assistant.h"

#include <algorithm>
#include <set>
#include <utility>

#include "core/fill/fill_search.h"
#include "core/fill/trial_month.h"
#include "core/model/schedule.h"

namespace tallow {
namespace {

// The search's placements once more on a fresh copy of the month, in the
// order Apply makes them, so that each proposal is known to pass there and
// its credits and warnings are those it brings in that order. A placement
// the order refuses is dropped.
std::vector<FillProposal> Replay(const TSchedule& month, const FillPool& pool,
                                 const std::vector<FillPlacement>& placements) {
    TrialMonth trial(month);
    std::vector<FillProposal> proposals;
    size_t line = 0;
    for (const FillPlacement& placement : placements) {
        // The line index only moves forward, so the placements must come in the roster order of
        // pool.lines.
        while (pool.lines[line].row != placement.row) {
            ++line;
        }
        const FillLine& owner = pool.lines[line];
        FillProposal proposal;
        proposal.row = placement.row;
        proposal.seat = placement.seat;
        proposal.day = placement.day;
        // Read before Place, so it includes this line's earlier replayed placements but not this
        // one.
        proposal.creditBefore = trial.Credit(placement.row);
        const TrialMonth::Placement placed =
            trial.Place(placement.row, placement.seat, placement.day, owner.limits.max);
        trial.Forget();
        if (!placed.placed) {
            continue;
        }
        const OpenSeatDay& open =
            pool.seatDays[static_cast<size_t>(pool.SeatDayOf(placement.seat, placement.day))];
        proposal.creditAfter = trial.Credit(placement.row);
        proposal.openCredit = open.openCredit;
        proposal.number = open.number;
        proposal.bid = owner.Bids(open.number);
        proposal.warningsAdded = placed.warningsAdded;
        proposals.push_back(proposal);
    }
    return proposals;
}

}  // namespace

FillSettings WholeMonth(const TSchedule& month) {
    FillSettings settings;
    // The last index of the period, held at 0 when the period has no days.
    settings.lastDay = std::max(month.PeriodDays() - 1, 0);
    return settings;
}

FillResult ProposeFill(const TSchedule& month, const FillSettings& settings,
                       const FillProgress& progress) {
    FillResult result;
    FillSearch search(month, settings, progress);
    // A cancelled run returns no proposals and zero totals.
    if (!search.Run()) {
        result.cancelled = true;
        return result;
    }
    result.proposals = Replay(month, search.Pool(), search.Placements());
    result.totals = TotalsOf(result.proposals, search.Pool().openCredit);
    if (progress) {
        progress(100);
    }
    return result;
}

FillTotals TotalsOf(const std::vector<FillProposal>& proposals, int64_t openCredit) {
    FillTotals totals;
    totals.openCredit = openCredit;
    std::set<int32_t> rows;
    std::set<std::pair<int32_t, int32_t>> bids;  // row and pairing number
    for (const FillProposal& proposal : proposals) {
        totals.creditCovered += proposal.openCredit;
        totals.warningsAdded += proposal.warningsAdded;
        // Bids are counted by row and pairing number, so a line given the same pairing on two days
        // honours one bid. Lines touched count each row once.
        if (proposal.bid) {
            bids.insert({proposal.row, proposal.number});
        }
        rows.insert(proposal.row);
    }
    totals.linesTouched = static_cast<int>(rows.size());
    totals.bidsHonoured = static_cast<int>(bids.size());
    return totals;
}

}  // namespace tallow
