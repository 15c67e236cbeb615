#pragma once
// The status-bar text for the mouse over the board: what a day cell holds,
// or an employee's rule results over the names area. Reads only.

#include <string>

#include "core/board/board_view.h"
#include "core/model/schedule.h"
#include "core/platform/canvas.h"

namespace tallow {

enum class HoverArea { None, Day, Names };

// Where the mouse is and the text for it. The board shows `text` only when
// the area, day or row differs from the last one shown, so the text is not
// rebuilt while the mouse stays in a cell.
struct HoverText {
    HoverArea area = HoverArea::None;
    int day = 0;  // board column
    int row = 0;  // displayed row
    std::string text;
};

// `client` is the mouse position in client coordinates.
HoverText BoardHoverText(const TSchedule& schedule, const BoardView& view, Point client);

}  // namespace tallow
