#pragma once
// Where the bids window's controls go: the tab strip on top, the BIDS box
// on the left, the FILTERS and GUESS boxes in the right third, and the five
// buttons one day-width high below the boxes. Also where the window itself
// first appears.

#include <array>

#include "core/platform/canvas.h"

namespace tallow {

struct BidsLayout {
    Rect bids;
    Rect filters;
    Rect guess;
    // "SET FILTERS", "SET DAY OFF REQ", the filter switch, "SELECT FILTERS",
    // "MORE OPTIONS".
    std::array<Rect, 5> buttons;
};

// `width` and `height` of the client area, `tabsHeight` of the strip's row
// of tabs, `buttonHeight` the board's day width.
BidsLayout LayOutBids(int width, int height, int tabsHeight, int buttonHeight);

// The stored place of the window, put back on a screen of that size when
// it lies off it.
Rect PlaceBidsWindow(int x, int y, int width, int height, int screenWidth, int screenHeight);

}  // namespace tallow
