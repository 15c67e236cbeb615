#pragma once
// What the pairings window shows in its visible cells, kept after each
// layout so that the next one repaints only the boxes an edit changed: an
// assignment greys one box, and only a reflow of the lanes moves others.

#include <cstdint>
#include <vector>

#include "core/platform/canvas.h"

namespace tallow {

class TSchedule;
struct BoardView;
struct PairLanes;
struct PairingSelection;
struct PairWindowState;

struct PairCellLook {
    int32_t seat = -1;  // the seat starting in the cell, or a free or covered mark
    int32_t operates = 0;
    int32_t dayType = 0;
    // 1: the selection frame; 2: the previous selection, whose frame is erased.
    int8_t frame = 0;

    friend bool operator==(const PairCellLook&, const PairCellLook&) = default;
};

class PairWindowLook {
  public:
    // The cells of the visible lanes from the first visible day to the
    // month's last.
    static PairWindowLook Of(const TSchedule& schedule, const BoardView& view,
                             const PairLanes& lanes, const PairingSelection& selection,
                             const PairWindowState& state, int visibleLanes);

    // The client rectangles to repaint to go from this look to `after`; the
    // whole area (`all`) when the scroll position, the lane count or the
    // geometry differ.
    std::vector<Rect> ChangedBoxes(const PairWindowLook& after, const TSchedule& schedule,
                                   const BoardView& view, const PairWindowState& state,
                                   const Rect& all) const;

  private:
    bool SameFrame(const PairWindowLook& other) const;
    const PairCellLook& At(int day, int lane) const;

    int firstDay_ = -1;
    int firstLane_ = -1;
    int days_ = 0;
    int lanes_ = 0;
    int laneCount_ = -1;
    int dayWidth_ = 0;
    int rowHeight_ = 0;
    std::vector<PairCellLook> cells_;  // lane by lane
};

}  // namespace tallow
