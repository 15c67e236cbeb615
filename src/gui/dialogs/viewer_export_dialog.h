#pragma once
// "Tallowbright - Export for  JX Viewer": which kind of viewer file to
// write, "Pre-Build", "Pre-Sked" or "Final", and OK or Cancel.

#include <QDialog>
#include <QRadioButton>

#include <array>

namespace tallow {

class ViewerExportForm;

class ViewerExportDialog final : public QDialog {
    Q_OBJECT

  public:
    ViewerExportDialog(ViewerExportForm& form, QWidget* parent);

    void accept() override;

  private:
    ViewerExportForm& form_;
    std::array<QRadioButton*, 3> kinds_{};
};

}  // namespace tallow
