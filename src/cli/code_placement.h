#pragma once
// Placing a toolbox code on a board day, as a click does while the toolbox
// has that code selected: the code comes from the schedule's catalogue, or
// from the built-in default table while there is none.

#include <optional>
#include <string_view>

#include "core/model/absence.h"

namespace tallow {
class TSchedule;
}  // namespace tallow

namespace tallow::cli {

// The toolbox button carrying `code` (trailing blanks of the stored code do
// not count): a catalogue entry shown in the toolbox, or a default row of the
// schedule's crew kind that has a crew-tracking code. Request buttons are
// not codes. None when no button carries it.
std::optional<TAbsence> FindToolboxCode(const TSchedule& schedule, std::string_view code);

enum class PlaceCodeResult { Placed, NotEmployeeRow, NotPeriodDay, InsidePairing, DayTaken };

// Places the code on period day `day` of row `row` and runs the line's
// rules. A day inside one of the line's pairings, other than its last day,
// is left alone, and so is a day that holds anything.
PlaceCodeResult PlaceToolboxCode(TSchedule& schedule, int row, int day, const TAbsence& code);

}  // namespace tallow::cli
