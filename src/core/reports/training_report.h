#pragma once
// "Generate Training Report...": the month's line-indoctrination and
// line-check pairings, one line each, with their credit totals, as a small
// comma-separated file for the airline's training records.

#include <string>

namespace tallow {

class Desktop;
class FileSystem;
class TSchedule;

// The report's text.
std::string TrainingReportText(const TSchedule& schedule);

// Asks for the file and writes the report; success shows nothing. False when
// the chooser was cancelled or the file could not be written (with its message).
bool TrainingReport(const TSchedule& schedule, Desktop& desktop, FileSystem& files);

}  // namespace tallow
