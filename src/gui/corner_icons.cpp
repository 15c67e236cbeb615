/*
 * Draws the eight corner icons into 32-pixel square images. LookOf maps each Icon to a picture, a
 * pressed or raised state and a label. MakeIcon paints the bevel, then the picture and label,
 * shifted one pixel down and right when pressed. CornerIcon builds all eight on its first call
 * into a function-local static and returns references into it, so those references stay valid for
 * the rest of the run. The array is filled by casting 0 through 7 to Icon, so each icon's slot is
 * its underlying value.
 */
#include "gui/corner_icons.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

namespace tallow {
namespace {

constexpr int kIconCount = 8;
const QColor kFace(192, 192, 192);
const QColor kShadow(128, 128, 128);
const QColor kPairingBar(255, 255, 128);
const QColor kWindowBlue(0, 0, 128);
const QColor kFunnelBlue(0, 0, 255);

enum class Picture { Pairings, Toolbox, Bids, Filters };

struct IconLook {
    Picture picture;
    bool pressed;
    const char* label;
};

// FiltersHidden, and any value the switch does not list, reach the final return.
IconLook LookOf(Icon icon) {
    switch (icon) {
        case Icon::PairingsShown:
            return {Picture::Pairings, true, "PAIRING"};
        case Icon::PairingsHidden:
            return {Picture::Pairings, false, "PAIRING"};
        case Icon::ToolboxShown:
            return {Picture::Toolbox, true, "TOOLBX"};
        case Icon::ToolboxHidden:
            return {Picture::Toolbox, false, "TOOLBX"};
        case Icon::BidsShown:
            return {Picture::Bids, true, "BIDS"};
        case Icon::BidsHidden:
            return {Picture::Bids, false, "BIDS"};
        case Icon::FiltersShown:
            return {Picture::Filters, true, "FILTER"};
        case Icon::FiltersHidden:
            break;
    }
    return {Picture::Filters, false, "FILTER"};
}

// The button's edges: light above and left when raised, dark when pressed.
void DrawBevel(QPainter& p, bool pressed) {
    // last is 31. The light outer edges stop one pixel short, and the dark bottom and right edges
    // run the full length, so both far corners are dark.
    const int last = kCornerIconSize - 1;
    // The whole image is filled first because a new QImage's pixels are uninitialized.
    p.fillRect(0, 0, kCornerIconSize, kCornerIconSize, kFace);
    const QColor outerLight = pressed ? Qt::black : Qt::white;
    const QColor outerDark = pressed ? Qt::white : Qt::black;
    const QColor innerLight = pressed ? kShadow : kFace;
    const QColor innerDark = pressed ? kFace : kShadow;
    p.setPen(outerLight);
    p.drawLine(0, 0, last - 1, 0);
    p.drawLine(0, 0, 0, last - 1);
    p.setPen(outerDark);
    p.drawLine(0, last, last, last);
    p.drawLine(last, 0, last, last);
    p.setPen(innerLight);
    p.drawLine(1, 1, last - 2, 1);
    p.drawLine(1, 1, 1, last - 2);
    p.setPen(innerDark);
    p.drawLine(1, last - 1, last - 1, last - 1);
    p.drawLine(last - 1, 1, last - 1, last - 1);
}

void DrawPairings(QPainter& p) {
    QFont font("Arial");
    // A fixed pixel size keeps the numbers inside the 6-pixel bars at any screen resolution.
    font.setPixelSize(7);
    p.setFont(font);
    const std::array<const char*, 3> numbers = {"101", "102", "103"};
    for (size_t i = 0; i < numbers.size(); ++i) {
        // Bars start at y 4, 10 and 16, and each number's rectangle starts one pixel higher and is
        // 7 tall.
        const int top = 4 + static_cast<int>(i) * 6;
        p.fillRect(4, top, 14, 6, kPairingBar);
        p.setPen(Qt::black);
        p.drawText(QRect(4, top - 1, 14, 7), Qt::AlignCenter, numbers[i]);
    }
    p.setPen(Qt::black);
    p.setBrush(Qt::black);
    // A line and a triangle head form an arrow from the bars' right side out to x 27.
    p.drawLine(19, 10, 25, 10);
    p.drawPolygon(QPolygon({QPoint(24, 7), QPoint(27, 10), QPoint(24, 13)}));
}

void DrawToolbox(QPainter& p) {
    p.fillRect(6, 3, 20, 18, Qt::white);
    p.fillRect(6, 3, 20, 3, kWindowBlue);
    p.setPen(Qt::black);
    // With a one-pixel pen, drawRect covers one pixel more than its width and height, so 19 by 17
    // outlines the 20 by 18 fill exactly.
    p.drawRect(6, 3, 19, 17);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // A 3 by 3 grid of 4 by 3 cells, 6 pixels apart across and 4 down.
            p.fillRect(8 + column * 6, 8 + row * 4, 4, 3, kShadow);
        }
    }
}

