/*
 * Shows two captioned lists side by side, the form's legal lines and its bid lines, above
 * Assign... and Cancel. Assign hands the picked legal row to the form and closes the dialog only
 * when the form's Assign reports success.
 */
#include "gui/dialogs/who_is_legal_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <string>
#include <vector>

#include "core/rules/who_is_legal.h"
#include "gui/dialogs/button_row.h"
#include "gui/text_codec.h"

namespace tallow {
namespace {

// Fills the list with the lines, sets its minimum size and returns a new column with the caption
// above the list; the caller adds the column to its own layout, which then owns it.
QVBoxLayout* Captioned(const char* caption, QListWidget* list,
                       const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        list->addItem(FromBytes(line));
    }
    list->setMinimumSize(240, 280);
    auto* column = new QVBoxLayout;
    auto* label = new QLabel(QString::fromLatin1(caption), list->parentWidget());
    label->setBuddy(list);
    column->addWidget(label);
    column->addWidget(list);
    return column;
}

}  // namespace

WhoIsLegalDialog::WhoIsLegalDialog(WhoIsLegalForm& form, QWidget* parent)
    : QDialog(parent), form_(form), legal_(new QListWidget(this)), bids_(new QListWidget(this)) {
    setWindowTitle(FromBytes(form.title));
    // Only the first list assigns; the bid list is there to read.
    bids_->setSelectionMode(QAbstractItemView::NoSelection);

    auto* lists = new QHBoxLayout;
    lists->addLayout(Captioned("Who Is Legal", legal_, form.legalLines));
    lists->addLayout(Captioned("Who Bid this Pairing Number", bids_, form.bidLines));

    ButtonRow buttons =
        MakeButtonRow({QStringLiteral("Assign..."), QStringLiteral("Cancel")}, this);
    buttons.buttons[0]->setDefault(true);
    connect(buttons.buttons[0], &QPushButton::clicked, this, &WhoIsLegalDialog::Assign);
    connect(buttons.buttons[1], &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addLayout(buttons.layout);
}

void WhoIsLegalDialog::Assign() {
    const QList<QListWidgetItem*> picked = legal_->selectedItems();
    // With nothing picked the form gets -1. Otherwise it gets the picked item's row, which follows
    // the order of legalLines.
    form_.selection = picked.isEmpty() ? -1 : legal_->row(picked.front());
    // A false result keeps the dialog open with the selection intact, so the user can pick again
    // or cancel.
    if (form_.Assign()) {
        accept();
    }
}

}  // namespace tallow
