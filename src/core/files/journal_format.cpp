/*
 * Encodes and decodes the journal. The header is kJournalMagic followed by a 64-bit fingerprint,
 * and each record is framed as payload length, payload checksum, then payload. A payload holds the
 * seat and row counts and, for each change, a part byte, an index, a length and the bytes.
 * Integers are little-endian throughout. ReadJournal keeps records up to the first one that is
 * short, zero-length, oversized, fails its checksum or does not parse, and it reports where the
 * good bytes end and whether anything but zeros follows them.
 */
#include "core/files/journal_format.h"

#include <array>

#include "core/model/schedule.h"

namespace tallow {
namespace {

// One entry per byte value, each made by eight shift-and-xor steps, so that Crc32 handles a whole
// byte per lookup.
constexpr std::array<uint32_t, 256> MakeCrcTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k) {
            c = (c & 1u) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        }
        table[n] = c;
    }
    return table;
}

constexpr std::array<uint32_t, 256> kCrcTable = MakeCrcTable();

// Least significant byte first: 0x01020304 is written as 04 03 02 01.
void Put32(std::string& out, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<char>((value >> shift) & 0xFFu));
    }
}

// The low half goes first, so 64-bit values are little-endian like the 32-bit ones.
void Put64(std::string& out, uint64_t value) {
    Put32(out, static_cast<uint32_t>(value));
    Put32(out, static_cast<uint32_t>(value >> 32));
}

// Reads from a view that shrinks as it is read; false once it runs short.
class Cursor {
  public:
    explicit Cursor(std::string_view bytes) : rest_(bytes) {}

    bool Get32(uint32_t& value) {
        if (rest_.size() < 4) {
            return false;
        }
        value = 0;
        // Reads byte 3 down to byte 0, so that byte 0 ends up lowest, matching Put32.
        for (int i = 3; i >= 0; --i) {
            value = (value << 8) | static_cast<uint8_t>(rest_[static_cast<size_t>(i)]);
        }
        rest_.remove_prefix(4);
        return true;
    }
    bool Get64(uint64_t& value) {
        uint32_t low = 0;
        uint32_t high = 0;
        if (!Get32(low) || !Get32(high)) {
            return false;
        }
        value = (static_cast<uint64_t>(high) << 32) | low;
        return true;
    }
    bool GetByte(uint8_t& value) {
        if (rest_.empty()) {
            return false;
        }
        value = static_cast<uint8_t>(rest_.front());
        rest_.remove_prefix(1);
        return true;
    }
    bool GetBytes(size_t count, std::string_view& bytes) {
        if (rest_.size() < count) {
            return false;
        }
        bytes = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return true;
    }
    bool AtEnd() const { return rest_.empty(); }
    size_t Left() const { return rest_.size(); }

  private:
    std::string_view rest_;
};

// Head and Tail occur once, so only index 0 fits; seat and row indexes must lie below the counts
// given in the same record.
bool IndexFits(MonthPart part, uint32_t index, const JournalRecord& record) {
    switch (part) {
        case MonthPart::Head:
        case MonthPart::Tail:
            return index == 0;
        case MonthPart::Seat:
            return index < record.seatCount;
        case MonthPart::Row:
            return index < record.rowCount;
    }
    return false;
}

bool ParsePayload(std::string_view payload, JournalRecord& record) {
    Cursor in(payload);
    // Counts above kMaxPairings or kMaxEmployees reject the whole record, and IndexFits then
    // checks every index against these counts.
    if (!in.Get32(record.seatCount) || !in.Get32(record.rowCount) ||
        record.seatCount > static_cast<uint32_t>(kMaxPairings) ||
        record.rowCount > static_cast<uint32_t>(kMaxEmployees)) {
        return false;
    }
    while (!in.AtEnd()) {
        uint8_t part = 0;
        PartChange change;
        uint32_t length = 0;
        std::string_view bytes;
        // A part byte above Row, or a change whose length runs past the end of the payload,
        // rejects the whole record.
        if (!in.GetByte(part) || part > static_cast<uint8_t>(MonthPart::Row) ||
            !in.Get32(change.index) || !in.Get32(length) || !in.GetBytes(length, bytes)) {
            return false;
        }
        change.part = static_cast<MonthPart>(part);
        if (!IndexFits(change.part, change.index, record)) {
            return false;
        }
        // The bytes are copied because the view points into the caller's buffer.
        change.bytes = std::string(bytes);
        record.changes.push_back(std::move(change));
    }
    return true;
}

}  // namespace

