/*
 * Makes the copies of the schedule without personal data and mails the schedule file. Path helpers
 * split the schedule's file name at its last '/' to place copies in Viewer or Company folders
 * beside it. SaveForViewer and SaveForCompany run the same order: show the warnings report,
 * require a folder, and save the schedule's own file. WriteCopy then strips personal data and
 * saves the copy, and Reload empties the schedule and loads its own file again through the
 * CopyBoard callbacks. MailSchedule instead sends the full file after saving changes and asking.
 */
#include "core/reports/viewer_copy.h"

#include "core/model/schedule.h"
#include "core/model/text_format.h"
#include "core/platform/desktop.h"
#include "core/platform/file_system.h"
#include "core/reports/personal_data.h"
#include "core/rules/warnings_report.h"

namespace tallow {
namespace {

constexpr const char* kCaption = "Tallowbright";
constexpr size_t kNoFolder = std::string::npos;

// Only '/' separates folders, and a name with none has an empty folder, e.g. "/s/May.jx2" gives
// "/s" and "May.jx2".
std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == kNoFolder ? std::string() : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == kNoFolder ? path : path.substr(slash + 1);
}

// The name's extension replaced, or the extension added to a name without one.
std::string WithExtension(const std::string& path, std::string_view extension) {
    const size_t slash = path.rfind('/');
    const size_t dot = path.rfind('.');
    // A dot counts only after the last slash, so "/a.b/May" gets the extension appended rather
    // than being cut at "a".
    const bool hasExtension = dot != std::string::npos && (slash == kNoFolder || dot > slash);
    return (hasExtension ? path.substr(0, dot) : path) + std::string(extension);
}

// The copies are written next to the schedule file, so it needs a folder.
bool NamedWithFolder(const TSchedule& schedule, Desktop& desktop) {
    if (schedule.fileName.find('/') != kNoFolder) {
        return true;
    }
    ShowInfo(desktop, "File Must be Named First, Select Save As", "File Error",
             MessageIcon::Information);
    return false;
}

void ShowReport(TSchedule& schedule, Desktop& desktop, const CopyBoard& board) {
    if (board.showWarningsReport) {
        board.showWarningsReport();
    } else {
        desktop.ShowList("Tallowbright Exceptions and Warnings Report",
                         WarningsReportLines(schedule));
    }
}

void Reload(TSchedule& schedule, Desktop& desktop, FileSystem& files, const CopyBoard& board) {
    // The name is kept in a local and written back after DeleteAll, so the load reads the
    // schedule's own file whatever DeleteAll leaves in fileName.
    const std::string path = schedule.fileName;
    if (board.closeBoard) {
        board.closeBoard();
    }
    schedule.DeleteAll();
    schedule.fileName = path;
    const LoadResult result = LoadSchedule(schedule, path, files, desktop);
    // Two-captain days are marked only on a loaded schedule; reopenBoard still gets the result
    // when loading failed.
    if (result.loaded) {
        schedule.MarkTwoCaptainDays();
    }
    if (board.reopenBoard) {
        board.reopenBoard(result);
    }
}

// Strips the schedule in memory, saves it as the copy and loads the
// schedule's own file again, whether or not the copy was written.
bool WriteCopy(TSchedule& schedule, Desktop& desktop, FileSystem& files, const CopyBoard& board,
               const std::string& path, FileKind kind, int lastDay, FileNotes notes) {
    // Creates the Viewer or Company folder so it exists when the save opens the copy.
    files.MakeDirectories(FolderOf(path));
    WaitCursor wait(desktop);
    StripPersonalData(schedule, lastDay, notes);
    const bool written = SaveSchedule(schedule, path, kind, files, desktop, board.windows);
    // The reload runs after a failed save too, so the stripped schedule is replaced either way.
    Reload(schedule, desktop, files, board);
    return written;
}

bool Mail(Desktop& desktop, const std::string& path) {
    const MailResult result = desktop.MailFile(path);
    if (!result.sent) {
        // An empty error from the mail program falls back to a fixed message.
        ShowInfo(desktop, result.error.empty() ? "No mail program is set up." : result.error,
                 kCaption, MessageIcon::Exclamation);
    }
    return result.sent;
}

bool SaveOwnFile(TSchedule& schedule, Desktop& desktop, FileSystem& files,
                 const OpenWindows& windows) {
    // Saved as a working file under its own name, with the windows open now.
    return SaveSchedule(schedule, schedule.fileName, FileKind::Working, files, desktop, windows);
}

}  // namespace

