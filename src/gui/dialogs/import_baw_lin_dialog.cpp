#include "gui/dialogs/import_baw_lin_dialog.h"

#include <QVBoxLayout>

#include "core/import/import_baw_lin_form.h"
#include "gui/dialogs/button_row.h"
#include "gui/text_codec.h"

namespace tallow {

ImportBawLinDialog::ImportBawLinDialog(const ImportBawLinForm& form, QWidget* parent)
    : QDialog(parent), list_(new QListWidget(this)) {
    setWindowTitle(FromBytes(ImportBawLinForm::kTitle));
    for (const std::string& line : form.lines) {
        list_->addItem(FromBytes(line));
    }
    list_->setMinimumSize(420, 240);

    ButtonRow buttons = MakeButtonRow(
        {QStringLiteral("OK"), QStringLiteral("Cancel"), FromBytes(ImportBawLinForm::kImportLabel)},
        this);
    buttons.buttons[0]->setDefault(true);
    connect(buttons.buttons[0], &QPushButton::clicked, this, &QDialog::accept);
    connect(buttons.buttons[1], &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addLayout(buttons.layout);
}

}  // namespace tallow
