/*
 * Shows the lines an ImportBawLinForm holds and lets the user run its import from inside the
 * dialog. OK and Cancel only close it; the third button calls form_.Import and then relists
 * form_.lines.
 */
#include "gui/dialogs/import_baw_lin_dialog.h"

#include <QVBoxLayout>

#include "core/import/import_baw_lin_form.h"
#include "gui/dialogs/button_row.h"
#include "gui/text_codec.h"

namespace tallow {

ImportBawLinDialog::ImportBawLinDialog(ImportBawLinForm& form, QWidget* parent)
    : QDialog(parent), form_(form), list_(new QListWidget(this)) {
    setWindowTitle(FromBytes(ImportBawLinForm::kTitle));
    // Filled from whatever the form holds when the dialog opens.
    ShowLines();
    // A block lists all its pairings and codes on one line.
    list_->setMinimumSize(980, 420);

    ButtonRow buttons = MakeButtonRow(
        {QStringLiteral("OK"), QStringLiteral("Cancel"), FromBytes(ImportBawLinForm::kImportLabel)},
        this);
    buttons.buttons[0]->setDefault(true);
    connect(buttons.buttons[0], &QPushButton::clicked, this, &QDialog::accept);
    connect(buttons.buttons[1], &QPushButton::clicked, this, &QDialog::reject);
    connect(buttons.buttons[2], &QPushButton::clicked, this, [this] {
        form_.Import();
        ShowLines();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addLayout(buttons.layout);
}

void ImportBawLinDialog::ShowLines() {
    // Cleared first so each refresh shows only the form's current lines rather than appending to
    // the old ones.
    list_->clear();
    for (const std::string& line : form_.lines) {
        list_->addItem(FromBytes(line));
    }
}

}  // namespace tallow
