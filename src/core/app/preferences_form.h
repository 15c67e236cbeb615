#pragma once
// "Tallowbright Preferences": the board's display and behaviour switches,
// the whitespace around its cells and its font. The switches and the
// whitespace are written by OK only; a font chosen with "Font..." is in
// force and written at once.

#include <array>
#include <string>
#include <string_view>

#include "core/app/setting_keys.h"
#include "core/board/board_view.h"

namespace tallow {

class Desktop;
class Settings;
struct BoardSwitches;

struct PreferenceBox {
    SettingKey key;
    std::string_view text;
    bool enabled;
};

inline constexpr size_t kPreferenceBoxCount = 11;

class PreferencesForm {
  public:
    static constexpr std::string_view kTitle = "Tallowbright Preferences";
    static constexpr std::string_view kHorizontalLabel = "Horizontal  Whitespace";
    static constexpr std::string_view kVerticalLabel = "Vertical  Whitespace";
    static constexpr size_t kPaddingDigits = 2;
    static constexpr int kMaxFontPoints = 20;

    // The check boxes in the dialog's order, which OK writes them in.
    static const std::array<PreferenceBox, kPreferenceBoxCount>& Boxes();

    PreferencesForm(Settings& settings, BoardView& view, BoardSwitches& switches, Desktop& desktop,
                    bool flightAttendants);

    // What the controls hold, in Boxes() order.
    std::array<bool, kPreferenceBoxCount> checks{};
    std::string xPadding;
    std::string yPadding;

    void Load();
    // The board font the font chooser starts from.
    const Font& CurrentFont() const { return view_.boardFont; }
    // Writes every setting and sets the board's fields; the caller lays the
    // board out again.
    void Ok();
    // A font chosen in "Font...": becomes the board font (normal weight in
    // flight-attendant files) and its bold variant, is written at once, and
    // the whitespace boxes' values go to the board unwritten, for the layout
    // that follows.
    void FontChosen(const Font& chosen);

  private:
    void TakePaddings();

    Settings& settings_;
    BoardView& view_;
    BoardSwitches& switches_;
    Desktop& desktop_;
    bool flightAttendants_;
};

}  // namespace tallow
