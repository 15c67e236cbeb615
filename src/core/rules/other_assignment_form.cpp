/*
 * Loads one day of an employee's line into the form's text and box fields, and writes a period day
 * back on Ok. For a negative day, Load reads the history table and its code at timeline day day +
 * kPreviousDays. For a period day, Load and Ok work on the day's dayDetail entry, but only when
 * that day holds a toolbox assignment. Times move between the tables and the text fields through
 * ShownTime and TimeOrZero.
 */
#include "core/rules/other_assignment_form.h"

#include "core/model/text_format.h"
#include "core/rules/assignment_context.h"
#include "core/rules/employee_form_text.h"
#include "core/rules/rule_line.h"

namespace tallow {
namespace {

// History worked value that checks the reserve box for a day of last month; any nonzero worked
// value also checks the contains-duty box.
constexpr int kWorkedReserve = 2;

}  // namespace

OtherAssignmentForm::OtherAssignmentForm(TSchedule& schedule, int row, int day)
    : schedule_(schedule), row_(row), day_(day) {}

bool OtherAssignmentForm::Load() {
    if (!IsEmployeeRow(schedule_, row_)) {
        return false;
    }
    const TPilot& employee = schedule_.employees[static_cast<size_t>(row_)];
    caption = Format("%s Assignment Details", employee.name.c_str());
    lastMonth = day_ < 0;
    if (lastMonth) {
        // The day maps onto the timeline, so day -1 reads timeline day 30, the last day of last
        // month. Day -32 gives -1 and Load fails.
        const int t = day_ + kPreviousDays;
        if (t < 0) {
            return false;
        }
        const DayValues& record = employee.history[static_cast<size_t>(t)];
        date = TimelineDateText(schedule_, t);
        code = employee.historyCode[static_cast<size_t>(t)];
        start = ShownTime(record[kHistoryDutyStart]);
        atWork = ShownTime(record[kHistoryDuty]);
        credit = ShownTime(record[kHistoryCredit]);
        hard = ShownTime(record[kHistoryHard]);
        reserve = record[kHistoryWorked] == kWorkedReserve;
        containsDuty = record[kHistoryWorked] != 0;
        carsDuty = record[kHistoryCarsDuty] != 0;
        // History keeps neither field, so both are reset here, which keeps values from an earlier
        // Load from showing.
        excludeCredit = false;
        crewCode.clear();
        return true;
    }
    // ToolboxOn is null for a day outside the tables or a day with no toolbox assignment, so this
    // check comes before the tables are indexed.
    const DayValues* detail = ToolboxOn(employee, day_);
    if (detail == nullptr) {
        return false;
    }
    const auto entry = static_cast<size_t>(day_);
    date =
        Format("%s %d", std::string(schedule_.MonthNameText()).c_str(), schedule_.days[entry].day);
    code = employee.dayCode[entry];
    crewCode = employee.dayCrewCode[entry];
    start = ShownTime((*detail)[kDetailStart]);
    atWork = ShownTime((*detail)[kDetailTimeAtWork]);
    credit = ShownTime((*detail)[kDetailCredit]);
    hard = ShownTime((*detail)[kDetailHard]);
    reserve = (*detail)[kDetailReserve] != 0;
    containsDuty = (*detail)[kDetailContainsDuty] != 0;
    carsDuty = (*detail)[kDetailCarsDuty] != 0;
    excludeCredit = (*detail)[kDetailExcludeCredit] != 0;
    return true;
}

void OtherAssignmentForm::Ok() {
    // Repeats Load's checks, so a day of last month, a bad row or a day that lost its toolbox
    // assignment writes nothing.
    if (day_ < 0 || !IsEmployeeRow(schedule_, row_)) {
        return;
    }
    TPilot& employee = schedule_.employees[static_cast<size_t>(row_)];
    if (ToolboxOn(employee, day_) == nullptr) {
        return;
    }
    const auto entry = static_cast<size_t>(day_);
    DayValues& detail = employee.dayDetail[entry];
    employee.dayCode[entry] = code;
    employee.dayCrewCode[entry] = crewCode;
    // An empty start clears both the start and the time at work, even when atWork still holds
    // text.
    if (start.empty()) {
        detail[kDetailStart] = 0;
        detail[kDetailTimeAtWork] = 0;
    } else {
        detail[kDetailStart] = TimeOrZero(start, true);
        detail[kDetailTimeAtWork] = TimeOrZero(atWork, true);
    }
    detail[kDetailCredit] = TimeOrZero(credit, false);
    detail[kDetailHard] = TimeOrZero(hard, true);
    detail[kDetailReserve] = reserve ? 1 : 0;
    detail[kDetailContainsDuty] = containsDuty ? 1 : 0;
    detail[kDetailCarsDuty] = carsDuty ? 1 : 0;
    detail[kDetailExcludeCredit] = excludeCredit ? 1 : 0;
}

}  // namespace tallow
