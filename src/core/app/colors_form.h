#pragma once
// "Tallowbright Colors": a working copy of the 13 user colours. "Change
// Color" changes the working copy only; "Apply Colors" puts it on the board,
// "Restore Defaults" puts the defaults on the board and in the settings at
// once, and OK does both with the working copy. Cancel takes back nothing
// that was applied.

#include <functional>
#include <string_view>

#include "core/app/custom_colors.h"
#include "core/board/board_view.h"

namespace tallow {

class Settings;

class ColorsForm {
  public:
    static constexpr std::string_view kTitle = "Tallowbright Colors";

    // `repaint` redraws the board and the pairings window in the board's colours.
    ColorsForm(Settings& settings, BoardView& view, std::function<void()> repaint);

    // The entry "Change Color" works on: the one with the focus.
    int focus = 0;
    const CustomColors& Working() const { return working_; }

    // Copies the board's colours.
    void Load();
    // The picker returned a colour for the focused entry.
    void ColorPicked(Rgb color);
    void ApplyColors();
    void RestoreDefaults();
    void Ok();

  private:
    void PutOnBoard(const CustomColors& colors);

    Settings& settings_;
    BoardView& view_;
    std::function<void()> repaint_;
    CustomColors working_ = kDefaultCustomColors;
};

}  // namespace tallow
