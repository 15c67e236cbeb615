/*
 * Produces the LIN day entries for one employee line. LineEntries walks the period's days and
 * writes a pairing entry for each day holding a seat index in range. It writes a toolbox entry for
 * each toolbox day whose crew code is not "--". MakeToolboxEntry gets the times from EntryTimes
 * and merges a run of the same leave code into one entry. It reports through lastDay where the
 * walk resumes, and through dateError when no end date could be found. DateOfDay reckons days past
 * the period from the period's last date.
 */
#include "core/reports/lin_entries.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/model/schedule.h"
#include "core/model/text_format.h"
#include "core/reports/export_choice.h"

namespace tallow {

namespace {

// Leaves that run over several days and travel as one entry.
constexpr std::array<std::string_view, 20> kLeaveCodes = {
    "VAC", "STT", "LOA", "UTF", "VAN", "VON", "VCR", "VTP", "BST", "STA",
    "STP", "MED", "PSD", "LTD", "WCB", "MOD", "PWC", "UTT", "DSC", "MAT"};

std::string DateText(const CalendarDate& date) {
    return Format("%02d%02d%02d", date.year - 2000, date.month, date.day);
}

// The date of a day of the period or of the day after it, which is reckoned
// from the period's last day. An empty date when the calendar has none.
CalendarDate DateOfDay(const ScheduleCalendar& calendar, int day) {
    const int periodDays = calendar.PeriodDays();
    if (day < periodDays) {
        return calendar.days[static_cast<size_t>(day)];
    }
    const CalendarDate& last = calendar.days[static_cast<size_t>(periodDays - 1)];
    // A zero month marks an empty calendar date. Returning an empty date here lets
    // MakeToolboxEntry set dateError.
    if (last.month == 0) {
        return {};
    }
    // Day periodDays is one day after the last date, so the offset is day - periodDays + 1.
    return ToCalendarDate(ToDate(last).AddDays(day - periodDays + 1));
}

std::string PairingEntry(const TPair& seat, const CalendarDate& date, bool cabin) {
    // Only a cabin export marks the seat; a pilot export writes two blanks even for an "FA"
    // position.
    const bool flightAttendant = cabin && seat.position == "FA";
    // An empty series code gives a blank base letter.
    const char baseLetter = seat.seriesCode.empty() ? ' ' : seat.seriesCode[0];
    return Format("10%s%s%c%04d %s%20s", std::string(kCarrierCode).c_str(),
                  flightAttendant ? "FA" : "  ", baseLetter, seat.number, DateText(date).c_str(),
                  "");
}

// Reserve codes RA, RB and RE map to numbered parts. Any other code becomes "99" plus the code
// padded to two; for example, "X" gives "99X " and longer codes widen the part.
std::string CodePart(const std::string& crewCode) {
    const std::string carrier(kCarrierCode);
    if (crewCode == "RA") {
        return "R1" + carrier;
    }
    if (crewCode == "RB") {
        return "R2" + carrier;
    }
    if (crewCode == "RE") {
        return "R3" + carrier;
    }
    return Format("99%-2s", crewCode.c_str());
}

// lastDay is the last day the entry covers, so the caller resumes after it.
struct ToolboxEntry {
    std::string text;
    int lastDay = 0;
    bool dateError = false;
};

ToolboxEntry MakeToolboxEntry(const TSchedule& schedule, const TPilot& line, int day) {
    const auto at = static_cast<size_t>(day);
    const DayValues& detail = line.dayDetail[at];
    const std::string& crewCode = line.dayCrewCode[at];
    // Any crew group other than flight attendants counts as pilots for the next-day reserve rule.
    const bool pilots = schedule.crewGroup != CrewGroup::FlightAttendants;
    const ToolboxEntryTimes times =
        EntryTimes(detail[kDetailStart], detail[kDetailTimeAtWork], pilots, crewCode);

    int lastDay = day;
    // Only leave-run codes extend. The run stops at the period's end or at the first day that is
    // not a toolbox day with the same code. For example, VAC on days 3, 4 and 5 and another code
    // on day 6 give lastDay 5.
    if (IsLeaveRunCode(line.dayCode[at])) {
        while (lastDay + 1 < schedule.PeriodDays() &&
               line.dayPairing[static_cast<size_t>(lastDay + 1)] == kDayToolbox &&
               line.dayCode[static_cast<size_t>(lastDay + 1)] == line.dayCode[at]) {
            ++lastDay;
        }
    }

    // A reserve ending next day takes its end date from the day after the start. Otherwise the end
    // date is the run's last day, which is the start day when there is no run.
    const CalendarDate endDate = DateOfDay(schedule, times.endsNextDay ? day + 1 : lastDay);
    ToolboxEntry entry;
    entry.text = CodePart(crewCode) + std::string(14, ' ') + DateText(schedule.days[at]) +
                 Format("%04d", times.start) + DateText(endDate) + Format("%04d", times.end);
    entry.lastDay = lastDay;
    entry.dateError = endDate.month == 0;
    return entry;
}

}  // namespace

bool IsLeaveRunCode(std::string_view dayCode) {
    return std::find(kLeaveCodes.begin(), kLeaveCodes.end(), dayCode) != kLeaveCodes.end();
}

// Traced example: start 1320 with 180 at work gives an end of 1500, wrapped to 60. Since 60 is
// less than 1320, a pilot "RB" ends next day at 60, and anything else ends at 1440.
ToolboxEntryTimes EntryTimes(int32_t start, int32_t timeAtWork, bool pilots,
                             std::string_view crewCode) {
    ToolboxEntryTimes times;
    times.start = start;
    times.end = start + timeAtWork;
    if (times.end > 1440) {
        times.end -= 1440;
    }
    // This runs after the midnight wrap, so a wrapped end from a negative start is discarded.
    if (start < 0) {
        times.start = 1;
        times.end = 1440;
    }
    if (times.end < times.start) {
        // Only a pilot's evening reserve runs into the next day; anything
        // else past midnight ends with its own day.
        if (pilots && crewCode == "RB") {
            times.endsNextDay = true;
        } else {
            times.end = 1440;
        }
    }
    return times;
}

LinEntries LineEntries(const TSchedule& schedule, const TPilot& line) {
    LinEntries entries;
    const bool cabin = schedule.crewGroup == CrewGroup::FlightAttendants;
    // Seat indexes are bounded by both lastPairing and the size of the pairings vector; an index
    // above either is skipped rather than read.
    const int32_t lastSeat =
        std::min(schedule.lastPairing, static_cast<int32_t>(schedule.pairings.size()) - 1);
    for (int d = 0; d < schedule.PeriodDays(); ++d) {
        const auto day = static_cast<size_t>(d);
        const int32_t held = line.dayPairing[day];
        if (held >= 0) {
            if (held <= lastSeat) {
                entries.text += PairingEntry(schedule.pairings[static_cast<size_t>(held)],
                                             schedule.days[day], cabin);
            }
            continue;
        }
        // Negative values other than kDayToolbox write nothing.
        if (held != kDayToolbox || line.dayCrewCode[day] == "--") {
            continue;
        }
        ToolboxEntry entry = MakeToolboxEntry(schedule, line, d);
        entries.text += entry.text;
        entries.dateErrors += entry.dateError ? 1 : 0;
        // Setting d to lastDay makes the loop's ++d resume after the merged run, so a leave run is
        // written once.
        d = entry.lastDay;
    }
    return entries;
}

}  // namespace tallow
