#pragma once
// The quick employee dialog of a right click on a free day: the employee's
// name and the "Bidding Res or On Leave" and "Block is Complete" flags. Where
// it opens is up to its runner.

#include <QCheckBox>
#include <QDialog>

namespace tallow {

class QuickEmployeeForm;

class QuickEmployeeDialog final : public QDialog {
    Q_OBJECT

  public:
    QuickEmployeeDialog(QuickEmployeeForm& form, QWidget* parent);

    void accept() override;

  private:
    QuickEmployeeForm& form_;
    QCheckBox* reserveBidder_;
    QCheckBox* blockComplete_;
};

}  // namespace tallow
