/*
 * Text conversions shared by the employee dialogs, built on FormatTime, TimelineDate and
 * ParseTime.
 */
#include "core/rules/employee_form_text.h"

#include "core/model/text_format.h"
#include "core/model/time_text.h"
#include "core/rules/duty_timeline.h"

namespace tallow {

std::string ShownTime(int32_t minutes) {
    return FormatTime(minutes, false, true);
}

std::string TimelineDateText(const ScheduleCalendar& calendar, int t) {
    const CalendarDate date = TimelineDate(calendar, t);
    return Format("%d %d %d", date.day, date.month, date.year);
}

// A negative ParseTime result (unreadable text) becomes 0, so a bad entry cannot be told apart
// from "00:00".
int32_t TimeOrZero(std::string_view text, bool limit24) {
    const int32_t minutes = ParseTime(text, limit24);
    return minutes < 0 ? 0 : minutes;
}

}  // namespace tallow
