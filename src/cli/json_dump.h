#pragma once
// The schedule as one JSON object: every stored and derived field of the
// schedule, its seats and employees (each with its table `index`) and the
// toolbox catalogue, under the system's own field names. Texts are
// converted from Windows-1252 to UTF-8; dates are Julian Day Numbers, as
// the files keep them.

#include <string>

namespace tallow {
class TSchedule;
}  // namespace tallow

namespace tallow::cli {

// Seats 0..lastPairing, rows 0..employeeCount-1 and entries
// 0..toolboxCodeCount-1, each held within its table.
std::string ScheduleJson(const TSchedule& schedule);

}  // namespace tallow::cli
