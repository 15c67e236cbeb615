/*
 * Checks the Qt painter adapter behind the abstract Canvas by drawing onto a small white RGB32
 * image and reading single pixels back. Each test builds a QPainter and a QPainterCanvas over the
 * fixture's image and FontCache inside Paint, so the painter has ended before any pixel is read.
 * The font tests look only at what FontCache resolves. The drawing tests pin down edge rules:
 * rectangles and lines exclude their far edge, frames grow inward, and clips nest and unwind.
 */
#include "gui/qpainter_canvas.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>

#include "core/board/board_layout.h"
#include "core/board/board_view.h"
#include "gui/corner_icons.h"

namespace tallow {
namespace {

const QColor kPaper(255, 255, 255);
constexpr Color kInk{200, 30, 40};
const QColor kQInk(200, 30, 40);

class CanvasTest : public ::testing::Test {
  protected:
    // The 40×30 image starts all paper white, so any pixel a test expects as ink or another color
    // must have been drawn.
    CanvasTest() : image(40, 30, QImage::Format_RGB32) { image.fill(kPaper); }

    // Draws with a canvas on the image and ends the paint.
    template <typename Draw>
    void Paint(Draw draw) {
        // The painter lives only for this call, and its destructor ends the paint so that pixel
        // reads afterward see finished drawing.
        QPainter painter(&image);
        QPainterCanvas canvas(painter, fonts);
        draw(canvas);
    }

    QColor At(int x, int y) const { return image.pixelColor(x, y); }

