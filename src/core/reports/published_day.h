#pragma once
// What a board day of a line holds, as the published files read it: a
// pairing start, a toolbox assignment or nothing. A seat index outside the
// seats in use counts as nothing, so damaged lines never reach past the table.

#include "core/model/schedule.h"

namespace tallow {

struct PublishedDay {
    const TPair* seat = nullptr;  // the pairing starting that day
    bool toolbox = false;
};

inline PublishedDay DayOf(const TSchedule& schedule, const TPilot& employee, int day) {
    const int32_t held = employee.dayPairing[static_cast<size_t>(day)];
    if (held == kDayToolbox) {
        return {nullptr, true};
    }
    if (held >= 0 && held <= schedule.lastPairing && held < kPairingSlots) {
        return {&schedule.pairings[static_cast<size_t>(held)], false};
    }
    return {};
}

// The end of a toolbox day's work in minutes from its day's midnight.
inline int32_t ToolboxEnd(const TPilot& employee, int day) {
    const DayValues& detail = employee.dayDetail[static_cast<size_t>(day)];
    return detail[kDetailStart] + detail[kDetailTimeAtWork];
}

}  // namespace tallow
