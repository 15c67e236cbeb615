#pragma once
// "Employee Info": the carried-in figures, flags and qualifications of one
// employee, the block limits that override the month's, last month day by
// day, and the line's illegalities, warnings and duty-time results. OK
// stores everything and closes unless the form refuses a value.

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace tallow {

class BlockOverrideBox;
class EmployeeInfoForm;
class PreviousMonthBox;

class EmployeeInfoDialog final : public QDialog {
    Q_OBJECT

  public:
    EmployeeInfoDialog(EmployeeInfoForm& form, QWidget* parent);

    void accept() override;

    BlockOverrideBox& Overrides() { return *overrides_; }
    PreviousMonthBox& PreviousMonth() { return *previousMonth_; }
    QPlainTextEdit& QuickNotes() { return *quickNotes_; }

  private:
    QLayout* MakeFields();
    QLayout* MakeChoices();
    QLayout* MakeResultLists();
    void KeepNotesToLimit();
    void ReadControls();

    EmployeeInfoForm& form_;
    QLineEdit* name_;
    QLineEdit* number_;
    QLineEdit* checkIn_;
    QLineEdit* creditIn_;
    QLineEdit* extraCredits_;
    QLineEdit* draftCredits_;
    QLineEdit* timeBank_;
    QLineEdit* trainingAtHome_;
    QCheckBox* outsideWindow_;
    QCheckBox* reserveBidder_;
    QPlainTextEdit* quickNotes_;
    QButtonGroup* qualifications_;
    QCheckBox* firstFlag_ = nullptr;
    QCheckBox* medical_ = nullptr;
    QCheckBox* trainee_ = nullptr;
    QCheckBox* noTZ_ = nullptr;
    QCheckBox* noYCG_ = nullptr;
    QCheckBox* blockComplete_ = nullptr;
    BlockOverrideBox* overrides_ = nullptr;
    PreviousMonthBox* previousMonth_ = nullptr;
};

}  // namespace tallow
