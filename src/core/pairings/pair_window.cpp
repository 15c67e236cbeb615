/*
 * Maps the pairings window's client points to day and lane cells and acts on clicks there; a cell
 * resolves to a seat only where the lane grid holds that seat's start. A left click opens a
 * detail, moves the selection while keeping the old one as previous, or names the holder of an
 * assigned pairing, and updates the caption and last-click cell in the window state. A right click
 * asks who is legal. Toggling the assigned switch clears the selection and rebuilds the lanes the
 * clicks read.
 */
#include "core/pairings/pair_window.h"

#include <algorithm>
#include <cstdlib>

#include "core/model/schedule.h"
#include "core/pairings/pair_lanes.h"
#include "core/pairings/pair_window_caption.h"
#include "core/pairings/pairing_selection.h"

namespace tallow {
namespace {

// A click maps to the lane a few pixels below the pointer.
constexpr int kClickLift = 5;

// Rounds toward negative infinity, unlike '/', so a point left of or above the client origin falls
// in the cell before: FloorDiv(-3, 40) is -1, not 0.
int FloorDiv(int value, int divisor) {
    const int quotient = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

// The seat whose box starts in the cell; -1 when none does or the cell
// lies outside the month's days and the lanes in use.
int StartAt(const TSchedule& schedule, const PairLanes& lanes, PairCell cell) {
    // A lane equal to laneCount passes this check, but a rebuild never writes there, so it holds
    // kLaneFree; free and covered cells both give -1 below.
    if (cell.day < 0 || cell.day >= kMaxPeriodDays || cell.lane < 0 ||
        cell.lane > lanes.laneCount) {
        return -1;
    }
    const int32_t seat = lanes.At(cell.day, cell.lane);
    return seat >= 0 && seat <= schedule.lastPairing && seat < kMaxPairings ? seat : -1;
}

bool IsCell(PairCell cell, int day, int lane) {
    return cell.day == day && cell.lane == lane;
}

}  // namespace

PairCell PairWindowCellAt(const BoardView& view, const PairWindowState& state, Point at) {
    // A zero size would divide by zero; the default cell (-1, -1) matches no seat.
    if (view.dayWidth <= 0 || view.rowHeight <= 0) {
        return {};
    }
    // Example: dayWidth 40, rowHeight 16, firstColumn 3, firstLane 10 and point (85, 12) give day
    // 2+3 = 5 and lane 17/16 = 1, plus 10, so lane 11.
    return {FloorDiv(at.x, view.dayWidth) + view.firstColumn,
            FloorDiv(at.y + kClickLift, view.rowHeight) + state.firstLane};
}

int PairDayLeft(const BoardView& view, int day) {
    return (day - view.firstColumn) * view.dayWidth;
}

int PairLaneTop(const BoardView& view, const PairWindowState& state, int lane) {
    return (lane - state.firstLane) * view.rowHeight;
}

PairWindowClick PairWindowLeftClick(const TSchedule& schedule, const BoardView& view,
                                    const PairLanes& lanes, PairingSelection& selection,
                                    PairWindowState& state, Point at) {
    const PairCell cell = PairWindowCellAt(view, state, at);
    const int seat = StartAt(schedule, lanes, cell);
    if (seat < 0) {
        return {};
    }
    // abs merges the two signs of an assigned day, so both count as kOperatesAssigned below.
    const int32_t operates = std::abs(
        schedule.pairings[static_cast<size_t>(seat)].operates[static_cast<size_t>(cell.day)]);
    // Checked first: a click on the selected pairing's own cell opens its detail before the open
    // and assigned rules run.
    if (seat == selection.selectedPair &&
        IsCell(cell, selection.selectedDay, selection.selectedLane)) {
        return {PairClickAction::OpenDetail, seat, cell.day};
    }
    // Only a second click on the same assigned cell opens the detail; the first names the holder
    // and records the cell.
    if (operates == kOperatesAssigned && IsCell(cell, state.lastClickDay, state.lastClickLane)) {
        return {PairClickAction::OpenDetail, seat, cell.day};
    }
    if (operates == kOperatesOpen) {
        selection.previousPair = selection.selectedPair;
        selection.previousDay = selection.selectedDay;
        selection.previousLane = selection.selectedLane;
        selection.selectedPair = seat;
        selection.selectedDay = cell.day;
        selection.selectedLane = cell.lane;
        state.caption =
            SelectedPairingCaption(schedule, schedule.pairings[static_cast<size_t>(seat)]);
        return {PairClickAction::Selected, seat, cell.day};
    }
    if (operates == kOperatesAssigned) {
        state.caption = AssignedPairingCaption(schedule, seat, cell.day);
        state.lastClickDay = cell.day;
        state.lastClickLane = cell.lane;
        return {PairClickAction::ShowedAssigned, seat, cell.day};
    }
    // Any other operates value leaves the selection, caption and state untouched.
    return {};
}

PairWindowClick PairWindowRightClick(const TSchedule& schedule, const BoardView& view,
                                     const PairLanes& lanes, const PairWindowState& state,
                                     Point at) {
    const PairCell cell = PairWindowCellAt(view, state, at);
    const int seat = StartAt(schedule, lanes, cell);
    if (seat < 0) {
        return {PairClickAction::OutsidePairing, -1, -1};
    }
    return {PairClickAction::OpenWhoIsLegal, seat, cell.day};
}

void ToggleShowAssigned(TSchedule& schedule, PairLanes& lanes, PairingSelection& selection,
                        PairWindowState& state) {
    // Any nonzero value counts as on and is switched to 0.
    schedule.showAssignedPairings = schedule.showAssignedPairings != 0 ? 0 : 1;
    // Cleared before the rebuild, so the lane lookup inside it has no selection to find.
    selection.Clear();
    RebuildPairLanes(schedule, lanes, selection);
    state.caption = ShowAssignedCaption(schedule);
}

int PairWindowLaneRange(const PairLanes& lanes, int visibleLanes) {
    // Example: 30 lanes with 40 visible give 0, no scrolling; 50 lanes give a range of 50.
    return lanes.laneCount >= visibleLanes ? lanes.laneCount : 0;
}

Rect PairBoxRect(const TSchedule& schedule, const BoardView& view, const PairWindowState& state,
                 int pairing, int day, int lane) {
    if (pairing < 0 || pairing > schedule.lastPairing || pairing >= kMaxPairings) {
        return {};
    }
    const TPair& seat = schedule.pairings[static_cast<size_t>(pairing)];
    // The time bar runs over the whole length, the box over the counted days.
    const int days =
        std::max({1, static_cast<int>(seat.countedDays), static_cast<int>(seat.lengthDays)});
    const int left = PairDayLeft(view, day);
    const int top = PairLaneTop(view, state, lane);
    // The selection frame sits one pixel above the lane; the time bar
    // starts two pixels into its day.
    return {left, top - 1, left + days * view.dayWidth + 3, top + view.rowHeight};
}

}  // namespace tallow
