/*
 * Fills a list widget from a ReportList's lines and takes its title and hint from the report. The
 * captions of the button row depend on the Cancel choice and on whether the report offers copy.
 * The buttons are then connected by position in that same order, so the caption list and the
 * connections must change together. A double click passes the row to the report's callback and
 * then rebuilds the list from the report's lines.
 */
#include "gui/dialogs/report_list_dialog.h"

#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

#include "core/board/board_dialogs.h"
#include "gui/dialogs/button_row.h"
#include "gui/text_codec.h"

namespace tallow {

ReportListDialog::ReportListDialog(ReportList& report, Cancel cancel, QWidget* parent)
    : QDialog(parent), report_(report), list_(new QListWidget(this)) {
    setWindowTitle(FromBytes(report.title));
    list_->setMinimumSize(620, 360);
    ShowLines();
    if (report.doubleClick) {
        connect(list_, &QListWidget::doubleClicked, this, &ReportListDialog::DoubleClicked);
    }

    QStringList captions{QStringLiteral("OK")};
    if (cancel == Cancel::Offered) {
        captions += QStringLiteral("Cancel");
    }
    if (report.copy) {
        captions += QString::fromLatin1(kCopyCaption);
    }
    ButtonRow buttons = MakeButtonRow(captions, this);
    buttons.buttons[0]->setDefault(true);
    connect(buttons.buttons[0], &QPushButton::clicked, this, &QDialog::accept);
    // next counts past OK and, when offered, Cancel: with Cancel offered the copy button sits at
    // index 2, without it at index 1.
    size_t next = 1;
    if (cancel == Cancel::Offered) {
        connect(buttons.buttons[next++], &QPushButton::clicked, this, &QDialog::reject);
    }
    if (report.copy) {
        connect(buttons.buttons[next], &QPushButton::clicked, this, [this] { report_.copy(); });
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    if (!report.hint.empty()) {
        layout->addWidget(new QLabel(FromBytes(report.hint), this));
    }
    layout->addLayout(buttons.layout);
}

void ReportListDialog::ShowLines() {
    list_->clear();
    for (const std::string& line : report_.lines) {
        list_->addItem(FromBytes(line));
    }
}

void ReportListDialog::DoubleClicked(const QModelIndex& index) {
    const int row = index.row();
    report_.doubleClick(static_cast<size_t>(row));
    ShowLines();
    // The callback may have shortened the lines, so the old row is capped at the last line; an
    // emptied list gives row -1, which leaves no current row.
    list_->setCurrentRow(std::min(row, list_->count() - 1));
}

}  // namespace tallow
