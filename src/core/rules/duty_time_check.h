#pragma once
// The duty-time regulation check of the pilot lines: the 60/7 and 70/7
// schemes with their night-rest conditions and, in the current rule set, the
// early/late/WOCL fatigue patterns. Appends to the row's illegalitiesText,
// warningsText, carsText, dayIllegal and dayWarning (emptied beforehand by the
// caller) and fills its dutyTotals.

namespace tallow {

class TPilot;
class TSchedule;

void DutyTimeCheck(TSchedule& schedule, int row);
// The rule set in force before the fatigue patterns were added.
void DutyTimeCheckOld(TSchedule& schedule, int row);
// The same checks on a line kept outside the roster.
void DutyTimeCheck(TSchedule& schedule, TPilot& pilot);
void DutyTimeCheckOld(TSchedule& schedule, TPilot& pilot);

}  // namespace tallow
