#pragma once
// The board's input as plain values, and what the window must do after the
// board handled it. The Qt widget converts its events into these and carries
// out the response; tests feed them without a display.

#include <optional>
#include <string>
#include <vector>

#include "core/platform/canvas.h"

namespace tallow {

struct KeyModifiers {
    bool shift = false;
    bool ctrl = false;
};

enum class MouseButton { Left, Middle, Right };

// A mouse position in the board's client pixels with the modifiers held.
struct BoardMouse {
    Point at;
    KeyModifiers modifiers;
};

enum class BoardKey {
    Other,
    Tab,
    Escape,
    Left,
    Right,
    Up,
    Down,
    Insert,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    Equal,  // the key that carries "=" and "+"
};

enum class BoardCursor { Keep, Arrow, UpArrow };

struct BoardResponse {
    BoardCursor cursor = BoardCursor::Keep;
    bool captureMouse = false;
    bool releaseMouse = false;
    bool beep = false;
    // Scrolling, a temporary view or a change of many lines.
    bool repaintAll = false;
    // Displayed rows to repaint across the names area and the days.
    std::vector<int> rows;
    bool header = false;   // the day header with the day balance
    bool summary = false;  // the summary lines under the rows
    bool names = false;    // the whole names area
    int scrollRows = 0;
    // The status bar's new text, when it changes.
    std::optional<std::string> status;

    bool RepaintsNothing() const {
        return !repaintAll && rows.empty() && !header && !summary && !names;
    }
};

}  // namespace tallow
