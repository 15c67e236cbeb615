#pragma once
// The day entries of a LIN block record, 38 characters each, in day order.
// Dates are yymmdd (year less 2000), times four digits of minutes.
//
// A pairing starting on the day:
//   "10", carrier code, "FA" for a cabin "FA" seat (two blanks otherwise),
//   base letter, pairing number (4), blank, yymmdd, 20 blanks.
//
// A toolbox assignment (crew code "--" is not exported):
//   code part (4): "R1", "R2", "R3" and the carrier code for crew codes
//   "RA", "RB", "RE"; otherwise "99" and the crew code, left-aligned in at
//   least two; then 14 blanks, start yymmdd and time, end yymmdd and time.
//   A run of the same leave code on the following days is one entry that
//   ends on the run's last day. An assignment past midnight ends at 1440 of
//   its day, except a pilot's "RB" reserve, which ends on the next day.

#include <cstdint>
#include <string>
#include <string_view>

namespace tallow {

class TPilot;
class TSchedule;

// Whether a run of this leave code on the following days is one entry.
bool IsLeaveRunCode(std::string_view dayCode);

// The times of a toolbox entry. A negative start is written as the whole day.
struct ToolboxEntryTimes {
    int32_t start = 0;
    int32_t end = 0;
    bool endsNextDay = false;  // otherwise the end day is the entry's last day
};
ToolboxEntryTimes EntryTimes(int32_t start, int32_t timeAtWork, bool pilots,
                             std::string_view crewCode);

struct LinEntries {
    std::string text;
    int dateErrors = 0;  // entries whose end day has no date in the calendar
};

// The entries of `line`, a copy of one employee's line in `schedule`.
LinEntries LineEntries(const TSchedule& schedule, const TPilot& line);

}  // namespace tallow
