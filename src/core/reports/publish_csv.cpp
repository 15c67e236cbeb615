/*
 * Builds three CSV texts for publishing. Each looks at DayOf for each employee and period day,
 * which gives a seat for that day, a toolbox code, or neither. BlocksCsv lists only the filled
 * days as value and date pairs. MonthLayoutCsv has a fixed column for each day and leaves empty
 * cells. PlannedAbsencesCsv writes one record per toolbox day with its start and end times. Lines
 * end with a bare LF.
 */
#include "core/reports/publish_csv.h"

#include <string_view>

#include "core/model/schedule.h"
#include "core/model/text_format.h"
#include "core/reports/published_day.h"

namespace tallow {
namespace {

std::string DashedDate(const CalendarDate& date) {
    return Format("%04d-%02d-%02d", date.year, date.month, date.day);
}

std::string CompactDate(const CalendarDate& date) {
    return Format("%04d%02d%02d", date.year, date.month, date.day);
}

// Codes sit right-aligned in three characters, a two-letter code after a blank.
std::string PaddedCode(const std::string& code) {
    // "VX" gives " VX"; a code longer than three characters is not cut.
    return Format("%3s", code.c_str());
}

std::string ClockText(int32_t minutes) {
    // Minutes become HHMM: 450 gives "0730".
    return Format("%4s", Format("%02d%02d", minutes / 60, minutes % 60).c_str());
}

std::string NumberField(const TPilot& employee) {
    // long{} widens the number to the type that %ld expects.
    return Format("%ld", long{employee.employeeNumber});
}

// The layout file names a pairing by its series letter and number.
std::string PairingName(const TPair& seat) {
    const std::string number = Format("%04d", seat.number);
    // The first letter of the series goes before the number; with no series, 812 stays "0812".
    return seat.seriesCode.empty() ? number : seat.seriesCode.substr(0, 1) + number;
}

}  // namespace

std::string BlocksCsv(const TSchedule& schedule) {
    std::string text =
        std::string(schedule.MonthNameText()) + "," + std::string(schedule.YearText()) + "\n";
    for (int r = 0; r < schedule.RowsInUse(); ++r) {
        const TPilot& employee = schedule.employees[static_cast<size_t>(r)];
        text += employee.name + "," + NumberField(employee);
        for (int d = 0; d < schedule.PeriodDays(); ++d) {
            const PublishedDay day = DayOf(schedule, employee, d);
            const std::string date = DashedDate(schedule.days[static_cast<size_t>(d)]);
            if (day.seat != nullptr) {
                // Days with neither a seat nor a code write nothing, so rows can differ in their
                // number of fields.
                text += "," + Format("%04d", day.seat->number) + "," + date;
            } else if (day.toolbox) {
                text += "," + PaddedCode(employee.dayCode[static_cast<size_t>(d)]) + "," + date;
            }
        }
        text += "\n";
    }
    return text;
}

std::string MonthLayoutCsv(const TSchedule& schedule) {
    const int days = schedule.PeriodDays();
    std::string text = "Name,Emp Num,";
    for (int d = 0; d < days; ++d) {
        text += DashedDate(schedule.days[static_cast<size_t>(d)]);
        // No comma follows the last date, and the same holds in each row below.
        text += d + 1 < days ? "," : "";
    }
    text += "\n";
    for (int r = 0; r < schedule.RowsInUse(); ++r) {
        const TPilot& employee = schedule.employees[static_cast<size_t>(r)];
        text += employee.name + "," + NumberField(employee) + ",";
        for (int d = 0; d < days; ++d) {
            const PublishedDay day = DayOf(schedule, employee, d);
            if (day.seat != nullptr) {
                text += PairingName(*day.seat);
            } else if (day.toolbox) {
                text += PaddedCode(employee.dayCode[static_cast<size_t>(d)]);
            }
            text += d + 1 < days ? "," : "";
        }
        text += "\n";
    }
    // The text ends with an extra blank line.
    return text + "\n";
}

std::string PlannedAbsencesCsv(const TSchedule& schedule) {
    const int days = schedule.PeriodDays();
    const CalendarDate& first = schedule.days[0];
    // With no period days, the last date falls back to day 0 instead of index -1.
    const CalendarDate& last = schedule.days[static_cast<size_t>(days > 0 ? days - 1 : 0)];
    std::string text = "CNTL," + CompactDate(first) + "," + CompactDate(last) + ",PILOT,\n";
    for (int r = 0; r < schedule.RowsInUse(); ++r) {
        const TPilot& employee = schedule.employees[static_cast<size_t>(r)];
        for (int d = 0; d < days; ++d) {
            if (!DayOf(schedule, employee, d).toolbox) {
                continue;
            }
            const CalendarDate& date = schedule.days[static_cast<size_t>(d)];
            const int32_t start = employee.dayDetail[static_cast<size_t>(d)][kDetailStart];
            int32_t end = ToolboxEnd(employee, d);
            CalendarDate endDate = date;
            // An end past midnight moves to the next date: 1500 minutes becomes "0100" on the
            // following day. Exactly 1440 stays on the same date as "2400".
            if (end > 1440) {
                end -= 1440;
                endDate = ToCalendarDate(ToDate(date).Next());
            }
            text += NumberField(employee) + "," + employee.dayCode[static_cast<size_t>(d)] + "," +
                    CompactDate(date) + "," + ClockText(start) + "," + CompactDate(endDate) + "," +
                    ClockText(end) + "\n";
        }
    }
    return text;
}

}  // namespace tallow
