/*
 * Mirrors the preference settings into the dialog's controls and back: Load reads each box's
 * setting and the two whitespace texts, Ok writes every box and the whitespace and copies them
 * into the board view and switches, and FontChosen writes the font at once. The kBoxes table and
 * the Box enum must list the boxes in the same order, since Ok indexes checks by the enum.
 */
#include "core/app/preferences_form.h"

#include "core/app/settings.h"
#include "core/board/board_fonts.h"
#include "core/board/board_window.h"
#include "core/model/time_text.h"
#include "core/platform/desktop.h"

namespace tallow {
namespace {

// In the dialog's order; the setting each box writes.
const std::array<PreferenceBox, kPreferenceBoxCount> kBoxes = {{
    {keys::Grid, " Display Grid for Weekdays", true},
    {keys::Layovers, " Display Layover Points", true},
    {keys::ShowFullPair, " Display Full Pairing Number", true},
    {keys::ShowFullLayOver, " Display Full Layover Points", true},
    {keys::AutoSave, " Auto Save a .BAK File (10 Mins)", true},
    {keys::RemindBackup, "Remind me to Backup File", true},
    {keys::PrintXesInPreferences, " Print Day Off Requests", true},
    {keys::HoldCtrlKey, " Hold Ctrl Key to Remove Pairings", true},
    // Carried between the setting and the board only; nothing consults it.
    {keys::AllowIllegal, " Allow Illegal Assignments", false},
    {keys::DebugFile, "Log Events to C:\\JXDebug.txt", true},
    {keys::DisableFTP, "Disable FTP Data Transfer", true},
}};

// Indexes into checks and kBoxes; each name must sit at the position of its setting in kBoxes.
enum Box : size_t {
    kGrid,
    kLayovers,
    kShowFullPair,
    kShowFullLayOver,
    kAutoSave,
    kRemindBackup,
    kPrintXes,
    kHoldCtrlKey,
    kAllowIllegal,
    kDebugFile,
    kDisableFtp,
};

// A stored whitespace shorter than its two characters shows the dialog's default.
std::string PaddingText(const Settings& settings, const SettingKey& key) {
    const std::string stored = settings.Text(key);
    // An empty or one-character stored text gives the key's default; a longer one is cut to its
    // first two characters, so a stored 125 shows 12.
    return stored.size() < PreferencesForm::kPaddingDigits
               ? std::string(key.defaultValue)
               : stored.substr(0, PreferencesForm::kPaddingDigits);
}

}  // namespace

const std::array<PreferenceBox, kPreferenceBoxCount>& PreferencesForm::Boxes() {
    return kBoxes;
}

PreferencesForm::PreferencesForm(Settings& settings, BoardView& view, BoardSwitches& switches,
                                 Desktop& desktop, bool flightAttendants)
    : settings_(settings),
      view_(view),
      switches_(switches),
      desktop_(desktop),
      flightAttendants_(flightAttendants) {}

void PreferencesForm::Load() {
    for (size_t i = 0; i < kPreferenceBoxCount; ++i) {
        // Only the exact text 1 checks a box; any other text, such as true or " 1", leaves it
        // clear.
        checks[i] = settings_.Text(kBoxes[i].key) == "1";
    }
    xPadding = PaddingText(settings_, keys::XPaddingInPreferences);
    yPadding = PaddingText(settings_, keys::YPaddingInPreferences);
}

void PreferencesForm::Ok() {
    for (size_t i = 0; i < kPreferenceBoxCount; ++i) {
        // The switch still holds the running state here, since it is overwritten only after this
        // loop, so the notice appears only when the box differs from how the log was opened.
        if (i == kDebugFile && checks[i] != switches_.debugFile) {
            // The event log opens only at start-up.
            ShowInfo(desktop_,
                     checks[i] ? "Debug File will not be saved until Tallowbright is Restarted"
                               : "Debug File will continue to be saved until Tallowbright is "
                                 "Restarted",
                     "Tallowbright", MessageIcon::Information);
        }
        settings_.SetFlag(kBoxes[i].key, checks[i]);
    }
    view_.showGrid = checks[kGrid];
    view_.showLayovers = checks[kLayovers];
    view_.showFullPair = checks[kShowFullPair];
    view_.showFullLayOver = checks[kShowFullLayOver];
    switches_.autoSave = checks[kAutoSave];
    switches_.holdCtrlKey = checks[kHoldCtrlKey];
    switches_.allowIllegal = checks[kAllowIllegal];
    switches_.debugFile = checks[kDebugFile];
    TakePaddings();
    // The setting keeps only the first two characters, the same two the board read its number
    // from, so a typed 125 is stored as 12.
    settings_.SetText(keys::XPaddingInPreferences, xPadding.substr(0, kPaddingDigits));
    settings_.SetText(keys::YPaddingInPreferences, yPadding.substr(0, kPaddingDigits));
}

void PreferencesForm::TakePaddings() {
    view_.xPadding = LeadingInt(std::string_view(xPadding).substr(0, kPaddingDigits));
    view_.yPadding = LeadingInt(std::string_view(yPadding).substr(0, kPaddingDigits));
}

void PreferencesForm::FontChosen(const Font& chosen) {
    Font board = chosen;
    // Flight-attendant boards keep their text at normal weight.
    if (flightAttendants_) {
        board.bold = false;
    }
    settings_.SetFont(FontSettingText(board));
    view_.boardFont = board;
    view_.boardBoldFont = board;
    // The bold variant is the chosen font with bold forced on, even in flight-attendant files
    // where the board font itself was made normal weight.
    view_.boardBoldFont.bold = true;
    TakePaddings();
}

}  // namespace tallow
