#pragma once
// What changed between two versions of a month (a month and its backup, two
// dated copies): per employee, the pairings and toolbox codes added, removed
// or moved to another line, the block credit before and after, and the
// exceptions and warnings that appeared or went away; and the seats whose
// pairing itself changed. Employees are matched by employee number, seats
// by pairing number and their order among the seats of that number.

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/schedule.h"

namespace tallow {

enum class DayChangeKind { Added, Removed, MovedIn, MovedOut };

struct DayChange {
    DayChangeKind kind = DayChangeKind::Added;
    bool code = false;      // a toolbox code, else a pairing
    std::string what;       // "V8101" or the code
    int day = 0;            // period day
    std::string otherLine;  // for a move: the employee it came from or went to
};

struct EmployeeDiff {
    int32_t employeeNumber = 0;
    std::string name;
    int rowBefore = -1;  // -1: the employee is only in the second month
    int rowAfter = -1;   // -1: only in the first
    std::vector<DayChange> days;
    int32_t creditBefore = 0;
    int32_t creditAfter = 0;
    std::vector<std::string> exceptionsAppeared;
    std::vector<std::string> exceptionsGone;
    std::vector<std::string> warningsAppeared;
    std::vector<std::string> warningsGone;
};

struct SeatDiff {
    std::string pairing;              // "V8101"
    int seatBefore = -1;              // -1: a new seat
    int seatAfter = -1;               // -1: a seat that is gone
    std::vector<std::string> fields;  // "credit 12:30 -> 13:00"
};

struct MonthDiff {
    std::vector<EmployeeDiff> employees;
    std::vector<SeatDiff> seats;

    bool Empty() const { return employees.empty() && seats.empty(); }
};

MonthDiff DiffMonths(const TSchedule& before, const TSchedule& after);

// The difference as text lines, one block per employee, then the seats;
// "No differences." when there are none.
std::vector<std::string> DiffLines(const MonthDiff& diff, const TSchedule& after);

// The pairing's name: the base letter and the number ("V8101").
std::string PairingName(const TSchedule& schedule, int seat);
// "%02d/%02d" day and month of a period day of the month.
std::string DayText(const TSchedule& schedule, int day);

}  // namespace tallow
