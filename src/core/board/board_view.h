#pragma once
// The board window's view state that painting and the hover texts read:
// geometry, fonts, colours, display switches, scroll position and the
// temporary views held by keys. The schedule itself is not part of it.

#include <array>
#include <string>

#include "core/app/custom_colors.h"
#include "core/platform/canvas.h"

namespace tallow {

using BoardColors = std::array<Color, kCustomColorCount>;

// Indexes into BoardView::customColors by the role the board gives them.
enum BoardColor : size_t {
    kDutyColor = 4,
    kRestColor = 5,
    kRequestedDayOffColor = 6,
    kReserveColor = 8,
    kInRangeColor = 9,
    kOutOfRangeColor = 10,
    kBoardBackgroundColor = 11,
};

constexpr BoardColors ToBoardColors(const CustomColors& colors) {
    BoardColors result{};
    for (size_t i = 0; i < kCustomColorCount; ++i) {
        result[i] = Color{colors[i].red, colors[i].green, colors[i].blue};
    }
    return result;
}

struct BoardView {
    bool boardBuilt = false;

    // Geometry in pixels; these are the values before the first LayoutBoard.
    int dayWidth = 20;
    int rowHeight = 20;
    int namesWidth = 120;  // also the x of day column 0's left edge
    int headerHeight = 40;
    int creditX = 90;   // inside the names area
    int daysOffX = 75;  // inside the names area; the name box ends 3 pixels before it

    // Extra pixels around a character cell; settings XPadding and YPadding.
    int xPadding = 4;
    int yPadding = 2;

    Font boardFont{"Arial", 16, 7, false};
    Font boardBoldFont{"Arial", 14, 5, true};
    // The texts inside the day cells (codes, pairing numbers, stations): the
    // board fonts, made smaller by the layout where they are too wide for a day.
    Font cellFont = boardFont;
    Font cellBoldFont = boardBoldFont;
    Font smallFont{"Arial", 12, 5, false};
    BoardColors customColors = ToBoardColors(kDefaultCustomColors);

    bool showGrid = false;
    bool showLayovers = true;
    bool showFullPair = false;
    bool showFullLayOver = false;

    // Scrolled in whole columns and rows.
    int firstColumn = 0;
    int firstRow = 0;

    // The tool bar's search text as typed, and command 550.
    std::string searchText;
    bool searchActive = false;

    bool showAllCredits = false;  // Esc held
    bool lastMonthView = false;   // Left held

    // Tool windows on screen, for the corner icons.
    bool pairingsVisible = false;
    bool toolboxVisible = false;
    bool bidsVisible = false;
    bool filtersVisible = false;

    // Board coordinates of the scrolled view's top left: where the names
    // area and the header are drawn so that they stay in place on screen.
    int ScrollX() const { return firstColumn * dayWidth; }
    int ScrollY() const { return firstRow * rowHeight; }
    Color Custom(BoardColor role) const { return customColors[role]; }
};

}  // namespace tallow
