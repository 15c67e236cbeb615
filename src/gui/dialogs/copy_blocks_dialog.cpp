/*
 * Copies the form's names, per-row selections and two include flags into a multi-select list and
 * two check boxes. On OK it writes all of them back to the form. Cancel leaves the form untouched.
 */
#include "gui/dialogs/copy_blocks_dialog.h"

#include <QVBoxLayout>

#include "core/reports/copy_blocks_form.h"
#include "gui/dialogs/button_row.h"
#include "gui/text_codec.h"

namespace tallow {

CopyBlocksDialog::CopyBlocksDialog(CopyBlocksForm& form, QWidget* parent)
    : QDialog(parent),
      form_(form),
      names_(new QListWidget(this)),
      includeXes_(new QCheckBox(QString::fromLatin1(kIncludeXes), this)),
      includePairs_(new QCheckBox(QString::fromLatin1(kIncludePairs), this)) {
    setWindowTitle(FromBytes(form.title));
    // A click adds a name to the choice or takes it out again.
    names_->setSelectionMode(QAbstractItemView::MultiSelection);
    for (size_t row = 0; row < form.names.size(); ++row) {
        auto* item = new QListWidgetItem(FromBytes(form.names[row]), names_);
        // A selection vector shorter than the name list leaves the extra rows unselected.
        item->setSelected(row < form.selected.size() && form.selected[row] != 0);
    }
    names_->setMinimumSize(300, 360);
    includeXes_->setChecked(form.includeXes);
    includePairs_->setChecked(form.includePairs);

    ButtonRow buttons = MakeButtonRow({QStringLiteral("OK"), QStringLiteral("Cancel")}, this);
    buttons.buttons[0]->setDefault(true);
    connect(buttons.buttons[0], &QPushButton::clicked, this, &CopyBlocksDialog::accept);
    connect(buttons.buttons[1], &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(names_);
    layout->addWidget(includeXes_);
    layout->addWidget(includePairs_);
    layout->addLayout(buttons.layout);
}

void CopyBlocksDialog::accept() {
    // The selection is rebuilt at the names' length, so an earlier vector that was too short or
    // too long ends up matching the list row for row.
    form_.selected.assign(form_.names.size(), 0);
    for (size_t row = 0; row < form_.selected.size(); ++row) {
        form_.selected[row] = names_->item(static_cast<int>(row))->isSelected() ? 1 : 0;
    }
    // The check boxes are read only here, so toggling them and then cancelling changes nothing in
    // the form.
    form_.includeXes = includeXes_->isChecked();
    form_.includePairs = includePairs_->isChecked();
    QDialog::accept();
}

}  // namespace tallow
