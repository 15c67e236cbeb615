/*
 * Joins the wizard's non-empty boxes into one filter list, each word cut to kWizardBoxLength
 * characters and followed by a comma: words to show first, then words to leave out marked with
 * "!".
 */
#include "core/pairings/filter_wizard_form.h"

#include "core/platform/desktop.h"

namespace tallow {

std::optional<std::string> FilterWizardForm::Ok() {
    std::string list;
    for (const std::string& word : show) {
        if (!word.empty()) {
            list += word.substr(0, kWizardBoxLength) + ",";
        }
    }
    const bool anyShown = !list.empty();
    for (const std::string& word : leaveOut) {
        if (!word.empty()) {
            list += "!" + word.substr(0, kWizardBoxLength) + ",";
        }
    }
    if (!anyShown && !list.empty()) {
        ShowInfo(desktop_, "You need at least 1 Key word or Letter in a left edit box",
                 "Tallowbright", MessageIcon::Stop);
        return std::nullopt;
    }
    if (!list.empty()) {
        // The last comma becomes the closing ";", so show {"AB"} and leave out {"C"} give
        // "AB,!C;".
        list.back() = ';';
    }
    return list;
}

}  // namespace tallow
