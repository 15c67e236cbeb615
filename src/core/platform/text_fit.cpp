/*
 * Picks fonts and cuts texts so that they fit a width, always measuring through the Canvas passed
 * in. FontFitting steps down through heights, DrawFitted uses it and clips whatever still
 * overflows, and FittingStart and WidestRun measure single texts or characters.
 */
#include "core/platform/text_fit.h"

#include <algorithm>

namespace tallow {
namespace {

bool AllFit(Canvas& canvas, std::span<const std::string_view> texts, const Font& font, int room) {
    return std::ranges::all_of(
        texts, [&](std::string_view text) { return canvas.TextWidth(text, font) <= room; });
}

}  // namespace

Font FontFitting(Canvas& canvas, std::span<const std::string_view> texts, const FontSteps& steps,
                 int room) {
    // The font as given, with its set width, is tried first; an empty list of texts fits at once.
    if (AllFit(canvas, texts, steps.font, room)) {
        return steps.font;
    }
    Font natural = steps.font;
    natural.width = 0;
    // Clamped to between 1 and the font's height. A smallest height of 20 on a 16-high font
    // becomes 16, so the loop is skipped and the natural 16 is returned.
    const int smallest = std::clamp(steps.smallestHeight, 1, std::max(steps.font.height, 1));
    // Starts again at the given height, now with no set width, so a narrowed font gets its natural
    // proportions before any shrinking. With height 16 and smallest 12, heights 16 to 13 are
    // measured.
    for (natural.height = std::max(steps.font.height, 1); natural.height > smallest;
         --natural.height) {
        if (AllFit(canvas, texts, natural, room)) {
            return natural;
        }
    }
    // The smallest step is returned without measuring, even when the texts still overflow.
    natural.height = smallest;
    return natural;
}

Font FontFitting(Canvas& canvas, std::string_view text, const FontSteps& steps, int room) {
    return FontFitting(canvas, std::span<const std::string_view>(&text, 1), steps, room);
}

std::string_view FittingStart(Canvas& canvas, std::string_view text, const Font& font, int room) {
    size_t length = text.size();
    // Drops one character at a time from the end and measures again, so the cost grows with the
    // text's length. A room narrower than the first character yields an empty view.
    while (length > 0 && canvas.TextWidth(text.substr(0, length), font) > room) {
        --length;
    }
    return text.substr(0, length);
}

void DrawFitted(Canvas& canvas, Point at, std::string_view text, TextStyle style, int room,
                int smallestHeight) {
    style.font = FontFitting(canvas, text, {style.font, smallestHeight}, room);
    if (canvas.TextWidth(text, style.font) <= room) {
        canvas.Text(at, text, style);
        return;
    }
    // The clip spans the room around at.x. Centred text at x 100 with room 40 clips to 80..120;
    // right-aligned text clips to 60..100.
    int left = at.x;
    if (style.align == TextAlign::Center) {
        left -= room / 2;
    } else if (style.align == TextAlign::Right) {
        left -= room;
    }
    canvas.PushClip({left, at.y, left + room, at.y + canvas.CharHeight(style.font)});
    canvas.Text(at, text, style);
    canvas.PopClip();
}

std::string WidestRun(Canvas& canvas, std::string_view characters, const Font& font, size_t count) {
    // widestWidth starts at -1 so the first character always wins the first comparison. Ties keep
    // the earlier character, and an empty set of characters gives a run of blanks.
    char widest = characters.empty() ? ' ' : characters.front();
    int widestWidth = -1;
    for (size_t i = 0; i < characters.size(); ++i) {
        const int width = canvas.TextWidth(characters.substr(i, 1), font);
        if (width > widestWidth) {
            widest = characters[i];
            widestWidth = width;
        }
    }
    return std::string(count, widest);
}

}  // namespace tallow
