#pragma once
// The draft credit of a pilot's exported line: a "DFC" day put into the copy
// written to the LIN file, so that the crew-tracking system pays the credit.

#include <cstdint>
#include <vector>

namespace tallow {

class TPair;
class TPilot;

// Puts "DFC" (crew code "DC", start 12:00, one minute at work) on the first
// free period day after every trip the line holds, the trip carried in
// included, and not right after an "RB" day. `seats` resolves the line's
// seat indexes. False when no day qualifies.
bool InsertDraftCredit(TPilot& line, int32_t dayCount, const std::vector<TPair>& seats,
                       int32_t lastPairing);

}  // namespace tallow
