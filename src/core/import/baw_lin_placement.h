#pragma once
// Places the planned blocks of a BAW and LIN import on the month: pairings
// through the assignment operation with its checks and questions, codes the
// way the toolbox places them, the rules run on every changed line. The
// whole import goes into the undo history as one step.

#include <string>
#include <vector>

#include "core/import/baw_lin_plan.h"
#include "core/rules/assignment_context.h"

namespace tallow {

struct PlacementResult {
    int pairings = 0;  // placed
    int codes = 0;     // days placed
    int held = 0;      // already on their lines
    int removed = 0;   // assignments taken off to make room
    // "000123456 ADAMS A: V8105 12/04 - why"
    std::vector<std::string> notPlaced;

    bool Changed() const { return pairings + codes + removed > 0; }
};

// The items whose days, or whose seat, other assignments hold now.
int OccupiedItems(const TSchedule& schedule, const std::vector<PlannedBlock>& plan);

// `replaceOccupied`: the assignments in the way of an item are taken off
// first (never a locked pairing, never what this import placed); otherwise
// such an item is left out. `source` names the import in the history.
PlacementResult PlaceBawLinBlocks(EditContext& context, const std::vector<PlannedBlock>& plan,
                                  bool replaceOccupied, const std::string& source);

}  // namespace tallow
