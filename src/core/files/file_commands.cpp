/*
 * Carries out the file menu. It opens a schedule after asking whether unsaved changes may be
 * dropped, saves it under its own name or a new one, and backs it up through the Backup dialog. It
 * also writes a .BAK copy on every twentieth timer tick, reminds about backups after many
 * assignments, and starts a new file. FileCommands owns the month journal: a load discards it and
 * may replace it through OpenJournal, each successful save restarts it, and JournalEdits appends
 * to it while the schedule is modified. Around each load the window is told to close and build the
 * board and to switch the menu and caption.
 */
#include "core/files/file_commands.h"

#include <filesystem>

#include "core/files/backup_form.h"
#include "core/files/journal_recovery.h"
#include "core/model/set_dates_form.h"
#include "core/model/text_format.h"

namespace tallow {
namespace {

constexpr std::string_view kUntitledCaption = "Tallowbright - untitled.blk";
constexpr std::string_view kFrameCaption = "Tallowbright";

// Open and Save As use the same filter and start in the remembered folder; the other chooser
// fields stay empty.
FileChooser ScheduleChooser(std::string initialFolder) {
    return {"", std::string(kScheduleFilter), std::move(initialFolder), ""};
}

std::string FolderOf(const std::string& path) {
    return std::filesystem::path(path).parent_path().string();
}

}  // namespace

std::string DocumentCaption(const std::string& fileName) {
    return Format("Tallowbright - %s", fileName.c_str());
}

std::optional<std::string> AutoSaveName(const std::string& fileName) {
    // For "/a.b/month" the last dot (index 2) comes before the last slash (index 4), so there is
    // no extension; "/a.b/may.jx2" gives "/a.b/may.BAK".
    const size_t dot = fileName.rfind('.');
    const size_t slash = fileName.rfind('/');
    // A dot in a folder's name is no extension: the copy must stay next to the file.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return std::nullopt;
    }
    return fileName.substr(0, dot) + ".BAK";
}

bool SaveWorkingCopy(TSchedule& schedule, const std::string& path, const OpenWindows& windows,
                     const FileServices& services) {
    if (!SaveSchedule(schedule, path, FileKind::Working, services.files, services.desktop,
                      windows)) {
        return false;
    }
    // The document's own name is added, not `path`, so a backup or .BAK copy still puts the
    // schedule itself on the list.
    services.recentFiles.Add(schedule.fileName);
    return true;
}

bool FileCommands::MayDropChanges() {
    // With no changes there is nothing to lose, so no question is asked.
    return schedule_.modified == 0 ||
           AskYesNo(services_.desktop, "All changes to file will be overwritten. Open File Anyway",
                    "Caution!");
}

std::string FileCommands::StartFolder() const {
    const std::string folder = services_.settings.Text(keys::LastBlkPath);
    // Folders on the floppy drives A: and B: are skipped, as they may hold no disk.
    if (folder.empty() || (folder.front() != '/' && folder.front() <= 'B')) {
        return {};
    }
    return folder;
}

bool FileCommands::OpenNamedFile(const std::string& path) {
    if (!MayDropChanges()) {
        return false;
    }
    return LoadNamedFile(path);
}

bool FileCommands::OpenWithDialog() {
    if (!MayDropChanges()) {
        return false;
    }
    // The board closes before the dialog, so a cancelled Open leaves the month loaded but no board
    // shown.
    window_.CloseBoard();
    const std::optional<std::string> path =
        services_.desktop.ChooseOpenFile(ScheduleChooser(StartFolder()));
    if (!path) {
        return false;
    }
    // Only a chosen file updates the remembered folder.
    services_.settings.SetText(keys::LastBlkPath, FolderOf(*path));
    // There are no drive letters here: the remembered drive is kept as it was.
    services_.settings.SetNumber(keys::LastBlkDrive, services_.settings.Number(keys::LastBlkDrive));
    return LoadNamedFile(*path);
}

