#pragma once
// Reads back the BAW file of the crew-tracking export (written by
// core/reports/baw_record.h): one 18-character line per exported employee.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/import/fixed_record.h"

namespace tallow {

namespace baw_file {
inline constexpr size_t kLineLength = 18;
inline constexpr FixedColumn kEmployeeNumber{0, 9};
inline constexpr FixedColumn kCrewLetter{10, 1};
inline constexpr FixedColumn kSeries{11, 2};
inline constexpr FixedColumn kSequence{13, 3};
inline constexpr FixedColumn kCrewType{16, 2};

inline constexpr RecordField kFields[] = {
    {"employee number", kEmployeeNumber, FieldRule::Digits},
    {"separator", {9, 1}, FieldRule::Blank},
    {"crew letter", kCrewLetter, FieldRule::OneOf, "P|F"},
    {"series", kSeries, FieldRule::Series},
    {"sequence number", kSequence, FieldRule::Digits},
    {"crew type", kCrewType, FieldRule::OneOf, "CA|FO|PU"},
};
}  // namespace baw_file

struct BawLine {
    int32_t employeeNumber = 0;
    char crewLetter = 'P';
    std::string series;
    std::string crewType;
};

struct BawRead {
    std::vector<BawLine> lines;
    std::optional<ReadDamage> damage;  // nothing is read from a damaged file
};

// `fileName` names the file in the messages. A file without lines is damaged
// too: an export always lists someone.
BawRead ReadBaw(std::string_view text, std::string_view fileName);

}  // namespace tallow