// An empty input gives 0, since the initial value and the final inversion cancel each other.
uint32_t Crc32(std::string_view bytes) {
    uint32_t c = 0xFFFFFFFFu;
    for (char ch : bytes) {
        c = kCrcTable[(c ^ static_cast<uint8_t>(ch)) & 0xFFu] ^ (c >> 8);
    }
    return c ^ 0xFFFFFFFFu;
}

// Each byte is xored in and then multiplied, wrapping modulo 2^64; an empty input returns the
// starting value unchanged.
uint64_t Fingerprint(std::string_view bytes) {
    uint64_t hash = 0xcbf29ce484222325ull;
    for (char ch : bytes) {
        hash = (hash ^ static_cast<uint8_t>(ch)) * 0x100000001b3ull;
    }
    return hash;
}

std::string JournalHeader(uint64_t baseFingerprint) {
    std::string header(kJournalMagic);
    Put64(header, baseFingerprint);
    return header;
}

std::string EncodeRecord(const JournalRecord& record) {
    std::string payload;
    Put32(payload, record.seatCount);
    Put32(payload, record.rowCount);
    for (const PartChange& change : record.changes) {
        payload.push_back(static_cast<char>(change.part));
        Put32(payload, change.index);
        // The length is written as 32 bits, the width ReadJournal reads back.
        Put32(payload, static_cast<uint32_t>(change.bytes.size()));
        payload += change.bytes;
    }
    std::string framed;
    framed.reserve(payload.size() + kRecordFrameBytes);
    // The checksum covers only the payload; ReadJournal checks the length against
    // kMaxJournalPayload and the bytes left before it reads the payload.
    Put32(framed, static_cast<uint32_t>(payload.size()));
    Put32(framed, Crc32(payload));
    framed += payload;
    return framed;
}

JournalContents ReadJournal(std::string_view bytes) {
    JournalContents contents;
    Cursor in(bytes);
    std::string_view magic;
    // A missing or wrong magic, or a header cut short, returns with headerGood false and no
    // records.
    if (!in.GetBytes(kJournalMagic.size(), magic) || magic != kJournalMagic ||
        !in.Get64(contents.baseFingerprint)) {
        return contents;
    }
    contents.headerGood = true;
    contents.goodLength = kJournalHeaderBytes;
    while (!in.AtEnd()) {
        uint32_t length = 0;
        uint32_t crc = 0;
        std::string_view payload;
        // A zero length is space the system gave the file but no record filled.
        if (!in.Get32(length) || length == 0 || length > kMaxJournalPayload || !in.Get32(crc) ||
            !in.GetBytes(length, payload) || Crc32(payload) != crc) {
            break;
        }
        JournalRecord record;
        if (!ParsePayload(payload, record)) {
            break;
        }
        contents.records.push_back(std::move(record));
        // The bytes read so far, bytes.size() minus what is left, put goodLength just past this
        // record.
        contents.goodLength = bytes.size() - in.Left();
    }
    // Zeros after the records are space kept for more.
    contents.damagedTail =
        bytes.find_first_not_of('\0', contents.goodLength) != std::string_view::npos;
    return contents;
}

// The journal's name is the month file's full path with kJournalSuffix appended, so the journal
// sits in the same folder.
std::string JournalName(const std::string& monthFile) {
    return monthFile + std::string(kJournalSuffix);
}

}  // namespace tallow