    QImage image;
    FontCache fonts;
};

TEST_F(CanvasTest, BoardFontsHaveTheirGlyphs) {
    for (const Font& font : {Font{"Arial", 16, 7, false}, Font{"Arial", 14, 5, true},
                             Font{"Arial", 12, 5, false}, Font{"Courier New", 14, 0, false}}) {
        const QFontMetrics metrics(fonts.Get(font).font);
        // Each font must cover upper- and lower-case letters, digits, the punctuation the board
        // uses, and an accented Latin letter.
        for (QChar c : QStringLiteral("AZaz09:%+#@\u00e9")) {
            EXPECT_TRUE(metrics.inFont(c)) << font.family << " " << QString(c).toStdString();
        }
        EXPECT_GT(metrics.horizontalAdvance(QStringLiteral("V8101")), 0);
    }
}

TEST_F(CanvasTest, AGivenWidthIsTheAverageCharacterWidth) {
    for (int width : {5, 6, 7, 9}) {
        const ResolvedFont& font = fonts.Get({"Arial", 16, width, false});
        // The third Font field is the requested average character width. The resolved font's
        // weighted average must land within half a pixel of it, and averageWidth must report it
        // exactly.
        EXPECT_NEAR(WeightedAverageWidth(font.font), width, 0.5) << width;
        EXPECT_EQ(font.averageWidth, width);
    }
    // Wider requests give wider text.
    const QString digits = QStringLiteral("0123456789");
    EXPECT_LT(fonts.Get({"Arial", 16, 6, false}).metrics.horizontalAdvance(digits),
              fonts.Get({"Arial", 16, 9, false}).metrics.horizontalAdvance(digits));
}

TEST_F(CanvasTest, HeightIsTheCharacterCell) {
    for (int height : {12, 14, 16, 20}) {
        const ResolvedFont& font = fonts.Get({"Arial", height, 0, false});
        // The requested height is the full character cell, so the resolved cell may shrink by up
        // to 2 pixels but never exceed it; a request of 14 allows 12 to 14.
        EXPECT_LE(font.cellHeight, height);
        EXPECT_GE(font.cellHeight, height - 2);
    }
}

// The board's default font and paddings give the geometry the schedulers know.
TEST_F(CanvasTest, DefaultBoardGeometry) {
    BoardView view;
    view.xPadding = 9;
    view.yPadding = 5;
    // LayoutBoard measures text through the canvas, so these sizes hold only for the fonts this
    // FontCache resolves.
    Paint([&](Canvas& canvas) { LayoutBoard(view, canvas); });
    EXPECT_EQ(view.dayWidth, 34);
    EXPECT_EQ(view.rowHeight, 23);
    EXPECT_EQ(view.namesWidth, 204);
    EXPECT_EQ(view.headerHeight, 49);
}

TEST_F(CanvasTest, RectanglesLeaveOutTheirRightAndBottomEdges) {
    // {2,3,6,8} is left, top, right, bottom. Ink covers x 2 to 5 and y 3 to 7, so (6,7) and (5,8)
    // stay white.
    Paint([](Canvas& canvas) { canvas.FillRect({2, 3, 6, 8}, kInk); });
    EXPECT_EQ(At(2, 3), kQInk);
    EXPECT_EQ(At(5, 7), kQInk);
    EXPECT_EQ(At(6, 7), kPaper);
    EXPECT_EQ(At(5, 8), kPaper);
    EXPECT_EQ(At(1, 3), kPaper);
}

TEST_F(CanvasTest, FramesLieInsideTheRectangle) {
    // A 2-pixel pen on {2,2,12,10} paints x 2–3 and 10–11, and y 2–3 and 8–9. The interior from
    // (4,4) to (9,7) and everything outside stay white.
    Paint([](Canvas& canvas) { canvas.FrameRect({2, 2, 12, 10}, Pen{kInk, 2}); });
    for (const auto& [x, y] : {std::pair{2, 2}, {3, 3}, {11, 9}, {10, 8}, {2, 9}, {11, 2}}) {
        EXPECT_EQ(At(x, y), kQInk) << x << "," << y;
    }
    for (const auto& [x, y] : {std::pair{4, 4}, {9, 7}, {12, 5}, {5, 10}, {1, 1}}) {
        EXPECT_EQ(At(x, y), kPaper) << x << "," << y;
    }
}

TEST_F(CanvasTest, LinesLeaveOutTheirEndPoint) {
    Paint([](Canvas& canvas) {
        // The line from (1,1) to (6,1) inks x 1 to 5. The second line runs upward from (3,10) to
        // (3,4) and inks y 10 down to 5, so the start point is kept whichever way the line runs.
        canvas.Line({1, 1}, {6, 1}, Pen{kInk});
        canvas.Line({3, 10}, {3, 4}, Pen{kInk});
    });
    for (int x = 1; x <= 5; ++x) {
        EXPECT_EQ(At(x, 1), kQInk) << x;
    }
    EXPECT_EQ(At(6, 1), kPaper);
    for (int y = 5; y <= 10; ++y) {
        EXPECT_EQ(At(3, y), kQInk) << y;
    }
    EXPECT_EQ(At(3, 4), kPaper);
}

TEST_F(CanvasTest, DottedLinesAlternate) {
    Paint([](Canvas& canvas) { canvas.Line({0, 5}, {20, 5}, Pen{kInk, 1, LineStyle::Dotted}); });
    for (int x = 0; x < 19; ++x) {
        // Each neighbouring pair must differ, so the dots alternate one pixel on, one pixel off
        // across x 0 to 19.
        EXPECT_NE(At(x, 5) == kQInk, At(x + 1, 5) == kQInk) << x;
    }
}

TEST_F(CanvasTest, NestedClipsIntersectAndPopBack) {
    Paint([](Canvas& canvas) {
        canvas.PushClip({0, 0, 20, 20});
        canvas.PushClip({10, 10, 30, 30});
        // Under both clips the fill lands only in their intersection, x and y 10 to 19.
        canvas.FillRect({0, 0, 40, 30}, kInk);
        canvas.PopClip();
        // After one pop only the outer 20×20 clip remains, so this blue fill at y 25 and below
        // draws nothing.
        canvas.FillRect({0, 25, 40, 30}, {0, 0, 255});
        canvas.PopClip();
        // With every clip popped, the green fill reaches the far corner of the image.
        canvas.FillRect({35, 0, 40, 5}, {0, 255, 0});
    });
    EXPECT_EQ(At(10, 10), kQInk);
    EXPECT_EQ(At(19, 19), kQInk);
    EXPECT_EQ(At(20, 15), kPaper);
    EXPECT_EQ(At(5, 5), kPaper);
    EXPECT_EQ(At(15, 25), kPaper) << "outside the outer clip";
    EXPECT_EQ(At(36, 1), QColor(0, 255, 0)) << "every clip popped";
}

TEST_F(CanvasTest, OpaqueTextFillsItsBoxFirst) {
    const Font font{"Arial", 16, 7, false};
    int width = 0;
    Paint([&](Canvas& canvas) {
        TextStyle style;
        style.font = font;
        style.opaque = true;
        style.background = {0, 0, 255};
        // An opaque style paints the background box from the text origin, so the box's top-left
        // pixel is blue while its left and top neighbours stay white.
        canvas.Text({4, 5}, "AM", style);
        width = canvas.TextWidth("AM", font);
    });
    // TextWidth must match the cached font's horizontal advance, which also bounds the filled box
    // on the right.
    EXPECT_EQ(width, fonts.Get(font).metrics.horizontalAdvance(QStringLiteral("AM")));
    EXPECT_EQ(At(4, 5), QColor(0, 0, 255));
    EXPECT_EQ(At(3, 5), kPaper);
    EXPECT_EQ(At(4, 4), kPaper);
    EXPECT_EQ(At(4 + width, 5), kPaper);
}

TEST_F(CanvasTest, CornerIconsAreRaisedWhileHiddenAndPressedWhileShown) {
    const std::pair<Icon, Icon> pairs[] = {{Icon::PairingsHidden, Icon::PairingsShown},
                                           {Icon::ToolboxHidden, Icon::ToolboxShown},
                                           {Icon::BidsHidden, Icon::BidsShown},
                                           {Icon::FiltersHidden, Icon::FiltersShown}};
    for (const auto& [hidden, shown] : pairs) {
        // Hidden icons are drawn raised, with white at top-left and black at bottom-right. Shown
        // icons are drawn pressed, the reverse. Each icon is 32×32.
        const QImage& raised = CornerIcon(hidden);
        const QImage& pressed = CornerIcon(shown);
        ASSERT_EQ(raised.size(), QSize(32, 32));
        ASSERT_EQ(pressed.size(), QSize(32, 32));
        EXPECT_EQ(raised.pixelColor(0, 0), QColor(Qt::white));
        EXPECT_EQ(raised.pixelColor(31, 31), QColor(Qt::black));
        EXPECT_EQ(pressed.pixelColor(0, 0), QColor(Qt::black));
        EXPECT_EQ(pressed.pixelColor(31, 31), QColor(Qt::white));
    }
    // Distinct icons must have distinct images, not one shared bitmap.
    EXPECT_NE(CornerIcon(Icon::PairingsHidden), CornerIcon(Icon::ToolboxHidden));
    EXPECT_NE(CornerIcon(Icon::BidsHidden), CornerIcon(Icon::FiltersHidden));

    image = QImage(80, 40, QImage::Format_RGB32);
    image.fill(kPaper);
    Paint([](Canvas& canvas) { canvas.DrawIcon({40, 4}, Icon::BidsShown); });
    // Both sides are converted to RGB32 so the comparison ignores the icon's stored format and
    // checks only that DrawIcon copies it unscaled at (40,4).
    EXPECT_EQ(image.copy(40, 4, 32, 32).convertToFormat(QImage::Format_RGB32),
              CornerIcon(Icon::BidsShown).convertToFormat(QImage::Format_RGB32));
}

}  // namespace
}  // namespace tallow
