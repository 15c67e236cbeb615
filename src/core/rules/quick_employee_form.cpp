/*
 * Copies an employee's name and two flags into the form and stores the flags back as 0 or 1. The
 * form opens kBelowClick below the click point. Load and Ok each check the row, so Ok on a row
 * outside the roster writes nothing.
 */
#include "core/rules/quick_employee_form.h"

#include "core/rules/assignment_context.h"

namespace tallow {

QuickEmployeeForm::QuickEmployeeForm(TSchedule& schedule, int row, int clickX, int clickY)
    : left(clickX), top(clickY + kBelowClick), schedule_(schedule), row_(row) {}

bool QuickEmployeeForm::Load() {
    if (!IsEmployeeRow(schedule_, row_)) {
        return false;
    }
    const TPilot& employee = schedule_.employees[static_cast<size_t>(row_)];
    name = employee.name;
    reserveBidder = employee.reserveBidder != 0;
    blockComplete = employee.blockComplete != 0;
    return true;
}

void QuickEmployeeForm::Ok() {
    if (!IsEmployeeRow(schedule_, row_)) {
        return;
    }
    TPilot& employee = schedule_.employees[static_cast<size_t>(row_)];
    employee.reserveBidder = reserveBidder ? 1 : 0;
    employee.blockComplete = blockComplete ? 1 : 0;
}

}  // namespace tallow
