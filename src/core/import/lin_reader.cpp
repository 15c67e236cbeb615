#include "core/import/lin_reader.h"

#include "core/import/extract_line_reader.h"
#include "core/model/date.h"
#include "core/model/text_format.h"

namespace tallow {
namespace {

using namespace lin_file;

// True for an empty view as well as for one of spaces only; here it decides where the entries end.
bool IsBlank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

// Callers use it only after FieldFault has passed the field, so the parsed value is dereferenced
// directly; offset moves the column to one entry's place in the record.
int32_t Number(std::string_view record, FixedColumn column, size_t offset = 0) {
    return *DigitsValue(ColumnText(record, column.At(offset)));
}

CalendarDate DateAt(std::string_view record, FixedColumn column, size_t offset) {
    return *DateValue(ColumnText(record, column.At(offset)));
}

// Drops trailing spaces, so "AB  " becomes "AB" and an all-space text becomes an empty string.
std::string TrimmedRight(std::string_view text) {
    const size_t end = text.find_last_not_of(' ');
    return std::string(end == std::string_view::npos ? std::string_view()
                                                     : text.substr(0, end + 1));
}

// Reads one entry of a checked block record; the fault, when there is one.
std::string ReadEntry(std::string_view record, size_t offset, LinEntry& entry) {
    // A code mark of "10" makes the entry a pairing, whose full "10XJ" mark kPairingFields then
    // checks; any other mark is read as a toolbox code.
    if (ColumnText(record, kCodeMark.At(offset)) == "10") {
        std::string fault = FieldFault(record, kPairingFields, offset);
        if (!fault.empty()) {
            return fault;
        }
        entry.kind = LinEntry::Kind::Pairing;
        // Once checked, the position is "FA" or two spaces, so anything but "FA" means no cabin
        // seat.
        entry.flightAttendant = ColumnText(record, kPosition.At(offset)) == "FA";
        entry.baseLetter = record[kBaseLetter.At(offset).start];
        entry.number = Number(record, kPairingNumber, offset);
        entry.start = DateAt(record, kPairingDate, offset);
        return {};
    }
    std::string fault = FieldFault(record, kCodeFields, offset);
    if (!fault.empty()) {
        return fault;
    }
    const std::string_view mark = ColumnText(record, kCodeMark.At(offset));
    const std::string_view text = ColumnText(record, kCodeText.At(offset));
    entry.kind = LinEntry::Kind::Code;
    // Mark "99" carries its crew code in the text columns; the reserve marks must have "XJ" there
    // instead.
    if (mark == "99") {
        entry.crewCode = TrimmedRight(text);
    } else if (text != "XJ") {
        return Format("the reserve \"%s%s\" is not followed by \"XJ\"", std::string(mark).c_str(),
                      std::string(text).c_str());
    } else {
        // The field check lets only R1, R2 and R3 reach here, so R1 gives RA, R2 gives RB and R3
        // gives RE.
        entry.crewCode = mark == "R1" ? "RA" : mark == "R2" ? "RB" : "RE";
    }
    entry.start = DateAt(record, kStartDate, offset);
    entry.startTime = Number(record, kStartTime, offset);
    entry.end = DateAt(record, kEndDate, offset);
    entry.endTime = Number(record, kEndTime, offset);
    // Each end becomes the day number times 1440 plus the four-digit time; on one date, a start at
    // 1000 and an end at 0900 give end < start, and the entry is refused.
    const int64_t start = int64_t{ToDate(entry.start).JulianDay()} * 1440 + entry.startTime;
    const int64_t end = int64_t{ToDate(entry.end).JulianDay()} * 1440 + entry.endTime;
    if (end < start) {
        return "the entry ends before it starts";
    }
    return {};
}

// Reads a block record of the right length; the fault, when there is one.
std::string ReadBlock(std::string_view record, LinBlock& block) {
    std::string fault = FieldFault(record, kBlockFields);
    if (!fault.empty()) {
        return fault;
    }
    block.crewLetter = record[kCrewLetter.start];
    block.series = std::string(ColumnText(record, kSeries));
    block.lineNumber = Number(record, kLineNumber);
    block.kind = static_cast<LinLineKind>(record[kLineKind.start]);
    block.crewType = std::string(ColumnText(record, kCrewType));
    size_t slot = 0;
    // Slots run from column 68 in 38-character steps; for a 1320-character record that is (1320 -
    // 68) / 38 = 32 slots, with 36 characters left over.
    for (; slot < kMaxEntries; ++slot) {
        const size_t offset = kFirstEntry + slot * kEntryLength;
        // The first all-blank slot ends the list; any entry after such a gap is caught as stray
        // text below.
        if (IsBlank(record.substr(offset, kEntryLength))) {
            break;
        }
        LinEntry entry;
        fault = ReadEntry(record, offset, entry);
        if (!fault.empty()) {
            // Slots are numbered from 1 in the message.
            return Format("entry %zu: %s", slot + 1, fault.c_str());
        }
        block.entries.push_back(std::move(entry));
    }
    // The check starts at the first slot not read, so it covers both the slots after a blank one
    // and the leftover tail after the last full slot.
    const size_t end = kFirstEntry + slot * kEntryLength;
    const size_t text = record.find_first_not_of(' ', end);
    if (text != std::string_view::npos) {
        // The position is the 0-based index into the record.
        return Format("text after the last entry, at position %zu", text);
    }
    return {};
}

LinRead Damaged(int record, std::string message) {
    LinRead read;
    read.damage = ReadDamage{record, std::move(message)};
    return read;
}

}  // namespace

LinRead ReadLin(std::string_view text, std::string_view fileName) {
    const std::string name(fileName);
    LinRead read;
    ExtractLineReader reader(text, text.size());
    std::string_view record;
    while (reader.Next(record) == LineStatus::Line) {
        const int number = reader.LineNumber();
        if (record.size() != kLinRecordLength) {
            return Damaged(
                number, Format("Record %d of %s has %zu characters; a LIN record has %zu.", number,
                               name.c_str(), record.size(), kLinRecordLength));
        }
        std::string fault;
        if (number == 1) {
            fault = FieldFault(record, kHeaderFields);
            if (fault.empty()) {
                // The two-digit year is added to 2000, giving 2000 to 2099.
                read.header.year = 2000 + Number(record, kYear);
                read.header.month = Number(record, kMonth);
                read.header.crewLetter = record[kHeaderCrewLetter.start];
                read.header.series = std::string(ColumnText(record, kHeaderSeries));
            }
        } else {
            LinBlock block;
            block.record = number;
            fault = ReadBlock(record, block);
            // The block is stored even when faulty, but the fault then returns Damaged, which
            // drops it with everything else.
            read.blocks.push_back(std::move(block));
        }
        if (!fault.empty()) {
            return Damaged(number,
                           Format("Record %d of %s: %s.", number, name.c_str(), fault.c_str()));
        }
    }
    // If no line was read at all, the file lacks its header, so it counts as damaged at record 0.
    if (reader.LineNumber() == 0) {
        return Damaged(0, Format("%s is empty: it holds no header record.", name.c_str()));
    }
    return read;
}

}  // namespace tallow
