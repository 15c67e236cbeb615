/*
 * Lists the roster lines of a MoveEmployeeForm and opens on form.selection. On OK it writes the
 * picked row back as form_.selection before calling form_.Ok.
 */
#include "gui/dialogs/move_employee_dialog.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include <string>

#include "core/model/move_employee_form.h"
#include "gui/dialogs/button_row.h"
#include "gui/text_codec.h"

namespace tallow {

MoveEmployeeDialog::MoveEmployeeDialog(MoveEmployeeForm& form, QWidget* parent)
    : QDialog(parent), form_(form), positions_(new QListWidget(this)) {
    setWindowTitle(FromBytes(MoveEmployeeForm::kTitle));
    for (const std::string& line : form.lines) {
        positions_->addItem(FromBytes(line));
    }
    // The list opens on the employee's own line.
    if (form.selection >= 0 && form.selection < positions_->count()) {
        positions_->setCurrentRow(form.selection);
    }
    positions_->setMinimumSize(280, 360);

    auto* prompt = new QLabel(FromBytes(form.prompt), this);
    prompt->setWordWrap(true);

    ButtonRow buttons = MakeButtonRow({QStringLiteral("OK"), QStringLiteral("Cancel")}, this);
    buttons.buttons[0]->setDefault(true);
    connect(buttons.buttons[0], &QPushButton::clicked, this, &MoveEmployeeDialog::accept);
    connect(buttons.buttons[1], &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(positions_);
    layout->addLayout(buttons.layout);
}

// The list's height is known only once the shown dialog is laid out.
void MoveEmployeeDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A zero-delay shot runs after the layout pass; with positions_ as its context, it is dropped
    // if the list is destroyed first.
    QTimer::singleShot(0, positions_, [this] {
        if (QListWidgetItem* own = positions_->currentItem()) {
            positions_->scrollToItem(own, QAbstractItemView::PositionAtCenter);
        }
    });
}

void MoveEmployeeDialog::accept() {
    const QList<QListWidgetItem*> picked = positions_->selectedItems();
    // With nothing selected the form gets -1; Ok still runs and the dialog always closes with
    // Accepted.
    form_.selection = picked.isEmpty() ? -1 : positions_->row(picked.front());
    form_.Ok();
    QDialog::accept();
}

}  // namespace tallow
