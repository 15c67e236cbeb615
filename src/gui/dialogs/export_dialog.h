#pragma once
// "Export Schedules for Oxbellows Vellumix": the mandatory checklist, the
// crew type, the file name and the two codes, the export summary, and
// "Export Now", OK and Cancel. "Export Now" writes the files and leaves the
// dialog open with the summary brought up to date.

#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include <array>

namespace tallow {

class ExportForm;

class ExportDialog final : public QDialog {
    Q_OBJECT

  public:
    ExportDialog(ExportForm& form, QWidget* parent);

    void accept() override;

    QListWidget& Summary() { return *summary_; }

  private:
    void ReadControls();
    void ExportNow();
    void ShowSummary();

    ExportForm& form_;
    std::array<QRadioButton*, 3> crewTypes_{};
    QLineEdit* fileName_;
    QLineEdit* baseCode_;
    QLineEdit* eqpCode_;
    QListWidget* summary_;
};

}  // namespace tallow
