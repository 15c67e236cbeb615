#pragma once
// Fitting texts into the room a layout gives them, measured on the surface
// they are drawn on, so that a text never runs into its neighbour whatever
// the fonts' real proportions.

#include <span>
#include <string>
#include <string_view>

#include "core/platform/canvas.h"

namespace tallow {

// The fonts a fitted text may take, largest first: `font` itself, then the
// same family in its own proportions (no set width) one height unit smaller
// at a time, down to `smallestHeight`.
struct FontSteps {
    Font font;
    int smallestHeight = 1;
};

// The first font of `steps` at which every one of `texts` is at most `room`
// wide; the smallest step when none is.
Font FontFitting(Canvas& canvas, std::span<const std::string_view> texts, const FontSteps& steps,
                 int room);
Font FontFitting(Canvas& canvas, std::string_view text, const FontSteps& steps, int room);

// The longest start of `text`, in whole characters, at most `room` wide.
std::string_view FittingStart(Canvas& canvas, std::string_view text, const Font& font, int room);

// Draws `text` at `at` as `style` says, in the first font of `style.font`'s
// steps (down to `smallestHeight`) at which it is at most `room` wide; a text
// still wider is cut at the room's edges, which lie where `style.align` puts
// them around `at.x`.
void DrawFitted(Canvas& canvas, Point at, std::string_view text, TextStyle style, int room,
                int smallestHeight);

// `count` times the widest of `characters` in `font`: the widest text of
// that length the characters can make.
std::string WidestRun(Canvas& canvas, std::string_view characters, const Font& font, size_t count);

}  // namespace tallow
