/*
 * Keeps a working copy of the custom colours, filled from the board by Load and changed by the
 * picker; PutOnBoard sends it to the board and calls the repaint hook when one was given, and
 * RestoreDefaults and Ok also store it in the settings as text.
 */
#include "core/app/colors_form.h"

#include <algorithm>
#include <utility>

#include "core/app/settings.h"

namespace tallow {

ColorsForm::ColorsForm(Settings& settings, BoardView& view, std::function<void()> repaint)
    : settings_(settings), view_(view), repaint_(std::move(repaint)) {}

void ColorsForm::Load() {
    for (size_t i = 0; i < kCustomColorCount; ++i) {
        const Color& color = view_.customColors[i];
        working_[i] = {color.red, color.green, color.blue};
    }
}

void ColorsForm::ColorPicked(Rgb color) {
    // A focus outside the entries is clamped, so -1 changes the first entry and a focus past the
    // end changes the last.
    working_[static_cast<size_t>(std::clamp(focus, 0, static_cast<int>(kCustomColorCount) - 1))] =
        color;
}

void ColorsForm::ApplyColors() {
    PutOnBoard(working_);
}

void ColorsForm::RestoreDefaults() {
    working_ = ReadCustomColors(keys::CustomColors.defaultValue);
    settings_.SetText(keys::CustomColors, WriteCustomColors(working_));
    PutOnBoard(working_);
}

void ColorsForm::Ok() {
    settings_.SetText(keys::CustomColors, WriteCustomColors(working_));
    PutOnBoard(working_);
}

void ColorsForm::PutOnBoard(const CustomColors& colors) {
    view_.customColors = ToBoardColors(colors);
    if (repaint_) {
        repaint_();
    }
}

}  // namespace tallow
