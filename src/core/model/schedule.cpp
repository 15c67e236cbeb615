/*
 * Builds, resets and edits the roster side of a TSchedule. Create allocates the fixed-size
 * employee, pairing and toolbox tables; when allocation throws, it shows a message and returns
 * null. DeleteAll blanks both tables through ZeroData, then restores the default setup values, the
 * calendar and the file's texts and flags. Roster edits shift whole rows with CopyFrom and set
 * modified, and insert and delete also clear the undo history. MarkTwoCaptainDays flags extra-crew
 * days by negating operates[] entries. RowAfterMove maps a row index through the same shift that
 * MoveEmployee performs.
 */
#include "core/model/schedule.h"

#include <algorithm>
#include <limits>
#include <new>

#include "core/model/text_format.h"
#include "core/platform/desktop.h"

namespace tallow {
namespace {

// Nine digits, so any accepted number survives the int32_t narrowing in InsertEmployee (999999999
// is below 2147483647).
constexpr int64_t kMaxEmployeeNumber = 999999999;
// Counted in bytes of the string, not in characters.
constexpr size_t kMaxNameLength = 20;

// Seat days come from files, and INT32_MIN has no negative.
int32_t Negated(int32_t value) {
    // INT32_MIN maps to INT32_MAX, one short of its true negation. Every other value just flips
    // sign, so negating twice restores it.
    return value == std::numeric_limits<int32_t>::min() ? std::numeric_limits<int32_t>::max()
                                                        : -value;
}

}  // namespace

TSchedule::TSchedule()
    : employees(kMaxEmployees), pairings(kPairingSlots), toolboxCodes(kMaxToolboxCodes) {}

// Returns null instead of throwing when the tables cannot be allocated, so callers must test the
// pointer before using it.
std::unique_ptr<TSchedule> TSchedule::Create(Desktop& desktop) {
    try {
        return std::make_unique<TSchedule>();
    } catch (const std::bad_alloc&) {
        ShowInfo(desktop, "Not Enough Memory. Try quitting other Programs", "Fatal Error",
                 MessageIcon::Stop);
        return nullptr;
    }
}

// Either table can be cleared on its own. The employee table is cleared in full, the pairing table
// only up to kMaxPairings seats.
void TSchedule::ZeroData(bool employeesToo, bool pairingsToo) {
    logFile.Write("ZeroDataBegin\n");
    if (employeesToo) {
        for (TPilot& employee : employees) {
            employee.Clear();
        }
        employeeCount = 0;
    }
    if (pairingsToo) {
        // The usable seats, never past the table, whatever it holds.
        const size_t seats = std::min(pairings.size(), static_cast<size_t>(kMaxPairings));
        for (size_t s = 0; s < seats; ++s) {
            pairings[s].Clear();
        }
        // -1 in both marks that no seat is in use, so loops that run up to lastPairing do nothing.
        lastPairing = -1;
        lastImportedPairing = -1;
    }
    logFile.Write("ZeroDataEnd\n");
}

// Runs ZeroData before touching the setup values, so both tables are empty before anything else is
// reset. The file reverts to a working file, with freshFile set and modified cleared.
void TSchedule::DeleteAll() {
    logFile.Write("BeginDeleteAll\n");
    ZeroData(true, true);

    fileKind = FileKind::Working;
    setup[kSetupReserved0] = 1;
    setup[kAvgBlockCredit] = 4650;
    setup[kMaxBlockCredit] = 4800;
    setup[kMinBlockCredit] = 4500;
    setup[kReducedMaxBlockCredit] = 3420;
    setup[kReducedMinBlockCredit] = 2820;
    setup[kReducedMinDaysOff] = 12;
    setup[kCheckPilotMaxCredit] = kDefaultCheckPilotMaxCredit;
    setup[kSetupFirstWeekday] = 0;
    setup[kSetupDayCount] = 0;
    // The whole calendar, not only the period's length: a load that fails
    // must not leave the previous month's dates, names and weekends behind.
    static_cast<ScheduleCalendar&>(*this) = ScheduleCalendar{};

    currentPairing = 0;
    fileName.clear();
    scheduleTitle.clear();
    for (std::string& text : reservedTexts) {
        text.clear();
    }
    fileNotes.clear();
    for (std::string& filter : pairingFilters) {
        filter.clear();
    }
    dayBalance.fill(0);
    lastBlockHolder = 0;
    reservedWord = 0;
    for (auto& text : reservedShortTexts) {
        text.fill('\0');
    }

    // Undo entries refer to the rows just cleared, so they are dropped with them.
    undoHistory.Clear();
    toolboxCodeCount = 0;

    modified = 0;
    boardBuilt = 0;
    searchActive = 0;
    showAssignedPairings = 1;
    freshFile = 1;
    logFile.Write("EndDeleteAll\n");
}

// Flags extra-crew days by flipping the sign of operates[] entries. In first-officer files, each
// period day on which a placeholder row holds a seat flips that seat's day. In captain files, each
// seat past lastImportedPairing flips its own first operating day and the same day of the first
// imported seat with its number. Flips are not idempotent: running this twice, or two placeholders
// holding one seat on one day, restores the original sign.
void TSchedule::MarkTwoCaptainDays() {
    logFile.Write("FlagTwoCaptPairsBegin\n");
    ExtendCalendar();
    // operates[] holds only the pairing's first 31 days.
    const int periodDays = PeriodDays();
    // Clamped so that a lastPairing beyond the table never indexes past it.
    const int lastSeat = std::min(lastPairing, kPairingSlots - 1);
    if (crewGroup == CrewGroup::FirstOfficers) {
        for (int r = 0; r < RowsInUse(); ++r) {
            const TPilot& row = employees[static_cast<size_t>(r)];
            if (!row.IsPlaceholder()) {
                continue;
            }
            for (int d = 0; d < periodDays; ++d) {
                const int32_t seat = row.dayPairing[static_cast<size_t>(d)];
                if (seat >= 0 && seat <= lastSeat) {
                    int32_t& value =
                        pairings[static_cast<size_t>(seat)].operates[static_cast<size_t>(d)];
                    value = Negated(value);
                }
            }
        }
    } else if (crewGroup == CrewGroup::Captains) {
        const int lastImported = std::min(lastImportedPairing, lastSeat);
        // Seats after the imported ones are extra seats. With lastImportedPairing at -1, every
        // seat counts as extra and none as imported.
        for (int s = std::max(lastImported + 1, 0); s <= lastSeat; ++s) {
            TPair& extra = pairings[static_cast<size_t>(s)];
            const auto first =
                std::find_if(extra.operates.begin(), extra.operates.begin() + periodDays,
                             [](int32_t value) { return value != 0; });
            if (first == extra.operates.begin() + periodDays) {
                continue;
            }
            *first = Negated(*first);
            // Example: extra seat 12 copies pairing 345 and first operates on day 4 with 1, which
            // becomes -1. The first imported seat numbered 345 then has its day-4 value negated as
            // well.
            const auto d = static_cast<size_t>(first - extra.operates.begin());
            for (int k = 0; k <= lastImported; ++k) {
                TPair& imported = pairings[static_cast<size_t>(k)];
                if (imported.number == extra.number) {
                    imported.operates[d] = Negated(imported.operates[d]);
                    break;
                }
            }
        }
    }
    logFile.Write("FlagTwoCaptPairsEnd\n");
}

// position is one-based and may be one past the last row, which appends. Checks run in the order
// roster full, position, name, number, duplicate; the first failure shows its message and returns
// with nothing changed. Example: with 5 employees, position 2 copies rows 1..4 down to 2..5 and
// writes the new employee into row 1, while position 6 just fills row 5.
RosterEditResult TSchedule::InsertEmployee(int position, const std::string& name, int64_t number,
                                           Desktop& desktop) {
    if (employeeCount >= kMaxEmployees) {
        ShowInfo(
            desktop,
            Format("The Roster is full. It cannot hold more than %d Employees.", kMaxEmployees),
            "Oops");
        return RosterEditResult::RosterFull;
    }
    if (position < 1 || position - 1 > employeeCount) {
        ShowInfo(desktop, "Invalid Roster Number!", "Oops");
        return RosterEditResult::BadPosition;
    }
    if (name.empty()) {
        ShowInfo(desktop, "Name must be 1 + letters!", "Oops");
        return RosterEditResult::BadName;
    }
    if (name.size() > kMaxNameLength) {
        ShowInfo(desktop, "Name too long!", "Oops");
        return RosterEditResult::BadName;
    }
    if (number < 0 || number > kMaxEmployeeNumber) {
        ShowInfo(desktop, "Invalid Employee Number!", "Oops");
        return RosterEditResult::BadNumber;
    }
    // Number 0 skips the duplicate check, so any number of rows may share it.
    if (number != 0) {
        for (int r = 0; r < RowsInUse(); ++r) {
            const TPilot& other = employees[static_cast<size_t>(r)];
            if (other.employeeNumber == number) {
                ShowInfo(desktop, Format("Duplicate Employee Number with %s", other.name.c_str()),
                         "Oops");
                return RosterEditResult::Duplicate;
            }
        }
    }

    const int target = position - 1;
    for (int r = employeeCount; r > target; --r) {
        employees[static_cast<size_t>(r)].CopyFrom(employees[static_cast<size_t>(r - 1)]);
    }
    TPilot& inserted = employees[static_cast<size_t>(target)];
    // Cleared first, since the slot still holds a copy of the row that moved down.
    inserted.Clear();
    inserted.name = name;
    inserted.employeeNumber = static_cast<int32_t>(number);
    ++employeeCount;
    undoHistory.Clear();
    modified = 1;
    return RosterEditResult::Done;
}

// Takes a zero-based row and refuses placeholder rows. Every seat the leaving row holds on a
// period day is given back to its pairing first. Then the rows below move up one and the last row
// is cleared.
bool TSchedule::DeleteEmployee(int row, Desktop& desktop) {
    if (row < 0 || row >= RowsInUse()) {
        ShowInfo(desktop, "I Don't know who to Delete!", "Oops");
        return false;
    }
    TPilot& leaving = employees[static_cast<size_t>(row)];
    if (leaving.IsPlaceholder()) {
        ShowInfo(desktop, "Cannot delete Capt Pairings Lines. Use Edit.. Setup Crew Types",
                 "Tallowbright");
        return false;
    }

    const int periodDays = PeriodDays();
    const int lastSeat = std::min(lastPairing, kPairingSlots - 1);
    for (int d = 0; d < periodDays; ++d) {
        const int32_t seat = leaving.dayPairing[static_cast<size_t>(d)];
        if (seat >= 0 && seat <= lastSeat) {
            int32_t& value = pairings[static_cast<size_t>(seat)].operates[static_cast<size_t>(d)];
            // Unlike a removal, deleting a row treats a day marked 0 as an extra-crew day.
            value = value <= 0 ? -1 : 1;
        }
    }

    const int count = RowsInUse();
    for (int r = row; r < count - 1; ++r) {
        employees[static_cast<size_t>(r)].CopyFrom(employees[static_cast<size_t>(r + 1)]);
    }
    employees[static_cast<size_t>(count - 1)].Clear();
    employeeCount = count - 1;
    undoHistory.Clear();
    modified = 1;
    return true;
}

// Rotates the row at from into to, and the rows in between slide one step toward from. Example:
// from 2 to 5 copies rows 3, 4 and 5 into 2, 3 and 4, then the saved row into 5. A placeholder row
// cannot be moved but may be slid past. Unlike insert and delete, the undo history is kept.
bool TSchedule::MoveEmployee(int from, int to) {
    if (from == to || from < 0 || to < 0 || from >= RowsInUse() || to >= RowsInUse()) {
        return false;
    }
    if (employees[static_cast<size_t>(from)].IsPlaceholder()) {
        return false;
    }
    TPilot spare;
    spare.CopyFrom(employees[static_cast<size_t>(from)]);
    const int step = from < to ? 1 : -1;
    for (int r = from; r != to; r += step) {
        employees[static_cast<size_t>(r)].CopyFrom(employees[static_cast<size_t>(r + step)]);
    }
    employees[static_cast<size_t>(to)].CopyFrom(spare);
    modified = 1;
    return true;
}

// Indexes of the rows in use whose employee number is not negative, in row order.
std::vector<int32_t> TSchedule::ListedRows() const {
    std::vector<int32_t> rows;
    for (int r = 0; r < RowsInUse(); ++r) {
        if (employees[static_cast<size_t>(r)].employeeNumber >= 0) {
            rows.push_back(r);
        }
    }
    return rows;
}

// Gives where a row ends up after MoveEmployee(from, to). Example with from 2 and to 5: row 2 goes
// to 5, rows 3..5 each go up one, and the others stay. With from 5 and to 2, rows 2..4 each go
// down one.
int32_t RowAfterMove(int32_t row, int32_t from, int32_t to) {
    if (row == from) {
        return to;
    }
    if (from < to && row > from && row <= to) {
        return row - 1;
    }
    if (from > to && row >= to && row < from) {
        return row + 1;
    }
    return row;
}

}  // namespace tallow
