#pragma once
// "Tallowbright Move Employee on Roster": the roster's employees and the
// prompt naming the one to move; OK moves that employee to the position
// picked in the list.

#include <QDialog>
#include <QListWidget>

namespace tallow {

class MoveEmployeeForm;

class MoveEmployeeDialog final : public QDialog {
    Q_OBJECT

  public:
    MoveEmployeeDialog(MoveEmployeeForm& form, QWidget* parent);

    void accept() override;

    QListWidget& Positions() { return *positions_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    MoveEmployeeForm& form_;
    QListWidget* positions_;
};

}  // namespace tallow
