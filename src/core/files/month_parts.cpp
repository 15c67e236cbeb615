/*
 * Cuts a schedule into the head, seat, row and tail byte strings the journal records, and joins
 * them back into file bytes in that order. It also applies a journal record to such parts. PartsOf
 * gives nothing when the head or tail cannot be written. A record first resizes the seat and row
 * lists to its counts and then replaces whole parts by index, so replaying records in order yields
 * the month as it stood after the last edit.
 */
#include "core/files/month_parts.h"

namespace tallow {

std::optional<MonthParts> PartsOf(const TSchedule& schedule, const OpenWindows& windows) {
    std::optional<std::string> head = ScheduleHeadBytes(schedule, FileKind::Working);
    std::optional<std::string> tail = ScheduleTailBytes(schedule, windows);
    if (!head || !tail) {
        return std::nullopt;
    }
    MonthParts parts{std::move(*head), {}, {}, std::move(*tail)};
    // The seat and row bytes come from the first StoredSeatCount pairings and the first
    // StoredRowCount employees.
    const auto seatCount = static_cast<size_t>(StoredSeatCount(schedule));
    const auto rowCount = static_cast<size_t>(StoredRowCount(schedule));
    parts.seats.reserve(seatCount);
    for (size_t i = 0; i < seatCount; ++i) {
        parts.seats.push_back(SeatBytes(schedule.pairings[i]));
    }
    parts.rows.reserve(rowCount);
    for (size_t i = 0; i < rowCount; ++i) {
        parts.rows.push_back(RowBytes(schedule.employees[i]));
    }
    return parts;
}

std::string JoinParts(const MonthParts& parts) {
    // The total is summed first so the buffer is reserved once. The order of head, seats, rows and
    // tail is the same one used throughout this file.
    size_t size = parts.head.size() + parts.tail.size();
    for (const std::string& seat : parts.seats) {
        size += seat.size();
    }
    for (const std::string& row : parts.rows) {
        size += row.size();
    }
    std::string bytes;
    bytes.reserve(size);
    bytes += parts.head;
    for (const std::string& seat : parts.seats) {
        bytes += seat;
    }
    for (const std::string& row : parts.rows) {
        bytes += row;
    }
    bytes += parts.tail;
    return bytes;
}

void ApplyRecord(MonthParts& parts, const JournalRecord& record) {
    // Resizing first lets a record cut or extend the month. With seatCount 5 over 7 seats, seats 5
    // and 6 are dropped. Added parts start empty until a change in the same record fills them.
    parts.seats.resize(record.seatCount);
    parts.rows.resize(record.rowCount);
    for (const PartChange& change : record.changes) {
        // The reader holds indexes to the counts; a part outside them is left out.
        switch (change.part) {
            case MonthPart::Head:
                parts.head = change.bytes;
                break;
            case MonthPart::Tail:
                parts.tail = change.bytes;
                break;
            case MonthPart::Seat:
                if (change.index < parts.seats.size()) {
                    parts.seats[change.index] = change.bytes;
                }
                break;
            case MonthPart::Row:
                if (change.index < parts.rows.size()) {
                    parts.rows[change.index] = change.bytes;
                }
                break;
        }
    }
}

}  // namespace tallow
