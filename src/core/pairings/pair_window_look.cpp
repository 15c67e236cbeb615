/*
 * Records, for each visible cell, the seat starting there, its operating state and day type, and
 * whether a selection frame sits on it, so that two snapshots taken before and after an edit can
 * be compared. Of builds the snapshot from the lanes, the selection and the scroll state;
 * ChangedBoxes compares it with a later one. It returns the whole area when the scroll position,
 * lane count or geometry moved, and otherwise only the rectangles of cells whose look differs.
 * Cells are stored lane by lane, and At relies on days_ as the row stride.
 */
#include "core/pairings/pair_window_look.h"

#include <algorithm>

#include "core/board/board_view.h"
#include "core/model/schedule.h"
#include "core/pairings/pair_lanes.h"
#include "core/pairings/pair_window.h"
#include "core/pairings/pairing_selection.h"

namespace tallow {
namespace {

int8_t FrameAt(const PairingSelection& selection, int day, int lane) {
    // The current selection wins over the previous one when both name the same cell.
    if (selection.selectedPair >= 0 && selection.selectedDay == day &&
        selection.selectedLane == lane) {
        return 1;
    }
    if (selection.previousPair >= 0 && selection.previousDay == day &&
        selection.previousLane == lane) {
        return 2;
    }
    return 0;
}

PairCellLook LookOf(const TSchedule& schedule, const PairLanes& lanes,
                    const PairingSelection& selection, int day, int lane) {
    PairCellLook look;
    look.seat = lanes.At(day, lane);
    look.frame = FrameAt(selection, day, lane);
    // Bounds are checked before indexing; a free or covered mark or a day past kPairDays leaves
    // operates and dayType at 0, so only the seat and frame compare.
    if (look.seat >= 0 && look.seat <= schedule.lastPairing && look.seat < kMaxPairings &&
        day < kPairDays) {
        const TPair& seat = schedule.pairings[static_cast<size_t>(look.seat)];
        look.operates = seat.operates[static_cast<size_t>(day)];
        look.dayType = seat.dayType[static_cast<size_t>(day)];
    }
    return look;
}

}  // namespace

PairWindowLook PairWindowLook::Of(const TSchedule& schedule, const BoardView& view,
                                  const PairLanes& lanes, const PairingSelection& selection,
                                  const PairWindowState& state, int visibleLanes) {
    PairWindowLook look;
    look.firstDay_ = view.firstColumn;
    look.firstLane_ = state.firstLane;
    // Days from the first visible column to the period's end, capped at kLaneDays: a 31-day
    // period, a kLaneDays of at least 31 and a first column of 10 give 21, and a first column past
    // the end gives 0.
    look.days_ =
        std::clamp(std::min(schedule.PeriodDays(), kLaneDays) - view.firstColumn, 0, kLaneDays);
    // A lane partly shown at the bottom counts too.
    look.lanes_ = std::max(visibleLanes + 1, 0);
    look.laneCount_ = lanes.laneCount;
    look.dayWidth_ = view.dayWidth;
    look.rowHeight_ = view.rowHeight;
    // Cells go in lane by lane to match At's lane * days_ + day indexing.
    look.cells_.reserve(static_cast<size_t>(look.days_ * look.lanes_));
    for (int k = 0; k < look.lanes_; ++k) {
        for (int d = 0; d < look.days_; ++d) {
            look.cells_.push_back(
                LookOf(schedule, lanes, selection, look.firstDay_ + d, look.firstLane_ + k));
        }
    }
    return look;
}

bool PairWindowLook::SameFrame(const PairWindowLook& other) const {
    // laneCount_ takes part because a reflow changes which lanes hold which seats even when the
    // scroll position stays.
    return firstDay_ == other.firstDay_ && firstLane_ == other.firstLane_ && days_ == other.days_ &&
           lanes_ == other.lanes_ && laneCount_ == other.laneCount_ &&
           dayWidth_ == other.dayWidth_ && rowHeight_ == other.rowHeight_;
}

const PairCellLook& PairWindowLook::At(int day, int lane) const {
    return cells_[static_cast<size_t>(lane * days_ + day)];
}

std::vector<Rect> PairWindowLook::ChangedBoxes(const PairWindowLook& after,
                                               const TSchedule& schedule, const BoardView& view,
                                               const PairWindowState& state,
                                               const Rect& all) const {
    // Any change of scroll or geometry shifts every cell, so a cell-by-cell comparison would mean
    // nothing.
    if (!SameFrame(after)) {
        return {all};
    }
    std::vector<Rect> changed;
    for (int k = 0; k < lanes_; ++k) {
        for (int d = 0; d < days_; ++d) {
            const PairCellLook& before = At(d, k);
            const PairCellLook& now = after.At(d, k);
            if (before == now) {
                continue;
            }
            const int day = firstDay_ + d;
            const int lane = firstLane_ + k;
            // A box that left the cell and the one now in it; a free or
            // covered cell is repainted through the box that covers it.
            for (int32_t seat : {before.seat, now.seat}) {
                Rect box = PairBoxRect(schedule, view, state, seat, day, lane);
                // An empty box comes back for a seat that is not drawn, such as a free or covered
                // mark; the cell's own rectangle, from one pixel above the lane to three past the
                // next day line, is repainted instead.
                if (box.IsEmpty()) {
                    const int left = PairDayLeft(view, day);
                    const int top = PairLaneTop(view, state, lane);
                    box = {left, top - 1, left + view.dayWidth + 3, top + view.rowHeight};
                }
                changed.push_back(box);
            }
        }
    }
    return changed;
}

}  // namespace tallow
