#pragma once
// What a pilot's bid asks for, read the way the bids window guesses it: in
// each preference line "(1)." to "(8)." of the bid text, a token made of the
// pairings' base letter and a number names a requested pairing when the
// month has a pairing with that number; on a line asking for days off
// ("OFF"), day numbers, ranges "a-b" and "WEEKENDS" name requested days.

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/windows/bid_guess_lines.h"

namespace tallow {

// The numbers of the month's pairings, sorted, for the lookups below.
std::vector<int32_t> PairingNumbers(const TSchedule& schedule);

// Appends to `numbers` the pairings one line of bid text names, at most
// `limit` of this line and none already in `numbers`. Tokens are separated
// by blanks and commas; on a line asking for days off ("OFF") a token with
// "-" is a range of days, not a pairing.
void AddRequestedPairings(const TSchedule& schedule, const std::vector<int32_t>& known,
                          std::string_view line, size_t limit, std::vector<int32_t>& numbers);

// The requested pairings of the preference lines of `bidText`, each number
// once, in the order the lines name them, at most kGuessedPairingsPerLine
// of each line.
std::vector<int32_t> GuessRequestedPairings(const TSchedule& schedule, std::string_view bidText);

}  // namespace tallow
