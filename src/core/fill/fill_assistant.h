#pragma once
// The fill assistant: proposes assignments for the open seats of a range of
// days. Every proposal passes the assignment with its checks and asks
// nothing, adds no exception to any line and keeps its line within its
// block-credit limits; assigned, locked and coded days, reserve bidders,
// lines marked complete and lines below the block-holder line are left
// alone, and requested days off are avoided. Within that, in this order,
// it covers as much open credit as it can, gives pilots the pairings they
// bid for (each pairing at least once), brings the block holders' credit
// evenly toward their targets and adds as few warnings as it can. The same month and settings give
// the same proposals.

#include <cstdint>
#include <functional>
#include <vector>

namespace tallow {

class TSchedule;

struct FillSettings {
    int firstDay = 0;  // period days, both included
    int lastDay = 30;  // beyond the period: its last day
    bool honourBids = true;
    bool evenCredit = true;
    bool fewWarnings = true;
};

// The whole period.
FillSettings WholeMonth(const TSchedule& month);

struct FillProposal {
    int32_t row = 0;
    int32_t seat = 0;
    int32_t day = 0;
    int32_t number = 0;        // the pairing's
    int32_t creditBefore = 0;  // the line's block credit before this proposal
    int32_t creditAfter = 0;   // and with it, the line's earlier proposals applied first
    int32_t openCredit = 0;    // the open credit it covers
    bool bid = false;          // the line asked for this pairing
    int warningsAdded = 0;     // warning items and days added to the line

    friend bool operator==(const FillProposal&, const FillProposal&) = default;
};

struct FillTotals {
    int64_t openCredit = 0;     // of the range's open seats before the fill
    int64_t creditCovered = 0;  // by the proposals
    int linesTouched = 0;
    int warningsAdded = 0;
    int bidsHonoured = 0;  // pairings given to a line that asked for them
};

// Percent done; false cancels the run.
using FillProgress = std::function<bool(int percent)>;

struct FillResult {
    // In the order they are applied: by row, then by day.
    std::vector<FillProposal> proposals;
    FillTotals totals;
    bool cancelled = false;  // nothing is proposed then
};

FillResult ProposeFill(const TSchedule& month, const FillSettings& settings,
                       const FillProgress& progress = {});

// Totals of some of the proposals of a result, such as the ones the
// scheduler keeps checked.
FillTotals TotalsOf(const std::vector<FillProposal>& proposals, int64_t openCredit);

}  // namespace tallow
