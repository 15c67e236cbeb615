/*
 * Computes the bids window's control rectangles from the client size, and moves a stored window
 * position back on screen when it lies past the screen's far edges. LayOutBids fills the
 * rectangles in dependency order: the BIDS box first, then the FILTERS and GUESS boxes from its
 * right edge and height, then the buttons from the GUESS and BIDS boxes.
 */
#include "core/windows/bids_layout.h"

#include <algorithm>

namespace tallow {
namespace {

constexpr int kMargin = 10;
constexpr int kButtonGap = 5;
constexpr int kDefaultX = 200;
constexpr int kDefaultY = 300;
constexpr int kScreenEdge = 30;

}  // namespace

BidsLayout LayOutBids(int width, int height, int tabsHeight, int buttonHeight) {
    BidsLayout layout;
    // The BIDS box takes the width less a third and the right boxes one third; e.g. width 600
    // gives third 200, bids 10..390, filters and guess 400..600.
    const int third = width / 3;
    const int top = tabsHeight + kMargin;
    // The max keeps the boxes from inverting when the window is shorter than the tabs, margins and
    // buttons together.
    const int bottom = std::max(top, height - kMargin - buttonHeight);
    layout.bids = {kMargin, top, std::max(kMargin, width - third - kMargin), bottom};
    const int right = layout.bids.right + kMargin;
    layout.filters = {right, top, right + third, top + std::max(0, layout.bids.Height() / 2 - 5)};
    layout.guess = {right, layout.filters.bottom + kMargin, right + third,
                    std::max(layout.filters.bottom + kMargin, bottom)};

    const int buttonTop = bottom + kButtonGap;
    const int buttonBottom = buttonTop + buttonHeight;
    const int half = layout.guess.left + layout.guess.Width() / 2;
    layout.buttons[0] = {layout.guess.left, buttonTop, half - kButtonGap, buttonBottom};
    layout.buttons[1] = {half + kButtonGap, buttonTop, layout.guess.right, buttonBottom};
    // The three left buttons share the BIDS box's width less two gaps.
    const int part = std::max(0, (layout.bids.Width() - 2 * kMargin) / 3);
    for (int k = 0; k < 3; ++k) {
        const int left = layout.bids.left + k * (part + kMargin);
        layout.buttons[static_cast<size_t>(2 + k)] = {left, buttonTop, left + part, buttonBottom};
    }
    return layout;
}

// Only the right and bottom edges are checked: an x or y more than kScreenEdge short of the
// screen's size falls back to the default, and negative positions are kept.
Rect PlaceBidsWindow(int x, int y, int width, int height, int screenWidth, int screenHeight) {
    if (x > screenWidth - kScreenEdge) {
        x = kDefaultX;
    }
    if (y > screenHeight - kScreenEdge) {
        y = kDefaultY;
    }
    return {x, y, x + width, y + height};
}

}  // namespace tallow
