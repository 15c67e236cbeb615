/*
 * Collects the pairing numbers a line asked for from three places and merges them. These are the
 * fixed-width run before "TEXT" in its pairing filter, the bids window's guesses from its bid
 * text, and the pairings named after "PREF PAIRS:" in that text.
 */
#include "core/fill/bid_requests.h"

#include <algorithm>

#include "core/model/pilot.h"
#include "core/model/time_text.h"
#include "core/windows/bid_guess.h"

namespace tallow {
namespace {

constexpr std::string_view kTextMarker = "TEXT";
constexpr size_t kNumberWidth = 4;
// The bid text is stored in upper case.
constexpr std::string_view kPreferredPairings = "PREF PAIRS:";

// The rest of the first line holding the marker, without the marker or the newline; empty when the
// bid has no such line.
std::string_view PreferredPairingsLine(std::string_view bidText) {
    const size_t at = bidText.find(kPreferredPairings);
    if (at == std::string_view::npos) {
        return {};
    }
    const std::string_view rest = bidText.substr(at + kPreferredPairings.size());
    return rest.substr(0, rest.find('\n'));
}

}  // namespace

std::vector<int32_t> FilterPairingNumbers(std::string_view filter) {
    std::vector<int32_t> numbers;
    const size_t marker = filter.find(kTextMarker);
    if (marker == std::string_view::npos) {
        return numbers;
    }
    const std::string_view run = filter.substr(0, marker);
    // Four characters per number, and a shorter tail before the marker is ignored: "00120345TEXT"
    // gives two numbers, "0012034TEXT" one.
    for (size_t at = 0; at + kNumberWidth <= run.size(); at += kNumberWidth) {
        numbers.push_back(LeadingInt(run.substr(at, kNumberWidth)));
    }
    return numbers;
}

std::vector<int32_t> RequestedPairings(const TSchedule& schedule, const std::vector<int32_t>& known,
                                       const TPilot& employee) {
    std::vector<int32_t> numbers = FilterPairingNumbers(employee.pairingFilterText);
    const std::vector<int32_t> guessed = GuessRequestedPairings(schedule, employee.bidText);
    numbers.insert(numbers.end(), guessed.begin(), guessed.end());
    AddRequestedPairings(schedule, known, PreferredPairingsLine(employee.bidText),
                         kGuessedPairingsPerLine, numbers);
    // The sources may name the same pairing; sort then unique leaves each once, which
    // FillLine::Bids needs for its binary search.
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

}  // namespace tallow
