#include "gui/dialogs/form_validator.h"

#include <algorithm>

#include "gui/text_codec.h"

namespace tallow {

QValidator::State FormValidator::validate(QString& input, int& pos) const {
    const std::string typed = ToBytes(input);
    // A character the month's code page cannot hold is never part of a code.
    if (FromBytes(typed) != input) {
        return Invalid;
    }
    const std::optional<std::string> kept = check_(typed);
    if (!kept) {
        return Invalid;
    }
    input = FromBytes(*kept);
    pos = static_cast<int>(std::min<qsizetype>(pos, input.size()));
    return Acceptable;
}

}  // namespace tallow
