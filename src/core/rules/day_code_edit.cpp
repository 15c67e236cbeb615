/*
 * Puts a toolbox code on a period day of a line or takes it off, and reruns that line's rules and
 * block credit after each change. The block-holder line and the day balance are not touched per
 * day: a caller changing many days calls FinishDayCodeChanges once at the end.
 */
#include "core/rules/day_code_edit.h"

#include "core/rules/block_credit.h"
#include "core/rules/block_holder_line.h"
#include "core/rules/block_rules.h"
#include "core/rules/day_balance.h"
#include "core/rules/rule_line.h"

namespace tallow {
namespace {

// The rules run with the current duty rule set (false), and the block credit runs after them, for
// this row only.
void LineChanged(EditContext& context, int row) {
    CheckEmployee(context.schedule, row, false);
    BlockCredit(context.schedule, context.desktop, row, false);
}

}  // namespace

bool PlaceDayCode(EditContext& context, int row, int day, const DayCode& code) {
    TSchedule& schedule = context.schedule;
    if (!IsEmployeeRow(schedule, row) || !IsPeriodDay(schedule, day)) {
        return false;
    }
    TPilot& employee = schedule.employees[static_cast<size_t>(row)];
    // A day that a pairing of the line runs through cannot take a code. When PlaceCode refuses as
    // well, false returns before the line's checks run.
    if (DayInsidePairing(schedule, employee, day) ||
        !PlaceCode(employee, day, code.code, code.crewCode, code.detail)) {
        return false;
    }
    LineChanged(context, row);
    return true;
}

std::optional<DayCode> ClearDayCode(EditContext& context, int row, int day) {
    TSchedule& schedule = context.schedule;
    if (!IsEmployeeRow(schedule, row) || !IsPeriodDay(schedule, day)) {
        return std::nullopt;
    }
    TPilot& employee = schedule.employees[static_cast<size_t>(row)];
    const auto entry = static_cast<size_t>(day);
    // Any day not marked kDayToolbox yields none, and nothing is cleared or checked.
    if (employee.dayPairing[entry] != kDayToolbox) {
        return std::nullopt;
    }
    // Read before ClearCode so that the caller gets back exactly what the day held and can put it
    // back.
    DayCode held{employee.dayCode[entry], employee.dayCrewCode[entry], employee.dayDetail[entry]};
    ClearCode(employee, day);
    LineChanged(context, row);
    return held;
}

void FinishDayCodeChanges(EditContext& context) {
    UpdateBlockHolderLine(context.schedule);
    UpdateDayBalance(context.schedule);
    context.schedule.modified = 1;
}

}  // namespace tallow
