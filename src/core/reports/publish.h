#pragma once
// "Save Internet .htm and .csv files": the month's blocks as an HTML page and
// three CSV files next to the schedule file, named after it.

#include <string>

namespace tallow {

class Desktop;
class FileSystem;
class TSchedule;

// The four paths, from the schedule file's path without its extension.
struct PublishPaths {
    std::string page;
    std::string blocks;
    std::string monthLayout;
    std::string plannedAbsences;
    std::string folder;  // where they go, for the closing message
};

// False when the file's own name has no extension to take off: the schedule
// has not been named.
bool PublishPathsFor(const std::string& fileName, PublishPaths& paths);

// Writes the page and the three CSV files in that order, each replaced in
// one step. The first file that cannot be written stops the command with its
// message; the files written before it stay. True when all four were written.
// The block credits of every line are recomputed for the page.
bool PublishForInternet(TSchedule& schedule, Desktop& desktop, FileSystem& files);

}  // namespace tallow
