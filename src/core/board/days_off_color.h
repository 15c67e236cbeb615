#pragma once
// Whether an employee's days-off count meets what the line needs: the colour
// the board draws the count in.

#include "core/board/board_view.h"
#include "core/model/schedule.h"

namespace tallow {

// The colour role for the days-off count `shown` of employee row `row`:
// kReserveColor when a reserve or leave block balances exactly,
// kOutOfRangeColor when the line has too few days off (or a reserve block
// does not balance), kInRangeColor otherwise.
BoardColor DaysOffColor(const TSchedule& schedule, int row, int shown);

}  // namespace tallow
