/*
 * Keeps the open month's journal in step with its edits by holding a snapshot of the month's parts
 * as last recorded. Start or Continue takes the snapshot and opens the file. Each Record then
 * compares the month with the snapshot, moves the snapshot to what it found, and appends one
 * record of just the differing parts, together with the current seat and row counts. A hint
 * narrows the comparison to named rows and seats unless the counts changed or it asks for
 * everything. A failure to cut the month or to write stops the journal, and Stop clears the
 * snapshot.
 */
#include "core/files/month_journal.h"

#include <cstdio>

namespace tallow {
namespace {

// Adds `now` only when it differs from the snapshot's copy, and makes it the copy so the next
// record compares against it. A part that returns to its last recorded bytes is therefore left
// out.
void NoteChange(MonthPart part, size_t index, std::string& known, std::string now,
                JournalRecord& record) {
    if (known == now) {
        return;
    }
    known = now;
    record.changes.push_back({part, static_cast<uint32_t>(index), std::move(now)});
}

}  // namespace

// A default JournalHint has `everything` set, so the whole month is compared.
JournalHint EverythingChanged() {
    return {};
}

bool MonthJournal::Start(const std::string& monthFile, std::string_view savedBytes,
                         const TSchedule& schedule, const OpenWindows& windows) {
    if (!TakeSnapshot(schedule, windows) ||
        !file_.Create(JournalName(monthFile), JournalHeader(Fingerprint(savedBytes)))) {
        Stop();
        return false;
    }
    return true;
}

bool MonthJournal::Continue(const std::string& monthFile, size_t keep, const TSchedule& schedule,
                            const OpenWindows& windows) {
    if (!TakeSnapshot(schedule, windows) || !file_.Continue(JournalName(monthFile), keep)) {
        Stop();
        return false;
    }
    return true;
}

void MonthJournal::Stop() {
    file_.Close();
    snapshot_ = MonthParts();
    rowSeats_.clear();
}

void MonthJournal::Discard() {
    // The path and whether a journal was open are taken before Stop closes the file; only an open
    // journal's file is removed.
    const std::string path = file_.Path();
    const bool active = Active();
    Stop();
    if (active) {
        std::remove(path.c_str());
    }
}

bool MonthJournal::TakeSnapshot(const TSchedule& schedule, const OpenWindows& windows) {
    std::optional<MonthParts> parts = PartsOf(schedule, windows);
    if (!parts) {
        return false;
    }
    snapshot_ = std::move(*parts);
    rowSeats_.clear();
    // Built from the same schedule as the snapshot, so that later row comparisons know which seats
    // each row named at that moment.
    for (int row = 0; row < StoredRowCount(schedule); ++row) {
        rowSeats_.push_back(SeatsOfRow(schedule, row));
    }
    return true;
}

std::vector<int> MonthJournal::SeatsOfRow(const TSchedule& schedule, int row) {
    std::vector<int> seats;
    const int seatCount = StoredSeatCount(schedule);
    // Entries outside 0..seatCount-1, negative ones included, are left out.
    for (int32_t seat : schedule.employees[static_cast<size_t>(row)].dayPairing) {
        if (seat >= 0 && seat < seatCount) {
            seats.push_back(seat);
        }
    }
    return seats;
}

void MonthJournal::CompareSeat(const TSchedule& schedule, int seat, JournalRecord& record) {
    // A hinted seat outside the snapshot compares nothing. Record calls here only when the counts
    // equal the snapshot's.
    if (seat < 0 || static_cast<size_t>(seat) >= snapshot_.seats.size()) {
        return;
    }
    const auto index = static_cast<size_t>(seat);
    NoteChange(MonthPart::Seat, index, snapshot_.seats[index], SeatBytes(schedule.pairings[index]),
               record);
}

void MonthJournal::CompareRow(const TSchedule& schedule, int row, JournalRecord& record) {
    if (row < 0 || static_cast<size_t>(row) >= snapshot_.rows.size()) {
        return;
    }
    const auto index = static_cast<size_t>(row);
    // Seats are compared from both the row's old list and its new one. A seat the row let go may
    // have changed even though the row no longer names it, and a seat it took on appears only in
    // the new list. A seat on both lists is recorded once, since the first NoteChange updates the
    // snapshot.
    for (int seat : rowSeats_[index]) {
        CompareSeat(schedule, seat, record);
    }
    rowSeats_[index] = SeatsOfRow(schedule, row);
    for (int seat : rowSeats_[index]) {
        CompareSeat(schedule, seat, record);
    }
    NoteChange(MonthPart::Row, index, snapshot_.rows[index], RowBytes(schedule.employees[index]),
               record);
}

void MonthJournal::CompareNamed(const TSchedule& schedule, const JournalHint& hint,
                                JournalRecord& record) {
    for (int row : hint.rows) {
        CompareRow(schedule, row, record);
    }
    for (int seat : hint.seats) {
        CompareSeat(schedule, seat, record);
    }
}

void MonthJournal::CompareAll(const TSchedule& schedule, const MonthParts& now,
                              JournalRecord& record) {
    // Resizing to the current counts drops parts past the end and adds empty copies for new seats
    // and rows to be compared against.
    snapshot_.seats.resize(now.seats.size());
    snapshot_.rows.resize(now.rows.size());
    for (size_t i = 0; i < now.seats.size(); ++i) {
        NoteChange(MonthPart::Seat, i, snapshot_.seats[i], now.seats[i], record);
    }
    for (size_t i = 0; i < now.rows.size(); ++i) {
        NoteChange(MonthPart::Row, i, snapshot_.rows[i], now.rows[i], record);
    }
    // Rebuilt because rows may have been added, removed or reassigned.
    rowSeats_.clear();
    for (int row = 0; row < StoredRowCount(schedule); ++row) {
        rowSeats_.push_back(SeatsOfRow(schedule, row));
    }
}

bool MonthJournal::Record(const TSchedule& schedule, const OpenWindows& windows,
                          const JournalHint& hint) {
    if (!Active()) {
        return false;
    }
    std::optional<std::string> head = ScheduleHeadBytes(schedule, FileKind::Working);
    std::optional<std::string> tail = ScheduleTailBytes(schedule, windows);
    if (!head || !tail) {
        // A text too long for the file: the save will say so; the journal
        // cannot hold this month either.
        Stop();
        return false;
    }
    JournalRecord record;
    record.seatCount = static_cast<uint32_t>(StoredSeatCount(schedule));
    record.rowCount = static_cast<uint32_t>(StoredRowCount(schedule));
    // Head and tail are compared on every record, whatever the hint names.
    NoteChange(MonthPart::Head, 0, snapshot_.head, std::move(*head), record);
    // When the counts differ from the snapshot, for example 12 rows against 11, named comparisons
    // would miss the added or removed parts. The whole month is therefore cut and compared.
    const bool sameCounts =
        record.seatCount == snapshot_.seats.size() && record.rowCount == snapshot_.rows.size();
    if (hint.everything || !sameCounts) {
        std::optional<MonthParts> now = PartsOf(schedule, windows);
        if (!now) {
            Stop();
            return false;
        }
        CompareAll(schedule, *now, record);
    } else {
        CompareNamed(schedule, hint, record);
    }
    NoteChange(MonthPart::Tail, 0, snapshot_.tail, std::move(*tail), record);
    // An edit that left every part as recorded writes nothing and still reports success.
    if (record.changes.empty()) {
        return true;
    }
    // The comparisons have already moved the snapshot forward, so after a failed append it no
    // longer matches the disk, and the journal stops.
    if (!file_.Append(EncodeRecord(record))) {
        Stop();
        return false;
    }
    ++appended_;
    return true;
}

}  // namespace tallow
