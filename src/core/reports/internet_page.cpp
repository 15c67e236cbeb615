/*
 * Writes the month's crew blocks as one HTML page. The title and heading come from the schedule's
 * month and year, then a header row of day names and dates, then one row per used employee.
 * RowCells fills a fixed array of kPageDayCells cells per row. Cells past the period stay empty
 * strings unless a pairing or toolbox code spills into them. SetCell ignores indexes outside the
 * array, so the row builder can write routes and continuation marks past the end without its own
 * checks.
 */
#include "core/reports/internet_page.h"

#include <array>
#include <string_view>

#include "core/model/schedule.h"
#include "core/model/text_format.h"
#include "core/reports/published_day.h"

namespace tallow {
namespace {

using DayCells = std::array<std::string, kPageDayCells>;

std::string Cell(std::string_view text) {
    return "<TD>" + std::string(text) + "</TD>";
}

// Out-of-range indexes are dropped silently, for example a route station that would land on index
// 37.
void SetCell(DayCells& cells, int index, std::string_view text) {
    if (index >= 0 && index < kPageDayCells) {
        cells[static_cast<size_t>(index)] = Cell(text);
    }
}

// Free days of the month show "X"; a pairing shows its number, "->" on the
// next day when it is one continuous duty, and its layover stations on the
// days after its start; a toolbox code shows "->" when it runs past midnight.
DayCells RowCells(const TSchedule& schedule, const TPilot& employee) {
    // Cells start empty, and only days inside the period get "X", so trailing cells of a short
    // month add nothing to the row.
    DayCells cells;
    const int days = schedule.PeriodDays();
    for (int d = 0; d < days; ++d) {
        SetCell(cells, d, "X");
    }
    // Later days overwrite earlier ones. A route station or "->" written into a following day is
    // replaced when that day has its own pairing or toolbox code.
    for (int d = 0; d < days; ++d) {
        const PublishedDay day = DayOf(schedule, employee, d);
        if (day.seat != nullptr) {
            SetCell(cells, d, std::to_string(day.seat->number));
            if (day.seat->continuousDuty != 0) {
                SetCell(cells, d + 1, "->");
            }
            // When the route has a first station, that station is written after the "->" and
            // replaces it on the next day.
            const std::string& route = day.seat->route;
            // The route is read as three-character stations, one per following day. For example,
            // nine characters fill days d+1 to d+3, and a leftover of one or two characters is not
            // shown.
            for (size_t k = 0; 3 * k + 3 <= route.size(); ++k) {
                SetCell(cells, d + static_cast<int>(k) + 1,
                        std::string_view(route).substr(3 * k, 3));
            }
        } else if (day.toolbox) {
            SetCell(cells, d, employee.dayCode[static_cast<size_t>(d)]);
            // An end beyond 1440 minutes means the assignment runs past midnight.
            if (ToolboxEnd(employee, d) > 1440) {
                SetCell(cells, d + 1, "->");
            }
        }
    }
    return cells;
}

}  // namespace

std::string InternetPage(const TSchedule& schedule, const std::vector<int32_t>& credits) {
    const std::string month(schedule.MonthNameText());
    const std::string year(schedule.YearText());
    std::string page = Format("<title>%s %s</title>\n", month.c_str(), year.c_str());
    page +=
        "<BODY BGCOLOR=\"#ffcc00\" TEXT=\"#000000\" LINK=\"#008080\" VLINK=\"#00aa00\">\n"
        "<B><font face=\"Courier\" size=2>\n";
    page +=
        Format("<center>Crew Blocks for %s %s\n<br><br></center>\n", month.c_str(), year.c_str());
    page += "<TABLE BORDER=1 CELLPADDING=2 CELLSPACING=1>\n<TR>\n";
    page += "<TH>Name</TH><TH>Emp Num</TH><TH>Block</TH>";
    for (int d = 0; d < schedule.PeriodDays(); ++d) {
        page += Format("<TH>%s %02d</TH>", std::string(schedule.DayName(d)).c_str(),
                       schedule.days[static_cast<size_t>(d)].day);
    }
    page += "\n<TR>\n<B><font face=\"Arial\" size=1>\n";

    for (int r = 0; r < schedule.RowsInUse(); ++r) {
        const TPilot& employee = schedule.employees[static_cast<size_t>(r)];
        // Rows beyond the end of credits show 00:00.
        const int32_t credit =
            static_cast<size_t>(r) < credits.size() ? credits[static_cast<size_t>(r)] : 0;
        page += "<TR>" + Cell(employee.name) +
                Format("<TD>%ld</TD>", long{employee.employeeNumber}) +
                Format("<TD>%02d:%02d</TD>", credit / 60, credit % 60);
        for (const std::string& cell : RowCells(schedule, employee)) {
            page += cell;
        }
        page += "</TR>\n";
    }
    return page;
}

}  // namespace tallow
