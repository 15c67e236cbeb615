#pragma once
// The fields of a fixed-width record this program wrote and now reads back,
// each with what it must hold, so that a reader checks a record before it
// takes anything from it.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/import/fixed_column.h"
#include "core/model/calendar.h"

namespace tallow {

enum class FieldRule {
    Digits,  // decimal digits only
    Blank,
    Letter,  // A-Z
    Series,  // a base letter and an equipment digit
    OneOf,   // one of the texts in `choices`
    Month,   // 01 to 12
    Date,    // yymmdd, a real date of 2000 to 2099
    Time,    // hhmm as minutes, 0000 to 1440
};

struct RecordField {
    std::string_view name;
    FixedColumn column;
    FieldRule rule;
    std::string_view choices = {};  // OneOf: the texts allowed, separated by "|"
};

// Where a file read back is damaged and what is wrong, the file and line
// named in the message.
struct ReadDamage {
    int line = 0;  // 1-based; 0 for the file as a whole
    std::string message;
};

// What is wrong with the first field of `fields` (placed `offset` characters
// into `record`) that does not hold what it must: `the NAME "TEXT" is not
// EXPECTED`. Empty when every field holds. The record must be long enough
// for every field.
std::string FieldFault(std::string_view record, std::span<const RecordField> fields,
                       size_t offset = 0);

// A field of decimal digits as a number; none when it holds anything else.
std::optional<int32_t> DigitsValue(std::string_view text);

// A Date field (yymmdd) as a date; none when it is not one.
std::optional<CalendarDate> DateValue(std::string_view text);

}  // namespace tallow
