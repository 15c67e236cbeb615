#pragma once
// "Pairing Transaction History. Use F1 to Undo these Items": the undo
// history, newest first, one row per transaction with its tab-separated
// fields in columns, and OK. It only shows; F1 on the board undoes.

#include <QDialog>
#include <QTreeWidget>

namespace tallow {

struct ReportList;

class HistoryDialog final : public QDialog {
    Q_OBJECT

  public:
    HistoryDialog(const ReportList& history, QWidget* parent);

    QTreeWidget& List() { return *list_; }

  private:
    QTreeWidget* list_;
};

}  // namespace tallow
