/*
 * Builds a backup path from the chosen folder and the schedule file's name, adding the current
 * date and time when the check box asks for it, and writes the working schedule there through
 * SaveWorkingCopy. The form starts from the folder and check box remembered in settings. A save
 * dialog can pick another folder. On OK both values are stored back, so the next backup starts
 * from them.
 */
#include "core/files/backup_form.h"

#include <filesystem>

#include "core/files/file_commands.h"
#include "core/model/text_format.h"

namespace tallow {
namespace {

const FileChooser kBackupLocationChooser{"", "JX2 Files(*.jx2)", "",
                                         "Select a Directory for Backup Files.jx2"};

// A folder shorter than this, including an empty one, counts in Ok as not chosen.
constexpr size_t kShortestFolder = 3;

}  // namespace

std::string BackupFileName(const std::string& scheduleFile, const std::optional<DateTime>& stamp) {
    // stem drops both the folder and the last extension: "/data/may.jx2" gives "may".
    std::string name = std::filesystem::path(scheduleFile).stem().string();
    if (stamp) {
        name += Format(" %d %d %d at %02d%02d ", stamp->date.Day(), stamp->date.Month(),
                       stamp->date.Year(), stamp->hour, stamp->minute);
    }
    return name + ".JX2";
}

std::string PathInFolder(const std::string& folder, const std::string& name) {
    // An empty folder gives the bare name, a path relative to the current directory; a folder
    // ending in a slash does not get a second one.
    if (folder.empty() || folder.back() == '/') {
        return folder + name;
    }
    return folder + "/" + name;
}

BackupForm::BackupForm(TSchedule& schedule, const OpenWindows& windows,
                       const FileServices& services)
    : folder(services.settings.Text(keys::LastBackupPath)),
      newFileEachBackup(services.settings.Flag(keys::LastBackupDateTimeOpt)),
      schedule_(schedule),
      windows_(windows),
      services_(services) {}

void BackupForm::SelectAnotherLocation() {
    FileChooser chooser = kBackupLocationChooser;
    chooser.initialFolder = folder;
    if (std::optional<std::string> chosen = services_.desktop.ChooseSaveFile(chooser)) {
        folder = std::filesystem::path(*chosen).parent_path().string();
    }
}

bool BackupForm::Ok() {
    if (folder.size() < kShortestFolder) {
        ShowInfo(services_.desktop, "You must select a location to backup the file or Cancel",
                 "Tallowbright", MessageIcon::Stop);
        return false;
    }
    std::optional<DateTime> stamp;
    if (newFileEachBackup) {
        stamp = services_.clock.Now();
    }
    SaveWorkingCopy(schedule_, PathInFolder(folder, BackupFileName(schedule_.fileName, stamp)),
                    windows_, services_);
    // The working file itself is still unsaved.
    schedule_.modified = 1;
    // Ok returns true whatever SaveWorkingCopy returned, so the dialog closes and these settings
    // are stored either way.
    services_.settings.SetText(keys::LastBackupPath, folder);
    services_.settings.SetFlag(keys::LastBackupDateTimeOpt, newFileEachBackup);
    return true;
}

}  // namespace tallow
