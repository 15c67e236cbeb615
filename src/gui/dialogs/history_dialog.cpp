/*
 * Turns a ReportList into a read-only, headerless list: the report's title becomes the window
 * title and each line becomes one row, split at tabs into columns. OK only accepts.
 */
#include "gui/dialogs/history_dialog.h"

#include <QVBoxLayout>

#include <algorithm>

#include "core/board/board_dialogs.h"
#include "gui/dialogs/button_row.h"
#include "gui/text_codec.h"

namespace tallow {

HistoryDialog::HistoryDialog(const ReportList& history, QWidget* parent)
    : QDialog(parent), list_(new QTreeWidget(this)) {
    setWindowTitle(FromBytes(history.title));
    // The tab stops of the list: each field starts a column.
    int columns = 1;
    for (const std::string& line : history.lines) {
        const QStringList fields = FromBytes(line).split(QLatin1Char('\t'));
        columns = std::max(columns, static_cast<int>(fields.size()));
        list_->addTopLevelItem(new QTreeWidgetItem(fields));
    }
    list_->setColumnCount(columns);
    list_->setHeaderHidden(true);
    list_->setRootIsDecorated(false);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    constexpr int kColumnGap = 16;
    for (int c = 0; c < columns; ++c) {
        list_->resizeColumnToContents(c);
        // Each column is sized to its widest cell plus kColumnGap pixels of space.
        list_->setColumnWidth(c, list_->columnWidth(c) + kColumnGap);
    }
    list_->setMinimumSize(460, 320);

    ButtonRow buttons = MakeButtonRow({QStringLiteral("OK")}, this);
    buttons.buttons[0]->setDefault(true);
    connect(buttons.buttons[0], &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addLayout(buttons.layout);
}

}  // namespace tallow
