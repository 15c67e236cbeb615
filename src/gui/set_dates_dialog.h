#pragma once
// "Set Start and End Dates for the New Month": the period's first and last
// day, each moved a day at a time, and the month moved as a whole.

#include <QDialog>
#include <QLabel>

namespace tallow {

class Desktop;
class SetDatesForm;
class TSchedule;

class SetDatesDialog final : public QDialog {
    Q_OBJECT

  public:
    SetDatesDialog(SetDatesForm& form, TSchedule& schedule, Desktop& desktop, QWidget* parent);

    void accept() override;

  private:
    void Show();

    SetDatesForm& form_;
    TSchedule& schedule_;
    Desktop& desktop_;
    QLabel* start_;
    QLabel* end_;
};

}  // namespace tallow
