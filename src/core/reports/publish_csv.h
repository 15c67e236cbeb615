#pragma once
// The three CSV files of Internet publishing: the blocks, the month layout
// (a field for every day) and the planned absences for the crew-tracking
// system. Plain single-byte text with line feeds.

#include <string>

namespace tallow {

class TSchedule;

std::string BlocksCsv(const TSchedule& schedule);
std::string MonthLayoutCsv(const TSchedule& schedule);
std::string PlannedAbsencesCsv(const TSchedule& schedule);

}  // namespace tallow
