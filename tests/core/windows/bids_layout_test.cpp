// The bids window's control layout and first place.

#include "core/windows/bids_layout.h"

#include <gtest/gtest.h>

namespace tallow::testing {
namespace {

// With a 600×400 area, 30 of tabs and buttons 20 high, the bid box starts 10 below the tabs at 40
// and ends at 370. The buttons sit 5 lower, at 375–395. The filter and guess boxes split the right
// column from 400 to 600, with a 10 gap between 200 and 210. Two buttons sit under that column,
// and three 120-wide buttons, 10 apart, sit under the bid box.
TEST(BidsLayoutTest, BoxesShareTheWidthAndButtonsSitBelowThem) {
    const BidsLayout layout = LayOutBids(600, 400, 30, 20);
    EXPECT_EQ(layout.bids, (Rect{10, 40, 390, 370}));
    EXPECT_EQ(layout.filters, (Rect{400, 40, 600, 200}));
    EXPECT_EQ(layout.guess, (Rect{400, 210, 600, 370}));
    EXPECT_EQ(layout.buttons[0], (Rect{400, 375, 495, 395}));
    EXPECT_EQ(layout.buttons[1], (Rect{505, 375, 600, 395}));
    EXPECT_EQ(layout.buttons[2], (Rect{10, 375, 130, 395}));
    EXPECT_EQ(layout.buttons[3], (Rect{140, 375, 260, 395}));
    EXPECT_EQ(layout.buttons[4], (Rect{270, 375, 390, 395}));
}

// For zero, tiny and tabless sizes only the ordering is checked. Buttons may overlap by up to 10,
// but they always keep the given height of 20.
TEST(BidsLayoutTest, ATinyOrTablessWindowStillGivesOrderedRectangles) {
    for (const auto& [width, height, tabs] :
         {std::tuple{0, 0, 0}, std::tuple{5, 5, 40}, std::tuple{300, 200, 0}}) {
        const BidsLayout layout = LayOutBids(width, height, tabs, 20);
        for (const Rect& rect : {layout.bids, layout.filters, layout.guess}) {
            EXPECT_LE(rect.left, rect.right) << width;
            EXPECT_LE(rect.top, rect.bottom) << width;
        }
        for (const Rect& button : layout.buttons) {
            EXPECT_LE(button.left, button.right + 10) << width;
            EXPECT_EQ(button.Height(), 20);
        }
    }
}

// A saved corner that fits is kept with the window's size added, and a corner at 1890,1050 is kept
// even though the window then runs past the screen. The corner at 1900,1060 falls back to the
// default corner 200,300 with the same 300×200 size.
TEST(BidsLayoutTest, APlaceOffTheScreenGoesBackToTheDefault) {
    EXPECT_EQ(PlaceBidsWindow(100, 120, 300, 200, 1920, 1080), (Rect{100, 120, 400, 320}));
    EXPECT_EQ(PlaceBidsWindow(1900, 1060, 300, 200, 1920, 1080), (Rect{200, 300, 500, 500}));
    EXPECT_EQ(PlaceBidsWindow(1890, 1050, 300, 200, 1920, 1080), (Rect{1890, 1050, 2190, 1250}));
}

}  // namespace
}  // namespace tallow::testing
