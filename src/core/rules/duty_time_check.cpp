/*
 * Runs the duty-time check of one line. The four public entry points choose between a roster row
 * and a line kept outside the roster, and between the current and the old rule set. All of them
 * end in the same sequence of passes over a DutyTimeline built for that line and rule set, with
 * totals and results written to the pilot.
 */
#include "core/rules/duty_time_check.h"

#include "core/model/schedule.h"
#include "core/rules/duty_fatigue_patterns.h"
#include "core/rules/duty_rest_days.h"
#include "core/rules/duty_results.h"
#include "core/rules/duty_scheme_walk.h"
#include "core/rules/duty_timeline.h"

namespace tallow {
namespace {

// The passes run in a fixed order: totals, night rests, single free days and five-day blocks, then
// the fatigue patterns (current rules only), the scheme walk, its failure report and the duty
// table.
void RunDutyTimeCheck(TSchedule& schedule, TPilot& pilot, DutyRuleSet rules) {
    const int monthLength = MonthLength(schedule);
    DutyTimeline line = BuildDutyTimeline(schedule, pilot, rules);
    FillDutyTotals(line, pilot);
    MarkLocalNightRests(line);
    MarkSingleDaysFree(line, rules);
    MarkFiveDayBlocks(line, monthLength);
    if (rules == DutyRuleSet::Current) {
        CheckFatiguePatterns(line, schedule, pilot);
    }
    WalkDutySchemes(line, schedule, rules, pilot);
    ReportSchemeFailures(line, schedule, pilot);
    WriteDutyTable(line, schedule, pilot);
}

// A row outside the roster returns silently, with nothing cleared or written.
void RunDutyTimeCheck(TSchedule& schedule, int row, DutyRuleSet rules) {
    if (row < 0 || static_cast<size_t>(row) >= schedule.employees.size()) {
        return;
    }
    RunDutyTimeCheck(schedule, schedule.employees[static_cast<size_t>(row)], rules);
}

}  // namespace

void DutyTimeCheck(TSchedule& schedule, int row) {
    RunDutyTimeCheck(schedule, row, DutyRuleSet::Current);
}

void DutyTimeCheckOld(TSchedule& schedule, int row) {
    RunDutyTimeCheck(schedule, row, DutyRuleSet::Old);
}

void DutyTimeCheck(TSchedule& schedule, TPilot& pilot) {
    RunDutyTimeCheck(schedule, pilot, DutyRuleSet::Current);
}

void DutyTimeCheckOld(TSchedule& schedule, TPilot& pilot) {
    RunDutyTimeCheck(schedule, pilot, DutyRuleSet::Old);
}

}  // namespace tallow
