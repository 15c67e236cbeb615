#pragma once
// The toolbox palette: a row of request buttons and rows of code buttons
// from which the scheduler picks what a click on a free board day places.
// The window only shows these buttons; layout, captions and the current
// selection live here.

#include <cstddef>
#include <string>
#include <vector>

#include "core/platform/canvas.h"
#include "core/windows/toolbox_template.h"

namespace tallow {

class TSchedule;

struct ToolboxButton {
    std::string label;  // the text on the button
    ToolboxTemplate value;
    Rect rect;  // client pixels
};

// Code buttons, beside the twelve request buttons: one per catalogue entry
// at the catalogue's full capacity, so a full catalogue is never cut short
// and a corrupt count can never add more.
inline constexpr int kToolboxMaxButtons = 300;

inline constexpr int kToolboxButtonWidth = 35;
inline constexpr int kToolboxButtonHeight = 20;
inline constexpr int kToolboxButtonPitch = 37;
inline constexpr int kToolboxRowPitch = 22;
inline constexpr int kToolboxButtonsPerRow = 12;
inline constexpr int kToolboxClientWidth = 450;

class Toolbox {
  public:
    Toolbox();

    // The twelve request buttons, then the schedule's code buttons; the
    // caption names the catalogue and the selection is X1 again.
    void Rebuild(const TSchedule& schedule);
    // Selects the button's template, shows its caption and enters toolbox
    // mode. An index past the buttons does nothing.
    void Press(size_t index);
    // A pairing was selected: clicks on the board place pairings again.
    void LeaveAssignMode();
    void SetMode(bool on) { mode_ = on; }

    bool Mode() const { return mode_; }
    const ToolboxTemplate& Selection() const { return selection_; }
    const std::vector<ToolboxButton>& Buttons() const { return buttons_; }
    const std::string& Caption() const { return caption_; }

    int ClientWidth() const { return kToolboxClientWidth; }
    // One row pitch per button row, the request row included.
    int ClientHeight() const;
    // The index of the button under `at`, -1 when none.
    int ButtonAt(Point at) const;

  private:
    void ResetSelection();

    std::vector<ToolboxButton> buttons_;
    ToolboxTemplate selection_;
    std::string caption_;
    bool mode_ = false;
};

}  // namespace tallow
