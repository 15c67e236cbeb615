/*
 * Judges one planned item of a BAW and LIN import against the schedule as it stands, without
 * changing it. StandingOf turns away a row outside the rows in use and any item the plan already
 * found unplaceable. It then sends a pairing to PairingStanding and a code to CodeStanding. Both
 * collect occupants through AddDayHolders, which looks at what the day holds on the employee's
 * line and at any pairing begun on an earlier day that still runs over it. Add keeps each occupant
 * once, so a run of days that reaches one pairing lists it a single time.
 */
#include "core/import/baw_lin_standing.h"

#include <algorithm>

#include "core/model/schedule.h"
#include "core/rules/rule_line.h"

namespace tallow {
namespace {

// Skips an occupant already listed, since successive days of a run often reach the same pairing
// start.
void Add(std::vector<Occupant>& occupants, Occupant occupant) {
    if (std::find(occupants.begin(), occupants.end(), occupant) == occupants.end()) {
        occupants.push_back(occupant);
    }
}

// The pairing of the line that started before `day` and runs through it.
void AddPairingAround(const TSchedule& schedule, int row, int day,
                      std::vector<Occupant>& occupants) {
    const TPilot& employee = schedule.employees[static_cast<size_t>(row)];
    // Only starts within kPairDays before the day are looked at, clamped to the first period day.
    // A pairing counts only up to its second-to-last day: one starting on day 8 with lengthDays 4
    // covers days 9 and 10 here but not day 11, its last day, which may hold something else.
    for (int start = std::max(0, day - kPairDays); start < day; ++start) {
        const TPair* pairing = PairingOn(schedule, employee, start);
        if (pairing != nullptr && day < start + pairing->lengthDays - 1) {
            Add(occupants, {row, start});
        }
    }
}

// Whatever holds `day` of the line: a code, a pairing starting or running there.
void AddDayHolders(const TSchedule& schedule, int row, int day, std::vector<Occupant>& occupants) {
    if (schedule.employees[static_cast<size_t>(row)].dayPairing[static_cast<size_t>(day)] !=
        kDayFree) {
        Add(occupants, {row, day});
    }
    AddPairingAround(schedule, row, day, occupants);
}

// The first row in use whose day holds the seat, or -1 when none does.
int HolderOf(const TSchedule& schedule, int seat, int day) {
    for (int row = 0; row < schedule.RowsInUse(); ++row) {
        if (schedule.employees[static_cast<size_t>(row)].dayPairing[static_cast<size_t>(day)] ==
            seat) {
            return row;
        }
    }
    return -1;
}

ItemStanding PairingStanding(const TSchedule& schedule, int row, const PlannedItem& item) {
    ItemStanding standing;
    const auto day = static_cast<size_t>(item.day);
    const int32_t held = schedule.employees[static_cast<size_t>(row)].dayPairing[day];
    // The line already has one of the item's seats on the day, so nothing is in the way.
    if (std::find(item.seats.begin(), item.seats.end(), held) != item.seats.end()) {
        standing.state = ItemState::Held;
        standing.seat = held;
        return standing;
    }
    // Prefers the first seat still open on the day; when none is, the first seat is taken from
    // whichever line holds it, and that line's pairing becomes an occupant.
    const auto open = std::find_if(item.seats.begin(), item.seats.end(), [&](int seat) {
        return std::abs(schedule.pairings[static_cast<size_t>(seat)].operates[day]) ==
               kOperatesOpen;
    });
    standing.seat = open != item.seats.end() ? *open : item.seats.front();
    if (open == item.seats.end()) {
        const int holder = HolderOf(schedule, standing.seat, item.day);
        if (holder < 0) {
            standing.state = ItemState::Unplaceable;
            standing.reason = "its seats are marked taken but no line holds them";
            return standing;
        }
        Add(standing.occupants, {holder, item.day});
    }
    // The pairing's last day may hold something else; its other days may not.
    const TPair& seat = schedule.pairings[static_cast<size_t>(standing.seat)];
    // Checks every day of the pairing but its last: DutyDays 3 from day 10 gives lastFilled 11, so
    // days 10 and 11 are looked at. A one-day pairing checks only its own day, and the range never
    // passes the calendar's end.
    const int lastFilled = std::min(item.day + std::max(DutyDays(seat) - 2, 0), kCalendarDays - 1);
    for (int d = item.day; d <= lastFilled; ++d) {
        AddDayHolders(schedule, row, d, standing.occupants);
    }
    standing.state = standing.occupants.empty() ? ItemState::Free : ItemState::Occupied;
    return standing;
}

ItemStanding CodeStanding(const TSchedule& schedule, int row, const PlannedItem& item) {
    ItemStanding standing;
    const TPilot& employee = schedule.employees[static_cast<size_t>(row)];
    const auto day = static_cast<size_t>(item.day);
    // Held only when the day is a toolbox day with both the same code and the same crew-tracking
    // code; a different code on the day is an occupant to replace.
    if (employee.dayPairing[day] == kDayToolbox && employee.dayCode[day] == item.code.code &&
        employee.dayCrewCode[day] == item.code.crewCode) {
        standing.state = ItemState::Held;
        return standing;
    }
    AddDayHolders(schedule, row, item.day, standing.occupants);
    standing.state = standing.occupants.empty() ? ItemState::Free : ItemState::Occupied;
    return standing;
}

}  // namespace

ItemStanding StandingOf(const TSchedule& schedule, int row, const PlannedItem& item) {
    if (row < 0 || row >= schedule.RowsInUse()) {
        return {ItemState::Unplaceable, -1, {}, "no employee of the roster has its number"};
    }
    if (!item.reason.empty()) {
        return {ItemState::Unplaceable, -1, {}, item.reason};
    }
    return item.kind == LinEntry::Kind::Pairing ? PairingStanding(schedule, row, item)
                                                : CodeStanding(schedule, row, item);
}

}  // namespace tallow
