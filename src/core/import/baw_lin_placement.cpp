/*
 * Places the planned blocks on the live month through the editing operations. PlaceBawLinBlocks
 * hands each block to a Placer, which reads each item's standing, clears occupants when allowed,
 * assigns pairings or places codes, and records each change as a group step and in its counts. The
 * undo history is saved before the import and restored after it, then the steps are recorded as
 * one group named by source. Items the import placed are remembered by row and day, so a later
 * block never removes them.
 */
#include "core/import/baw_lin_placement.h"

#include <algorithm>
#include <set>
#include <utility>

#include "core/import/baw_lin_standing.h"
#include "core/model/text_format.h"
#include "core/platform/progress_dialog.h"
#include "core/rules/assignment.h"
#include "core/rules/day_code_edit.h"

namespace tallow {
namespace {

std::string RefusalText(AssignResult result) {
    switch (result) {
        case AssignResult::Refused:
            return "the rest around it is too short, or a question was answered No";
        case AssignResult::ReserveDeclined:
            return "the reserve bidder question was answered No";
        default:
            return "the assignment was refused";
    }
}

class Placer {
  public:
    Placer(EditContext& context, bool replaceOccupied)
        : context_(context), schedule_(context.schedule), replace_(replaceOccupied) {}

    void Place(const PlannedBlock& block) {
        if (block.row < 0) {
            result_.notPlaced.push_back(
                Format("%09d: the whole block - no employee of the roster has its number",
                       block.employeeNumber));
            return;
        }
        for (const PlannedItem& item : block.items) {
            // Each item is tried separately; a refused item is listed and the block goes on with
            // its next item.
            const std::string why = PlaceItem(block.row, item);
            if (!why.empty()) {
                result_.notPlaced.push_back(
                    Format("%09d %s: %s - %s", block.employeeNumber,
                           schedule_.employees[static_cast<size_t>(block.row)].name.c_str(),
                           item.label.c_str(), why.c_str()));
            }
        }
    }

    PlacementResult Result() const { return result_; }
    std::vector<GroupStep> Steps() const { return steps_; }
    bool CodesChanged() const { return codesChanged_; }

  private:
    // Why the item was not placed; empty when it was, or was there already.
    std::string PlaceItem(int row, const PlannedItem& item) {
        // An occupied item is retried after MakeRoom, and its standing is read again because
        // taking occupants off changes it.
        ItemStanding standing = StandingOf(schedule_, row, item);
        if (standing.state == ItemState::Occupied) {
            std::string why = MakeRoom(standing.occupants);
            if (!why.empty()) {
                return why;
            }
            standing = StandingOf(schedule_, row, item);
        }
        switch (standing.state) {
            case ItemState::Unplaceable:
                return standing.reason;
            case ItemState::Held:
                ++result_.held;
                return {};
            case ItemState::Occupied:
                // Reached when occupants were taken off yet the day still shows as taken.
                return "the day is still taken";
            case ItemState::Free:
                break;
        }
        if (item.kind == LinEntry::Kind::Pairing) {
            const AssignResult assigned =
                AssignPairing(context_, row, standing.seat, item.day, false);
            if (assigned != AssignResult::Placed) {
                return RefusalText(assigned);
            }
            steps_.push_back({GroupStepKind::PairingAssigned, row, item.day, standing.seat, {}});
            ++result_.pairings;
        } else {
            if (!PlaceDayCode(context_, row, item.day, item.code)) {
                return "the day is not free";
            }
            steps_.push_back({GroupStepKind::CodePlaced, row, item.day, -1, item.code});
            codesChanged_ = true;
            ++result_.codes;
        }
        // Recorded only after success, so MakeRoom never takes this placement off for a later
        // block.
        placed_.insert({row, item.day});
        return {};
    }

