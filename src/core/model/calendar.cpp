/*
 * Fills the schedule period's calendar: the dates, two-letter weekday names and weekend flags of
 * each entry, the 31 days before the period, and the month and year texts of the date 15 days
 * after its start. SetPeriod fills the period, then ExtendCalendar carries the same tables on to
 * entry 61, then FindClockChange reads them to find the daylight-saving change. FindClockChange
 * needs days and dayNames filled before it runs. The texts are kept in fixed char arrays ended by
 * NUL. CopyText writes them and TextOf reads them back. RestoreScheduleYear takes scheduleYear
 * back from yearText after a load.
 */
#include "core/model/calendar.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <string>
#include <system_error>

#include "core/model/text_format.h"
#include "core/platform/desktop.h"

namespace tallow {

namespace {

// Indexed 0 = Sunday, while Date::Weekday gives 7 for Sunday, so callers reduce with % 7 first.
constexpr std::array<std::string_view, 7> kWeekdayCodes = {"SU", "MO", "TU", "WE",
                                                           "TH", "FR", "SA"};
constexpr int kSunday = 7;  // Date::Weekday numbering
// The period is named after the month of the date this many days after its start.
constexpr int kNamingDayOffset = 15;

template <size_t N>
void CopyText(std::array<char, N>& target, std::string_view text) {
    // Zeroing first and copying at most N-1 characters keeps the last byte NUL, so longer text is
    // cut off rather than overrunning the array.
    target.fill('\0');
    std::memcpy(target.data(), text.data(), std::min(text.size(), N - 1));
}

template <size_t N>
std::string_view TextOf(const std::array<char, N>& text) {
    // Stops at the first NUL, or takes all N characters when there is none.
    const auto end = std::find(text.begin(), text.end(), '\0');
    return {text.data(), static_cast<size_t>(end - text.begin())};
}

// Day-by-day walk from the 1st of the month to its n-th Sunday.
Date NthSunday(int n, int month, int year) {
    Date date = Date::FromDmy(1, month, year);
    // The 1st counts when it is itself a Sunday. For n = 2 the walk then stops at the next Sunday,
    // the 8th.
    int found = date.Weekday() == kSunday ? 1 : 0;
    while (found < n) {
        date = date.Next();
        if (date.Weekday() == kSunday) {
            ++found;
        }
    }
    return date;
}

}  // namespace

CalendarDate ToCalendarDate(Date date) {
    return {date.Day(), date.Month(), date.Year()};
}

Date ToDate(const CalendarDate& date) {
    // Calendar entries may come from a damaged file; clamping keeps the
    // day-number arithmetic defined without changing any real date.
    return Date::FromDmy(std::clamp(date.day, 1, 31), std::clamp(date.month, 1, 12),
                         std::clamp(date.year, 1, 9999));
}

std::string_view WeekdayCode(int weekday) {
    // An out-of-range weekday gives an empty view. That name never equals "SA" or "SU", so the day
    // is not marked weekend.
    if (weekday < 0 || weekday >= static_cast<int>(kWeekdayCodes.size())) {
        return {};
    }
    return kWeekdayCodes[static_cast<size_t>(weekday)];
}

Period ScheduleCalendar::DefaultPeriod(int month, int year) {
    const Date first = Date::FromDmy(1, month, year);
    const Date nextFirst =
        month == 12 ? Date::FromDmy(1, 1, year + 1) : Date::FromDmy(1, month + 1, year);
    // Example: January runs to the 30th. February runs from January 31 to March 1, which is 30
    // days in a 28-day year. March starts on the 2nd and runs 30 days.
    Period period{first, nextFirst.Previous()};
    // The first quarter is cut into three 30-day periods.
    if (month == 1) {
        period.end = period.end.Previous();
    } else if (month == 2) {
        period.start = period.start.Previous();
        period.end = period.end.Next();
    } else if (month == 3) {
        period.start = period.start.Next();
    }
    return period;
}

bool ScheduleCalendar::SetPeriod(Date start, Date end, Desktop& desktop) {
    // Example: a start on the 1st and an end on the 31st give 31, which is accepted. An end on the
    // 32nd day is refused with the message.
    const int32_t count = end - start + 1;
    if (count > kMaxPeriodDays) {
        ShowInfo(desktop, "The new Month cannot contain more than 31 days.", "Tallowbright",
                 MessageIcon::Exclamation);
        return false;
    }
    // An end before the start would leave a period of no days, which every
    // per-day table and loop assumes away; it changes nothing.
    if (count < 1) {
        return false;
    }
    dayCount = count;
    // Turns Sunday's 7 into 0 to match kWeekdayCodes.
    firstWeekday = start.Weekday() % 7;

    // Example: a period starting January 31 is named after February 15, so February.
    const Date named = start.AddDays(kNamingDayOffset);
    scheduleMonth = named.Month();
    scheduleYear = named.Year();
    const std::string name = EnglishMonthName(scheduleMonth);
    CopyText(monthName, std::string_view(name).substr(0, 3));
    CopyText(yearText, Format("%d", scheduleYear));

    for (int k = 0; k < dayCount; ++k) {
        const auto entry = static_cast<size_t>(k);
        days[entry] = ToCalendarDate(start.AddDays(k));
        CopyText(dayNames[entry], WeekdayCode((firstWeekday + k) % 7));
        // Weekend comes from the name just written, so it follows the same weekday numbering.
        weekend[entry] = DayName(k) == "SA" || DayName(k) == "SU" ? 1 : 0;
    }
    for (int k = kPreviousDays - 1; k >= 0; --k) {
        // k - 31 runs from -1 down to -31, so entry 30 is the day before the start and entry 0 is
        // 31 days before it.
        previousDays[static_cast<size_t>(k)] = ToCalendarDate(start.AddDays(k - kPreviousDays));
    }
    // The clock change reads entry 14, which a period shorter than 15 days
    // only reaches through the days after it.
    ExtendCalendar();
    FindClockChange();
    return true;
}

void ScheduleCalendar::RestoreScheduleYear() {
    const std::string_view text = YearText();
    int32_t year = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), year);
    // The year is used only when the whole text parses as a positive number. Otherwise it is taken
    // from days[0] plus 15 days, or 0 when there are no days.
    if (!text.empty() && error == std::errc() && end == text.data() + text.size() && year > 0) {
        scheduleYear = year;
        return;
    }
    scheduleYear = dayCount >= 1 ? ToDate(days[0]).AddDays(kNamingDayOffset).Year() : 0;
}