bool FileCommands::LoadNamedFile(const std::string& path) {
    // The changes of the month open until now were dropped on purpose.
    journal_.Discard();
    // The old month is cleared completely before reading, so a failed load leaves an empty, closed
    // document rather than a mix of the two.
    window_.CloseBoard();
    schedule_.DeleteAll();
    window_.SetDocumentOpen(false);
    schedule_.fileName = path;
    // The path joins the recent list before it is known whether it loads.
    services_.recentFiles.Add(path);

    LoadResult loaded = LoadSchedule(schedule_, path, services_.files, services_.desktop);
    if (!loaded.loaded) {
        // Nothing was read, so there is no file to save to or back up.
        schedule_.fileName.clear();
        schedule_.untitled = 1;
        window_.ScrollToOrigin();
        window_.SetCaption(std::string(kFrameCaption));
        return false;
    }
    if (journalOn_) {
        // The journal's result replaces the file's, and whether the board is built, and with which
        // tool windows, is then taken from it.
        loaded = OpenJournal(schedule_, path, loaded, journal_, services_);
    }
    window_.SetDocumentOpen(true);
    if (loaded.buildBoard) {
        window_.BuildBoard(loaded.windows);
    }
    // This runs on every successful load, after any journal has been applied.
    schedule_.MarkTwoCaptainDays();
    window_.ScrollToOrigin();
    window_.SetCaption(DocumentCaption(path));
    return true;
}

bool FileCommands::Save() {
    // An untitled schedule has no name to write to, so Save becomes Save As.
    if (schedule_.untitled != 0) {
        return SaveAs();
    }
    if (!SaveWorkingCopy(schedule_, schedule_.fileName, window_.ToolWindows(), services_)) {
        return false;
    }
    // Only a successful save restarts the journal; after a failure the journal is left as it was.
    RestartJournal();
    return true;
}

void FileCommands::RestartJournal() {
    if (!journalOn_) {
        return;
    }
    std::string saved;
    // The journal starts from the bytes just written, read back from the file; if they cannot be
    // read or the journal cannot start, it is stopped.
    if (!services_.files.ReadFile(schedule_.fileName, saved) ||
        !journal_.Start(schedule_.fileName, saved, schedule_, window_.ToolWindows())) {
        journal_.Stop();
    }
    // Cleared so that a failure to record after this save is reported again.
    journalFailureShown_ = false;
}

void FileCommands::JournalEdits(const JournalHint& hint) {
    // An unmodified month matches its file, so there is nothing to record.
    if (schedule_.modified == 0 || !journal_.Active()) {
        return;
    }
    // The warning shows once; later failures stay silent until RestartJournal clears the flag.
    if (!journal_.Record(schedule_, window_.ToolWindows(), hint) && !journalFailureShown_) {
        journalFailureShown_ = true;
        ShowInfo(services_.desktop,
                 "The journal of this month cannot be written, so a crash would lose the "
                 "changes made since the last save. Save often.",
                 "Tallowbright", MessageIcon::Exclamation);
    }
}

bool FileCommands::SaveAs() {
    const std::optional<std::string> path =
        services_.desktop.ChooseSaveFile(ScheduleChooser(StartFolder()));
    if (!path) {
        return false;
    }
    services_.settings.SetText(keys::LastBlkPath, FolderOf(*path));
    // The name, caption and flags change even when the write fails, so a later Save writes to the
    // new path instead of asking again.
    schedule_.fileName = *path;
    const bool saved = SaveWorkingCopy(schedule_, *path, window_.ToolWindows(), services_);
    window_.SetCaption(DocumentCaption(*path));
    schedule_.untitled = 0;
    schedule_.freshFile = 0;
    if (saved) {
        // The journal moves with the month to its new name.
        journal_.Discard();
        RestartJournal();
    }
    return saved;
}

