#pragma once
// Putting a toolbox code on a day and taking it off again the way a toolbox
// click does, with the rules and the block credit of the line run after it,
// for the operations that change many days at once (an import and its undo).

#include <optional>

#include "core/files/change_group.h"
#include "core/rules/assignment_context.h"

namespace tallow {

// Only on a free period day of an employee row that no pairing of the line
// runs through; false leaves everything as it was.
bool PlaceDayCode(EditContext& context, int row, int day, const DayCode& code);
// Takes the code off the day and returns what it held; none when the day
// holds no code.
std::optional<DayCode> ClearDayCode(EditContext& context, int row, int day);
// What follows changes of codes on the lines: the block-holder line and the
// day balance, and the schedule marked modified.
void FinishDayCodeChanges(EditContext& context);

}  // namespace tallow
