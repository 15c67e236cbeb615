#pragma once
// The texts of the keyboard shortcuts box and the About box.

#include <array>
#include <string_view>

namespace tallow {

inline constexpr std::string_view kKeyboardShortcutsTitle = "Tallowbright Keyboard Shortcuts";

// F2 and F7 are left out: neither key does anything on the board.
inline constexpr std::array<std::string_view, 11> kKeyboardShortcutLines = {
    "F1  Undo",
    "F3 / Tab  Filter Pairings On/Off",
    "F4  Show / Hide Pairing Window",
    "F5  Show / Hide Toolbox",
    "F6  Filter Pairings Window",
    "F8  Backup",
    "F9  Global Info",
    "Esc  Hold down to display All Credits",
    "Up / Down Arrow  Scroll Block Window",
    "=   Generate Pairing Report to Clipboard",
    "<-- View Last Month while Pressed",
};

inline constexpr std::string_view kAboutTitle = "About Tallowbright";
// Product name, edition with the version, supported system.
inline constexpr std::array<std::string_view, 3> kAboutLines = {
    "TALLOWBRIGHT",
    "Crew Scheduling Edition 2024.12.003",
    "Windows",
};

}  // namespace tallow
