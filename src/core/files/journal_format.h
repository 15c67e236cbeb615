#pragma once
// The edit journal beside an open month (NAME.jx2.journal): the edits made
// since the month was last saved, each made durable before the edit is done,
// so that a crash loses none of them. One header shared by its writer and
// its reader.
//
// Layout (integers little-endian):
//   header   "TBJRNL01" (8 bytes), then the fingerprint of the saved month
//            file the records apply to (8 bytes, FNV-1a 64 of its bytes)
//   record   payload length (4 bytes, 1..kMaxJournalPayload), CRC-32 of the
//            payload (4 bytes), the payload
//   payload  seat count (4), row count (4), then entries up to its end:
//            part (1 byte: 0 head, 1 tail, 2 seat, 3 row), index (4),
//            length (4), the part's bytes as the schedule file stores them
// A record holds the parts of the month that the edit left different, as
// they are after it; the seat and row counts cut or extend the month. A
// payload length of zero is the end of the journal (the writer keeps zeros
// ahead of its records); a record cut short or failing its check ends the
// readable journal.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tallow {

inline constexpr std::string_view kJournalMagic = "TBJRNL01";
inline constexpr size_t kJournalHeaderBytes = 16;
inline constexpr size_t kRecordFrameBytes = 8;
inline constexpr uint32_t kMaxJournalPayload = 64u << 20;
inline constexpr std::string_view kJournalSuffix = ".journal";

enum class MonthPart : uint8_t { Head = 0, Tail = 1, Seat = 2, Row = 3 };

struct PartChange {
    MonthPart part = MonthPart::Head;
    uint32_t index = 0;  // the seat or row; 0 for the head and the tail
    std::string bytes;

    friend bool operator==(const PartChange&, const PartChange&) = default;
};

struct JournalRecord {
    uint32_t seatCount = 0;
    uint32_t rowCount = 0;
    std::vector<PartChange> changes;

    friend bool operator==(const JournalRecord&, const JournalRecord&) = default;
};

struct JournalContents {
    bool headerGood = false;
    uint64_t baseFingerprint = 0;
    std::vector<JournalRecord> records;
    // Bytes up to the end of the last complete record: where the next one goes.
    size_t goodLength = 0;
    // Bytes after the last complete record that are neither a record nor zeros.
    bool damagedTail = false;
};

uint32_t Crc32(std::string_view bytes);
uint64_t Fingerprint(std::string_view bytes);

std::string JournalHeader(uint64_t baseFingerprint);
// The record with its length and checksum, ready to append.
std::string EncodeRecord(const JournalRecord& record);
// Reads whatever is readable: never more than the bytes hold.
JournalContents ReadJournal(std::string_view bytes);

// The journal's name beside the month's file.
std::string JournalName(const std::string& monthFile);

}  // namespace tallow
