#pragma once
// Painting the block board onto a Canvas in board coordinates: the day
// columns and rows scroll, the names area and the day header are drawn at
// the scroll position so they stay in place on screen.

#include "core/board/board_view.h"
#include "core/model/schedule.h"
#include "core/platform/canvas.h"

namespace tallow {

// Draws the part of the board that meets `update` (board coordinates): only
// the background while the board is not built, last month's activity while
// `view.lastMonthView` is on, the board otherwise.
void PaintBoard(const TSchedule& schedule, const BoardView& view, Canvas& canvas,
                const Rect& update);

}  // namespace tallow
