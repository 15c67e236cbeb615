#pragma once
// The option values the commands share: months, dates, row and day numbers
// as the user types them, checked while the command line is parsed.

#include <string>

#include "core/model/date.h"

namespace CLI {
class Validator;
}  // namespace CLI

namespace tallow::cli {

struct MonthOfYear {
    int month = 0;
    int year = 0;
};

// "YYYY-MM"; false when the text is not a month.
bool ParseMonth(const std::string& text, MonthOfYear& month);
// "YYYY-MM-DD"; false when the text is not a real date.
bool ParseDate(const std::string& text, Date& date);

// The path made absolute, as a file chooser gives it: the schedule's
// folder is where its exports and copies go.
std::string AbsolutePath(const std::string& path);

// Validators for the parser, naming the expected form in their errors.
CLI::Validator MonthText();
CLI::Validator DateText();

}  // namespace tallow::cli
