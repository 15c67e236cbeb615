/*
 * Edits the base and equipment codes and the manual-settings flag of a LoadPairsOnlyForm. Each
 * code edit gets a FormValidator that runs the form's own setter on a copy, so typing cannot
 * produce a code the setter refuses. accept copies all three controls into the form and closes
 * only if form_.Ok succeeds.
 */
#include "gui/dialogs/load_pairs_only_dialog.h"

#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/import/load_pairs_only_form.h"
#include "gui/dialogs/button_row.h"
#include "gui/dialogs/form_validator.h"
#include "gui/text_codec.h"

namespace tallow {
namespace {

// Word-wrapped label for the form's hint texts, placed above each code and above the buttons.
QLabel* Hint(std::string_view text, QWidget* parent) {
    auto* label = new QLabel(FromBytes(text), parent);
    label->setWordWrap(true);
    return label;
}

}  // namespace

LoadPairsOnlyDialog::LoadPairsOnlyDialog(LoadPairsOnlyForm& form, QWidget* parent)
    : QDialog(parent),
      form_(form),
      baseCode_(new QLineEdit(FromBytes(form.baseCode), this)),
      eqpCode_(new QLineEdit(FromBytes(form.eqpCode), this)),
      manual_(new QCheckBox(FromBytes(LoadPairsOnlyForm::kManualLabel), this)) {
    setWindowTitle(FromBytes(LoadPairsOnlyForm::kTitle));
    // FormCheck keeps a reference to form_, so each keystroke is checked against a fresh copy of
    // the form as it stands at that moment.
    baseCode_->setValidator(new FormValidator(
        FormCheck(form_, &LoadPairsOnlyForm::SetBaseCode, &LoadPairsOnlyForm::baseCode), this));
    eqpCode_->setValidator(new FormValidator(
        FormCheck(form_, &LoadPairsOnlyForm::SetEqpCode, &LoadPairsOnlyForm::eqpCode), this));
    for (QLineEdit* edit : {baseCode_, eqpCode_}) {
        edit->setMaximumWidth(40);
    }
    manual_->setChecked(form.useManualSettings);

    auto* base = new QFormLayout;
    base->addRow(FromBytes(LoadPairsOnlyForm::kBaseCodeLabel), baseCode_);
    auto* eqp = new QFormLayout;
    eqp->addRow(FromBytes(LoadPairsOnlyForm::kEqpCodeLabel), eqpCode_);

    ButtonRow buttons = MakeButtonRow({QStringLiteral("OK"), QStringLiteral("Cancel")}, this);
    buttons.buttons[0]->setDefault(true);
    connect(buttons.buttons[0], &QPushButton::clicked, this, &LoadPairsOnlyDialog::accept);
    connect(buttons.buttons[1], &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Hint(LoadPairsOnlyForm::kBaseCodeHint, this));
    layout->addLayout(base);
    layout->addWidget(Hint(LoadPairsOnlyForm::kEqpCodeHint, this));
    layout->addLayout(eqp);
    layout->addWidget(manual_);
    layout->addWidget(Hint(LoadPairsOnlyForm::kOkHint, this));
    layout->addLayout(buttons.layout);
    setMinimumWidth(420);
}

void LoadPairsOnlyDialog::accept() {
    form_.baseCode = ToBytes(baseCode_->text());
    form_.eqpCode = ToBytes(eqpCode_->text());
    form_.useManualSettings = manual_->isChecked();
    // When Ok returns false the dialog stays open, with the values already written into the form.
    if (form_.Ok()) {
        QDialog::accept();
    }
}

}  // namespace tallow
