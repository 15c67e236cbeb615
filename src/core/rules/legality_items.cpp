/*
 * Keeps a line's results as '+'-terminated items in illegalitiesText and warningsText, with
 * per-day flags in dayIllegal and dayWarning. ClearLegalityResults empties all of them before a
 * run. AppendItem and AppendDayItem add to them; AppendDayItem turns a DayList of flagged timeline
 * days into one item of day numbers and flags the calendar days it prints. ItemLines splits a
 * stored list back into lines for the dialog.
 */
#include "core/rules/legality_items.h"

#include <algorithm>
#include <string>

#include "core/model/text_format.h"
#include "core/model/time_text.h"

namespace tallow {

namespace {

// There are only two lists here: any value other than Exceptions selects warningsText.
std::string& ListText(TPilot& employee, ItemList list) {
    return list == ItemList::Exceptions ? employee.illegalitiesText : employee.warningsText;
}

std::string_view ClosingText(LaterDays later) {
    switch (later) {
        case LaterDays::CarryOut:
            return " C/Out";
        case LaterDays::CarryOutDot:
            return " C/Out.";
        case LaterDays::CarryOver:
            return " C/O";
        case LaterDays::CarryOverDot:
            return " C/O.";
        case LaterDays::NextMonth:
            return " NextMonth.";
        case LaterDays::Hidden:
        case LaterDays::Marked:
            break;
    }
    // Hidden and Marked never close a list early, so they have no closing text.
    return {};
}

// The text of a flagged day of last month; empty when it does not print.
std::string LastMonthDayText(const ScheduleCalendar& calendar, int timelineDay,
                             LastMonthDays style) {
    // Only the Dated style prints, and only for the last two days of last month. The very last day
    // gets the " <- " arrow in front.
    if (style != LastMonthDays::Dated || timelineDay < kPreviousDays - 2) {
        return {};
    }
    const CalendarDate& date = calendar.previousDays[static_cast<size_t>(timelineDay)];
    const std::string month = MonthCode(date.month);
    if (timelineDay == kPreviousDays - 1) {
        return Format(" <- %d %s ", date.day, month.c_str());
    }
    return Format(" %d %s ", date.day, month.c_str());
}

}  // namespace

// Days outside the timeline are ignored, so callers may flag offsets without range checks.
void DayList::Flag(int timelineDay) {
    if (timelineDay >= 0 && timelineDay < kTimelineDays) {
        flags_[static_cast<size_t>(timelineDay)] = true;
    }
}

bool DayList::IsFlagged(int timelineDay) const {
    return timelineDay >= 0 && timelineDay < kTimelineDays &&
           flags_[static_cast<size_t>(timelineDay)];
}

bool DayList::Any() const {
    return std::any_of(flags_.begin(), flags_.end(), [](bool flag) { return flag; });
}

void ClearLegalityResults(TPilot& employee) {
    employee.illegalitiesText.clear();
    employee.carsText.clear();
    employee.warningsText.clear();
    employee.dayIllegal.fill(0);
    employee.dayWarning.fill(0);
}

// `day` is a calendar-day index, not a timeline day; out-of-range days are ignored.
void MarkDay(TPilot& employee, ItemList list, int day) {
    if (day < 0 || day >= kCalendarDays) {
        return;
    }
    auto& flags = list == ItemList::Exceptions ? employee.dayIllegal : employee.dayWarning;
    flags[static_cast<size_t>(day)] = 1;
}

std::vector<std::string> ItemLines(std::string_view list) {
    // For these headings the search for the closing '+' starts after the heading, so a '+' inside
    // the heading does not split the item.
    constexpr std::array<std::string_view, 4> kHeadingsWithPlus = {
        kTwelveHourDutiesHeading, kHardTime28DaysHeading, kHardTime90DaysHeading,
        kDutyIn28DaysHeading};
    std::vector<std::string> lines;
    while (!list.empty()) {
        size_t searchFrom = 0;
        for (std::string_view heading : kHeadingsWithPlus) {
            if (list.starts_with(heading)) {
                searchFrom = heading.size();
                break;
            }
        }
        // A list without a final '+' still yields its last text as a line. A trailing '+' leaves
        // the list empty and ends the loop.
        const size_t end = list.find('+', searchFrom);
        lines.emplace_back(list.substr(0, end));
        if (end == std::string_view::npos) {
            break;
        }
        list.remove_prefix(end + 1);
    }
    return lines;
}

void AppendItem(TPilot& employee, ItemList list, std::string_view text) {
    std::string& target = ListText(employee, list);
    target += text;
    target += '+';
}

bool AppendDayItem(const ScheduleCalendar& calendar, int monthLength, TPilot& employee,
                   ItemList list, std::string_view heading, const DayList& days,
                   const DayListStyle& style) {
    std::string dayText;
    bool printed = false;
    bool lastMonthMarked = false;
    // Days from monthLength plus printedPastMonth onward take the later-days style; the bound is
    // clamped to the calendar.
    const int printedDays = std::clamp(monthLength + style.printedPastMonth, 0, kCalendarDays);
    for (int t = 0; t < kTimelineDays; ++t) {
        if (!days.IsFlagged(t)) {
            continue;
        }
        const int day = t - kPreviousDays;
        if (day < 0) {
            // Mark prints " Last Month" once, however many of last month's days are flagged, and
            // flags no calendar day.
            if (style.lastMonth == LastMonthDays::Mark) {
                if (!lastMonthMarked) {
                    dayText += " Last Month";
                    lastMonthMarked = printed = true;
                }
            } else if (std::string text = LastMonthDayText(calendar, t, style.lastMonth);
                       !text.empty()) {
                dayText += text;
                printed = true;
            }
            continue;
        }
        const int dayOfMonth = calendar.days[static_cast<size_t>(day)].day;
        // Printed days add their number and are flagged. For later days, Hidden skips the day
        // unflagged, and Marked prints e.g. " 17>" and flags it. A closing style appends its text,
        // flags that one day and stops, so any later flagged days are neither printed nor flagged.
        if (day < printedDays) {
            dayText += Format(" %d", dayOfMonth);
        } else if (style.later == LaterDays::Hidden) {
            continue;
        } else if (style.later == LaterDays::Marked) {
            dayText += Format(" %d>", dayOfMonth);
        } else {
            dayText += ClosingText(style.later);
            MarkDay(employee, list, day);
            printed = true;
            break;
        }
        MarkDay(employee, list, day);
        printed = true;
    }
    // When nothing printed (only hidden days, say), no item is added and false returns, so a
    // heading never stands alone.
    if (!printed) {
        return false;
    }
    std::string item(heading);
    item += dayText;
    AppendItem(employee, list, item);
    return true;
}

}  // namespace tallow
