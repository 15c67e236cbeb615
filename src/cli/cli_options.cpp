/*
 * Parses and checks the month and date text of command options. A fixed-width digit reader reads
 * each field, ParseMonth checks the layout and the month and year ranges, and ParseDate builds on
 * ParseMonth and rejects a day the month lacks. The validators wrap the parsers for the option
 * parser and return an empty string when the text is accepted.
 */
#include "cli/cli_options.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <filesystem>
#include <string_view>

namespace tallow::cli {
namespace {

// Succeeds only when the text is exactly `digits` characters long and from_chars consumes all of
// it. For example, "2024" with 4 digits gives 2024, while "20x4" fails the end check.
bool Number(std::string_view text, size_t digits, int& value) {
    if (text.size() != digits) {
        return false;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// A year the calendar code handles without surprises.
bool PlausibleYear(int year) {
    return year >= 1900 && year <= 2999;
}

}  // namespace

bool ParseMonth(const std::string& text, MonthOfYear& month) {
    const std::string_view view(text);
    return view.size() == 7 && view[4] == '-' && Number(view.substr(0, 4), 4, month.year) &&
           Number(view.substr(5, 2), 2, month.month) && month.month >= 1 && month.month <= 12 &&
           PlausibleYear(month.year);
}

bool ParseDate(const std::string& text, Date& date) {
    MonthOfYear month;
    int day = 0;
    if (text.size() != 10 || text[7] != '-' || !ParseMonth(text.substr(0, 7), month) ||
        !Number(std::string_view(text).substr(8, 2), 2, day) || day < 1) {
        return false;
    }
    date = Date::FromDmy(day, month.month, month.year);
    // A day past the month's end comes back as a day of the next month.
    return date.Day() == day;
}

std::string AbsolutePath(const std::string& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    // When the path cannot be made absolute, the text is returned as given.
    return error ? path : absolute.lexically_normal().string();
}

CLI::Validator MonthText() {
    return CLI::Validator(
        [](std::string& text) {
            MonthOfYear month;
            return ParseMonth(text, month) ? std::string() : "expected YYYY-MM, got " + text;
        },
        "YYYY-MM");
}

CLI::Validator DateText() {
    return CLI::Validator(
        [](std::string& text) {
            Date date;
            return ParseDate(text, date) ? std::string() : "expected YYYY-MM-DD, got " + text;
        },
        "YYYY-MM-DD");
}

}  // namespace tallow::cli
