#pragma once
// "Other Assignment Details": one toolbox day of the period, whose codes,
// times and flags OK stores back, or one day of last month, shown read-only
// without the crew-tracking code and the exclude-credit box.

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>

namespace tallow {

class OtherAssignmentForm;

class OtherAssignmentDialog final : public QDialog {
    Q_OBJECT

  public:
    OtherAssignmentDialog(OtherAssignmentForm& form, QWidget* parent);

    void accept() override;

  private:
    OtherAssignmentForm& form_;
    QLineEdit* code_;
    QLineEdit* start_;
    QLineEdit* atWork_;
    QLineEdit* credit_;
    QLineEdit* hard_;
    QCheckBox* containsDuty_;
    QCheckBox* reserve_;
    QCheckBox* carsDuty_;
    QCheckBox* excludeCredit_;
    QLineEdit* crewCode_;
};

}  // namespace tallow