    // Takes the occupants off; why not, when they cannot or may not go.
    std::string MakeRoom(const std::vector<Occupant>& occupants) {
        // This import's own placements are checked first, so they are kept even when replacing is
        // allowed.
        for (const Occupant& occupant : occupants) {
            if (placed_.count({occupant.row, occupant.day}) != 0) {
                return "another block of the file holds the day";
            }
        }
        if (!replace_) {
            return "the day holds another assignment, which was kept";
        }
        for (const Occupant& occupant : occupants) {
            const TPilot& employee = schedule_.employees[static_cast<size_t>(occupant.row)];
            // Only a locked day holding a pairing stops the import; a locked day holding a code is
            // not checked here.
            if (employee.dayLocked[static_cast<size_t>(occupant.day)] != 0 &&
                employee.dayPairing[static_cast<size_t>(occupant.day)] >= 0) {
                return "a locked pairing holds the day";
            }
        }
        // Occupants go one at a time. A failure stops the item, but earlier removals stay done and
        // recorded.
        for (const Occupant& occupant : occupants) {
            if (!TakeOff(occupant)) {
                return "the assignment there could not be taken off";
            }
        }
        return {};
    }

    bool TakeOff(const Occupant& occupant) {
        const int32_t held = schedule_.employees[static_cast<size_t>(occupant.row)]
                                 .dayPairing[static_cast<size_t>(occupant.day)];
        // A nonnegative dayPairing is a seat to remove; otherwise the day holds a code, which is
        // cleared and logged with its old value.
        if (held >= 0) {
            if (RemovePairing(context_, occupant.row, held, occupant.day) !=
                RemoveResult::Removed) {
                return false;
            }
            steps_.push_back({GroupStepKind::PairingRemoved, occupant.row, occupant.day, held, {}});
        } else {
            std::optional<DayCode> cleared = ClearDayCode(context_, occupant.row, occupant.day);
            if (!cleared) {
                return false;
            }
            steps_.push_back(
                {GroupStepKind::CodeCleared, occupant.row, occupant.day, -1, std::move(*cleared)});
            codesChanged_ = true;
        }
        ++result_.removed;
        return true;
    }

    EditContext& context_;
    TSchedule& schedule_;
    bool replace_;
    PlacementResult result_;
    std::vector<GroupStep> steps_;
    std::set<std::pair<int, int>> placed_;  // row and day of what this import placed
    bool codesChanged_ = false;
};

}  // namespace

int OccupiedItems(const TSchedule& schedule, const std::vector<PlannedBlock>& plan) {
    int occupied = 0;
    for (const PlannedBlock& block : plan) {
        for (const PlannedItem& item : block.items) {
            // Reads the standing against the schedule as it is now, so the count reflects nothing
            // the import has done yet.
            occupied += StandingOf(schedule, block.row, item).state == ItemState::Occupied ? 1 : 0;
        }
    }
    return occupied;
}

PlacementResult PlaceBawLinBlocks(EditContext& context, const std::vector<PlannedBlock>& plan,
                                  bool replaceOccupied, const std::string& source) {
    TSchedule& schedule = context.schedule;
    schedule.logFile.Write("ImportBlocksBegin\n");
    // Each operation records its own entry; the import is one entry instead.
    const TransactionHistory before = schedule.undoHistory;
    Placer placer(context, replaceOccupied);
    {
        // The dialog lives in this block so it closes before the day-code finishing and the
        // history work below.
        ProgressDialog progress(context.desktop, "Importing Blocks", "Block %d of %d", 0,
                                static_cast<double>(plan.size()));
        for (size_t k = 0; k < plan.size(); ++k) {
            progress.Update(static_cast<double>(k + 1));
            placer.Place(plan[k]);
        }
    }
    // Runs once after all blocks, and only if a code was placed or cleared.
    if (placer.CodesChanged()) {
        FinishDayCodeChanges(context);
    }
    // Restoring the saved history drops the entries each assignment and removal recorded on its
    // own, so only the group below remains.
    schedule.undoHistory = before;
    if (!placer.Steps().empty()) {
        schedule.undoHistory.RecordGroup({source, placer.Steps()});
    }
    schedule.logFile.Write("ImportBlocksEnd\n");
    return placer.Result();
}

}  // namespace tallow
