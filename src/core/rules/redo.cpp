/*
 * Keeps a redo stack beside the schedule's undo history. Undo runs through RedoList::Undo, which
 * pushes the front entry it took back when that entry was an assignment or removal, then records
 * the history as it was left. Redo replays the back of the stack only while the history still
 * equals that record, so any other edit leaves nothing to redo. The menu texts describe the front
 * history entry and the next redo.
 */
#include "core/rules/redo.h"

#include "core/model/text_format.h"
#include "core/platform/desktop.h"
#include "core/rules/assignment.h"

namespace tallow {
namespace {

bool IsPairingEntry(const TAction& action) {
    return action.kind == static_cast<int8_t>(ActionKind::Assigned) ||
           action.kind == static_cast<int8_t>(ActionKind::Removed);
}

// Checks day, row and seat again against the schedule as it now stands. Succeeds only when the
// assignment is placed or the removal is made.
bool RunAgain(EditContext& context, const TAction& action) {
    const TSchedule& schedule = context.schedule;
    if (!IsPeriodDay(schedule, action.day) || !IsEmployeeRow(schedule, action.row) ||
        !IsSeat(schedule, action.pairing)) {
        return false;
    }
    if (action.kind == static_cast<int8_t>(ActionKind::Assigned)) {
        return AssignPairing(context, action.row, action.pairing, action.day, false) ==
               AssignResult::Placed;
    }
    return RemovePairing(context, action.row, action.pairing, action.day) == RemoveResult::Removed;
}

// "Assign V8101 to ADAMS A (05/03)"; empty for an entry that names no seat,
// row or day of the month.
std::string Describe(const TSchedule& schedule, const TAction& action) {
    // An import names no seat, so it gets a fixed text.
    if (action.kind == static_cast<int8_t>(ActionKind::Import)) {
        return "Import";
    }
    if (!IsPairingEntry(action) || !IsPeriodDay(schedule, action.day) ||
        !IsEmployeeRow(schedule, action.row) || !IsSeat(schedule, action.pairing)) {
        return {};
    }
    const TPair& seat = schedule.pairings[static_cast<size_t>(action.pairing)];
    const TPilot& employee = schedule.employees[static_cast<size_t>(action.row)];
    const CalendarDate& date = schedule.days[static_cast<size_t>(action.day)];
    // The day comes before the month, so 5 March prints as "(05/03)".
    return Format("%s %c%04d %s %s (%02d/%02d)",
                  action.kind == static_cast<int8_t>(ActionKind::Assigned) ? "Assign" : "Remove",
                  schedule.BaseLetter(), seat.number,
                  action.kind == static_cast<int8_t>(ActionKind::Assigned) ? "to" : "from",
                  employee.name.c_str(), date.day, date.month);
}

// With nothing to describe, only the bare command text shows.
std::string WithWhat(std::string_view command, const std::string& what) {
    return what.empty() ? std::string(command) : std::string(command) + ": " + what;
}

}  // namespace

UndoResult RedoList::Undo(EditContext& context) {
    TransactionHistory& history = context.schedule.undoHistory;
    // Copied before the undo, since the undo takes the front entry away.
    const std::optional<TAction> front =
        history.Empty() ? std::nullopt : std::optional<TAction>(history.Front());
    // The history changed since the last undo or redo, so the old stack no longer applies.
    if (!Current(history)) {
        undone_.clear();
    }
    const UndoResult result = tallow::Undo(context);
    // Only a successful undo of an assignment or removal is kept. Any other outcome except Empty
    // clears the stack.
    if (result == UndoResult::Undone && front && IsPairingEntry(*front)) {
        undone_.push_back(*front);
    } else if (result != UndoResult::Empty) {
        undone_.clear();
    }
    // Recorded after every undo, so the next Redo or Undo can tell whether another edit came
    // between.
    historyAfter_ = history.Entries();
    return result;
}

RedoResult RedoList::Redo(EditContext& context) {
    const std::optional<TAction> next = Next(context.schedule.undoHistory);
    if (!next) {
        context.desktop.Beep();
        return RedoResult::Empty;
    }
    // Popped before the replay, so a refused entry is dropped.
    undone_.pop_back();
    const bool redone = RunAgain(context, *next);
    // Recorded whether or not the replay succeeded, so the rest of the stack stays usable.
    historyAfter_ = context.schedule.undoHistory.Entries();
    if (!redone) {
        ShowInfo(context.desktop, "Unable to REDO that Transaction", "Tallowbright");
        return RedoResult::Refused;
    }
    return RedoResult::Redone;
}

void RedoList::Clear() {
    undone_.clear();
    historyAfter_.clear();
}

// Compares the whole history entry by entry with the record taken after the last undo or redo.
bool RedoList::Current(const TransactionHistory& history) const {
    return history.Entries() == historyAfter_;
}

std::optional<TAction> RedoList::Next(const TransactionHistory& history) const {
    if (undone_.empty() || !Current(history)) {
        return std::nullopt;
    }
    return undone_.back();
}

std::string UndoMenuText(const TSchedule& schedule) {
    const TransactionHistory& history = schedule.undoHistory;
    return WithWhat("&Undo F1",
                    history.Empty() ? std::string() : Describe(schedule, history.Front()));
}

std::string RedoMenuText(const TSchedule& schedule, const RedoList& redo) {
    const std::optional<TAction> next = redo.Next(schedule.undoHistory);
    return WithWhat("&Redo Ctrl+Y", next ? Describe(schedule, *next) : std::string());
}

}  // namespace tallow
