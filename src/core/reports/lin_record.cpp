/*
 * Builds fixed-width LIN records. LinRecord is the single place that enforces the record length.
 * LinHeader passes its content through it. LinBlockHead returns only a record's head, which the
 * caller joins with the entries before calling LinRecord.
 */
#include "core/reports/lin_record.h"

#include <algorithm>

#include "core/model/calendar.h"
#include "core/model/text_format.h"

namespace tallow {

std::string LinRecord(std::string_view content) {
    std::string record(content.substr(0, kLinRecordLength));
    record.resize(kLinRecordLength, ' ');
    record += '\n';
    return record;
}

std::string LinHeader(const ScheduleCalendar& calendar, const ExportChoice& choice) {
    const std::string_view year = calendar.YearText();
    // Takes the last two characters of the year text, or all of it when the text is shorter.
    const std::string yearEnd(year.substr(year.size() - std::min<size_t>(year.size(), 2)));
    return LinRecord(Format("0%s %2s%02d%c%s", std::string(kCarrierCode).c_str(), yearEnd.c_str(),
                            calendar.scheduleMonth, choice.CrewLetter(), choice.Series().c_str()));
}

std::string LinBlockHead(const ExportChoice& choice, int lineNumber, LinLineKind kind,
                         int64_t hardTime, int32_t blockCredit, std::string_view crewType) {
    // A value wider than its field widens it and shifts what follows; for example, hard time above
    // 9999 takes five places.
    return Format("1%c%s%03d%c%04lld%04d%s%-50s", choice.CrewLetter(), choice.Series().c_str(),
                  lineNumber, static_cast<char>(kind), static_cast<long long>(hardTime),
                  blockCredit, std::string(crewType).c_str(), "01");
}

}  // namespace tallow
