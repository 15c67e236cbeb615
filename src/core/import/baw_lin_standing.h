#pragma once
// How a planned item of a BAW and LIN import stands against an employee's
// line as it is now: free to place, already there, or in the way of
// assignments the line (or, for a seat, another line) holds.

#include <string>
#include <vector>

#include "core/import/baw_lin_plan.h"

namespace tallow {

enum class ItemState {
    Free,         // it can be placed as it is
    Held,         // the line holds it already
    Occupied,     // assignments hold what it needs; they would have to go first
    Unplaceable,  // `reason` says why
};

// An assignment in the way: the pairing starting on `day` of `row`, or the
// toolbox code on that day.
struct Occupant {
    int row = 0;
    int day = 0;

    friend bool operator==(const Occupant&, const Occupant&) = default;
};

struct ItemStanding {
    ItemState state = ItemState::Free;
    int seat = -1;  // a pairing: the seat it takes
    std::vector<Occupant> occupants;
    std::string reason;
};

// `row` is the block's row, -1 when the block has none.
ItemStanding StandingOf(const TSchedule& schedule, int row, const PlannedItem& item);

}  // namespace tallow
