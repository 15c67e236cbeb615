/*
 * Shows the employee's name in bold above two check boxes, each set from the form's reserveBidder
 * or blockComplete flag, with OK and Cancel below. Only accept changes the form. OK copies both
 * boxes back and then calls the form's Ok before closing. Cancel rejects and leaves the form
 * untouched.
 */
#include "gui/dialogs/quick_employee_dialog.h"

#include <QLabel>
#include <QVBoxLayout>

#include "core/rules/quick_employee_form.h"
#include "gui/dialogs/button_row.h"
#include "gui/text_codec.h"

namespace tallow {

QuickEmployeeDialog::QuickEmployeeDialog(QuickEmployeeForm& form, QWidget* parent)
    : QDialog(parent),
      form_(form),
      reserveBidder_(new QCheckBox(QStringLiteral("Bidding Res or On Leave"), this)),
      blockComplete_(new QCheckBox(QStringLiteral("Block is Complete"), this)) {
    setWindowTitle(QStringLiteral("Tallowbright"));
    reserveBidder_->setChecked(form.reserveBidder);
    blockComplete_->setChecked(form.blockComplete);

    auto* name = new QLabel(FromBytes(form.name), this);
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);

    ButtonRow buttons = MakeButtonRow({QStringLiteral("OK"), QStringLiteral("Cancel")}, this);
    buttons.buttons[0]->setDefault(true);
    // OK is wired to the override, not to QDialog::accept, so that both flags reach the form
    // before Ok() runs and Ok() sees the new values.
    connect(buttons.buttons[0], &QPushButton::clicked, this, &QuickEmployeeDialog::accept);
    connect(buttons.buttons[1], &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(name);
    layout->addWidget(reserveBidder_);
    layout->addWidget(blockComplete_);
    layout->addLayout(buttons.layout);
}

void QuickEmployeeDialog::accept() {
    form_.reserveBidder = reserveBidder_->isChecked();
    form_.blockComplete = blockComplete_->isChecked();
    form_.Ok();
    QDialog::accept();
}

}  // namespace tallow
