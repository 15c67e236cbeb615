#pragma once
// The edit journal of the open month: after every edit, the parts of the
// month the edit changed are appended to NAME.jx2.journal and made durable;
// a save empties it. Opening a month whose journal holds edits offers to
// recover them (journal_recovery.h).

#include <optional>
#include <string>
#include <vector>

#include "core/files/journal_file.h"
#include "core/files/month_parts.h"

namespace tallow {

// What an edit may have changed. Rows and seats name the parts a board click
// touched, so that only they are compared; `everything` compares the month.
struct JournalHint {
    bool everything = true;
    std::vector<int> rows;
    std::vector<int> seats;
};

JournalHint EverythingChanged();

class MonthJournal {
  public:
    // An empty journal for the month whose saved file holds `savedBytes`;
    // the month in memory is what those bytes load to. False (and no
    // journal) when the journal cannot be written.
    bool Start(const std::string& monthFile, std::string_view savedBytes, const TSchedule& schedule,
               const OpenWindows& windows);
    // Goes on with a recovered journal after its first `keep` bytes.
    bool Continue(const std::string& monthFile, size_t keep, const TSchedule& schedule,
                  const OpenWindows& windows);
    // No journal: an untitled month, or one whose journal could not be written.
    void Stop();
    // Stops and deletes the journal: the month is saved or its changes were
    // dropped on purpose.
    void Discard();
    bool Active() const { return file_.IsOpen(); }
    const std::string& Path() const { return file_.Path(); }

    // Appends what the edit changed since the last record; true when the
    // disk holds it (or nothing changed). On a failed write the journal stops.
    bool Record(const TSchedule& schedule, const OpenWindows& windows, const JournalHint& hint);
    // Bytes of the header and the records.
    size_t Length() const { return file_.Length(); }
    // How many records this run appended.
    int Appended() const { return appended_; }

  private:
    bool TakeSnapshot(const TSchedule& schedule, const OpenWindows& windows);
    // The seats a row holds on its days.
    static std::vector<int> SeatsOfRow(const TSchedule& schedule, int row);
    void CompareAll(const TSchedule& schedule, const MonthParts& now, JournalRecord& record);
    void CompareNamed(const TSchedule& schedule, const JournalHint& hint, JournalRecord& record);
    void CompareSeat(const TSchedule& schedule, int seat, JournalRecord& record);
    void CompareRow(const TSchedule& schedule, int row, JournalRecord& record);

    JournalFile file_;
    MonthParts snapshot_;
    // Per row, the seats it held at the snapshot: a removal changes a seat
    // that the row no longer names.
    std::vector<std::vector<int>> rowSeats_;
    int appended_ = 0;
};

}  // namespace tallow
