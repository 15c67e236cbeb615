#pragma once
// The guess of a bid's preference lines "(1)." to "(8).": per line the
// requested days off (day numbers, ranges "a-b" and "WEEKENDS" on a line
// asking for days "OFF") and the requested pairings (the pairings' base
// letter and a number the month has). The tables keep the sizes the bids
// window holds; what goes past them is left out.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tallow {

class TSchedule;

inline constexpr int kBidPreferenceLines = 8;
inline constexpr size_t kGuessedPairingsPerLine = 50;
inline constexpr size_t kGuessDaysPerLine = 32;
inline constexpr size_t kGuessPairingsPerLine = 200;

// Per preference line, the requested days (days of the month) and pairing
// numbers, each once over all lines, in the order the bid names them; 0
// ends a line's entries. Entries past a line's table are left out.
struct BidGuess {
    std::array<std::array<int32_t, kGuessDaysPerLine>, kBidPreferenceLines> days{};
    std::array<std::array<int32_t, kGuessPairingsPerLine>, kBidPreferenceLines> pairings{};
};

BidGuess GuessTheBid(const TSchedule& schedule, std::string_view bidText);
// The bids window's GUESS box: the days of each line, then its pairings
// (at most kGuessedPairingsPerLine of each line).
std::string GuessText(const BidGuess& guess);

}  // namespace tallow