void DrawBids(QPainter& p) {
    p.fillRect(6, 3, 20, 18, Qt::white);
    p.fillRect(6, 3, 20, 3, kWindowBlue);
    p.setPen(Qt::black);
    p.drawRect(6, 3, 19, 17);
    for (int line = 0; line < 4; ++line) {
        // Lines at y 8, 11, 14 and 17 alternate between ending at x 23 and at x 19.
        p.drawLine(8, 8 + line * 3, line % 2 == 0 ? 23 : 19, 8 + line * 3);
    }
}

void DrawFunnel(QPainter& p) {
    p.fillRect(5, 3, 22, 18, kFunnelBlue);
    // Antialiasing is on only for the funnel's slanted edges and is turned off again so the label
    // stays sharp.
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    QPainterPath funnel;
    funnel.moveTo(8, 5);
    funnel.lineTo(24, 5);
    funnel.lineTo(18, 12);
    funnel.lineTo(18, 19);
    funnel.lineTo(14, 17);
    funnel.lineTo(14, 12);
    funnel.closeSubpath();
    p.drawPath(funnel);
    p.setRenderHint(QPainter::Antialiasing, false);
}

void DrawLabel(QPainter& p, const char* label) {
    QFont font("Arial");
    font.setPixelSize(8);
    font.setBold(true);
    const QString text = QString::fromLatin1(label);
    // The label may use 26 pixels, leaving 3 on each side.
    const int available = kCornerIconSize - 6;
    const int width = QFontMetrics(font).horizontalAdvance(text);
    if (width > available) {
        // Stretch is a percentage. Example: a text 39 pixels wide with 26 available gives a
        // stretch of 66, squeezing it to fit.
        font.setStretch(100 * available / width);
    }
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QRect(2, 21, kCornerIconSize - 4, 9), Qt::AlignCenter, text);
}

QImage MakeIcon(Icon icon) {
    const IconLook look = LookOf(icon);
    QImage image(kCornerIconSize, kCornerIconSize, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    DrawBevel(p, look.pressed);
    // A pressed button's face moves one pixel down and right.
    if (look.pressed) {
        // The translation also moves the label drawn afterwards.
        p.translate(1, 1);
    }
    switch (look.picture) {
        case Picture::Pairings:
            DrawPairings(p);
            break;
        case Picture::Toolbox:
            DrawToolbox(p);
            break;
        case Picture::Bids:
            DrawBids(p);
            break;
        case Picture::Filters:
            DrawFunnel(p);
            break;
    }
    DrawLabel(p, look.label);
    return image;
}

}  // namespace

const QImage& CornerIcon(Icon icon) {
    // The lambda runs once, on the first call, by the language's rule for function-local statics.
    static const std::array<QImage, kIconCount> icons = [] {
        std::array<QImage, kIconCount> made;
        for (size_t i = 0; i < made.size(); ++i) {
            made[i] = MakeIcon(static_cast<Icon>(i));
        }
        return made;
    }();
    return icons[static_cast<size_t>(icon)];
}

}  // namespace tallow
