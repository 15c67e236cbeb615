/*
 * Converts a board font to and from the setting text and derives the board's plain and bold fonts
 * from the stored setting. Bold is written as weight 700 and non-bold as 400. On reading, any
 * weight of 700 or more counts as bold.
 */
#include "core/board/board_fonts.h"

#include "core/model/text_format.h"
#include "core/model/time_text.h"

namespace tallow {
namespace {

constexpr int kNormalWeight = 400;

// The next comma-separated field of `text`, consumed.
std::string_view NextField(std::string_view& text) {
    // With no comma the whole rest is the field and the text becomes empty. For example,
    // "Arial,12" yields "Arial", then "12", then empty fields.
    const size_t comma = text.find(',');
    const std::string_view field = text.substr(0, comma);
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    return field;
}

}  // namespace

std::string FontSettingText(const Font& font) {
    return Format("%s,%d,%d,%d", font.family.c_str(), font.height, font.width,
                  font.bold ? kBoldWeight : kNormalWeight);
}

std::optional<Font> ParseFontSetting(std::string_view text) {
    Font font;
    font.family = std::string(NextField(text));
    font.height = LeadingInt(NextField(text));
    font.width = LeadingInt(NextField(text));
    font.bold = LeadingInt(NextField(text)) >= kBoldWeight;
    // A width of 0 is accepted; the height must be above 0.
    if (font.family.empty() || font.height <= 0 || font.width < 0) {
        return std::nullopt;
    }
    return font;
}

std::optional<BoardFonts> ChosenBoardFonts(const Settings& settings) {
    const std::optional<std::string> stored = settings.Font();
    if (!stored) {
        return std::nullopt;
    }
    const std::optional<Font> chosen = ParseFontSetting(*stored);
    if (!chosen) {
        return std::nullopt;
    }
    // Both fonts start as copies of the chosen one; only the second is forced bold.
    BoardFonts fonts{*chosen, *chosen};
    fonts.bold.bold = true;
    return fonts;
}

}  // namespace tallow
