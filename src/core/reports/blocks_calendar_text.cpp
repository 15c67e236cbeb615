/*
 * Builds the clipboard calendar text one employee at a time. BlocksCalendarText walks the selected
 * rows and AppendEmployee writes a heading. AppendWeeks then fills a Week's three lines day by
 * day, and AppendWeek flushes them at each Saturday and at the period's end. Every day adds one
 * tab to each line, so the columns line up under the weekday heading.
 */
#include "core/reports/blocks_calendar_text.h"

#include <string_view>

#include "core/app/event_log.h"
#include "core/model/schedule.h"
#include "core/model/text_format.h"
#include "core/model/time_text.h"
#include "core/rules/block_holder_line.h"
#include "core/rules/rule_line.h"

namespace tallow {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr int kDaysPerWeek = 7;
constexpr int kSaturday = 6;

// The three lines of one calendar week as they fill up.
struct Week {
    std::string dates;
    std::string assignments;
    std::string requests;

    void Indent(int weekday) {
        // One tab per weekday comes before the first date, so the first week starts under its own
        // weekday column; the other two lines copy the same indent.
        dates.assign(static_cast<size_t>(weekday), '\t');
        assignments = dates;
        requests = dates;
    }
};

void AppendWeek(std::string& text, Week& week, bool includeXes) {
    text += week.dates;
    text += kLineEnd;
    text += week.assignments;
    text += kLineEnd;
    if (includeXes) {
        // Requests are lower-cased only when the line is written, after the whole week has been
        // gathered.
        LowerCase(week.requests);
        text += week.requests;
        text += kLineEnd;
    }
    text += kLineEnd;
    // Empties all three lines, so the next week starts in the Sunday column.
    week.Indent(0);
}

std::string WithCarriageReturns(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        // A carriage return goes before each line feed, so "a\nb" becomes "a\r\nb".
        if (c == '\n') {
            result += '\r';
        }
        result += c;
    }
    return result;
}

void AppendWeeks(std::string& text, const TSchedule& schedule, const TPilot& employee,
                 bool includeXes) {
    // Brings any value into 0..6, with 0 as Sunday to match the heading; -1 becomes 6.
    const int firstWeekday = (schedule.firstWeekday % kDaysPerWeek + kDaysPerWeek) % kDaysPerWeek;
    const int days = schedule.PeriodDays();
    Week week;
    week.Indent(firstWeekday);
    for (int d = 0; d < days; ++d) {
        const auto day = static_cast<size_t>(d);
        week.dates += Format("%02d \t", schedule.days[day].day);
        // A pairing takes the day before any toolbox entry; "P%04d" makes pairing 37 read "P0037".
        if (const TPair* pairing = PairingOn(schedule, employee, d)) {
            week.assignments += Format("P%04d", pairing->number);
        } else if (ToolboxOn(employee, d) != nullptr) {
            week.assignments += employee.dayCode[day];
            week.assignments += ' ';
        }
        week.assignments += '\t';
        const std::string request = DayOffRequestName(employee.dayOffRequest[day]);
        if (!request.empty()) {
            week.requests += request;
            week.requests += ' ';
        }
        week.requests += '\t';
        // Flushes at each Saturday and on the last day. With a first weekday of 3, days 0 to 3
        // form the first week and day 4 starts the next.
        if ((firstWeekday + d) % kDaysPerWeek == kSaturday || d == days - 1) {
            AppendWeek(text, week, includeXes);
        }
    }
    text += kLineEnd;
}

void AppendEmployee(std::string& text, const TSchedule& schedule, const TPilot& employee,
                    CalendarTextOptions options) {
    text += Format("Name: %s  Emp: %09ld  Credit %s ", employee.name.c_str(),
                   static_cast<long>(employee.employeeNumber),
                   FormatTime(BlockMinutes(employee), false, true).c_str());
    text += "\r\n\r\n";

    std::string heading = "\t\t     ";
    heading += schedule.MonthNameText();
    heading += "   ";
    heading += schedule.YearText();
    UpperCase(heading);
    text += heading;
    text += "\r\n\r\n";
    text += "SUN\tMON\tTUE\tWED\tTHU\tFRI\tSAT\r\n\r\n";

    AppendWeeks(text, schedule, employee, options.includeXes);

    // PairingOn is asked for every day, and each day that returns a pairing adds that pairing's
    // text.
    if (options.includePairs) {
        for (int d = 0; d < schedule.PeriodDays(); ++d) {
            if (const TPair* pairing = PairingOn(schedule, employee, d)) {
                text += WithCarriageReturns(pairing->displayText);
                text += "\r\n\r\n";
            }
        }
    }
    text += kLineEnd;
}

}  // namespace

std::string BlocksCalendarText(const TSchedule& schedule, CalendarTextOptions options,
                               EventLog* log) {
    const std::string month(schedule.MonthNameText());
    const std::string year(schedule.YearText());
    std::string text = Format("Selected Blocks for %s %s.", month.c_str(), year.c_str());
    text += "\r\n\r\n";
    for (int r = 0; r < schedule.RowsInUse(); ++r) {
        const TPilot& employee = schedule.employees[static_cast<size_t>(r)];
        if (employee.clipSelected == 0) {
            continue;
        }
        // Logging needs both a log and an open one; a null log skips it.
        if (log != nullptr && log->IsOpen()) {
            log->Write(Format("Adding Employee %s to Clipboard", employee.name.c_str()));
        }
        AppendEmployee(text, schedule, employee, options);
    }
    return text;
}

}  // namespace tallow
