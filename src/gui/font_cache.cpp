/*
 * Turns a canvas Font request into a Qt font with its metrics and caches the result for each
 * distinct request. The height is met by shrinking the pixel size until the font's line height
 * fits the requested cell. A positive width is met by setting the stretch percentage from the
 * ratio of the requested width to the frequency-weighted average width.
 */
#include "gui/font_cache.h"

#include <QFontMetricsF>

#include <algorithm>
#include <array>
#include <cmath>

#include "gui/text_codec.h"

namespace tallow {
namespace {

struct Weight {
    char letter;
    int perMille;
};

// Letter frequencies per thousand characters of English text.
constexpr std::array<Weight, 27> kLetterWeights = {{
    {'a', 64}, {'b', 14}, {'c', 27}, {'d', 35}, {'e', 100}, {'f', 20},  {'g', 14},
    {'h', 42}, {'i', 63}, {'j', 3},  {'k', 6},  {'l', 35},  {'m', 20},  {'n', 56},
    {'o', 56}, {'p', 17}, {'q', 4},  {'r', 49}, {'s', 56},  {'t', 71},  {'u', 31},
    {'v', 10}, {'w', 18}, {'x', 3},  {'y', 18}, {'z', 2},   {' ', 166},
}};

constexpr int kMinimumStretch = 25;
constexpr int kMaximumStretch = 400;

QFont BaseFont(const Font& font) {
    QFont qfont(FromBytes(font.family));
    qfont.setBold(font.bold);
    // A zero or negative height is treated as a one-pixel cell.
    const int cell = std::max(font.height, 1);
    // Pixel sizes give the same text on screen and on a scaled printer page.
    int pixels = cell;
    qfont.setPixelSize(pixels);
    // Shrinks one pixel at a time from the cell size and stops at 1 even if the font still
    // overflows.
    while (pixels > 1 && QFontMetrics(qfont).height() > cell) {
        qfont.setPixelSize(--pixels);
    }
    return qfont;
}

}  // namespace

double WeightedAverageWidth(const QFont& font) {
    const QFontMetricsF metrics(font);
    double sum = 0.0;
    for (const Weight& weight : kLetterWeights) {
        sum += metrics.horizontalAdvance(QChar(weight.letter)) * weight.perMille;
    }
    // The weights add up to exactly 1000, so this is the true weighted mean of the advances.
    return sum / 1000.0;
}

const ResolvedFont& FontCache::Get(const Font& font) {
    const auto found = std::find_if(fonts_.begin(), fonts_.end(),
                                    [&](const ResolvedFont& f) { return f.request == font; });
    if (found != fonts_.end()) {
        return *found;
    }
    QFont qfont = BaseFont(font);
    const double natural = WeightedAverageWidth(qfont);
    if (font.width > 0 && natural > 0.0) {
        // Example: a requested width of 8 against a natural weighted average of 10 gives stretch
        // 80; a ratio of 0.1 would give 10, which is clamped to 25.
        const auto stretch = static_cast<int>(std::lround(100.0 * font.width / natural));
        qfont.setStretch(std::clamp(stretch, kMinimumStretch, kMaximumStretch));
    }
    const QFontMetrics metrics(qfont);
    // With a requested width the recorded average is the request itself, not a measurement of the
    // stretched font; otherwise the weighted width is measured and rounded.
    const int average =
        font.width > 0 ? font.width : static_cast<int>(std::lround(WeightedAverageWidth(qfont)));
    fonts_.push_back({font, qfont, metrics, metrics.ascent(), metrics.height(), average});
    return fonts_.back();
}

}  // namespace tallow