std::string ViewerFilePath(const std::string& fileName, std::string_view prefix) {
    // E.g. "/s/May.jx2" with prefix "Final_" gives "/s/Viewer/Final_May.jxv".
    return FolderOf(fileName) + "/Viewer/" + std::string(prefix) +
           WithExtension(NameOf(fileName), ".jxv");
}

std::string CompanyFilePath(const std::string& fileName) {
    return FolderOf(fileName) + "/Company/" + NameOf(fileName);
}

bool SaveForViewer(TSchedule& schedule, Desktop& desktop, FileSystem& files, const CopyBoard& board,
                   const ViewerExportDialog& runDialog) {
    // The report comes before any check, so it shows even when the command then stops.
    ShowReport(schedule, desktop, board);
    if (!NamedWithFolder(schedule, desktop)) {
        return false;
    }
    ViewerExportForm form;
    form.Load();
    if (!runDialog(form)) {
        return false;
    }
    // Stripping after a failed save would bring back the file as it was
    // before the unsaved changes.
    if (!SaveOwnFile(schedule, desktop, files, board.windows)) {
        return false;
    }
    const std::string path = ViewerFilePath(schedule.fileName, form.FilePrefix());
    // lastDay is the period's last day here, while the company copy passes 30 days past the
    // period's end and keeps the notes.
    if (!WriteCopy(schedule, desktop, files, board, path, form.kind, schedule.PeriodDays() - 1,
                   FileNotes::Remove)) {
        return false;
    }
    if (AskYesNo(desktop,
                 Format("Viewer File Saved as %s without personal data.\nDo you want to e-mail "
                        "the jxv file now.",
                        path.c_str()),
                 kCaption)) {
        Mail(desktop, path);
    }
    return true;
}

bool SaveForCompany(TSchedule& schedule, Desktop& desktop, FileSystem& files,
                    const CopyBoard& board) {
    ShowReport(schedule, desktop, board);
    if (!NamedWithFolder(schedule, desktop) ||
        !SaveOwnFile(schedule, desktop, files, board.windows)) {
        return false;
    }
    const std::string path = CompanyFilePath(schedule.fileName);
    if (!WriteCopy(schedule, desktop, files, board, path, FileKind::Working,
                   schedule.PeriodDays() + 30, FileNotes::Keep)) {
        return false;
    }
    if (AskYesNo(desktop,
                 Format("File Saved as %s without personal data.\nDo you want to e-mail the jx2 "
                        "file now.",
                        WithExtension(path, ".jx2").c_str()),
                 kCaption)) {
        // The file written, also when its name has another extension than the one shown.
        Mail(desktop, path);
    }
    return true;
}

bool MailSchedule(TSchedule& schedule, Desktop& desktop, FileSystem& files,
                  const OpenWindows& windows) {
    // An untitled or unnamed schedule stops the command without a message.
    if (schedule.untitled != 0 || schedule.fileName.empty()) {
        return false;
    }
    // Mailing the file as it was before the changes would send old blocks.
    if (schedule.modified != 0 && !SaveOwnFile(schedule, desktop, files, windows)) {
        return false;
    }
    if (!AskYesNo(desktop,
                  "This email file will include all personal data.\n Use Export feature for "
                  "Saving without personal data.\n Do you want to Continue?",
                  kCaption, MessageIcon::None)) {
        return false;
    }
    return Mail(desktop, schedule.fileName);
}

}  // namespace tallow
