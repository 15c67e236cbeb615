/*
 * Paints the program's icon and the tool bar pictures in code. ProgramPixmap draws on a 32-unit
 * grid scaled to the requested size, and ProgramIcon collects it at four sizes. ToolBarPicture
 * fills a 20-pixel face, then draws either a funnel shape or two centred bold letters chosen by
 * the picture's number.
 */
#include "gui/pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace tallow {
namespace {

constexpr int kToolBarPicture = 20;
const QColor kFace(192, 192, 192);

const char* Letters(int number) {
    switch (number) {
        // Numbers 551 to 555 each have two letters. Any other number gets an empty string, leaving
        // its picture a plain face.
        case 551:
            return "CP";
        case 552:
            return "CB";
        case 553:
            return "LB";
        case 554:
            return "BH";
        case 555:
            return "LT";
        default:
            return "";
    }
}

void DrawFunnel(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    QPainterPath funnel;
    // The funnel is filled and antialiased on the 20-pixel picture: a wide top edge narrows into a
    // short spout.
    funnel.moveTo(3, 4);
    funnel.lineTo(17, 4);
    funnel.lineTo(11.5, 10);
    funnel.lineTo(11.5, 16);
    funnel.lineTo(8.5, 14.5);
    funnel.lineTo(8.5, 10);
    funnel.closeSubpath();
    p.drawPath(funnel);
}

}  // namespace

QPixmap ProgramPixmap(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    // Every coordinate below is on a 32-unit grid. For example, size 16 scales it by 0.5, so the
    // 30-unit square fills 15 pixels.
    p.scale(size / 32.0, size / 32.0);
    p.fillRect(1, 1, 30, 30, QColor(192, 192, 192));
    p.setPen(Qt::black);
    p.drawRect(1, 1, 29, 29);
    p.fillRect(2, 2, 28, 6, QColor(0, 0, 128));
    const QColor bars[] = {QColor(255, 255, 128), QColor(0, 255, 255), QColor(255, 255, 128)};
    for (int row = 0; row < 3; ++row) {
        // Each of the three bars is shifted 5 units right and 6 down from the one above, giving a
        // staircase.
        p.fillRect(4 + row * 5, 11 + row * 6, 12, 4, bars[row]);
        p.fillRect(16 + row * 5, 11 + row * 6, 6, 4, QColor(0, 255, 255));
    }
    p.setPen(QColor(255, 0, 0));
    p.drawLine(26, 9, 26, 29);
    return pixmap;
}

QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64}) {
        icon.addPixmap(ProgramPixmap(size));
    }
    return icon;
}

QPixmap ToolBarPicture(int number) {
    QPixmap pixmap(kToolBarPicture, kToolBarPicture);
    pixmap.fill(kFace);
    QPainter p(&pixmap);
    // Number 550 is drawn as the funnel shape instead of letters.
    if (number == 550) {
        DrawFunnel(p);
        return pixmap;
    }
    QFont font("Arial");
    font.setPixelSize(10);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QRect(0, 0, kToolBarPicture, kToolBarPicture), Qt::AlignCenter,
               QString::fromLatin1(Letters(number)));
    return pixmap;
}

}  // namespace tallow
