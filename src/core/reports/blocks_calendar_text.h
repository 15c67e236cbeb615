#pragma once
// The calendar view of the selected employees' blocks that "Copy Blocks to
// Clipboard" puts on the clipboard: tab-separated weeks of dates,
// assignments and, when asked for, day-off requests, for mail and word
// processing.

#include <string>

namespace tallow {

class EventLog;
class TSchedule;

struct CalendarTextOptions {
    bool includeXes = false;    // the day-off requests line of every week
    bool includePairs = false;  // the full text of every pairing flown
};

// The text for every employee marked clipSelected, in roster order, with
// CR LF line ends. Each employee added is named in `log` when it is open.
std::string BlocksCalendarText(const TSchedule& schedule, CalendarTextOptions options,
                               EventLog* log = nullptr);

}  // namespace tallow
