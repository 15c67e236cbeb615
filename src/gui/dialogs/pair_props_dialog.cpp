/*
 * Builds the "Set Pairing Properties" window from a PairPropsForm: one radio button per day-type
 * label, and a masked time field for the excluded credit. On OK it writes the checked day type
 * into the form, and the credit too when the form allows it. The form's Ok then decides whether
 * the dialog closes. A refusal leaves the dialog open with the entries as they are, so the user
 * can correct them.
 */
#include "gui/dialogs/pair_props_dialog.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/pairings/pair_props_form.h"
#include "gui/dialogs/button_row.h"
#include "gui/text_codec.h"

namespace tallow {

PairPropsDialog::PairPropsDialog(PairPropsForm& form, QWidget* parent)
    : QDialog(parent),
      form_(form),
      dayTypes_(new QButtonGroup(this)),
      excludedCredit_(new QLineEdit(this)) {
    setWindowTitle(FromBytes(form.caption));

    auto* group = new QGroupBox(FromBytes(PairPropsForm::kDayTypeGroup), this);
    auto* types = new QVBoxLayout(group);
    for (size_t type = 0; type < PairPropsForm::kDayTypeLabels.size(); ++type) {
        auto* radio = new QRadioButton(FromBytes(PairPropsForm::kDayTypeLabels[type]), group);
        // Each radio button's id is its index in kDayTypeLabels, so checkedId() in accept maps
        // straight back to a form.dayType value.
        dayTypes_->addButton(radio, static_cast<int>(type));
        types->addWidget(radio);
    }
    // A dayType with no matching id, for example -1 or one past the last label, falls back to the
    // first button, so a button starts checked and checkedId() is not -1 on OK.
    QAbstractButton* checked = dayTypes_->button(form.dayType);
    (checked != nullptr ? checked : dayTypes_->button(0))->setChecked(true);

    excludedCredit_->setInputMask(QStringLiteral("99:99"));
    excludedCredit_->setText(FromBytes(form.excludedCredit));
    excludedCredit_->setEnabled(form.excludeEnabled);
    excludedCredit_->setMaximumWidth(60);
    auto* exclude = new QFormLayout;
    exclude->addRow(FromBytes(PairPropsForm::kExcludeLabel), excludedCredit_);

    ButtonRow buttons = MakeButtonRow({QStringLiteral("OK"), QStringLiteral("Cancel")}, this);
    buttons.buttons[0]->setDefault(true);
    connect(buttons.buttons[0], &QPushButton::clicked, this, &PairPropsDialog::accept);
    connect(buttons.buttons[1], &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(exclude);
    layout->addLayout(buttons.layout);
    setMinimumWidth(320);
}

void PairPropsDialog::accept() {
    form_.dayType = dayTypes_->checkedId();
    // Only an enabled field is copied back; a disabled one leaves the form's excludedCredit
    // exactly as it came in.
    if (form_.excludeEnabled) {
        form_.excludedCredit = ToBytes(excludedCredit_->text());
    }
    if (form_.Ok()) {
        QDialog::accept();
    }
}

}  // namespace tallow
