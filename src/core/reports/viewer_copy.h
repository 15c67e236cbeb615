#pragma once
// The copies of the schedule for other people: "Save for Viewer..." writes a
// viewer file, "Finalize and Save for Company..." an ordinary schedule file,
// both without the crew's personal data; "e-mail to..." sends the full
// schedule file after a warning.
//
// The copies are made from the schedule in memory: it is saved to its own
// file, stripped, saved as the copy and then loaded again from its own file,
// which brings the personal data back.

#include <functional>
#include <string>
#include <string_view>

#include "core/files/schedule_file.h"
#include "core/reports/viewer_export_form.h"

namespace tallow {

class Desktop;
class FileSystem;
class TSchedule;

// What the board does around the copies.
struct CopyBoard {
    OpenWindows windows;  // the tool windows open now, saved with the schedule
    // Shows the warnings and exceptions report and returns once it is closed;
    // without one the report's lines go to the desktop's list dialog.
    std::function<void()> showWarningsReport;
    // Tears the board down before the schedule is emptied for the reload.
    std::function<void()> closeBoard;
    // After the reload: builds the board and reopens the windows the file names.
    std::function<void(const LoadResult&)> reopenBoard;
};

// Runs the export dialog on the form; true when it was closed with OK.
using ViewerExportDialog = std::function<bool(ViewerExportForm&)>;

// "Viewer/<prefix><name>.jxv" and "Company/<name>" next to the schedule file.
std::string ViewerFilePath(const std::string& fileName, std::string_view prefix);
std::string CompanyFilePath(const std::string& fileName);

// True when the copy was written. A schedule without a folder in its file
// name, a cancelled dialog or a failed save of the schedule's own file stop
// the command before anything is stripped.
bool SaveForViewer(TSchedule& schedule, Desktop& desktop, FileSystem& files, const CopyBoard& board,
                   const ViewerExportDialog& runDialog);
bool SaveForCompany(TSchedule& schedule, Desktop& desktop, FileSystem& files,
                    const CopyBoard& board);

// Saves a modified schedule first, warns that the file carries personal data
// and sends it. True when the mail was handed to the mail program; a mail
// that could not be sent shows why.
bool MailSchedule(TSchedule& schedule, Desktop& desktop, FileSystem& files,
                  const OpenWindows& windows);

}  // namespace tallow