void FileCommands::Backup() {
    if (schedule_.untitled != 0) {
        // SaveAs may be cancelled; the untitled flag tells whether the file now has a name.
        SaveAs();
        if (schedule_.untitled != 0) {
            ShowInfo(services_.desktop, "Cannot Backup File. Select Save As from File Menu",
                     "File Not Named");
            return;
        }
    }
    BackupForm form(schedule_, window_.ToolWindows(), services_);
    window_.RunBackupDialog(form);
    // The reminder count restarts whether the dialog ended with OK or Cancel.
    assignmentsSinceBackup_ = 0;
}

void FileCommands::AutoSaveTick(bool autoSave) {
    if (!autoSave) {
        return;
    }
    // The countdown is decremented first, so the copy is attempted on the twentieth call and the
    // countdown then refills; with autoSave off the count does not move.
    if (--autoSaveCountdown_ != 0) {
        return;
    }
    autoSaveCountdown_ = kAutoSaveTicks;
    // A tick that expires on an untitled, unchanged or closed document uses up the countdown
    // without writing.
    if (schedule_.untitled != 0 || schedule_.modified == 0 || !window_.BoardBuilt() ||
        !window_.DocumentOpen()) {
        return;
    }
    schedule_.logFile.Write("BackupTimerTrigger\n");
    const std::optional<std::string> name = AutoSaveName(schedule_.fileName);
    if (!name) {
        schedule_.logFile.Write("Backup Timer Failed FileData FileName data missing\n");
        return;
    }
    if (SaveWorkingCopy(schedule_, *name, window_.ToolWindows(), services_)) {
        // The working file itself is still unsaved.
        schedule_.modified = 1;
        schedule_.logFile.Write("BackupTimerFinish\n");
    }
}

void FileCommands::CountBoardAssignment() {
    // The reminder comes on the 81st assignment, and the count then starts again whether or not
    // the setting lets the message show.
    if (++assignmentsSinceBackup_ <= kAssignmentsBeforeReminder) {
        return;
    }
    assignmentsSinceBackup_ = 0;
    if (services_.settings.Flag(keys::RemindBackup)) {
        ShowInfo(services_.desktop,
                 "You have assigned a lot of pairings without backing up your work. You should "
                 "select Backup from the File menu to Backup the Current file to an external "
                 "device such as a USB memory stick. This message may be disabled in Setup "
                 "Preferences.",
                 "Tallowbright", MessageIcon::Information);
    }
}

bool FileCommands::CanClose() {
    // Only an open, modified document asks; otherwise the program closes at once.
    if (schedule_.modified != 0 && window_.DocumentOpen()) {
        switch (AskYesNoCancel(services_.desktop, "File has been modified. DO YOU WANT TO SAVE IT?",
                               "Quitting Tallowbright!")) {
            case Answer::Cancel:
                return false;
            case Answer::Yes:
                // Closing after a failed or cancelled save would lose the changes.
                if (!Save()) {
                    return false;
                }
                break;
            // No goes on to close, dropping the changes.
            default:
                break;
        }
    }
    // Saved, or dropped on purpose: nothing is left to recover.
    journal_.Discard();
    window_.CloseBoard();
    return true;
}

bool FileCommands::New() {
    // The question depends on whether there are unsaved changes; No to either leaves everything as
    // it was.
    const bool confirmed =
        schedule_.modified != 0
            ? AskYesNo(services_.desktop, "All changes to file will be lost. Delete Anyway",
                       "Caution!")
            : AskYesNo(services_.desktop, "Would you like to create a new file", "Tallowbright");
    if (!confirmed) {
        return false;
    }
    schedule_.logFile.Write("FileNewBegin\n");
    journal_.Discard();
    window_.CloseBoard();
    // The new document starts unmodified and untitled, so its first Save goes to Save As.
    schedule_.modified = 0;
    schedule_.untitled = 1;
    window_.SetCaption(std::string(kUntitledCaption));
    schedule_.DeleteAll();
    window_.SetDocumentOpen(false);

    // The period dates default from today; if the dialog is cancelled, false is returned with the
    // old month already gone.
    SetDatesForm dates;
    dates.Load(services_.clock.Today());
    return window_.RunSetDatesDialog(dates);
}

}  // namespace tallow
