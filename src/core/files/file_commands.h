#pragma once
// The commands that move the schedule between memory and disk: Open (with
// its dialog, or a named file from the command line or the recently-used
// list), Save, Save As, Backup, the automatic ".BAK" copy, the reminder to
// back up, the question about unsaved changes on closing, and File New as
// far as the period dates. Every save goes through SaveSchedule.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/files/document_window.h"
#include "core/files/file_services.h"
#include "core/files/month_journal.h"

namespace tallow {

inline constexpr std::string_view kScheduleFilter =
    "Tallowbright (*.jx2)|*.jx2|Tallowbright Viewer(*.jxv)|*.jxv| Company Blocks(*.skd)|*.skd|All "
    "Files (*.*)|*.*";
inline constexpr std::string_view kScheduleExtension = "JX2";

inline constexpr uint8_t kAutoSaveTicks = 20;
inline constexpr int kAssignmentsBeforeReminder = 80;

// "Tallowbright - %s".
std::string DocumentCaption(const std::string& fileName);

// The automatic copy's name: the file name with its extension replaced by
// ".BAK"; none when the file's own name has no extension.
std::optional<std::string> AutoSaveName(const std::string& fileName);

// Saves the working schedule to `path` and, when it was written, puts the
// document's file name at the top of the recently-used list.
bool SaveWorkingCopy(TSchedule& schedule, const std::string& path, const OpenWindows& windows,
                     const FileServices& services);

class FileCommands {
  public:
    FileCommands(TSchedule& schedule, DocumentWindow& window, const FileServices& services)
        : schedule_(schedule), window_(window), services_(services) {}

    // True when the file was loaded.
    bool OpenNamedFile(const std::string& path);
    bool OpenWithDialog();
    // True when the schedule was written.
    bool Save();
    bool SaveAs();
    void Backup();
    // One tick of the 30-second timer; `autoSave` is the board's AutoSave switch.
    void AutoSaveTick(bool autoSave);
    // An assignment made by clicking on the board, successful or not.
    void CountBoardAssignment();
    // Asks about unsaved changes; true when the program may close.
    bool CanClose();
    // File New up to the period dates; true when they were set, and the
    // new-file wizard follows.
    bool New();

    // Whether months get a journal: the desktop program's do; a command that
    // opens a month, changes it and saves it at once needs none.
    void KeepJournal(bool on) { journalOn_ = on; }
    // Appends what an edit changed to the month's journal, so that a crash
    // loses none of it; nothing while the month is unchanged since its save.
    void JournalEdits(const JournalHint& hint);
    const MonthJournal& Journal() const { return journal_; }

    uint8_t AutoSaveCountdown() const { return autoSaveCountdown_; }
    int AssignmentsSinceBackup() const { return assignmentsSinceBackup_; }

  private:
    // Asks before unsaved changes are dropped; false when the user says No.
    bool MayDropChanges();
    bool LoadNamedFile(const std::string& path);
    // The remembered schedule folder, unless it names a floppy drive.
    std::string StartFolder() const;
    // An empty journal for the month just written to its file.
    void RestartJournal();

    TSchedule& schedule_;
    DocumentWindow& window_;
    FileServices services_;
    uint8_t autoSaveCountdown_ = kAutoSaveTicks;
    int assignmentsSinceBackup_ = 0;
    bool journalOn_ = false;
    MonthJournal journal_;
    bool journalFailureShown_ = false;
};

}  // namespace tallow
