#pragma once
// The immediate-mode drawing surface the board, the pairings window and the
// printouts paint on. Qt's QPainter implements it on screen and on a printer;
// RecordingCanvas keeps every call so tests can say what was drawn.
// Coordinates are integers in the surface's own units (pixels on screen,
// logical units on a printed page).

#include <cstdint>
#include <string>
#include <string_view>

namespace tallow {

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kWhite{255, 255, 255};

struct Point {
    int x = 0;
    int y = 0;

    friend bool operator==(const Point&, const Point&) = default;
};

// Left/top inclusive, right/bottom exclusive, as window rectangles are.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool Intersects(const Rect& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

enum class LineStyle { Solid, Dotted };

struct Pen {
    Color color;
    int width = 1;
    LineStyle style = LineStyle::Solid;

    friend bool operator==(const Pen&, const Pen&) = default;
};

// A font by family and size in surface units. width 0 leaves the character
// width to the font's own proportions.
struct Font {
    std::string family = "Arial";
    int height = 16;
    int width = 0;
    bool bold = false;

    friend bool operator==(const Font&, const Font&) = default;
};

// Where the text's x lies: its left edge, its centre or its right edge.
// y is always the top of the text.
enum class TextAlign { Left, Center, Right };

struct TextStyle {
    Font font;
    Color color = kBlack;
    TextAlign align = TextAlign::Left;
    bool opaque = false;  // fill the text's box with `background` first
    Color background = kWhite;
};

// Small pictures drawn by the surface, named by what they show.
enum class Icon {
    PairingsShown,
    PairingsHidden,
    ToolboxShown,
    ToolboxHidden,
    BidsShown,
    BidsHidden,
    FiltersShown,
    FiltersHidden,
};

class Canvas {
  public:
    virtual ~Canvas() = default;

    virtual void FillRect(const Rect& rect, Color color) = 0;
    // The outline just inside `rect`, `pen.width` thick.
    virtual void FrameRect(const Rect& rect, const Pen& pen) = 0;
    virtual void Line(Point from, Point to, const Pen& pen) = 0;
    virtual void Text(Point at, std::string_view text, const TextStyle& style) = 0;
    virtual void DrawIcon(Point topLeft, Icon icon) = 0;

    // Clipping: drawing is limited to `rect` until the matching PopClip.
    // Nested clips intersect.
    virtual void PushClip(const Rect& rect) = 0;
    virtual void PopClip() = 0;

    // Metrics of a font on this surface, for layout and centring.
    virtual int TextWidth(std::string_view text, const Font& font) = 0;
    virtual int AverageCharWidth(const Font& font) = 0;
    virtual int CharHeight(const Font& font) = 0;
};

}  // namespace tallow
