/*
 * Lays the pairings out in a day-by-lane grid. RebuildPairLanes walks the schedule's pairing
 * order, skips seats hidden by the filter or the show-assigned switch, and for each operating day
 * places the seat in the first lane of its length group with room, marking its later days covered.
 * PairLanes::At and Set guard every grid access: reads outside give kLaneFree and writes are
 * ignored. After the layout the selected pairing's lane is looked up again, because the rebuild
 * can move it.
 */
#include "core/pairings/pair_lanes.h"

#include <algorithm>
#include <array>

#include "core/model/schedule.h"
#include "core/pairings/pairing_selection.h"

namespace tallow {
namespace {

bool InGrid(int day, int lane) {
    return day >= 0 && day < kLaneDays && lane >= 0 && lane < kMaxLanes;
}

size_t CellIndex(int day, int lane) {
    return static_cast<size_t>(day) * kMaxLanes + static_cast<size_t>(lane);
}

// Days of a lane a seat's box takes: its counted days, and the day after a
// continuous duty, which keeps the overnight release clear.
int SpanOf(const TPair& seat) {
    // A seat with 0 counted days still takes one cell; a continuous duty of one counted day takes
    // two.
    const int span = std::max(1, static_cast<int>(seat.countedDays));
    return seat.continuousDuty != 0 ? std::max(span, 2) : span;
}

bool Fits(const PairLanes& lanes, int span, int day, int lane) {
    // Days past kLaneDays are not checked, so a box near the end of the grid fits on the days that
    // remain.
    for (int i = 0; i < span && day + i < kLaneDays; ++i) {
        if (lanes.At(day + i, lane) != kLaneFree) {
            return false;
        }
    }
    return true;
}

bool IsAssigned(int32_t operates) {
    return operates == kOperatesAssigned || operates == -kOperatesAssigned;
}

// Places the seat in the first lane from `firstLane` down that has room;
// every lane looked at counts as in use. False when no lane has room.
bool Place(PairLanes& lanes, int32_t seatIndex, int span, int day, int firstLane) {
    for (int lane = firstLane; lane < kMaxLanes; ++lane) {
        lanes.laneCount = std::max(lanes.laneCount, lane + 1);
        if (Fits(lanes, span, day, lane)) {
            lanes.Set(day, lane, seatIndex);
            for (int i = 1; i < span; ++i) {
                lanes.Set(day + i, lane, kLaneCovered);
            }
            return true;
        }
    }
    return false;
}

void FindSelectedLane(const PairLanes& lanes, PairingSelection& selection) {
    // Without a selection nothing changes; when the pair is not found on its day, selectedLane
    // keeps its old value.
    if (selection.selectedPair < 0) {
        return;
    }
    for (int lane = 0; lane < lanes.laneCount; ++lane) {
        if (lanes.At(selection.selectedDay, lane) == selection.selectedPair) {
            selection.selectedLane = lane;
            return;
        }
    }
}

}  // namespace

int32_t PairLanes::At(int day, int lane) const {
    return InGrid(day, lane) ? laneGrid[CellIndex(day, lane)] : kLaneFree;
}

void PairLanes::Set(int day, int lane, int32_t value) {
    if (InGrid(day, lane)) {
        laneGrid[CellIndex(day, lane)] = value;
    }
}

void RebuildPairLanes(TSchedule& schedule, PairLanes& lanes, PairingSelection& selection) {
    // The order must be built before the loop below reads pairingOrder.
    schedule.BuildPairingOrder();
    std::fill(lanes.laneGrid.begin(), lanes.laneGrid.end(), kLaneFree);
    lanes.laneCount = 0;

    const int days = schedule.PeriodDays();
    int firstLane = 0;
    bool placedInGroup = false;
    int previousLength = -1;
    for (const int32_t seatIndex : schedule.pairingOrder) {
        // A negative entry ends the order.
        if (seatIndex < 0) {
            break;
        }
        if (seatIndex > schedule.lastPairing || seatIndex >= kMaxPairings) {
            continue;
        }
        const TPair& seat = schedule.pairings[static_cast<size_t>(seatIndex)];
        // A new length starts a new group one empty lane below the last.
        if (previousLength >= 0 && seat.countedDays != previousLength && placedInGroup) {
            lanes.laneCount = std::min(lanes.laneCount + 1, kMaxLanes);
            firstLane = lanes.laneCount;
            placedInGroup = false;
        }
        // Updated before the filter check, so a filtered-out seat still ends the group before it.
        previousLength = seat.countedDays;
        if (schedule.filtersOn != 0 && seat.filterMatch == 0) {
            continue;
        }
        const int span = SpanOf(seat);
        for (int d = 0; d < days; ++d) {
            const int32_t operates = seat.operates[static_cast<size_t>(d)];
            if (operates == kOperatesNot ||
                (IsAssigned(operates) && schedule.showAssignedPairings == 0)) {
                continue;
            }
            // Place comes first in the "or" so it still runs once placedInGroup is true; a seat
            // that finds no lane on a day is left out for that day.
            placedInGroup = Place(lanes, seatIndex, span, d, firstLane) || placedInGroup;
        }
    }
    FindSelectedLane(lanes, selection);
}

std::string_view CreditStars(int creditClass) {
    static constexpr std::array<std::string_view, 4> kStars = {"*", "**", "***", "****"};
    // Negative classes and classes of 4 or more give an empty view.
    if (creditClass < 0 || creditClass >= static_cast<int>(kStars.size())) {
        return {};
    }
    return kStars[static_cast<size_t>(creditClass)];
}

}  // namespace tallow
