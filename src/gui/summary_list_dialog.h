#pragma once
// The summary list of an import's warnings: a title, one list box and OK.
// Every line starts selected, so Ctrl+C copies the list again.

#include <QDialog>
#include <QListWidget>

#include <string>
#include <vector>

namespace tallow {

class SummaryListDialog final : public QDialog {
    Q_OBJECT

  public:
    SummaryListDialog(const QString& title, const std::vector<std::string>& lines, QWidget* parent);

    QListWidget& List() { return *list_; }
    // The selected lines, one per line, on the clipboard.
    void CopySelection();

  private:
    QListWidget* list_;
};

}  // namespace tallow
