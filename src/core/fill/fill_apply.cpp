/*
 * Applies chosen fill proposals through the ordinary assignment and folds them into a single undo
 * entry. ApplyFill snapshots each line's exceptions text and the undo history, then assigns each
 * proposal. It takes back placements whose line's exceptions changed, restores the saved history
 * and records one group of the remaining steps. FillIsNewest and UndoFill let that group be undone
 * as a fill only while it is the newest history entry.
 */
#include "core/fill/fill_apply.h"

#include <string>

#include "core/files/change_group.h"
#include "core/model/text_format.h"
#include "core/rules/assignment.h"

namespace tallow {
namespace {

std::vector<std::string> ExceptionsOf(const TSchedule& month) {
    std::vector<std::string> exceptions;
    for (int r = 0; r < month.RowsInUse(); ++r) {
        exceptions.push_back(month.employees[static_cast<size_t>(r)].illegalitiesText);
    }
    return exceptions;
}

// Takes back the fill's placements on lines whose exceptions changed, newest
// first, until each line's exceptions are as they were.
void KeepExceptions(EditContext& context, const std::vector<std::string>& before,
                    std::vector<GroupStep>& steps, std::vector<FillProposal>& placed,
                    FillApplied& applied) {
    const TSchedule& month = context.schedule;
    // Walks from the newest step back. After each removal the line's text is compared again, so
    // the line's older placements stay once it matches its snapshot.
    for (size_t k = steps.size(); k-- > 0;) {
        const auto row = static_cast<size_t>(steps[k].row);
        if (month.employees[row].illegalitiesText == before[row]) {
            continue;
        }
        RemovePairing(context, steps[k].row, steps[k].pairing, steps[k].day);
        applied.refused.push_back(placed[k]);
        steps.erase(steps.begin() + static_cast<std::ptrdiff_t>(k));
        placed.erase(placed.begin() + static_cast<std::ptrdiff_t>(k));
    }
}

}  // namespace

FillApplied ApplyFill(EditContext& context, const std::vector<FillProposal>& proposals) {
    TSchedule& month = context.schedule;
    month.logFile.Write("FillPairingsBegin\n");
    FillApplied applied;
    const std::vector<std::string> before = ExceptionsOf(month);
    // Each assignment records its own entry; the fill is one entry instead.
    const TransactionHistory history = month.undoHistory;
    std::vector<GroupStep> steps;
    std::vector<FillProposal> placed;
    for (const FillProposal& proposal : proposals) {
        if (AssignPairing(context, proposal.row, proposal.seat, proposal.day, false) ==
            AssignResult::Placed) {
            steps.push_back(
                {GroupStepKind::PairingAssigned, proposal.row, proposal.day, proposal.seat, {}});
            placed.push_back(proposal);
        } else {
            applied.refused.push_back(proposal);
        }
    }
    KeepExceptions(context, before, steps, placed, applied);
    // Restoring the copy drops the entries that AssignPairing and RemovePairing recorded, so only
    // the group entry below remains for the fill.
    month.undoHistory = history;
    applied.placed = static_cast<int>(steps.size());
    // A fill that placed nothing adds no entry; otherwise the source reads like "Fill Open
    // Pairings: 3 pairings".
    if (!steps.empty()) {
        month.undoHistory.RecordGroup(
            {Format("%s: %d pairings", std::string(kFillSource).c_str(), applied.placed),
             std::move(steps)});
    }
    month.logFile.Write("FillPairingsEnd\n");
    return applied;
}

bool IsFillGroup(const ChangeGroup& group) {
    return group.source.starts_with(kFillSource);
}

bool FillIsNewest(const TSchedule& month) {
    const TransactionHistory& history = month.undoHistory;
    if (history.Empty()) {
        return false;
    }
    // GroupOf is null for a marker read from a file, so a fill loaded from disk is not offered to
    // Undo Fill.
    const ChangeGroup* group = history.GroupOf(history.Front());
    return group != nullptr && IsFillGroup(*group);
}

UndoResult UndoFill(EditContext& context) {
    return FillIsNewest(context.schedule) ? Undo(context) : UndoResult::Empty;
}

}  // namespace tallow
