/*
 * Decides, when a month is opened, what becomes of the edit journal beside it. OpenJournal reads
 * the saved file and the journal. It keeps the month as loaded and starts a new journal when there
 * are no records, when the journal's fingerprint does not match the saved bytes, when the user
 * declines, or when the month cannot be cut into parts. Otherwise ReplayedBytes applies each
 * record in order to the saved month's parts, the schedule is reloaded from the joined bytes, and
 * the journal goes on after its last complete record.
 */
#include "core/files/journal_recovery.h"

#include "core/model/text_format.h"

namespace tallow {
namespace {

constexpr std::string_view kCaption = "Tallowbright";

// Renames the journal to a name carrying the current date and time, so its records stay on disk
// under a name of their own while Start begins a new journal under the usual name.
void KeepAside(const std::string& path, const FileServices& services) {
    services.files.Rename(JournalName(path), AsideJournalName(path, services.clock.Now()));
}

}  // namespace

std::optional<std::string> ReplayedBytes(const TSchedule& saved, const OpenWindows& windows,
                                         const std::vector<JournalRecord>& records) {
    // Cut from the schedule as loaded, which is what the saved file's bytes load to. The records
    // then replace parts in order, so a later record's part wins over an earlier one's.
    std::optional<MonthParts> parts = PartsOf(saved, windows);
    if (!parts) {
        return std::nullopt;
    }
    for (const JournalRecord& record : records) {
        ApplyRecord(*parts, record);
    }
    return JoinParts(*parts);
}

std::string AsideJournalName(const std::string& monthFile, const DateTime& now) {
    return monthFile +
           Format(" %04d-%02d-%02d %02d%02d", now.date.Year(), now.date.Month(), now.date.Day(),
                  now.hour, now.minute) +
           std::string(kJournalSuffix);
}

LoadResult OpenJournal(TSchedule& schedule, const std::string& path, const LoadResult& loaded,
                       MonthJournal& journal, const FileServices& services) {
    // Stops the journal of any month open before, so nothing further is appended to it. If the
    // saved file cannot be read, the month stays without a journal.
    journal.Stop();
    std::string saved;
    if (!services.files.ReadFile(path, saved)) {
        return loaded;
    }
    std::string journalBytes;
    // A missing journal reads as empty contents, so it takes the no-records path.
    const JournalContents contents = services.files.ReadFile(JournalName(path), journalBytes)
                                         ? ReadJournal(journalBytes)
                                         : JournalContents();
    if (contents.records.empty()) {
        journal.Start(path, saved, schedule, loaded.windows);
        return loaded;
    }
    // Edits made to another version of the file, such as one saved just
    // before the program stopped, do not belong on this one.
    if (contents.baseFingerprint != Fingerprint(saved)) {
        KeepAside(path, services);
        journal.Start(path, saved, schedule, loaded.windows);
        return loaded;
    }
    const int count = static_cast<int>(contents.records.size());
    if (!AskYesNo(services.desktop,
                  Format("Tallowbright stopped before the last changes to this month were "
                         "saved. Its journal holds %d edits. Recover them?",
                         count),
                  std::string(kCaption))) {
        KeepAside(path, services);
        journal.Start(path, saved, schedule, loaded.windows);
        return loaded;
    }
    const std::optional<std::string> replayed =
        ReplayedBytes(schedule, loaded.windows, contents.records);
    if (!replayed) {
        journal.Start(path, saved, schedule, loaded.windows);
        return loaded;
    }
    // The schedule is emptied and loaded from the replayed bytes as if they were the file.
    // fileName is set again after the load so it names `path` whatever the load left there, and
    // the month is marked modified because the saved file lacks these edits.
    schedule.DeleteAll();
    schedule.fileName = path;
    LoadResult recovered = LoadScheduleBytes(schedule, *replayed, path, services.desktop);
    schedule.fileName = path;
    schedule.untitled = 0;
    schedule.modified = 1;
    // The journal is kept up to goodLength, the end of the last complete record, so a damaged tail
    // is dropped and new records follow the recovered ones. Its header's fingerprint still matches
    // the saved file the records apply to.
    journal.Continue(path, contents.goodLength, schedule, recovered.windows);
    if (contents.damagedTail) {
        ShowInfo(services.desktop,
                 Format("%d edits were recovered. The journal's last record was incomplete "
                        "and was left out.",
                        count),
                 std::string(kCaption));
    }
    return recovered;
}

}  // namespace tallow
