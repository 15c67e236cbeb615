/*
 * Builds and saves a comma-separated list of the period's line-indoctrination and line-check days.
 * TrainingReportText walks every row in use and every period day. It uses DayOf to find a pairing
 * starting that day and keeps only days whose seat marks them type 1 or 2, adding the seat's total
 * credit to the matching sum. A header with the title and the period's first and last dates leads
 * the text, and a totals line ends it. TrainingReport asks for a path, writes the text atomically
 * and turns each write failure into a message.
 */
#include "core/reports/training_report.h"

#include <optional>

#include "core/model/schedule.h"
#include "core/model/text_format.h"
#include "core/platform/desktop.h"
#include "core/platform/file_system.h"
#include "core/reports/published_day.h"

namespace tallow {
namespace {

enum TrainingDayType : int32_t { kLineIndoctrination = 1, kLineCheck = 2 };

std::string CompactDate(const CalendarDate& date) {
    return Format("%04d%02d%02d", date.year, date.month, date.day);
}

}  // namespace

std::string TrainingReportText(const TSchedule& schedule) {
    const int days = schedule.PeriodDays();
    const CalendarDate& first = schedule.days[0];
    // An empty period reads day 0 for both dates instead of index -1.
    const CalendarDate& last = schedule.days[static_cast<size_t>(days > 0 ? days - 1 : 0)];
    std::string text = "Tallowbright Training Report\n";
    // %9s pads a title shorter than nine characters on the left; a longer title is kept whole.
    text += Format("%9s,", schedule.scheduleTitle.c_str()) + CompactDate(first) + "," +
            CompactDate(last) + "\n";

    int64_t indocCredit = 0;
    int64_t checkCredit = 0;
    for (int r = 0; r < schedule.RowsInUse(); ++r) {
        const TPilot& employee = schedule.employees[static_cast<size_t>(r)];
        for (int d = 0; d < days; ++d) {
            const TPair* seat = DayOf(schedule, employee, d).seat;
            if (seat == nullptr) {
                continue;
            }
            const int32_t type = seat->dayType[static_cast<size_t>(d)];
            if (type != kLineIndoctrination && type != kLineCheck) {
                continue;
            }
            const CalendarDate& date = schedule.days[static_cast<size_t>(d)];
            // The employee number is zero-padded to nine digits, and the seat number follows the
            // base letter in four columns, e.g. letter T and seat 42 give "T  42".
            text += Format("%s,%09d,%c%4d,%4d%02d%02d\n",
                           type == kLineIndoctrination ? "INDOC" : "CHECK", employee.employeeNumber,
                           schedule.BaseLetter(), seat->number, date.year, date.month, date.day);
            (type == kLineIndoctrination ? indocCredit : checkCredit) += seat->totalCredit;
        }
    }
    text += Format("TOTAL CREDIT MINS,INDOC,%08lld,CHECK,%08lld\n",
                   static_cast<long long>(indocCredit), static_cast<long long>(checkCredit));
    return text;
}

bool TrainingReport(const TSchedule& schedule, Desktop& desktop, FileSystem& files) {
    const std::optional<std::string> path =
        desktop.ChooseSaveFile({"Export Training and Line Check Data",
                                "Pilot Bid Files(*.csv)|*.csv|All Files (*.*)|*.*", "", ""});
    if (!path) {
        return false;
    }
    switch (files.WriteFileAtomically(*path, TrainingReportText(schedule))) {
        case WriteStatus::Ok:
            return true;
        case WriteStatus::CannotCreate:
            ShowInfo(desktop, "Cant create file for Exporting Data", "File Error",
                     MessageIcon::Stop);
            return false;
        case WriteStatus::WriteFailed:
            ShowInfo(desktop, "Cannot Save CSV File to specified disk. Disk may be full",
                     "File Error", MessageIcon::Stop);
            return false;
    }
    // Reached only when the status is none of the three handled values.
    return false;
}

}  // namespace tallow
