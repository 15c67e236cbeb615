#pragma once
// "Default Settings Override" of the employee information dialog: the
// "Min Days Off", "Min Blk" and "Max Blk" sliders with their values beside
// them, and the "Reset to Default" and "Reduced Block" buttons.

#include <QGroupBox>
#include <QLabel>
#include <QSlider>

#include <array>
#include <string>

namespace tallow {

class EmployeeInfoForm;
struct FormSlider;

class BlockOverrideBox final : public QGroupBox {
    Q_OBJECT

  public:
    BlockOverrideBox(EmployeeInfoForm& form, QWidget* parent);

    // Shows the form's values again after something else changed them.
    void ShowValues();

    QSlider& Slider(int index) { return *rows_[static_cast<size_t>(index)].slider; }
    QLabel& ValueText(int index) { return *rows_[static_cast<size_t>(index)].value; }

  private:
    struct Row {
        FormSlider* bound;
        std::string (EmployeeInfoForm::*text)() const;
        QSlider* slider;
        QLabel* value;
    };

    void ShowRow(const Row& row);

    EmployeeInfoForm& form_;
    std::array<Row, 3> rows_;
};

}  // namespace tallow
