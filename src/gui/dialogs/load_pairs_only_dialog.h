#pragma once
// "Load Oxbellows Pairings": a base letter and an equipment digit typed by
// hand, and whether to use them instead of what the schedule implies. OK
// runs the load; the dialog stays open when the form refuses.

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>

namespace tallow {

class LoadPairsOnlyForm;

class LoadPairsOnlyDialog final : public QDialog {
    Q_OBJECT

  public:
    LoadPairsOnlyDialog(LoadPairsOnlyForm& form, QWidget* parent);

    void accept() override;

  private:
    LoadPairsOnlyForm& form_;
    QLineEdit* baseCode_;
    QLineEdit* eqpCode_;
    QCheckBox* manual_;
};

}  // namespace tallow
