#pragma once
// What the employee dialogs share: times shown as "%02d:%02d", the date of a
// timeline day, and texts read back as times.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/model/calendar.h"

namespace tallow {

inline constexpr char kFormCaption[] = "Tallowbright";

std::string ShownTime(int32_t minutes);

// "%d %d %d": day, month and year of a timeline day (0..30 last month's,
// 31 and later this period's).
std::string TimelineDateText(const ScheduleCalendar& calendar, int t);

// A typed time; 0 when it cannot be read.
int32_t TimeOrZero(std::string_view text, bool limit24);

}  // namespace tallow
