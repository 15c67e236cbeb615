/*
 * Scans a line's period days in order. It tracks in limit the last day covered by the trip held
 * most recently, and writes a draft-credit day on the first free day past it. It changes the line
 * only when it returns true.
 */
#include "core/reports/draft_credit.h"

#include <algorithm>

#include "core/model/pair.h"
#include "core/model/pilot.h"

namespace tallow {

namespace {

constexpr int32_t kDraftCreditStart = 720;

}  // namespace

bool InsertDraftCredit(TPilot& line, int32_t dayCount, const std::vector<TPair>& seats,
                       int32_t lastPairing) {
    const int days = std::clamp(dayCount, 0, kMaxPeriodDays);
    const int32_t lastSeat = std::min(lastPairing, static_cast<int32_t>(seats.size()) - 1);
    // A carried-in trip covers days up to legalCheckIn / 1440 + 1, so 2000 gives limit 2, and day
    // 3 is the earliest candidate.
    int32_t limit = line.carryInCredit > 0 ? line.legalCheckIn / 1440 + 1 : 0;
    for (int d = 0; d < days; ++d) {
        const auto day = static_cast<size_t>(d);
        const int32_t held = line.dayPairing[day];
        if (held >= 0) {
            // A seat index beyond the table in use counts as a one-day trip.
            const int32_t length =
                held <= lastSeat ? seats[static_cast<size_t>(held)].lengthDays : 1;
            // A trip on day 4 of length 3 sets limit 7, so day 8 is the earliest DFC day.
            limit = d + length;
            continue;
        }
        if (held != kDayFree || d <= limit || (d > 0 && line.dayCrewCode[day - 1] == "RB")) {
            continue;
        }
        line.dayPairing[day] = kDayToolbox;
        line.dayCode[day] = "DFC";
        line.dayCrewCode[day] = "DC";
        line.dayDetail[day] = {};
        line.dayDetail[day][kDetailStart] = kDraftCreditStart;
        line.dayDetail[day][kDetailTimeAtWork] = 1;
        // At most one DFC day goes in per call.
        return true;
    }
    return false;
}

}  // namespace tallow