void ScheduleCalendar::ExtendCalendar() {
    // Does nothing for a period with no days, or when the period already fills all 62 entries.
    if (dayCount < 1 || dayCount >= kCalendarDays) {
        return;
    }
    const int weekday = std::clamp(firstWeekday, 0, 6);
    Date date = ToDate(days[static_cast<size_t>(dayCount - 1)]);
    for (int k = dayCount; k < kCalendarDays; ++k) {
        const auto entry = static_cast<size_t>(k);
        date = date.Next();
        days[entry] = ToCalendarDate(date);
        // Entry k gets weekday (firstWeekday + k) % 7, the same rule SetPeriod uses, so the names
        // carry on without a break.
        CopyText(dayNames[entry], WeekdayCode((weekday + k) % 7));
        weekend[entry] = DayName(k) == "SA" || DayName(k) == "SU" ? 1 : 0;
    }
}

bool ScheduleCalendar::FindClockChange() {
    dstChangeAt = 0;
    dstShift = 0;
    // Entry 14 gives the year for both Sunday dates, and its month picks which change to look for.
    const CalendarDate& middle = days[14];
    const int year = std::clamp(middle.year, 1, 9999);
    dstSpringDate = NthSunday(2, 3, year);
    dstAutumnDate = NthSunday(1, 11, year);

    const int periodDays = std::clamp(dayCount, 0, kCalendarDays);
    if (middle.month == 3) {
        const CalendarDate& before = previousDays[kPreviousDays - 1];
        // Only the day just before the period is checked. If it was a March Sunday, the first
        // March Sunday inside the period is the second Sunday.
        int sundays = before.month == 3 && ToDate(before).Weekday() == kSunday ? 1 : 0;
        for (int d = 0; d < periodDays; ++d) {
            if (days[static_cast<size_t>(d)].month != 3 || DayName(d) != "SU") {
                continue;
            }
            if (++sundays == 2) {
                // Minutes from the start of period day 0 to 02:00 on day d. For d = 7 that is
                // 10080 + 120 = 10200.
                dstChangeAt = d * 1440 + 120;
                dstShift = 60;
                break;
            }
        }
    } else if (middle.month == 11) {
        for (int d = 0; d < periodDays; ++d) {
            if (days[static_cast<size_t>(d)].month == 11 && DayName(d) == "SU") {
                // The first November Sunday inside the period, with the clock going back an hour.
                dstChangeAt = d * 1440 + 120;
                dstShift = -60;
                break;
            }
        }
    } else {
        // In any other month no change is expected: success, with dstChangeAt left at 0.
        return true;
    }
    // False when no qualifying Sunday lies in the period. A change on day 0 still gives 120, not
    // 0.
    return dstChangeAt != 0;
}

std::string_view ScheduleCalendar::DayName(int day) const {
    if (day < 0 || day >= kCalendarDays) {
        return {};
    }
    return TextOf(dayNames[static_cast<size_t>(day)]);
}

std::string_view ScheduleCalendar::MonthNameText() const {
    return TextOf(monthName);
}

std::string_view ScheduleCalendar::YearText() const {
    return TextOf(yearText);
}

}  // namespace tallow
