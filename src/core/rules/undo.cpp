/*
 * Undo takes back the newest entry of the schedule's undo history. An import entry is handed whole
 * to UndoChangeGroup. An assigned or removed entry that names a valid day, row and seat is
 * reversed by the opposite assignment operation. A refused entry is still dropped, so the next
 * Undo reaches the older entry instead of failing on the same one again.
 */
#include "core/rules/undo.h"

#include "core/platform/desktop.h"
#include "core/rules/assignment.h"
#include "core/rules/change_group_undo.h"

namespace tallow {
namespace {

// Entries come from files too; one naming a day, row or seat outside the
// schedule is refused before any table is read through it.
bool Undoable(const TSchedule& schedule, const TAction& action) {
    // Only Assigned and Removed entries have an inverse here; Import is handled in Undo before
    // this check, and any other kind is refused.
    const bool knownKind = action.kind == static_cast<int8_t>(ActionKind::Assigned) ||
                           action.kind == static_cast<int8_t>(ActionKind::Removed);
    return knownKind && IsPeriodDay(schedule, action.day) && IsEmployeeRow(schedule, action.row) &&
           IsSeat(schedule, action.pairing);
}

// Returns true only when the inverse reports Removed or Placed. The assign branch is reached only
// for Removed entries, because Undoable has already filtered the kind.
bool RunInverse(EditContext& context, const TAction& action) {
    if (action.kind == static_cast<int8_t>(ActionKind::Assigned)) {
        return RemovePairing(context, action.row, action.pairing, action.day) ==
               RemoveResult::Removed;
    }
    return AssignPairing(context, action.row, action.pairing, action.day, false) ==
           AssignResult::Placed;
}

}  // namespace

UndoResult Undo(EditContext& context) {
    TSchedule& schedule = context.schedule;
    // The log line is written before the empty check, so an undo with nothing to undo is logged
    // too.
    schedule.logFile.Write("Undo\n");
    TransactionHistory& history = schedule.undoHistory;
    if (history.Empty()) {
        context.desktop.Beep();
        return UndoResult::Empty;
    }
    // The entry is copied, so it stays usable after the inverse operation changes the history.
    const TAction action = history.Front();
    if (action.kind == static_cast<int8_t>(ActionKind::Import)) {
        return UndoChangeGroup(context);
    }
    // The range check runs first, so the inverse never indexes the tables with an out-of-range
    // day, row or seat.
    if (Undoable(schedule, action) && RunInverse(context, action)) {
        // Two front entries go, as the header's Undone describes: the undone transaction and its
        // inverse.
        history.DropFront();
        history.DropFront();
        return UndoResult::Undone;
    }
    ShowInfo(context.desktop, "Unable to UNDO that Transaction", "Tallowbright");
    history.DropFront();
    return UndoResult::Refused;
}

}  // namespace tallow
