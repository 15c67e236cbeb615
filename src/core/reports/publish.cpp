/*
 * Writes the publishing set. PublishForInternet takes the four paths from PublishPathsFor and
 * computes each row's block credit for InternetPage. It then writes the page and the CSV texts
 * through Write, which shows the failure message of that file's kind and returns false. Progress
 * marks go to the schedule's log file around the writes.
 */
#include "core/reports/publish.h"

#include <cstdint>
#include <vector>

#include "core/model/schedule.h"
#include "core/model/text_format.h"
#include "core/platform/desktop.h"
#include "core/platform/file_system.h"
#include "core/reports/internet_page.h"
#include "core/reports/publish_csv.h"
#include "core/rules/block_credit.h"

namespace tallow {
namespace {

constexpr const char* kFileError = "File Error";
constexpr const char* kCannotCreatePage = "Cant create file for Internet Publishing";
constexpr const char* kCannotCreateCsv = "Cant create CSV file";

// A file that could not be written, whether at its creation or later, stops
// the command with the message of its kind.
bool Write(FileSystem& files, Desktop& desktop, const std::string& path, const std::string& text,
           const char* failure) {
    // Any status other than Ok counts as a failure and shows the given message with a stop icon.
    if (files.WriteFileAtomically(path, text) == WriteStatus::Ok) {
        return true;
    }
    ShowInfo(desktop, failure, kFileError, MessageIcon::Stop);
    return false;
}

}  // namespace

bool PublishPathsFor(const std::string& fileName, PublishPaths& paths) {
    const size_t slash = fileName.rfind('/');
    // Both searches take the last match. "/data/x.y/APR" has its dot before the slash and is
    // refused; "/data/APR2027.jx2" gives the page "/data/APR2027.htm".
    const size_t dot = fileName.rfind('.');
    // A dot in a folder's name is no extension of the file.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return false;
    }
    const std::string base = fileName.substr(0, dot);
    paths.page = base + ".htm";
    paths.blocks = base + ".csv";
    paths.monthLayout = base + "_Month_Layout.csv";
    paths.plannedAbsences = base + " VX Planned Absences.csv";
    // A bare file name has no folder, so the closing message names an empty one.
    paths.folder = slash == std::string::npos ? std::string() : fileName.substr(0, slash);
    return true;
}

bool PublishForInternet(TSchedule& schedule, Desktop& desktop, FileSystem& files) {
    PublishPaths paths;
    if (!PublishPathsFor(schedule.fileName, paths)) {
        ShowInfo(desktop, "File Must be Named First, Select Save As", kFileError,
                 MessageIcon::Information);
        return false;
    }
    // One credit per row in use, indexed by row and computed before any file is written.
    std::vector<int32_t> credits;
    for (int r = 0; r < schedule.RowsInUse(); ++r) {
        credits.push_back(BlockCredit(schedule, desktop, r, false));
    }

    schedule.logFile.Write("SaveForNetBegin\n");
    if (!Write(files, desktop, paths.page, InternetPage(schedule, credits), kCannotCreatePage)) {
        return false;
    }
    // The page's end mark is logged only once the page was written.
    schedule.logFile.Write("SaveForNetEnd\n");

    schedule.logFile.Write("Save CSV begin\n");
    // The || stops at the first failure, so the month layout is not tried when the blocks file
    // fails.
    if (!Write(files, desktop, paths.blocks, BlocksCsv(schedule), kCannotCreateCsv) ||
        !Write(files, desktop, paths.monthLayout, MonthLayoutCsv(schedule), kCannotCreateCsv)) {
        return false;
    }
    schedule.logFile.Write("Save CSV begin\n");
    if (!Write(files, desktop, paths.plannedAbsences, PlannedAbsencesCsv(schedule),
               kCannotCreateCsv)) {
        return false;
    }
    ShowInfo(desktop, Format("HTML and Various CVS Files Saved to folder %s", paths.folder.c_str()),
             "Tallowbright");
    return true;
}

}  // namespace tallow
