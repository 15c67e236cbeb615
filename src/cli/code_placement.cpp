/*
 * Looks up a toolbox code by name and places it on an employee's day. Lookup uses the schedule's
 * own catalogue when its count is positive; otherwise it reads rows of the built-in default table
 * into codes by fixed columns. Placement checks the row, the day and the line's pairings before
 * writing anything. It then reruns the line's checks and marks the schedule modified. Only when
 * there is no catalogue is the day's reserve flag set here, from the default table's reserve
 * codes.
 */
#include "cli/code_placement.h"

#include <algorithm>
#include <string>

#include "core/import/default_toolbox_table.h"
#include "core/model/schedule.h"
#include "core/model/time_text.h"
#include "core/rules/assignment_context.h"
#include "core/rules/block_rules.h"
#include "core/rules/rule_line.h"

namespace tallow::cli {
namespace {

constexpr std::string_view kNoTrackingCode = "--";
constexpr std::string_view kDefaultReserveCodes[] = {"RA", "RB", "RE"};
constexpr std::string_view kDefaultReserveCode = "RCK";

// Drops trailing blanks only, and text made of blanks alone becomes empty; for example, "VAC  "
// gives "VAC".
std::string_view Trimmed(std::string_view text) {
    const size_t end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

// A column that starts past the row's end reads as empty, and substr shortens a column the row
// cuts off.
std::string_view Column(std::string_view row, size_t start, size_t width) {
    return start < row.size() ? row.substr(start, width) : std::string_view();
}

bool Flag(std::string_view row, size_t column, char mark) {
    return column < row.size() && row[column] == mark;
}

// A default row as the toolbox button it makes.
TAbsence DefaultRowCode(std::string_view row, bool pilots) {
    using namespace default_row;
    TAbsence code;
    code.code = std::string(Column(row, kCode, kCodeWidth));
    code.trackingCode = std::string(Column(row, kTrackingCode, kTrackingCodeWidth));
    code.caption = std::string(Trimmed(Column(row, kCaption, kCaptionWidth)));
    // A negative time from the parser is raised to 0, and so is the end time below.
    code.startTime = std::max(ParseTime(Column(row, kStart, kTimeWidth), true), 0);
    code.endTime = std::max(ParseTime(Column(row, kEnd, kTimeWidth), true), 0);
    code.credit = DefaultRowCredit(row);
    code.containsDuty = Flag(row, kDuty, 'D') ? 1 : 0;
    // The cars-duty mark counts only for pilot schedules.
    code.isCarsDuty = pilots && Flag(row, kCarsDuty, 'D') ? 1 : 0;
    code.countsCredit = Flag(row, kExcludeCredit, 'E') ? 0 : 1;
    return code;
}

// The default table marks its own reserve codes.
bool DefaultReserve(const TAbsence& code) {
    return std::find(std::begin(kDefaultReserveCodes), std::end(kDefaultReserveCodes),
                     code.trackingCode) != std::end(kDefaultReserveCodes) ||
           Trimmed(code.code) == kDefaultReserveCode;
}

}  // namespace

std::optional<TAbsence> FindToolboxCode(const TSchedule& schedule, std::string_view code) {
    if (schedule.toolboxCodeCount > 0) {
        // The stored count is capped at kMaxToolboxCodes, so the loop never indexes past the
        // catalogue.
        const int count = std::min(schedule.toolboxCodeCount, kMaxToolboxCodes);
        for (int i = 0; i < count; ++i) {
            const TAbsence& entry = schedule.toolboxCodes[static_cast<size_t>(i)];
            // Only an entry shown in the toolbox with a non-negative credit can match. The first
            // match in catalogue order wins.
            if (entry.inToolbox != 0 && entry.credit >= 0 && Trimmed(entry.code) == code) {
                return entry;
            }
        }
        return std::nullopt;
    }
    // Every crew group other than flight attendants reads the pilot rows.
    const bool pilots = schedule.crewGroup != CrewGroup::FlightAttendants;
    const char crew = pilots ? 'P' : 'C';
    for (std::string_view row : DefaultToolboxRows()) {
        if (!Flag(row, default_row::kCrew, crew)) {
            continue;
        }
        TAbsence entry = DefaultRowCode(row, pilots);
        // A default row counts only when its tracking code fills the whole width and is not the
        // "--" marker.
        if (entry.trackingCode.size() == default_row::kTrackingCodeWidth &&
            entry.trackingCode != kNoTrackingCode && Trimmed(entry.code) == code) {
            return entry;
        }
    }
    return std::nullopt;
}

PlaceCodeResult PlaceToolboxCode(TSchedule& schedule, int row, int day, const TAbsence& code) {
    if (!IsEmployeeRow(schedule, row)) {
        return PlaceCodeResult::NotEmployeeRow;
    }
    if (!IsPeriodDay(schedule, day)) {
        return PlaceCodeResult::NotPeriodDay;
    }
    TPilot& employee = schedule.employees[static_cast<size_t>(row)];
    if (DayInsidePairing(schedule, employee, day)) {
        return PlaceCodeResult::InsidePairing;
    }
    if (!PlaceCode(employee, day, code, schedule.crewGroup)) {
        return PlaceCodeResult::DayTaken;
    }
    // With a catalogue, the day's reserve flag is not touched here. Without one, the flag is 1
    // exactly when the code is one of the default table's reserve codes.
    if (schedule.toolboxCodeCount <= 0) {
        employee.dayDetail[static_cast<size_t>(day)][kDetailReserve] = DefaultReserve(code) ? 1 : 0;
    }
    CheckEmployee(schedule, row, false);
    schedule.modified = 1;
    return PlaceCodeResult::Placed;
}

}  // namespace tallow::cli
