#pragma once
// Writes the crew-tracking export: the BAW and LIN file pair in the folder
// "Export" next to the schedule file. Every failure is shown as a message and
// ends the export; a file already written stays. The only change to the
// schedule is the rows' exportSelected marks.

#include <string>
#include <vector>

#include "core/reports/export_choice.h"

namespace tallow {

class Desktop;
class FileSystem;
class TSchedule;

// The BAW file's path for a schedule saved at `schedulePath`; empty when the
// path has no folder part.
std::string BawPath(const std::string& schedulePath, const std::string& fileName);
// The LIN file's path: the BAW path with its extension replaced.
std::string LinPath(const std::string& bawPath);

// `choice` has been checked: a file name of 1 to 8 characters and both codes.
// Notes for the dialog's summary list are appended to `summary`.
void WriteExportFiles(TSchedule& schedule, const ExportChoice& choice, Desktop& desktop,
                      FileSystem& files, std::vector<std::string>& summary);

}  // namespace tallow
