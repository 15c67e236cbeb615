// The right and middle buttons on the board: removing a pairing or a
// toolbox code, the quick employee and move dialogs, and the lock mark.

#include "core/board/board_interaction.h"
#include "core/board/board_layout.h"
#include "core/board/board_window.h"
#include "core/model/move_employee_form.h"
#include "core/model/text_format.h"
#include "core/platform/desktop.h"
#include "core/rules/block_credit.h"
#include "core/rules/block_holder_line.h"
#include "core/rules/block_rules.h"
#include "core/rules/day_balance.h"
#include "core/rules/french_crew_check.h"
#include "core/rules/quick_employee_form.h"

namespace tallow {
namespace {

// Returns the title's ninth character (index 8), or a space when the title has 8 characters or
// fewer; it prefixes the pairing number in the removal question.
char BaseLetter(const TSchedule& schedule) {
    constexpr size_t kBaseLetterAt = 8;
    return schedule.scheduleTitle.size() > kBaseLetterAt ? schedule.scheduleTitle[kBaseLetterAt]
                                                         : ' ';
}

}  // namespace

// Ignores clicks on the names area, left of the scrolled day columns, past the period, or on a row
// with no employee; only a day that holds a pairing can be locked.
void BoardInteraction::ToggleLock(const BoardMouse& mouse, BoardResponse& response) {
    const BoardView& view = board_.View();
    const BoardCell cell = HitTest(view, mouse.at);
    const int row = EmployeeOn(cell.row);
    if (row < 0 || mouse.at.x < view.namesWidth || cell.column < view.firstColumn ||
        cell.column >= board_.Schedule().PeriodDays()) {
        return;
    }
    TPilot& employee = Employee(row);
    const auto day = static_cast<size_t>(cell.column);
    // Negative entries are a free day or a toolbox code, which carry no pairing to lock.
    if (employee.dayPairing[day] < 0) {
        return;
    }
    // Any nonzero lock value reads as locked and becomes 0; 0 becomes 1.
    employee.dayLocked[day] = employee.dayLocked[day] != 0 ? 0 : 1;
    // The lock is saved with the month, so it is a change to save.
    board_.Schedule().modified = 1;
    // Only the clicked displayed row has changed, so only it is repainted.
    response.rows.push_back(cell.row);
}

// Chooses by where the click lands: the names area opens the move dialog, a free day opens the
// quick employee dialog, a pairing index is removed and any other negative value is a code to
// clear. Every branch that changes a day ends in AfterRightClick; the move dialog returns first.
void BoardInteraction::RightDown(const BoardMouse& mouse, BoardResponse& response) {
    const BoardView& view = board_.View();
    const BoardCell cell = HitTest(view, mouse.at);
    const int row = EmployeeOn(cell.row);
    // Clicks in the header, past the scrollable columns or on a row with no employee do nothing.
    if (row < 0 || cell.column >= kBoardColumns || mouse.at.y < view.headerHeight) {
        return;
    }
    TSchedule& schedule = board_.Schedule();
    TPilot& employee = Employee(row);
    BoardDialogs* dialogs = board_.Dialogs();
    // Rows whose employeeNumber is -1 get no move dialog, and the board repaints only when the
    // dialog returns true.
    if (mouse.at.x < view.namesWidth) {
        if (employee.employeeNumber == -1 || dialogs == nullptr) {
            return;
        }
        MoveEmployeeForm form(schedule, row);
        form.Load();
        if (dialogs->RunMoveEmployeeDialog(form)) {
            response.repaintAll = true;
        }
        return;
    }
    // Columns past the period but inside the scroll range show days trips run into; a right click
    // there does nothing.
    if (cell.column >= schedule.PeriodDays()) {
        return;
    }
    const int32_t held = employee.dayPairing[static_cast<size_t>(cell.column)];
    if (held == kDayFree) {
        QuickEmployeeForm form(schedule, row, mouse.at.x, mouse.at.y);
        // Fails quietly when no dialogs host exists, the form does not load or the dialog returns
        // false.
        if (dialogs == nullptr || !form.Load() || !dialogs->RunQuickEmployeeDialog(form)) {
            return;
        }
        board_.RecomputeDisplayedRows();
        response.repaintAll = true;
    } else if (held >= 0) {
        if (employee.employeeNumber == -1 ||
            !RemoveByRightClick(row, cell.column, mouse.modifiers.ctrl)) {
            return;
        }
    } else if (!RemoveCodeByRightClick(row, cell.column, mouse.modifiers.shift, response)) {
        return;
    }
    AfterRightClick(row);
}

// Returns false, changing nothing, when the index is past the last pairing or the table, or when a
// question is answered no. On success it logs the removal, sends the day back to open, frees the
// day, records an undo step and rechecks the employee.
bool BoardInteraction::RemoveByRightClick(int row, int day, bool ctrl) {
    TSchedule& schedule = board_.Schedule();
    Desktop& desktop = board_.DesktopPort();
    TPilot& employee = Employee(row);
    const auto entry = static_cast<size_t>(day);
    const int32_t seatIndex = employee.dayPairing[entry];
    // Both bounds are checked before the pairings table is indexed.
    if (seatIndex > schedule.lastPairing || seatIndex >= kPairingSlots) {
        return false;
    }
    TPair& seat = schedule.pairings[static_cast<size_t>(seatIndex)];
    // A locked day needs an extra yes; the lock is cleared before the confirmation below is asked.
    if (employee.dayLocked[entry] != 0) {
        if (!AskYesNo(desktop, "Do you want to Send it to Open anyway", "This Pairing is Locked In",
                      MessageIcon::Question)) {
            return false;
        }
        employee.dayLocked[entry] = 0;
    }
    // The confirmation is asked only when Ctrl is up and the holdCtrlKey switch is on.
    if (!ctrl && board_.Switches().holdCtrlKey &&
        !AskYesNo(desktop,
                  Format("Confirm remove %c%d from %s. Hold Ctrl Key down while Right Clicking to "
                         "avoid this message",
                         BaseLetter(schedule), seat.number, employee.name.c_str()),
                  "Tallowbright")) {
        return false;
    }
    // The log carries the calendar day from the days table, not the column index.
    const int dayOfMonth = schedule.days[entry].day;
    schedule.logFile.Write(
        Format("RemovePair %d %s %d RC\n", seat.number, employee.name.c_str(), dayOfMonth));
    // The sign of the day's operates entry is kept: a negative entry becomes -kOperatesOpen, any
    // other kOperatesOpen.
    seat.operates[entry] = seat.operates[entry] < 0 ? -kOperatesOpen : kOperatesOpen;
    employee.dayPairing[entry] = kDayFree;
    schedule.undoHistory.Record(row, seatIndex, day, ActionKind::Removed);
    CheckEmployee(schedule, row, false);
    // Only flight attendant months run the crew check and the stale line recheck.
    if (schedule.crewGroup == CrewGroup::FlightAttendants) {
        FrenchCrewCheck(schedule, row, seatIndex, day);
        RecheckStaleLines(schedule);
    }
    schedule.modified = 1;
    board_.Damage().PairingsChanged();
    return true;
}

// Shift held skips the question; answering no returns false with nothing changed.
bool BoardInteraction::RemoveCodeByRightClick(int row, int day, bool shift,
                                              BoardResponse& response) {
    TSchedule& schedule = board_.Schedule();
    TPilot& employee = Employee(row);
    const auto entry = static_cast<size_t>(day);
    if (!shift && !AskYesNo(board_.DesktopPort(),
                            Format("Confirm remove %s from %s. Hold Shift Key down while Right "
                                   "Clicking to avoid this message",
                                   employee.dayCode[entry].c_str(), employee.name.c_str()),
                            "Tallowbright")) {
        return false;
    }
    // The reserve detail is read before ClearCode runs, and tells the caller whether the summary
    // needs repainting.
    response.summary = employee.dayDetail[entry][kDetailReserve] != 0;
    ClearCode(employee, day);
    schedule.modified = 1;
    board_.Damage().AddRow(row);
    return true;
}

// Runs after every change made by a right click: credit for the row, the block holder line, the
// displayed rows, the day balances, the employee check, and for captain months the two-captain
// check, then marks the status for repainting.
void BoardInteraction::AfterRightClick(int row) {
    TSchedule& schedule = board_.Schedule();
    BlockCredit(schedule, board_.DesktopPort(), row, false);
    UpdateBlockHolderLine(schedule);
    board_.RecomputeDisplayedRows();
    UpdateDayBalance(schedule);
    CheckEmployee(schedule, row, false);
    if (schedule.crewGroup == CrewGroup::Captains) {
        CheckTwoCaptainPairings(schedule);
    }
    board_.Damage().status = true;
}

}  // namespace tallow
