/*
 * Asks for the pairing password in a masked line edit. The title and explanatory lines come from
 * PairingPasswordForm's constants. On OK the text goes into form.password, and the dialog closes
 * only if the form's Ok accepts it.
 */
#include "gui/dialogs/pairing_password_dialog.h"

#include <QLabel>
#include <QVBoxLayout>

#include "core/pairings/pairing_password_form.h"
#include "gui/dialogs/button_row.h"
#include "gui/text_codec.h"

namespace tallow {

PairingPasswordDialog::PairingPasswordDialog(PairingPasswordForm& form, QWidget* parent)
    : QDialog(parent), form_(form), password_(new QLineEdit(this)) {
    setWindowTitle(FromBytes(PairingPasswordForm::kTitle));
    auto* layout = new QVBoxLayout(this);
    for (std::string_view line : PairingPasswordForm::kLines) {
        layout->addWidget(new QLabel(FromBytes(line), this));
    }
    password_->setEchoMode(QLineEdit::Password);
    // Typing stops at the form's kMaxLength characters.
    password_->setMaxLength(static_cast<int>(PairingPasswordForm::kMaxLength));
    layout->addWidget(password_);

    ButtonRow buttons = MakeButtonRow({QStringLiteral("OK"), QStringLiteral("Cancel")}, this);
    buttons.buttons[0]->setDefault(true);
    connect(buttons.buttons[0], &QPushButton::clicked, this, &PairingPasswordDialog::accept);
    connect(buttons.buttons[1], &QPushButton::clicked, this, &QDialog::reject);
    layout->addLayout(buttons.layout);
}

void PairingPasswordDialog::accept() {
    form_.password = ToBytes(password_->text());
    // A refused password keeps the dialog open with the typed text still in the box, for the user
    // to correct or cancel.
    if (form_.Ok()) {
        QDialog::accept();
    }
}

}  // namespace tallow
