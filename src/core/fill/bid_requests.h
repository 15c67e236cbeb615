#pragma once
// What a line asked for, as the fill reads it: the pairing numbers of its
// pairing filter (the run before "TEXT"), the pairings its bid's preference
// lines name as the bids window guesses them, and those of the bid's "Pref
// Pairs" line, which the bid form has for exactly this.

#include <cstdint>
#include <string_view>
#include <vector>

namespace tallow {

class TPilot;
class TSchedule;

// The four-character numbers before "TEXT" of a pairing filter definition;
// none when the definition has no "TEXT".
std::vector<int32_t> FilterPairingNumbers(std::string_view filter);

// Sorted, each number once. `known` is PairingNumbers(schedule).
std::vector<int32_t> RequestedPairings(const TSchedule& schedule, const std::vector<int32_t>& known,
                                       const TPilot& employee);

}  // namespace tallow
