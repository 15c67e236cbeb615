#pragma once
// The drawing surface of the board, the pairings window and the printouts on
// a QPainter: a widget on screen, an image, or a printer page. Lines,
// rectangles and clips follow the window system's rules: rectangles exclude
// their right and bottom edges, lines their end point.

#include <QPainter>

#include "core/platform/canvas.h"
#include "gui/font_cache.h"

namespace tallow {

class QPainterCanvas final : public Canvas {
  public:
    // The painter stays the caller's; the canvas leaves it as it found it.
    QPainterCanvas(QPainter& painter, FontCache& fonts);
    ~QPainterCanvas() override;
    QPainterCanvas(const QPainterCanvas&) = delete;
    QPainterCanvas& operator=(const QPainterCanvas&) = delete;

    void FillRect(const Rect& rect, Color color) override;
    void FrameRect(const Rect& rect, const Pen& pen) override;
    void Line(Point from, Point to, const Pen& pen) override;
    void Text(Point at, std::string_view text, const TextStyle& style) override;
    void DrawIcon(Point topLeft, Icon icon) override;
    void PushClip(const Rect& rect) override;
    void PopClip() override;
    int TextWidth(std::string_view text, const Font& font) override;
    int AverageCharWidth(const Font& font) override;
    int CharHeight(const Font& font) override;

  private:
    QPainter& painter_;
    FontCache& fonts_;
    int clipDepth_ = 0;
};

QColor ToQColor(Color color);

}  // namespace tallow
