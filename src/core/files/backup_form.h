#pragma once
// The "Backup File" dialog: a folder to copy the schedule file into and
// whether each backup gets a new, dated name.

#include <optional>
#include <string>
#include <string_view>

#include "core/files/file_services.h"
#include "core/files/schedule_file.h"
#include "core/platform/clock.h"

namespace tallow {

// The backup's file name: the schedule file's name without its folder and
// extension, with " %d %d %d at %02d%02d " (day, month, year, hour, minute)
// when `stamp` is given, then ".JX2".
std::string BackupFileName(const std::string& scheduleFile, const std::optional<DateTime>& stamp);

// `name` inside `folder`.
std::string PathInFolder(const std::string& folder, const std::string& name);

class BackupForm {
  public:
    static constexpr std::string_view kTitle = "Backup File";
    static constexpr std::string_view kPrompt =
        "Select the location where you wish to backup the current file to.";
    static constexpr std::string_view kSelectLocation = "Select another Location";
    static constexpr std::string_view kNewFileCheck =
        "New File on each backup. Will not overwrite last backup";

    BackupForm(TSchedule& schedule, const OpenWindows& windows, const FileServices& services);

    // The backup folder and the check box, as the dialog shows them.
    std::string folder;
    bool newFileEachBackup = true;

    // "Select another Location": the folder of the name chosen in a save
    // dialog becomes the backup folder; the name itself is not used.
    void SelectAnotherLocation();
    // OK: writes the backup; false keeps the dialog open.
    bool Ok();

  private:
    TSchedule& schedule_;
    OpenWindows windows_;
    FileServices services_;
};

}  // namespace tallow
