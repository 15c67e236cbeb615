#pragma once
// Typing into an edit that a form checks: the form's own setter decides what
// the edit may hold, and the text it keeps (a small letter made capital) is
// what the edit shows. The setter runs on a copy of the form, so the form
// itself changes only when the dialog is closed with OK.

#include <QValidator>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tallow {

class FormValidator final : public QValidator {
  public:
    // The text the form keeps for `typed`; none when it refuses it.
    using Check = std::function<std::optional<std::string>(std::string_view typed)>;

    FormValidator(Check check, QObject* parent) : QValidator(parent), check_(std::move(check)) {}

    State validate(QString& input, int& pos) const override;

  private:
    Check check_;
};

// A check that hands the text to `setter` on a copy of `form` and reads back
// what `field` then holds.
template <typename Form>
FormValidator::Check FormCheck(const Form& form, bool (Form::*setter)(std::string_view),
                               std::string Form::*field) {
    return [&form, setter, field](std::string_view typed) -> std::optional<std::string> {
        Form probe = form;
        if (!(probe.*setter)(typed)) {
            return std::nullopt;
        }
        return probe.*field;
    };
}

}  // namespace tallow
