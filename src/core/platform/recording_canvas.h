#pragma once
// A Canvas that draws nothing and remembers every call, for tests and for
// text dumps of a drawing. Its font metrics are fixed and simple: a character
// is `font.width` wide (7/16 of the height when the font leaves it open) and
// `font.height` high, so layouts computed on it are exact and repeatable.

#include <string>
#include <vector>

#include "core/platform/canvas.h"

namespace tallow {

struct DrawCall {
    enum class Kind { FillRect, FrameRect, Line, Text, Icon, PushClip, PopClip };
    Kind kind = Kind::FillRect;
    Rect rect;         // FillRect, FrameRect, PushClip
    Point from;        // Line start, Text anchor, Icon top left
    Point to;          // Line end
    Color color;       // FillRect colour; pen or text colour otherwise
    Pen pen;           // FrameRect, Line
    std::string text;  // Text
    TextStyle style;   // Text
    Icon icon = Icon::PairingsHidden;

    // One line such as "fill 0,0 204x49 #ffffff" or "text 12,4 c #000000 Arial/16 \"0123\"".
    std::string ToString() const;
};

class RecordingCanvas final : public Canvas {
  public:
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

    const std::vector<DrawCall>& Calls() const { return calls_; }
    std::vector<const DrawCall*> Texts() const;
    // The calls of the texts equal to `text`, in drawing order.
    std::vector<const DrawCall*> TextsEqualTo(std::string_view text) const;
    // Every call's ToString, one per line.
    std::string Dump() const;
    void Clear() { calls_.clear(); }

  private:
    std::vector<DrawCall> calls_;
};

}  // namespace tallow
