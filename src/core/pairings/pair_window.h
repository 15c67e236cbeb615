#pragma once
// The pairings window docked under the board's day header: what a click on
// one of its cells does, the captions it shows, its scroll range and what it
// paints. Its day columns line up with the board's; its rows are the lanes
// of the lane layout.
//
// Client coordinates: x = 0 is the left edge of the board's first visible
// day (view.firstColumn), y = 0 the top of the first visible lane.

#include <string>

#include "core/board/board_view.h"
#include "core/platform/canvas.h"

namespace tallow {

class TSchedule;
struct PairLanes;
struct PairingSelection;

struct PairWindowState {
    // The cell of the last click on an assigned pairing: a second click
    // there opens its detail.
    int lastClickDay = -1;
    int lastClickLane = -1;
    std::string caption;  // the window's caption bar
    int firstLane = 0;    // vertical scroll position in lanes
};

enum class PairClickAction {
    None,            // nothing under the mouse, or outside the grid
    Selected,        // an open pairing became the selection
    OpenDetail,      // open the detail window of `pairing` on `day`
    ShowedAssigned,  // the caption now names who holds the assigned pairing
    OpenWhoIsLegal,  // who may fly `pairing` on `day`
    OutsidePairing,  // a right press beside the pairings
};

struct PairWindowClick {
    PairClickAction action = PairClickAction::None;
    int pairing = -1;
    int day = -1;
};

// The cell under a client point: day = x / dayWidth + view.firstColumn,
// lane = (y + 5) / rowHeight + firstLane.
struct PairCell {
    int day = -1;
    int lane = -1;
};
PairCell PairWindowCellAt(const BoardView& view, const PairWindowState& state, Point at);

// Client x of day `day`'s left edge and client y of lane `lane`'s top.
int PairDayLeft(const BoardView& view, int day);
int PairLaneTop(const BoardView& view, const PairWindowState& state, int lane);

// Left button released at `at`: opens the detail of the selected pairing
// or of an assigned pairing clicked twice, selects an open pairing (the
// old selection becomes the previous one) or names the holder of an
// assigned one; sets the caption.
PairWindowClick PairWindowLeftClick(const TSchedule& schedule, const BoardView& view,
                                    const PairLanes& lanes, PairingSelection& selection,
                                    PairWindowState& state, Point at);

// Right button pressed at `at`: who-is-legal on a pairing's start,
// OutsidePairing anywhere else.
PairWindowClick PairWindowRightClick(const TSchedule& schedule, const BoardView& view,
                                     const PairLanes& lanes, const PairWindowState& state,
                                     Point at);

// Switches between all pairings and open pairings only: clears the
// selection, lays the lanes out again and sets the caption.
void ToggleShowAssigned(TSchedule& schedule, PairLanes& lanes, PairingSelection& selection,
                        PairWindowState& state);

// The caption of a newly shown window.
std::string InitialPairWindowCaption(const TSchedule& schedule);

// The vertical scroll range: every lane once they no longer fit, else none.
int PairWindowLaneRange(const PairLanes& lanes, int visibleLanes);

// Paints the part of the client area that meets `update`: the background,
// and while the board is built the day lines, the pairing boxes and the
// selection frame.
void PaintPairWindow(const TSchedule& schedule, const BoardView& view, const PairLanes& lanes,
                     const PairingSelection& selection, const PairWindowState& state,
                     Canvas& canvas, const Rect& update);

// Everything the box of `pairing` starting at (day, lane) may draw, its
// selection frame included, in client coordinates.
Rect PairBoxRect(const TSchedule& schedule, const BoardView& view, const PairWindowState& state,
                 int pairing, int day, int lane);

}  // namespace tallow
