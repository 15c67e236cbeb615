/*
 * Reads the free text of a bid into requested days off and requested pairings for each preference
 * line "(n).". Each line is upper-cased and split on blanks and commas. A pairing token must start
 * with the first series letter and carry a number found in the sorted list from PairingNumbers.
 * Day tokens count only on a line containing "OFF", and only for days the period has.
 * KeepFirstOnly then drops any value that an earlier line already holds. GuessText and
 * GuessRequestedPairings read the result, and AddRequestedPairings applies the pairing rule to a
 * single line.
 */
#include "core/windows/bid_guess.h"

#include <algorithm>
#include <string>

#include "core/model/schedule.h"
#include "core/model/text_format.h"
#include "core/model/time_text.h"

namespace tallow {
namespace {

// The first letter of the pairings' series, which starts every pairing name;
// none in a month of fewer than two pairings, where nothing is guessed.
char PairingLetter(const TSchedule& schedule) {
    // Returning '\0' turns off pairing matching in both GuessLine and AddRequestedPairings.
    if (schedule.lastPairing < 1 || schedule.pairings.empty() ||
        schedule.pairings.front().seriesCode.empty()) {
        return '\0';
    }
    return schedule.pairings.front().seriesCode.front();
}

bool Known(const std::vector<int32_t>& known, int32_t number) {
    // binary_search needs `known` sorted, which PairingNumbers ensures.
    return std::binary_search(known.begin(), known.end(), number);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The text of preference line `line` ("(1)." ...) up to its line break;
// empty when the bid has no such line.
std::string_view PreferenceLine(std::string_view bidText, int line) {
    const std::string marker = Format("(%d).", line);
    const size_t at = bidText.find(marker);
    if (at == std::string_view::npos || at + 4 > bidText.size()) {
        return {};
    }
    const std::string_view rest = bidText.substr(at + 4);
    return rest.substr(0, rest.find_first_of("\r\n"));
}

// Position in the period of day `day` of the month; -1 when the period has
// no such day.
int PeriodPosition(const TSchedule& schedule, int32_t day) {
    // The day count is clamped, so a bad dayCount never reads past the days table.
    const int count = std::clamp(schedule.dayCount, 0, kMaxPeriodDays);
    for (int d = 0; d < count; ++d) {
        if (schedule.days[static_cast<size_t>(d)].day == day) {
            return d;
        }
    }
    return -1;
}

// A day or pairing table of one line: entries until the first 0.
template <size_t N>
class LineEntries {
  public:
    explicit LineEntries(std::array<int32_t, N>& entries) : entries_(entries) {}
    void Add(int32_t value) {
        // Add silently skips a value the line already holds and any value once the table of N is
        // full.
        if (size_ < N && std::find(entries_.begin(), entries_.begin() + size_, value) ==
                             entries_.begin() + size_) {
            entries_[size_++] = value;
        }
    }

  private:
    std::array<int32_t, N>& entries_;
    size_t size_ = 0;
};

int32_t TokenValue(std::string_view token) {
    // A token that starts with something other than a digit gives 0, which GuessLine reads as a
    // possible pairing token.
    return IsDigit(token.front()) ? LeadingInt(token) : 0;
}

void AddDayRange(const TSchedule& schedule, std::string_view token,
                 LineEntries<kGuessDaysPerLine>& days) {
    const size_t dash = token.find('-');
    // When the dash leads the token, the from part is just "-". It has no digit, so TokenValue
    // gives 0.
    const int from =
        PeriodPosition(schedule, TokenValue(token.substr(0, std::max<size_t>(dash, 1))));
    const std::string_view after = token.substr(dash + 1);
    // A range with nothing after the dash, such as "5-", has no end day and adds nothing.
    const int to = after.empty() ? -1 : PeriodPosition(schedule, TokenValue(after));
    if (from < 0 || to < 0) {
        return;
    }
    // The range follows period positions, in either direction. "20-18" adds 20, 19, 18. In a
    // period where day 28 comes before day 3, "28-3" runs across the month end.
    const int step = from <= to ? 1 : -1;
    for (int d = from;; d += step) {
        days.Add(schedule.days[static_cast<size_t>(d)].day);
        if (d == to) {
            break;
        }
    }
}

void GuessLine(const TSchedule& schedule, const std::vector<int32_t>& known, std::string_view text,
               LineEntries<kGuessDaysPerLine>& days, LineEntries<kGuessPairingsPerLine>& pairings) {
    std::string line = " " + std::string(text);
    UpperCase(line);
    const bool daysOff = line.find("OFF") != std::string::npos;
    // "WEEKENDS" counts only on a line that also asks for days "OFF".
    if (daysOff && line.find("WEEKENDS") != std::string::npos) {
        for (int d = 0; d < std::clamp(schedule.dayCount, 0, kMaxPeriodDays); ++d) {
            if (schedule.weekend[static_cast<size_t>(d)] != 0) {
                days.Add(schedule.days[static_cast<size_t>(d)].day);
            }
        }
    }
    const char letter = PairingLetter(schedule);
    size_t at = 0;
    while ((at = line.find_first_not_of(" ,", at)) != std::string::npos) {
        // When there is no further separator, find_first_of gives npos and the min clamps the
        // token's end to the line's end.
        const size_t end = std::min(line.find_first_of(" ,", at), line.size());
        const std::string_view token = std::string_view(line).substr(at, end - at);
        at = end;
        if (daysOff && token.find('-') != std::string_view::npos) {
            AddDayRange(schedule, token, days);
            continue;
        }
        const int32_t value = TokenValue(token);
        if (value == 0) {
            // Example: with letter 'A', the token "A123" names 123 when 123 is a known pairing
            // number. The size check keeps a one-letter token from matching.
            const int32_t number = LeadingInt(token.substr(1));
            if (letter != '\0' && token.size() >= 2 && token.front() == letter && number != 0 &&
                Known(known, number)) {
                pairings.Add(number);
            }
        } else if (daysOff && PeriodPosition(schedule, value) >= 0) {
            days.Add(value);
        }
    }
}

// Keeps each value in the first line that has it, closing the gaps.
template <size_t N>
void KeepFirstOnly(std::array<std::array<int32_t, N>, kBidPreferenceLines>& lines) {
    // `seen` spans all lines, so a value keeps its first line and later lines lose it. Each line
    // is rebuilt zero-filled, which closes the gaps.
    std::vector<int32_t> seen;
    for (std::array<int32_t, N>& line : lines) {
        std::array<int32_t, N> kept{};
        size_t size = 0;
        for (int32_t value : line) {
            if (value != 0 && std::find(seen.begin(), seen.end(), value) == seen.end()) {
                seen.push_back(value);
                kept[size++] = value;
            }
        }
        line = kept;
    }
}

}  // namespace

std::vector<int32_t> PairingNumbers(const TSchedule& schedule) {
    std::vector<int32_t> numbers;
    // The index is bounded by both lastPairing and the table size.
    for (int s = 0; s <= schedule.lastPairing && s < static_cast<int>(schedule.pairings.size());
         ++s) {
        numbers.push_back(schedule.pairings[static_cast<size_t>(s)].number);
    }
    std::sort(numbers.begin(), numbers.end());
    // Duplicates are removed after sorting, so the list can serve the binary search.
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

void AddRequestedPairings(const TSchedule& schedule, const std::vector<int32_t>& known,
                          std::string_view line, size_t limit, std::vector<int32_t>& numbers) {
    const char letter = PairingLetter(schedule);
    if (letter == '\0') {
        return;
    }
    std::string upper(line);
    UpperCase(upper);
    const bool daysOff = upper.find("OFF") != std::string::npos;
    size_t added = 0;
    size_t at = 0;
    while (at < upper.size() && added < limit) {
        const size_t end = std::min(upper.find_first_of(" ,", at), upper.size());
        const std::string_view token = std::string_view(upper).substr(at, end - at);
        // Skipping one character steps past a single separator. Two separators in a row give an
        // empty token, which the size check then skips.
        at = end + 1;
        if (token.size() < 2 || IsDigit(token.front()) || token.front() != letter ||
            (daysOff && token.find('-') != std::string_view::npos)) {
            continue;
        }
        const int32_t number = LeadingInt(token.substr(1));
        if (Known(known, number) &&
            std::find(numbers.begin(), numbers.end(), number) == numbers.end()) {
            numbers.push_back(number);
            ++added;
        }
    }
}

BidGuess GuessTheBid(const TSchedule& schedule, std::string_view bidText) {
    const std::vector<int32_t> known = PairingNumbers(schedule);
    BidGuess guess;
    for (int line = 1; line <= kBidPreferenceLines; ++line) {
        const std::string_view text = PreferenceLine(bidText, line);
        // A line missing from the bid, or holding only one character, leaves its tables all zero.
        if (text.size() > 1) {
            const auto index = static_cast<size_t>(line - 1);
            LineEntries<kGuessDaysPerLine> days(guess.days[index]);
            LineEntries<kGuessPairingsPerLine> pairings(guess.pairings[index]);
            GuessLine(schedule, known, text, days, pairings);
        }
    }
    KeepFirstOnly(guess.days);
    KeepFirstOnly(guess.pairings);
    return guess;
}

std::string GuessText(const BidGuess& guess) {
    std::string text = "--- Requested Days Off ---\n";
    for (const auto& line : guess.days) {
        // An empty line prints nothing. A day prints as two digits, so 5 becomes "05, ".
        if (line.front() == 0) {
            continue;
        }
        for (size_t k = 0; k < line.size() && line[k] != 0; ++k) {
            text += Format("%02d, ", line[k]);
        }
        text += '\n';
    }
    text += "\n--- Requested Pairings ---\n";
    for (const auto& line : guess.pairings) {
        if (line.front() == 0) {
            continue;
        }
        // Only the first 50 pairings of a line are printed, although the table holds 200.
        for (size_t k = 0; k < kGuessedPairingsPerLine && line[k] != 0; ++k) {
            text += Format("%04d, ", line[k]);
        }
        text += '\n';
    }
    return text;
}

std::vector<int32_t> GuessRequestedPairings(const TSchedule& schedule, std::string_view bidText) {
    const BidGuess guess = GuessTheBid(schedule, bidText);
    std::vector<int32_t> numbers;
    for (const auto& line : guess.pairings) {
        // The same 50-per-line cap as GuessText applies here. Numbers come out line by line, each
        // already unique after KeepFirstOnly.
        for (size_t k = 0; k < kGuessedPairingsPerLine && line[k] != 0; ++k) {
            numbers.push_back(line[k]);
        }
    }
    return numbers;
}

}  // namespace tallow
