#include "core/pairings/pairing_password_form.h"

#include "core/platform/desktop.h"

namespace tallow {

bool PairingPasswordForm::Ok() {
    editMode = false;
    if (password.empty()) {
        return true;
    }
    // The password is a fixed word, accepted in upper or lower case only.
    if (password == "QUILTS" || password == "quilts") {
        editMode = true;
        return true;
    }
    ShowInfo(desktop_, "Incorrect Password, Leave Password Field Blank or Enter Correct Password",
             "Tallowbright");
    return false;
}

}  // namespace tallow
