#pragma once
// The pairing filter wizard ("Tallowbright Pairing Filter Wizard"): four
// boxes of key words to show and four of key words to leave out, turned
// into a text filter list for the window that opened it.

#include <array>
#include <optional>
#include <string>

namespace tallow {

class Desktop;

inline constexpr size_t kWizardBoxes = 4;
inline constexpr size_t kWizardBoxLength = 30;

class FilterWizardForm {
  public:
    explicit FilterWizardForm(Desktop& desktop) : desktop_(desktop) {}

    // "OK": the list (empty when every box is); nullopt, after the message,
    // when only words to leave out were given and the dialog stays open.
    std::optional<std::string> Ok();

    std::array<std::string, kWizardBoxes> show;
    std::array<std::string, kWizardBoxes> leaveOut;

  private:
    Desktop& desktop_;
};

}  // namespace tallow
