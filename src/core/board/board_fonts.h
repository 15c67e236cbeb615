#pragma once
// The board's text fonts chosen in the preferences, kept in the setting Font
// in the form "family,height,width,weight".

#include <optional>
#include <string>
#include <string_view>

#include "core/app/settings.h"
#include "core/platform/canvas.h"

namespace tallow {

struct BoardFonts {
    Font board;
    Font bold;
};

inline constexpr int kBoldWeight = 700;

std::string FontSettingText(const Font& font);
// None when the text is not a stored font (no family, a height not above 0).
std::optional<Font> ParseFontSetting(std::string_view text);

// The chosen font and its bold variant of the same size; none while no font
// was chosen, when the board keeps its own defaults.
std::optional<BoardFonts> ChosenBoardFonts(const Settings& settings);

}  // namespace tallow
