/*
 * Lists the form's lines in a fixed-width font with their saved selections. On Done it writes the
 * list's selection back to the form, whose Done decides whether the dialog may close.
 */
#include "gui/dialogs/crew_complement_dialog.h"

#include <QFontDatabase>
#include <QLabel>
#include <QVBoxLayout>

#include "core/pairings/crew_complement_form.h"
#include "gui/dialogs/button_row.h"
#include "gui/text_codec.h"

namespace tallow {

CrewComplementDialog::CrewComplementDialog(CrewComplementForm& form, QWidget* parent)
    : QDialog(parent), form_(form), days_(new QListWidget(this)) {
    setWindowTitle(FromBytes(form.Title()));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(FromBytes(form.Hint()), this));

    // The lines are laid out in columns of characters.
    days_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    days_->setSelectionMode(QAbstractItemView::MultiSelection);
    for (size_t i = 0; i < form.lines.size(); ++i) {
        auto* item = new QListWidgetItem(FromBytes(form.lines[i]), days_);
        item->setSelected(i < form.selected.size() && form.selected[i]);
    }
    // Wide enough for 50 digits of the fixed font, 360 pixels tall.
    days_->setMinimumSize(days_->fontMetrics().horizontalAdvance(QString(50, QLatin1Char('0'))),
                          360);
    layout->addWidget(days_);

    ButtonRow buttons = MakeButtonRow({QStringLiteral("Done")}, this);
    buttons.buttons[0]->setDefault(true);
    connect(buttons.buttons[0], &QPushButton::clicked, this, &CrewComplementDialog::accept);
    layout->addLayout(buttons.layout);
}

void CrewComplementDialog::accept() {
    // Sized from the list, not the form, so there is one flag per row. When Done returns false the
    // dialog stays open, and because reject also calls accept, Escape or the close button stay
    // open too.
    form_.selected.assign(static_cast<size_t>(days_->count()), false);
    for (int i = 0; i < days_->count(); ++i) {
        form_.selected[static_cast<size_t>(i)] = days_->item(i)->isSelected();
    }
    if (form_.Done()) {
        QDialog::accept();
    }
}

}  // namespace tallow
