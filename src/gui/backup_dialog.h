#pragma once
// "Backup File": the folder the schedule is copied into, a button to choose
// another, and whether each backup gets a new, dated name.

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>

namespace tallow {

class BackupForm;

class BackupDialog final : public QDialog {
    Q_OBJECT

  public:
    BackupDialog(BackupForm& form, QWidget* parent);

    void accept() override;

  private:
    void ReadControls();

    BackupForm& form_;
    QLineEdit* folder_;
    QCheckBox* newFile_;
};

}  // namespace tallow
