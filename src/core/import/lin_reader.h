#pragma once
// Reads back the LIN file of the crew-tracking export (written by
// core/reports/lin_record.h and lin_entries.h): a header record, then one
// block record per exported employee, each record 1320 characters and a line
// feed. A block's day entries are 38 characters each from column 68.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/import/fixed_record.h"
#include "core/model/calendar.h"
#include "core/reports/lin_record.h"

namespace tallow {

namespace lin_file {
inline constexpr FixedColumn kYear{4, 2};
inline constexpr FixedColumn kMonth{6, 2};
inline constexpr FixedColumn kHeaderCrewLetter{8, 1};
inline constexpr FixedColumn kHeaderSeries{9, 2};

inline constexpr RecordField kHeaderFields[] = {
    {"record type and carrier", {0, 4}, FieldRule::OneOf, "0XJ "},
    {"year", kYear, FieldRule::Digits},
    {"month", kMonth, FieldRule::Month},
    {"crew letter", kHeaderCrewLetter, FieldRule::OneOf, "P|F"},
    {"series", kHeaderSeries, FieldRule::Series},
    {"rest of the header", {11, kLinRecordLength - 11}, FieldRule::Blank},
};

inline constexpr FixedColumn kCrewLetter{1, 1};
inline constexpr FixedColumn kSeries{2, 2};
inline constexpr FixedColumn kLineNumber{4, 3};
inline constexpr FixedColumn kLineKind{7, 1};
inline constexpr FixedColumn kHardTime{8, 4};
inline constexpr FixedColumn kBlockCredit{12, 4};
inline constexpr FixedColumn kCrewType{16, 2};

inline constexpr RecordField kBlockFields[] = {
    {"record type", {0, 1}, FieldRule::OneOf, "1"},
    {"crew letter", kCrewLetter, FieldRule::OneOf, "P|F"},
    {"series", kSeries, FieldRule::Series},
    {"line number", kLineNumber, FieldRule::Digits},
    {"line kind", kLineKind, FieldRule::OneOf, "P|O|L"},
    {"hard time", kHardTime, FieldRule::Digits},
    {"block credit", kBlockCredit, FieldRule::Digits},
    {"crew type", kCrewType, FieldRule::OneOf, "CA|FO|PU"},
    {"block count", {18, 2}, FieldRule::OneOf, "01"},
    {"filler", {20, 48}, FieldRule::Blank},
};

inline constexpr size_t kFirstEntry = 68;
inline constexpr size_t kEntryLength = 38;
inline constexpr size_t kMaxEntries = (kLinRecordLength - kFirstEntry) / kEntryLength;

// A pairing entry, from the entry's first column.
inline constexpr FixedColumn kPosition{4, 2};
inline constexpr FixedColumn kBaseLetter{6, 1};
inline constexpr FixedColumn kPairingNumber{7, 4};
inline constexpr FixedColumn kPairingDate{12, 6};

inline constexpr RecordField kPairingFields[] = {
    {"pairing mark", {0, 4}, FieldRule::OneOf, "10XJ"},
    {"position", kPosition, FieldRule::OneOf, "FA|  "},
    {"base letter", kBaseLetter, FieldRule::Letter},
    {"pairing number", kPairingNumber, FieldRule::Digits},
    {"separator", {11, 1}, FieldRule::Blank},
    {"pairing date", kPairingDate, FieldRule::Date},
    {"filler", {18, 20}, FieldRule::Blank},
};

// A toolbox entry: "R1", "R2", "R3" and the carrier for the reserves, or
// "99" and the crew code.
inline constexpr FixedColumn kCodeMark{0, 2};
inline constexpr FixedColumn kCodeText{2, 2};
inline constexpr FixedColumn kStartDate{18, 6};
inline constexpr FixedColumn kStartTime{24, 4};
inline constexpr FixedColumn kEndDate{28, 6};
inline constexpr FixedColumn kEndTime{34, 4};

inline constexpr RecordField kCodeFields[] = {
    {"code mark", kCodeMark, FieldRule::OneOf, "R1|R2|R3|99"},
    {"filler", {4, 14}, FieldRule::Blank},
    {"start date", kStartDate, FieldRule::Date},
    {"start time", kStartTime, FieldRule::Time},
    {"end date", kEndDate, FieldRule::Date},
    {"end time", kEndTime, FieldRule::Time},
};
}  // namespace lin_file

struct LinHeaderRecord {
    int32_t year = 0;  // 2000 to 2099
    int32_t month = 0;
    char crewLetter = 'P';
    std::string series;
};

struct LinEntry {
    enum class Kind { Pairing, Code };
    Kind kind = Kind::Pairing;
    // A pairing: the seat's base letter and number, and whether the entry
    // names a cabin "FA" seat.
    char baseLetter = ' ';
    int32_t number = 0;
    bool flightAttendant = false;
    // A toolbox assignment: its crew code ("RA", "RB", "RE" for the three
    // reserves) and its end; a pairing has only a start date.
    std::string crewCode;
    CalendarDate start;
    int32_t startTime = 0;
    CalendarDate end;
    int32_t endTime = 0;
};

struct LinBlock {
    int record = 0;  // 1-based, the header being record 1
    char crewLetter = 'P';
    std::string series;
    int32_t lineNumber = 0;
    LinLineKind kind = LinLineKind::Line;
    std::string crewType;
    std::vector<LinEntry> entries;
};

struct LinRead {
    LinHeaderRecord header;
    std::vector<LinBlock> blocks;
    std::optional<ReadDamage> damage;  // nothing is read from a damaged file
};

// `fileName` names the file in the messages.
LinRead ReadLin(std::string_view text, std::string_view fileName);

}  // namespace tallow
