/*
 * Carries out the core's canvas calls with a QPainter, turning the core's rectangles, pens and
 * colours into Qt ones. The constructor saves the painter's state, and the destructor pops any
 * clips still pushed and then restores it, so clips must pair within one canvas's life. Frames,
 * lines and text follow the window-system rules: right and bottom edges and a line's end point are
 * left out. Fonts and their metrics come from the shared font cache.
 */
#include "gui/qpainter_canvas.h"

#include <cstdlib>

#include "gui/corner_icons.h"
#include "gui/text_codec.h"

namespace tallow {
namespace {

QRect ToQRect(const Rect& rect) {
    return {rect.left, rect.top, rect.Width(), rect.Height()};
}

QPen ToQPen(const Pen& pen) {
    QPen qpen(ToQColor(pen.color));
    // Width 0 is Qt's one-pixel cosmetic pen, used for pen widths 0 and 1.
    qpen.setWidth(pen.width > 1 ? pen.width : 0);
    // Thin lines are drawn with both end points, wide ones with round ends
    // as the window system's pens.
    qpen.setCapStyle(pen.width > 1 ? Qt::RoundCap : Qt::SquareCap);
    if (pen.style == LineStyle::Dotted) {
        // One pixel on, one off, as the window system's dotted pen.
        qpen.setDashPattern({1.0, 1.0});
    }
    return qpen;
}

// Gives -1, 0 or 1 by the value's sign.
int Sign(int value) {
    return (value > 0) - (value < 0);
}

}  // namespace

QColor ToQColor(Color color) {
    return {color.red, color.green, color.blue};
}

QPainterCanvas::QPainterCanvas(QPainter& painter, FontCache& fonts)
    : painter_(painter), fonts_(fonts) {
    // Saved here and restored in the destructor, so the caller gets back its pen, font and clip
    // after drawing.
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setBrush(Qt::NoBrush);
}

QPainterCanvas::~QPainterCanvas() {
    // Clips left pushed are popped first, each undoing one save, so the final restore matches the
    // constructor's save.
    while (clipDepth_ > 0) {
        PopClip();
    }
    painter_.restore();
}

void QPainterCanvas::FillRect(const Rect& rect, Color color) {
    if (!rect.IsEmpty()) {
        painter_.fillRect(ToQRect(rect), ToQColor(color));
    }
}

void QPainterCanvas::FrameRect(const Rect& rect, const Pen& pen) {
    if (rect.IsEmpty()) {
        return;
    }
    const int w = std::max(pen.width, 1);
    // A solid frame is four filled bands of width w inside the rectangle, each cut to the
    // rectangle's size. For example, a 10 x 3 rectangle with width 5 gets top and bottom bands 3
    // high and side bands 5 wide.
    if (pen.style == LineStyle::Solid) {
        const QColor color = ToQColor(pen.color);
        painter_.fillRect(QRect(rect.left, rect.top, rect.Width(), std::min(w, rect.Height())),
                          color);
        painter_.fillRect(QRect(rect.left, std::max(rect.bottom - w, rect.top), rect.Width(),
                                std::min(w, rect.Height())),
                          color);
        painter_.fillRect(QRect(rect.left, rect.top, std::min(w, rect.Width()), rect.Height()),
                          color);
        painter_.fillRect(QRect(std::max(rect.right - w, rect.left), rect.top,
                                std::min(w, rect.Width()), rect.Height()),
                          color);
        return;
    }
    // Styled frames are drawn as w nested one-pixel rings and stop before a ring would cross the
    // middle. Because Line leaves out its end point, each side stops short of the corner that the
    // next side draws.
    const Pen thin{pen.color, 1, pen.style};
    for (int i = 0; i < w && 2 * i < rect.Width() && 2 * i < rect.Height(); ++i) {
        const int left = rect.left + i;
        const int top = rect.top + i;
        const int right = rect.right - 1 - i;
        const int bottom = rect.bottom - 1 - i;
        Line({left, top}, {right, top}, thin);
        Line({right, top}, {right, bottom}, thin);
        Line({right, bottom}, {left, bottom}, thin);
        Line({left, bottom}, {left, top}, thin);
    }
}

void QPainterCanvas::Line(Point from, Point to, const Pen& pen) {
    if (from == to) {
        return;
    }
    // The end point is not drawn: step back one pixel along the line.
    const int dx = to.x - from.x;
    const int dy = to.y - from.y;
    QPoint end(to.x, to.y);
    // The end moves one step back along the longer axis, and the other coordinate is recomputed on
    // the line in 64-bit arithmetic. For example, from (0,0) to (4,2) the line ends at (3,1),
    // since 2*3/4 truncates to 1.
    if (std::abs(dx) >= std::abs(dy)) {
        end.rx() -= Sign(dx);
        end.ry() = from.y + static_cast<int>(static_cast<long long>(dy) * (end.x() - from.x) / dx);
    } else {
        end.ry() -= Sign(dy);
        end.rx() = from.x + static_cast<int>(static_cast<long long>(dx) * (end.y() - from.y) / dy);
    }
    painter_.setPen(ToQPen(pen));
    // When stepping back leaves only the start pixel, that pixel is drawn as a single point.
    if (end == QPoint(from.x, from.y)) {
        painter_.drawPoint(end);
    } else {
        painter_.drawLine(QPoint(from.x, from.y), end);
    }
}

void QPainterCanvas::Text(Point at, std::string_view text, const TextStyle& style) {
    if (text.empty()) {
        return;
    }
    const ResolvedFont& font = fonts_.Get(style.font);
    const QString qtext = FromBytes(text);
    int left = at.x;
    int width = 0;
    // Width is measured only when the alignment or the background box needs it. Centred text
    // shifts left by half the width, right-aligned text by all of it.
    if (style.align != TextAlign::Left || style.opaque) {
        width = font.metrics.horizontalAdvance(qtext);
        if (style.align == TextAlign::Center) {
            left -= width / 2;
        } else if (style.align == TextAlign::Right) {
            left -= width;
        }
    }
    if (style.opaque) {
        // The box covers the text's advance and the font's cell height, down from the top point.
        painter_.fillRect(QRect(left, at.y, width, font.cellHeight), ToQColor(style.background));
    }
    painter_.setFont(font.font);
    painter_.setPen(ToQColor(style.color));
    // `at` is the top of the text, but Qt draws from the baseline, so the font's ascent is added.
    painter_.drawText(left, at.y + font.ascent, qtext);
}

void QPainterCanvas::DrawIcon(Point topLeft, Icon icon) {
    painter_.drawImage(QPoint(topLeft.x, topLeft.y), CornerIcon(icon));
}

void QPainterCanvas::PushClip(const Rect& rect) {
    painter_.save();
    // Each clip intersects the current one and is undone by restoring its own save.
    painter_.setClipRect(ToQRect(rect), Qt::IntersectClip);
    ++clipDepth_;
}

void QPainterCanvas::PopClip() {
    // Extra pops are ignored, so they cannot restore the constructor's save early.
    if (clipDepth_ == 0) {
        return;
    }
    --clipDepth_;
    painter_.restore();
}

int QPainterCanvas::TextWidth(std::string_view text, const Font& font) {
    return fonts_.Get(font).metrics.horizontalAdvance(FromBytes(text));
}

int QPainterCanvas::AverageCharWidth(const Font& font) {
    return fonts_.Get(font).averageWidth;
}

int QPainterCanvas::CharHeight(const Font& font) {
    return fonts_.Get(font).cellHeight;
}

}  // namespace tallow
