#pragma once
// "Edit Pairings": the password that opens the pairing editor for editing.
// An empty box opens it for viewing only; a wrong password is refused and
// the dialog stays open.

#include <array>
#include <string>
#include <string_view>

namespace tallow {

class Desktop;

class PairingPasswordForm {
  public:
    static constexpr std::string_view kTitle = "Edit Pairings";
    static constexpr std::array<std::string_view, 3> kLines = {
        "Enter Password to Edit Pairings", "     OR", "Leave Password Empty to View Pairings"};
    static constexpr size_t kMaxLength = 6;

    explicit PairingPasswordForm(Desktop& desktop) : desktop_(desktop) {}

    // What the masked box holds.
    std::string password;
    // Set by Ok(): the editor may change the pairings.
    bool editMode = false;

    // True when the dialog closes.
    bool Ok();

  private:
    Desktop& desktop_;
};

}  // namespace tallow
