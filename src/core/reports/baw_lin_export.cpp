/*
 * Builds the export paths from the schedule file's path, then writes the BAW file and the LIN file
 * through FileSystem, showing any failure on the Desktop and stopping there. The BAW text must be
 * produced first, because building it marks the rows that the LIN text lists.
 */
#include "core/reports/baw_lin_export.h"

#include "core/model/schedule.h"
#include "core/platform/desktop.h"
#include "core/platform/file_system.h"
#include "core/reports/baw_record.h"
#include "core/reports/lin_file.h"

namespace tallow {

namespace {

struct FileMessages {
    const char* cannotCreate;
    const char* writeFailed;
};

constexpr FileMessages kBawMessages = {
    "Cant create BAW file for Exporting Blocks",
    "Cannot Save BAW File to specified disk. Disk may be full",
};
constexpr FileMessages kLinMessages = {
    "Cant create LIN file for Exporting Blocks",
    "Cannot Save LIN file to specified disk. Disk may be full",
};

std::string ExportFolder(const std::string& schedulePath) {
    // Keeps everything before the last slash: "/home/a/june.sch" gives "/home/a/Export".
    return schedulePath.substr(0, schedulePath.rfind('/')) + "/Export";
}

// Shows the failure, if any; true when the file was written. The file system
// reports a full disk and every other failed write alike, so the disk-full
// text, which says what to try, stands for both.
bool Written(WriteStatus status, const FileMessages& messages, Desktop& desktop) {
    switch (status) {
        case WriteStatus::Ok:
            return true;
        case WriteStatus::CannotCreate:
            ShowInfo(desktop, messages.cannotCreate, "File Error", MessageIcon::Stop);
            return false;
        case WriteStatus::WriteFailed:
            ShowInfo(desktop, messages.writeFailed, "File Error", MessageIcon::Stop);
            return false;
    }
    // Reached only for a status outside the three named ones.
    return false;
}

}  // namespace

std::string BawPath(const std::string& schedulePath, const std::string& fileName) {
    // A path without a slash has no folder part, and the caller treats the empty result as a
    // schedule that has not been named.
    if (schedulePath.find('/') == std::string::npos) {
        return {};
    }
    // A schedule at "/home/a/june.sch" with the file name "JUN" gives "/home/a/Export/JUN.BAW".
    return ExportFolder(schedulePath) + "/" + fileName + ".BAW";
}

std::string LinPath(const std::string& bawPath) {
    // Cuts at the last dot, so "/home/a/Export/JUN.BAW" becomes "/home/a/Export/JUN.LIN".
    return bawPath.substr(0, bawPath.rfind('.')) + ".LIN";
}

void WriteExportFiles(TSchedule& schedule, const ExportChoice& choice, Desktop& desktop,
                      FileSystem& files, std::vector<std::string>& summary) {
    const std::string bawPath = BawPath(schedule.fileName, choice.fileName);
    if (bawPath.empty()) {
        ShowInfo(desktop, "File Must be Named First, Select Save As", "File Error");
        return;
    }
    // A folder that cannot be made means the file cannot be created in it.
    if (!files.MakeDirectories(ExportFolder(schedule.fileName))) {
        ShowInfo(desktop, kBawMessages.cannotCreate, "File Error", MessageIcon::Stop);
        return;
    }
    // The question is asked only for flight attendant schedules; every other crew group exports
    // all rows without being asked.
    const bool reserveOnly =
        schedule.crewGroup == CrewGroup::FlightAttendants &&
        AskYesNo(desktop, "Do you want to Export ONLY Reserve and Partial Blocks", "Tallowbright");

    if (!Written(files.WriteFileAtomically(bawPath, BawFileText(schedule, choice, reserveOnly)),
                 kBawMessages, desktop)) {
        return;
    }
    // Runs only after the BAW file is written, so exportSelected already holds this export's
    // marks.
    const std::string linText = LinFileText(schedule, choice, summary);
    if (!Written(files.WriteFileAtomically(LinPath(bawPath), linText), kLinMessages, desktop)) {
        return;
    }
    ShowInfo(desktop, "Finished Exporting to Vellumix format", "Tallowbright",
             MessageIcon::Information);
    // Added only when both files were written.
    summary.push_back("Export Completed");
}

}  // namespace tallow
