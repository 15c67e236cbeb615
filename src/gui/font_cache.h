#pragma once
// The Qt fonts behind the canvas's fonts. A font's height is the height of
// its character cell (ascent plus descent), as the board's geometry counts
// it; a width, when given, is met by stretching the font until its average
// character width, weighted by letter frequency, equals it.

#include <QFont>
#include <QFontMetrics>

#include <deque>

#include "core/platform/canvas.h"

namespace tallow {

struct ResolvedFont {
    Font request;
    QFont font;
    QFontMetrics metrics;
    int ascent = 0;
    int cellHeight = 0;
    int averageWidth = 0;
};

// The average character width of `font`, weighting the lower-case letters
// and the blank by how often they occur in English text.
double WeightedAverageWidth(const QFont& font);

// Resolves each font once; the board uses a handful.
class FontCache {
  public:
    const ResolvedFont& Get(const Font& font);

  private:
    // A deque keeps the fonts handed out in place while more are added.
    std::deque<ResolvedFont> fonts_;
};

}  // namespace tallow
