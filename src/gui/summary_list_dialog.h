#pragma once
// The summary list of an import's warnings: a title, one list box and OK.
// It opens with nothing selected; Ctrl+C copies the selected lines, or the
// whole list when none is selected.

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
    // The selected lines (every line when none is), one per line, on the clipboard.
    void CopySelection();

  private:
    QListWidget* list_;
};

}  // namespace tallow
