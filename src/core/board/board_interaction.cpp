/*
 * Turns mouse presses and releases on the board into edits. A left press on a day holding a
 * pairing starts a drag, kept in dragDay_ and dragEmployee_ until EndDrag. The release then drops
 * the pairing on another employee, or acts on the corner, a name or a day. Each handler clears the
 * board's damage first, the edits add to it, and Collect turns it into the response.
 */
#include "core/board/board_interaction.h"

#include <utility>

#include "core/board/board_layout.h"
#include "core/board/board_window.h"
#include "core/model/text_format.h"
#include "core/platform/desktop.h"
#include "core/rules/assignment.h"
#include "core/rules/block_credit.h"
#include "core/rules/block_holder_line.h"
#include "core/rules/block_rules.h"
#include "core/rules/day_balance.h"
#include "core/rules/employee_info_form.h"
#include "core/rules/other_assignment_form.h"
#include "core/rules/rule_line.h"
#include "core/windows/toolbox.h"

namespace tallow {
namespace {

// The corner icons' right edges: pairings, toolbox, bids or filters.
constexpr int kPairingsIconRight = 43;
constexpr int kToolboxIconRight = 83;
constexpr int kBidsIconRight = 123;

// A placeholder line cannot be dragged from, opened by name or given a pairing or code.
bool IsPlaceholder(const TPilot& employee) {
    return employee.employeeNumber == -1;
}

}  // namespace

// Checks displayedRows and kMaxEmployees before indexing rowOrder, then rejects any entry outside
// the rows in use. For example, displayed row 3 holding row 17 with 10 rows in use gives -1.
int BoardInteraction::EmployeeOn(int displayedRow) const {
    const TSchedule& schedule = board_.Schedule();
    if (displayedRow < 0 || displayedRow >= schedule.displayedRows ||
        displayedRow >= kMaxEmployees) {
        return -1;
    }
    const int row = schedule.rowOrder[static_cast<size_t>(displayedRow)];
    return row >= 0 && row < schedule.RowsInUse() ? row : -1;
}

// Not bounds-checked; callers pass rows from EmployeeOn or from the drag state.
TPilot& BoardInteraction::Employee(int row) {
    return board_.Schedule().employees[static_cast<size_t>(row)];
}

void BoardInteraction::Reset() {
    EndDrag();
    hoverDay_ = -1;
    hoverRow_ = -1;
    hoverNameRow_ = -1;
}

void BoardInteraction::EndDrag() {
    dragDay_ = -1;
    dragEmployee_ = -1;
}

// Presses do nothing until the board is built or while last month's view is held. The mouse is
// captured only when the left press started a drag; the middle button toggles a lock.
BoardResponse BoardInteraction::Press(MouseButton button, const BoardMouse& mouse) {
    BoardResponse response;
    if (!board_.BoardBuilt() || board_.View().lastMonthView) {
        return response;
    }
    board_.Damage().Clear();
    switch (button) {
        case MouseButton::Left:
            LeftDown(mouse);
            response.captureMouse = dragDay_ >= 0;
            break;
        case MouseButton::Middle:
            ToggleLock(mouse, response);
            break;
        case MouseButton::Right:
            RightDown(mouse, response);
            break;
    }
    Collect(response);
    return response;
}

// Only the left button's release acts. While last month's view is held the drag ends without any
// edit, but the capture is still released if a drag was active.
BoardResponse BoardInteraction::Release(MouseButton button, const BoardMouse& mouse) {
    BoardResponse response;
    if (button != MouseButton::Left || !board_.BoardBuilt()) {
        return response;
    }
    response.releaseMouse = dragDay_ >= 0;
    response.cursor = BoardCursor::Arrow;
    if (board_.View().lastMonthView) {
        EndDrag();
        return response;
    }
    board_.Damage().Clear();
    LeftUp(mouse, response);
    // Every release ends a drag, wherever it lands, so that no later press
    // is taken for the middle of a drag.
    EndDrag();
    Collect(response);
    return response;
}

void BoardInteraction::LeftDown(const BoardMouse& mouse) {
    // A second press during a drag cannot restart it.
    if (dragDay_ >= 0) {
        return;
    }
    const BoardView& view = board_.View();
    const BoardCell cell = HitTest(view, mouse.at);
    const int row = EmployeeOn(cell.row);
    // The names area is never a day, even where its right edge rounds to
    // the first column.
    if (row < 0 || mouse.at.x < view.namesWidth || cell.column < view.firstColumn ||
        cell.column >= board_.Schedule().PeriodDays()) {
        return;
    }
    const TPilot& employee = Employee(row);
    // Only a day holding a pairing (0 or more) on a real employee can be picked up.
    if (employee.dayPairing[static_cast<size_t>(cell.column)] >= 0 && !IsPlaceholder(employee)) {
        dragDay_ = cell.column;
        dragEmployee_ = row;
    }
}

void BoardInteraction::LeftUp(const BoardMouse& mouse, BoardResponse& response) {
    const BoardView& view = board_.View();
    // A ctrl release toggles the lock before any other test. The top-left corner is tested before
    // the names area, and the names area before the days.
    if (mouse.modifiers.ctrl) {
        ToggleLock(mouse, response);
        return;
    }
    if (mouse.at.x < view.namesWidth && mouse.at.y < view.headerHeight) {
        CornerClick(mouse.at, response);
        return;
    }
    const BoardCell cell = HitTest(view, mouse.at);
    const int row = EmployeeOn(cell.row);
    if (mouse.at.x < view.namesWidth) {
        if (row >= 0 && !IsPlaceholder(Employee(row))) {
            NameClick(row, response);
        }
        return;
    }
    if (row < 0 || cell.column < 0 || cell.column >= kBoardColumns) {
        return;
    }
    // A release on the employee the drag started from is not a drop; it falls through to a click
    // on that day.
    if (dragDay_ >= 0 && row != dragEmployee_) {
        Drop(row, response);
        return;
    }
    DayClick(row, cell.column, mouse, response);
}

void BoardInteraction::CornerClick(Point at, BoardResponse& response) {
    // Icons are chosen by x alone: up to 43 pairings, up to 83 the toolbox, up to 123 bids or, in
    // a flight attendant file, filters. Further right nothing runs, but the header is still
    // repainted.
    if (at.x <= kPairingsIconRight) {
        board_.Execute(cmd::kPairingsWindow);
    } else if (at.x <= kToolboxIconRight) {
        board_.Execute(cmd::kToolbox);
    } else if (at.x <= kBidsIconRight) {
        board_.Execute(board_.FlightAttendantFile() ? cmd::kFiltersWindow : cmd::kBidsWindow);
    }
    response.header = true;
}

void BoardInteraction::NameClick(int row, BoardResponse& response) {
    // While the bids window is open, a name click shows that employee's bid instead of the info
    // dialog.
    if (board_.ToolWindows().bids) {
        // The bids window shows this employee's bid (and filters for it).
        board_.ApplyBidsEffect(board_.Bids().ShowBidOf(row));
        board_.Host().DisplayedRowsChanged();
        return;
    }
    BoardDialogs* dialogs = board_.Dialogs();
    TSchedule& schedule = board_.Schedule();
    EmployeeInfoForm form(schedule, board_.DesktopPort(), row);
    if (dialogs == nullptr || !form.Load() || !dialogs->RunEmployeeInfoDialog(form)) {
        return;
    }
    // After OK the line's rules, credit, block holder line and displayed rows are all redone
    // before the whole board repaints.
    CheckEmployee(schedule, row, false);
    BlockCredit(schedule, board_.DesktopPort(), row, false);
    UpdateBlockHolderLine(schedule);
    board_.RecomputeDisplayedRows();
    schedule.modified = 1;
    response.repaintAll = true;
}

void BoardInteraction::Drop(int row, BoardResponse& response) {
    TSchedule& schedule = board_.Schedule();
    const auto day = static_cast<size_t>(dragDay_);
    TPilot& from = Employee(dragEmployee_);
    // The pairing held on the dragged day, moved as a whole by seat.
    const int32_t seat = from.dayPairing[day];
    if (from.dayLocked[day] != 0) {
        ShowInfo(board_.DesktopPort(), "Can't Drag a Locked in Pairing", "Tallowbright",
                 MessageIcon::Stop);
        return;
    }
    EditContext context = board_.Context();
    // The drop goes on only when the removal succeeded.
    if (RemovePairing(context, dragEmployee_, seat, dragDay_) != RemoveResult::Removed) {
        return;
    }
    if (AssignPairing(context, row, seat, dragDay_, false) == AssignResult::Placed) {
        return;
    }
    // Put it back as it was: no question again for a line that held it, and
    // no trace in the history, so F1 still undoes the scheduler's last edit.
    const uint8_t reserveBidder = std::exchange(from.reserveBidder, uint8_t{0});
    if (AssignPairing(context, dragEmployee_, seat, dragDay_, true) == AssignResult::Placed) {
        // Only when the restore was placed are two entries taken off the front of the history.
        schedule.undoHistory.DropFront();
        schedule.undoHistory.DropFront();
    }
    from.reserveBidder = reserveBidder;
    response.beep = true;
}

// Acts by what the day holds. A toolbox entry opens its assignment dialog, and a pairing becomes
// current and opens its detail. A free day goes to ToolboxClick in toolbox mode, or otherwise
// takes the selected pairing, with shift passed as the assignment's last flag.
void BoardInteraction::DayClick(int row, int day, const BoardMouse& mouse,
                                BoardResponse& response) {
    TSchedule& schedule = board_.Schedule();
    TPilot& employee = Employee(row);
    if (day >= schedule.PeriodDays()) {
        return;
    }
    const int32_t held = employee.dayPairing[static_cast<size_t>(day)];
    BoardDialogs* dialogs = board_.Dialogs();
    if (held == kDayToolbox) {
        OtherAssignmentForm form(schedule, row, day);
        if (dialogs != nullptr && form.Load() && dialogs->RunOtherAssignmentDialog(form)) {
            CheckEmployee(schedule, row, false);
            BlockCredit(schedule, board_.DesktopPort(), row, false);
            schedule.modified = 1;
        }
    } else if (held >= 0) {
        schedule.currentPairing = held;
        board_.Host().OpenPairDetail(held, day);
    } else if (board_.Tools().Mode()) {
        ToolboxClick(row, day, response);
    } else if (board_.Selection().selectedPair >= 0 && !IsPlaceholder(employee)) {
        EditContext context = board_.Context();
        AssignPairing(context, row, board_.Selection().selectedPair, day, mouse.modifiers.shift);
        board_.CountBoardAssignment();
    }
    // Runs after every branch, including those that changed nothing.
    UpdateDayBalance(schedule);
}

void BoardInteraction::ToolboxClick(int row, int day, BoardResponse& response) {
    TSchedule& schedule = board_.Schedule();
    TPilot& employee = Employee(row);
    const auto entry = static_cast<size_t>(day);
    // Only a free day that no pairing spans can take a toolbox entry.
    if (DayInsidePairing(schedule, employee, day) || employee.dayPairing[entry] != kDayFree) {
        return;
    }
    const ToolboxTemplate& selected = board_.Tools().Selection();
    if (selected.IsRequest()) {
        // Any request already on the day is cleared, even one of another type; only an empty day
        // takes the template's type. For example, type 2 set and a type 3 click gives 0.
        employee.dayOffRequest[entry] =
            employee.dayOffRequest[entry] != 0 ? 0 : static_cast<uint8_t>(selected.RequestType());
    } else if (!IsPlaceholder(employee)) {
        PlaceCode(employee, day, selected.code, selected.crewCode, ToolboxDayDetail(selected));
        // Only reserve codes repaint the summary lines.
        response.summary = selected.reserve;
        CheckEmployee(schedule, row, false);
        BlockCredit(schedule, board_.DesktopPort(), row, false);
        UpdateBlockHolderLine(schedule);
    } else {
        return;
    }
    schedule.modified = 1;
    board_.Damage().AddRow(row);
}

}  // namespace tallow
