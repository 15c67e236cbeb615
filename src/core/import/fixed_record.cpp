/*
 * Checks fixed-width fields against their rules and turns digit and date fields into values.
 * FieldFault walks the fields in order, shifting each column by the offset, and stops at the first
 * one whose text Holds rejects. The message joins the field's name, its text as Shown quotes it
 * and what Expected says it should be. Holds leans on DigitsValue and DateValue, so a field that
 * passes can be converted without a second check.
 */
#include "core/import/fixed_record.h"

#include "core/model/date.h"
#include "core/model/text_format.h"

namespace tallow {
namespace {

constexpr size_t kShownLength = 20;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsLetter(char c) {
    return c >= 'A' && c <= 'Z';
}

// Compares the text with each part between bars: with "CA|FO|PU", the text "FO" fails against CA
// and matches the second part. After the last part, for which find gives npos, a miss returns
// false.
bool IsChoice(std::string_view text, std::string_view choices) {
    while (true) {
        const size_t bar = choices.find('|');
        if (choices.substr(0, bar) == text) {
            return true;
        }
        if (bar == std::string_view::npos) {
            return false;
        }
        choices.remove_prefix(bar + 1);
    }
}

bool Holds(std::string_view text, const RecordField& field) {
    switch (field.rule) {
        case FieldRule::Digits:
            return DigitsValue(text).has_value();
        case FieldRule::Blank:
            return text.find_first_not_of(' ') == std::string_view::npos;
        case FieldRule::Letter:
            return text.size() == 1 && IsLetter(text[0]);
        case FieldRule::Series:
            return text.size() == 2 && IsLetter(text[0]) && IsDigit(text[1]);
        case FieldRule::OneOf:
            return IsChoice(text, field.choices);
        case FieldRule::Month: {
            const std::optional<int32_t> month = DigitsValue(text);
            return month && *month >= 1 && *month <= 12;
        }
        case FieldRule::Date:
            return DateValue(text).has_value();
        case FieldRule::Time: {
            const std::optional<int32_t> time = DigitsValue(text);
            // Only the value is bounded: 1440 passes and 1441 does not.
            return time && *time <= 1440;
        }
    }
    return false;
}

std::string Expected(const RecordField& field) {
    switch (field.rule) {
        case FieldRule::Digits:
            return "a number";
        case FieldRule::Blank:
            return "blank";
        case FieldRule::Letter:
            return "a letter";
        case FieldRule::Series:
            return "a base letter and an equipment digit";
        // Quotes each choice: "CA|FO|PU" becomes each of CA, FO and PU in double quotes, joined by
        // or.
        case FieldRule::OneOf: {
            std::string text = "\"";
            for (char c : field.choices) {
                text += c == '|' ? std::string("\" or \"") : std::string(1, c);
            }
            return text + "\"";
        }
        case FieldRule::Month:
            return "a month from 01 to 12";
        case FieldRule::Date:
            return "a date (yymmdd)";
        case FieldRule::Time:
            return "a time from 0000 to 1440";
    }
    return {};
}

// The field as the message quotes it: short, and without control bytes.
std::string Shown(std::string_view text) {
    std::string shown(text.substr(0, kShownLength));
    for (char& c : shown) {
        // Control bytes and DEL would garble the message, so each shows as a question mark.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            c = '?';
        }
    }
    // The dots mark that only the first 20 characters are quoted.
    return text.size() > kShownLength ? shown + "..." : shown;
}

}  // namespace

std::string FieldFault(std::string_view record, std::span<const RecordField> fields,
                       size_t offset) {
    for (const RecordField& field : fields) {
        const std::string_view text = ColumnText(record, field.column.At(offset));
        if (!Holds(text, field)) {
            return Format("the %s \"%s\" is not %s", std::string(field.name).c_str(),
                          Shown(text).c_str(), Expected(field).c_str());
        }
    }
    return {};
}

std::optional<int32_t> DigitsValue(std::string_view text) {
    // Nine digits at most, so that the value always fits.
    if (text.empty() || text.size() > 9) {
        return std::nullopt;
    }
    int32_t value = 0;
    for (char c : text) {
        if (!IsDigit(c)) {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

std::optional<CalendarDate> DateValue(std::string_view text) {
    if (text.size() != 6) {
        return std::nullopt;
    }
    const std::optional<int32_t> year = DigitsValue(text.substr(0, 2));
    const std::optional<int32_t> month = DigitsValue(text.substr(2, 2));
    const std::optional<int32_t> day = DigitsValue(text.substr(4, 2));
    if (!year || !month || !day || *month < 1 || *month > 12 || *day < 1 || *day > 31) {
        return std::nullopt;
    }
    // Two-digit years read as 2000 to 2099.
    const CalendarDate date{*day, *month, 2000 + *year};
    // A day past the month's end comes back as another date.
    if (ToCalendarDate(ToDate(date)) != date) {
        return std::nullopt;
    }
    return date;
}

}  // namespace tallow
