/*
 * Collects index, name and employee number and hands them to the roster form on Insert; Delete
 * sends the list's current row. After each change the whole list and the status line are rebuilt
 * from the form's lines, selection and status. An event filter on the list viewport tracks a drag.
 * A press records the line under the pointer and each move asks the form about the line now under
 * it. A release over a different line drops there. After an insert the form chooses which field
 * gets the focus.
 */
#include "gui/dialogs/edit_roster_dialog.h"

#include <QFormLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/model/edit_roster_form.h"
#include "gui/dialogs/button_row.h"
#include "gui/dialogs/picture_edit.h"
#include "gui/text_codec.h"

namespace tallow {

EditRosterDialog::EditRosterDialog(EditRosterForm& form, QWidget* parent)
    : QDialog(parent),
      form_(form),
      index_(PatternEdit(QStringLiteral("[0-9]{0,%1}").arg(EditRosterForm::kIndexDigits),
                         form.index, this)),
      name_(new QLineEdit(FromBytes(form.name), this)),
      number_(PatternEdit(QStringLiteral("[0-9]{0,%1}").arg(EditRosterForm::kNumberDigits),
                          form.employeeNumber, this)),
      roster_(new QListWidget(this)),
      status_(new QLabel(this)) {
    setWindowTitle(FromBytes(EditRosterForm::kTitle));
    name_->setMaxLength(static_cast<int>(EditRosterForm::kNameLength));
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Index"), index_);
    fields->addRow(QStringLiteral("Name"), name_);
    fields->addRow(QStringLiteral("Emp # 9 digits max"), number_);
    layout->addLayout(fields);
    ButtonRow insert = MakeButtonRow({QStringLiteral("Insert Employee")}, this);
    connect(insert.buttons[0], &QPushButton::clicked, this, &EditRosterDialog::Insert);
    layout->addLayout(insert.layout);

    roster_->setSelectionMode(QAbstractItemView::SingleSelection);
    roster_->setMinimumSize(320, 360);
    roster_->setMouseTracking(true);
    // The filter sits on the viewport, where the list's mouse events arrive. Mouse tracking
    // delivers moves even with no button held, which eventFilter ignores while no drag is active.
    roster_->viewport()->installEventFilter(this);
    layout->addWidget(roster_);
    ButtonRow remove = MakeButtonRow({QStringLiteral("Delete Selected Employee")}, this);
    connect(remove.buttons[0], &QPushButton::clicked, this, &EditRosterDialog::Delete);
    layout->addLayout(remove.layout);
    status_->setMinimumWidth(320);
    layout->addWidget(status_);
    layout->addWidget(new QLabel(FromBytes(EditRosterForm::kNote), this));

    ButtonRow buttons = MakeButtonRow({QStringLiteral("OK")}, this);
    buttons.buttons[0]->setDefault(true);
    connect(buttons.buttons[0], &QPushButton::clicked, this, &QDialog::accept);
    layout->addLayout(buttons.layout);
    ShowRoster();
}

void EditRosterDialog::ShowRoster() {
    roster_->clear();
    for (const std::string& line : form_.lines) {
        roster_->addItem(FromBytes(line));
    }
    // A selection out of range, such as -1 or a row gone after a delete, leaves no row set
    // current.
    if (form_.selection >= 0 && form_.selection < roster_->count()) {
        roster_->setCurrentRow(form_.selection);
    }
    status_->setText(FromBytes(form_.status));
}

int EditRosterDialog::LineAt(QPoint point) const {
    const QListWidgetItem* item = roster_->itemAt(point);
    // Returns -1 for a point that lies on no item, such as below the last line.
    return item == nullptr ? -1 : roster_->row(item);
}

void EditRosterDialog::Insert() {
    form_.index = ToBytes(index_->text());
    form_.name = ToBytes(name_->text());
    form_.employeeNumber = ToBytes(number_->text());
    form_.InsertEmployee();
    ShowRoster();
    // Focus returns to the field the form names; any value other than Index or Name lands on the
    // number field.
    QLineEdit* focus = form_.focus == RosterField::Index  ? index_
                       : form_.focus == RosterField::Name ? name_
                                                          : number_;
    focus->setFocus();
}

void EditRosterDialog::Delete() {
    form_.selection = roster_->currentRow();
    form_.DeleteSelectedEmployee();
    ShowRoster();
}

bool EditRosterDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched != roster_->viewport()) {
        return QDialog::eventFilter(watched, event);
    }
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton) {
                // A press on empty space stores -1, so no drag starts.
                draggedLine_ = LineAt(mouse->position().toPoint());
            }
            break;
        }
        case QEvent::MouseMove:
            if (draggedLine_ >= 0) {
                const int over = LineAt(static_cast<QMouseEvent*>(event)->position().toPoint());
                // over is -1 while the pointer is on no item; the form is told anyway and its
                // status text is shown again.
                form_.Drag(draggedLine_, over);
                status_->setText(FromBytes(form_.status));
            }
            break;
        case QEvent::MouseButtonRelease: {
            const int line = draggedLine_;
            // The drag is cleared before any return, so every release ends it.
            draggedLine_ = -1;
            const int target = LineAt(static_cast<QMouseEvent*>(event)->position().toPoint());
            // Dropping on the same line or off the items changes nothing. A real drop returns
            // true, so the list never sees this release.
            if (line >= 0 && target >= 0 && target != line) {
                form_.Drop(line, target);
                ShowRoster();
                return true;
            }
            break;
        }
        case QEvent::Leave:
            // Leaving the viewport is reported to the form and its status is shown again; a drag
            // in progress is not cancelled.
            form_.LeaveList();
            status_->setText(FromBytes(form_.status));
            break;
        default:
            break;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace tallow
