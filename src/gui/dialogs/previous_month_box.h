#pragma once
// "Previous Month Data" of the employee information dialog: a slider over
// the days before and at the start of the month and the controls of the day
// it shows. Moving the slider stores the day it leaves; a time that does not
// read keeps the slider where it was.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

namespace tallow {

class EmployeeInfoForm;

class PreviousMonthBox final : public QGroupBox {
    Q_OBJECT

  public:
    PreviousMonthBox(EmployeeInfoForm& form, QWidget* parent);

    // Hands what the controls of the day shown hold to the form.
    void ReadDay();

    QSlider& Slider() { return *slider_; }

  private:
    void MoveTo(int position);
    void ShowDay();

    EmployeeInfoForm& form_;
    QSlider* slider_;
    QLabel* date_;
    QLabel* code_;
    QLineEdit* dutyStart_;
    QLineEdit* timeOnDuty_;
    QLineEdit* hardTime_;
    QLineEdit* pairingStart_;
    QLineEdit* pairingTafb_;
    QCheckBox* worked_;
    QCheckBox* carsDuty_;
};

}  // namespace tallow
