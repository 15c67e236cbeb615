/*
 * Offers one radio button per entry of ViewerExportForm's kinds and checks the one equal to the
 * form's current kind. The checked kind is written back to the form only when OK is pressed;
 * Cancel leaves it as it was.
 */
#include "gui/dialogs/viewer_export_dialog.h"

#include <QGroupBox>
#include <QVBoxLayout>

#include "core/reports/viewer_export_form.h"
#include "gui/dialogs/button_row.h"
#include "gui/text_codec.h"

namespace tallow {

ViewerExportDialog::ViewerExportDialog(ViewerExportForm& form, QWidget* parent)
    : QDialog(parent), form_(form) {
    setWindowTitle(FromBytes(ViewerExportForm::kTitle));
    auto* group = new QGroupBox(FromBytes(ViewerExportForm::kGroupLabel), this);
    auto* choices = new QVBoxLayout(group);
    // kKindLabels and kKinds are read with the same k, so both need at least three entries in
    // matching order.
    for (size_t k = 0; k < kinds_.size(); ++k) {
        kinds_[k] = new QRadioButton(FromBytes(ViewerExportForm::kKindLabels[k]), group);
        // If form.kind matches none of kKinds, no button starts checked, and accept then leaves
        // form.kind unchanged unless the user picks one.
        kinds_[k]->setChecked(ViewerExportForm::kKinds[k] == form.kind);
        choices->addWidget(kinds_[k]);
    }

    ButtonRow buttons = MakeButtonRow({QStringLiteral("OK"), QStringLiteral("Cancel")}, this);
    buttons.buttons[0]->setDefault(true);
    connect(buttons.buttons[0], &QPushButton::clicked, this, &ViewerExportDialog::accept);
    connect(buttons.buttons[1], &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons.layout);
    setMinimumWidth(320);
}

void ViewerExportDialog::accept() {
    for (size_t k = 0; k < kinds_.size(); ++k) {
        if (kinds_[k]->isChecked()) {
            form_.kind = ViewerExportForm::kKinds[k];
        }
    }
    QDialog::accept();
}

}  // namespace tallow
