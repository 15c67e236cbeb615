#pragma once
// The printouts mark the weeks with the line at each day column's left edge:
// none before a Sunday, a heavy one before a Saturday and before a Monday, so
// the weekend stands out between two heavy lines.

#include "core/model/calendar.h"

namespace tallow {

// Width in page units of the line at the left edge of `day`; 0 for none.
inline int DayLineWidth(const ScheduleCalendar& calendar, int day) {
    const std::string_view name = calendar.DayName(day);
    if (name == "SU") {
        return 0;
    }
    return name == "SA" || name == "MO" ? 2 : 1;
}

}  // namespace tallow
