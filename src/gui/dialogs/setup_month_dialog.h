#pragma once
// "Setup Month": one scroll bar per month setup value, in its group, with
// the value beside it. Each movement is stored by the form at once, so OK
// only closes the dialog; "Info" opens the month's global information.

#include <QDialog>
#include <QScrollBar>

#include <array>
#include <functional>

#include "core/model/setup_month_form.h"

namespace tallow {

class SetupMonthDialog final : public QDialog {
    Q_OBJECT

  public:
    SetupMonthDialog(SetupMonthForm& form, std::function<void()> info, QWidget* parent);

    QScrollBar& Bar(SetupBar bar) { return *bars_[static_cast<size_t>(bar)]; }

  private:
    SetupMonthForm& form_;
    std::array<QScrollBar*, kSetupBarCount> bars_{};
};

}  // namespace tallow
