/*
 * Builds the toolbox's button grid and tracks the pressed template and whether board clicks place
 * it. Rebuild lays the twelve request buttons out as row 0 and the schedule's code buttons from
 * row 1, twelve to a row. Press copies a button's template into the selection and turns the mode
 * on, and LeaveAssignMode turns it off again. ButtonAt and ClientHeight read the rectangles
 * Rebuild produced.
 */
#include "core/windows/toolbox.h"

#include <algorithm>

#include "core/model/schedule.h"
#include "core/windows/toolbox_codes.h"

namespace tallow {
namespace {

// Buttons sit on a fixed pitch with 2-pixel gaps; e.g. row 1, column 2 gives left 74, top 22,
// right 109, bottom 42.
Rect ButtonRect(int row, int column) {
    const int left = column * kToolboxButtonPitch;
    const int top = row * kToolboxRowPitch;
    return {left, top, left + kToolboxButtonWidth, top + kToolboxButtonHeight};
}

bool Contains(const Rect& rect, Point at) {
    return at.x >= rect.left && at.x < rect.right && at.y >= rect.top && at.y < rect.bottom;
}

// Index i goes to row firstRow + i/12, column i%12, so the 13th code (i 12) starts the next row.
// The codes' strings are moved out.
void AddButtons(std::vector<ToolboxButton>& buttons, std::vector<ToolboxCode>&& codes,
                int firstRow) {
    for (size_t i = 0; i < codes.size(); ++i) {
        const int index = static_cast<int>(i);
        buttons.push_back(
            {std::move(codes[i].label), std::move(codes[i].value),
             ButtonRect(firstRow + index / kToolboxButtonsPerRow, index % kToolboxButtonsPerRow)});
    }
}

}  // namespace

Toolbox::Toolbox() {
    ResetSelection();
}

void Toolbox::ResetSelection() {
    // The selection falls back to the first request template, X1.
    selection_ = RequestCodes().front().value;
}

void Toolbox::Rebuild(const TSchedule& schedule) {
    buttons_.clear();
    ResetSelection();
    AddButtons(buttons_, RequestCodes(), 0);
    std::vector<ToolboxCode> codes = ScheduleCodes(schedule);
    // A longer code list is cut to kToolboxMaxButtons.
    codes.resize(std::min(codes.size(), static_cast<size_t>(kToolboxMaxButtons)));
    AddButtons(buttons_, std::move(codes), 1);
    caption_ = schedule.toolboxCodeCount > 0 ? "ToolBox Date " + schedule.toolboxTitle
                                             : std::string("Default ToolBox");
}

void Toolbox::Press(size_t index) {
    if (index >= buttons_.size()) {
        return;
    }
    const ToolboxTemplate& value = buttons_[index].value;
    caption_ = value.caption;
    selection_ = value;
    mode_ = true;
}

void Toolbox::LeaveAssignMode() {
    mode_ = false;
    caption_.clear();
}

int Toolbox::ClientHeight() const {
    // Buttons are added in row order, so the last one's row gives the row count; with no buttons
    // one row is still reserved.
    const int rows = buttons_.empty() ? 1 : buttons_.back().rect.top / kToolboxRowPitch + 1;
    return rows * kToolboxRowPitch;
}

int Toolbox::ButtonAt(Point at) const {
    for (size_t i = 0; i < buttons_.size(); ++i) {
        // Rectangles exclude their right and bottom edges, so a point in the gaps between buttons
        // matches none.
        if (Contains(buttons_[i].rect, at)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace tallow
