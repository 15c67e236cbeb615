#pragma once
// A canvas that records what is drawn, as RecordingCanvas does, but measures
// text with the fonts the desktop really draws with (Liberation and DejaVu
// through fontconfig), so tests can say where each text ends on screen or
// paper: Extent() gives a recorded text's box by those metrics, ShownTexts()
// what of each text its clips let show.

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <vector>

#include "core/platform/recording_canvas.h"
#include "gui/qpainter_canvas.h"

namespace tallow::testing {

class MeasuredRecordingCanvas final : public Canvas {
  public:
    MeasuredRecordingCanvas() : image_(1, 1, QImage::Format_RGB32), painter_(&image_) {}

    void FillRect(const Rect& rect, Color color) override { recorded_.FillRect(rect, color); }
    void FrameRect(const Rect& rect, const Pen& pen) override { recorded_.FrameRect(rect, pen); }
    void Line(Point from, Point to, const Pen& pen) override { recorded_.Line(from, to, pen); }
    void Text(Point at, std::string_view text, const TextStyle& style) override {
        recorded_.Text(at, text, style);
    }
    void DrawIcon(Point topLeft, Icon icon) override { recorded_.DrawIcon(topLeft, icon); }
    void PushClip(const Rect& rect) override { recorded_.PushClip(rect); }
    void PopClip() override { recorded_.PopClip(); }
    int TextWidth(std::string_view text, const Font& font) override {
        return measuring_.TextWidth(text, font);
    }
    int AverageCharWidth(const Font& font) override { return measuring_.AverageCharWidth(font); }
    int CharHeight(const Font& font) override { return measuring_.CharHeight(font); }

    const RecordingCanvas& Recorded() const { return recorded_; }
    void Clear() { recorded_.Clear(); }

    // Where a recorded text lies by the real metrics of its font.
    Rect Extent(const DrawCall& text) {
        const int width = TextWidth(text.text, text.style.font);
        int left = text.from.x;
        if (text.style.align == TextAlign::Center) {
            left -= width / 2;
        } else if (text.style.align == TextAlign::Right) {
            left -= width;
        }
        return {left, text.from.y, left + width, text.from.y + CharHeight(text.style.font)};
    }

    // Every recorded text with the part of it that shows: its extent within
    // the clips in force when it was drawn (empty when none of it shows).
    struct ShownText {
        const DrawCall* text = nullptr;
        Rect whole;
        Rect shown;
    };
    std::vector<ShownText> ShownTexts() {
        std::vector<ShownText> texts;
        std::vector<Rect> clips;
        for (const DrawCall& call : recorded_.Calls()) {
            if (call.kind == DrawCall::Kind::PushClip) {
                clips.push_back(clips.empty() ? call.rect : Intersection(clips.back(), call.rect));
            } else if (call.kind == DrawCall::Kind::PopClip && !clips.empty()) {
                clips.pop_back();
            } else if (call.kind == DrawCall::Kind::Text) {
                const Rect whole = Extent(call);
                texts.push_back(
                    {&call, whole, clips.empty() ? whole : Intersection(whole, clips.back())});
            }
        }
        return texts;
    }

  private:
    static Rect Intersection(const Rect& a, const Rect& b) {
        return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
    }

    QImage image_;
    QPainter painter_;
    FontCache fonts_;
    QPainterCanvas measuring_{painter_, fonts_};
    RecordingCanvas recorded_;
};

}  // namespace tallow::testing
