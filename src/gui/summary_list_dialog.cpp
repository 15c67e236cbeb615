/*
 * Shows lines in a read-only list with an OK button and lets the user copy them. Several lines can
 * be selected. The copy shortcut puts the selected lines, or every line when none is selected, on
 * the clipboard joined by line feeds.
 */
#include "gui/summary_list_dialog.h"

#include <QAction>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QVBoxLayout>

#include "gui/text_codec.h"

namespace tallow {

SummaryListDialog::SummaryListDialog(const QString& title, const std::vector<std::string>& lines,
                                     QWidget* parent)
    : QDialog(parent), list_(new QListWidget(this)) {
    setWindowTitle(title);
    for (const std::string& line : lines) {
        list_->addItem(FromBytes(line));
    }
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setMinimumSize(520, 300);

    // Added to the list so that the standard copy shortcut calls CopySelection within the dialog's
    // window.
    auto* copy = new QAction(this);
    copy->setShortcut(QKeySequence::Copy);
    connect(copy, &QAction::triggered, this, &SummaryListDialog::CopySelection);
    list_->addAction(copy);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addWidget(buttons);
}

void SummaryListDialog::CopySelection() {
    QStringList selected;
    QStringList all;
    // One pass collects every line in order and, at the same time, the selected ones, so a copy
    // keeps the list's order and not the order of selection. For example, with lines A, B and C,
    // selecting C and then A copies A and then C.
    for (int i = 0; i < list_->count(); ++i) {
        all += list_->item(i)->text();
        if (list_->item(i)->isSelected()) {
            selected += all.back();
        }
    }
    QGuiApplication::clipboard()->setText(
        (selected.isEmpty() ? all : selected).join(QLatin1Char('\n')));
}

}  // namespace tallow
