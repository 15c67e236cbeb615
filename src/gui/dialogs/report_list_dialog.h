#pragma once
// A report shown as a list: the Pairing Warnings and Report listing, the
// Exceptions and Warnings report and the Global Information summary. Under
// the list its hint, then OK, Cancel where the report has one, and "Copy to
// Windows Clipboard" where the report can be copied. A double click hands
// the line to the report, where it takes one (the pairing listing beeps), and
// shows the report's lines again.

#include <QDialog>
#include <QListWidget>

namespace tallow {

struct ReportList;

class ReportListDialog final : public QDialog {
    Q_OBJECT

  public:
    static constexpr const char* kCopyCaption = "Copy to Windows Clipboard";

    enum class Cancel { Offered, None };

    ReportListDialog(ReportList& report, Cancel cancel, QWidget* parent);

    QListWidget& List() { return *list_; }

  private:
    void ShowLines();
    void DoubleClicked(const QModelIndex& index);

    ReportList& report_;
    QListWidget* list_;
};

}  // namespace tallow
