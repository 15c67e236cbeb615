/*
 * Records each drawing call as a DrawCall in calls_ instead of drawing anything, and answers font
 * metrics from the font's own numbers. The query methods search the recorded list, and Dump turns
 * it into text through DrawCall::ToString and the local formatting helpers. Calls stay in the
 * order they were made until Clear empties them.
 */
#include "core/platform/recording_canvas.h"

#include "core/model/text_format.h"

namespace tallow {
namespace {

// Lower-case hex with two digits per channel: red 255, green 128 and blue 0 give "#ff8000".
std::string ColorText(Color color) {
    return Format("#%02x%02x%02x", color.red, color.green, color.blue);
}

std::string PenText(const Pen& pen) {
    // The width follows "w"; only a dotted pen adds a word, so every other style prints nothing
    // extra.
    return Format("%s w%d%s", ColorText(pen.color).c_str(), pen.width,
                  pen.style == LineStyle::Dotted ? " dotted" : "");
}

std::string RectText(const Rect& rect) {
    // Prints the width and height, not the right and bottom edges, as Rect's Width and Height
    // compute them.
    return Format("%d,%d %dx%d", rect.left, rect.top, rect.Width(), rect.Height());
}

const char* AlignText(TextAlign align) {
    switch (align) {
        case TextAlign::Left:
            return "l";
        case TextAlign::Center:
            return "c";
        case TextAlign::Right:
            return "r";
    }
    // Reached only for a value outside the three named alignments.
    return "?";
}

}  // namespace

std::string DrawCall::ToString() const {
    switch (kind) {
        case Kind::FillRect:
            return "fill " + RectText(rect) + " " + ColorText(color);
        case Kind::FrameRect:
            return "frame " + RectText(rect) + " " + PenText(pen);
        case Kind::Line:
            return Format("line %d,%d-%d,%d ", from.x, from.y, to.x, to.y) + PenText(pen);
        case Kind::Text:
            // The background colour appears after "on" only for opaque text. The text is quoted as
            // it is, with no escaping of inner quotes.
            return Format(
                "text %d,%d %s %s %s/%d%s%s \"%s\"", from.x, from.y, AlignText(style.align),
                ColorText(style.color).c_str(), style.font.family.c_str(), style.font.height,
                style.font.bold ? " bold" : "",
                style.opaque ? (" on " + ColorText(style.background)).c_str() : "", text.c_str());
        case Kind::Icon:
            return Format("icon %d,%d %d", from.x, from.y, static_cast<int>(icon));
        case Kind::PushClip:
            return "clip " + RectText(rect);
        case Kind::PopClip:
            return "unclip";
    }
    // Reached only for a kind outside the named ones.
    return "?";
}

void RecordingCanvas::FillRect(const Rect& rect, Color color) {
    DrawCall call;
    call.kind = DrawCall::Kind::FillRect;
    call.rect = rect;
    call.color = color;
    calls_.push_back(std::move(call));
}

void RecordingCanvas::FrameRect(const Rect& rect, const Pen& pen) {
    DrawCall call;
    call.kind = DrawCall::Kind::FrameRect;
    call.rect = rect;
    call.pen = pen;
    // color copies the pen's colour so a test can check any call's colour through one field; icon
    // and clip calls leave it at its default.
    call.color = pen.color;
    calls_.push_back(std::move(call));
}

void RecordingCanvas::Line(Point from, Point to, const Pen& pen) {
    DrawCall call;
    call.kind = DrawCall::Kind::Line;
    call.from = from;
    call.to = to;
    call.pen = pen;
    call.color = pen.color;
    calls_.push_back(std::move(call));
}

void RecordingCanvas::Text(Point at, std::string_view text, const TextStyle& style) {
    DrawCall call;
    call.kind = DrawCall::Kind::Text;
    call.from = at;
    call.text = std::string(text);
    call.style = style;
    call.color = style.color;
    calls_.push_back(std::move(call));
}

void RecordingCanvas::DrawIcon(Point topLeft, Icon icon) {
    DrawCall call;
    call.kind = DrawCall::Kind::Icon;
    call.from = topLeft;
    call.icon = icon;
    calls_.push_back(std::move(call));
}

void RecordingCanvas::PushClip(const Rect& rect) {
    DrawCall call;
    call.kind = DrawCall::Kind::PushClip;
    call.rect = rect;
    calls_.push_back(std::move(call));
}

void RecordingCanvas::PopClip() {
    DrawCall call;
    call.kind = DrawCall::Kind::PopClip;
    calls_.push_back(std::move(call));
}

int RecordingCanvas::TextWidth(std::string_view text, const Font& font) {
    // Counts bytes, so each byte of a multi-byte character counts as one average width. With
    // characters 7 wide, "0123" measures 28.
    return static_cast<int>(text.size()) * AverageCharWidth(font);
}

int RecordingCanvas::AverageCharWidth(const Font& font) {
    // Rounds 7/16 of the height to the nearest whole number: height 16 gives (112+8)/16 = 7, and
    // height 20 gives 148/16 = 9.
    return font.width > 0 ? font.width : (font.height * 7 + 8) / 16;
}

int RecordingCanvas::CharHeight(const Font& font) {
    return font.height;
}

// The pointers point into calls_ and stay valid only until the next recorded call or Clear, since
// either may reallocate or empty the vector.
std::vector<const DrawCall*> RecordingCanvas::Texts() const {
    std::vector<const DrawCall*> texts;
    for (const DrawCall& call : calls_) {
        if (call.kind == DrawCall::Kind::Text)
            texts.push_back(&call);
    }
    return texts;
}

std::vector<const DrawCall*> RecordingCanvas::TextsEqualTo(std::string_view text) const {
    std::vector<const DrawCall*> texts;
    for (const DrawCall& call : calls_) {
        if (call.kind == DrawCall::Kind::Text && call.text == text)
            texts.push_back(&call);
    }
    return texts;
}

std::string RecordingCanvas::Dump() const {
    std::string dump;
    for (const DrawCall& call : calls_)
        dump += call.ToString() + "\n";
    return dump;
}

}  // namespace tallow
