#include "core/rules/change_group_undo.h"

#include <utility>

#include "core/platform/desktop.h"
#include "core/rules/assignment.h"
#include "core/rules/day_code_edit.h"

namespace tallow {
namespace {

// A pairing the import took from a line goes back as it was: it was there
// before, so neither the checks nor the reserve-bidder question apply.
bool PutBackPairing(EditContext& context, const GroupStep& step) {
    TSchedule& schedule = context.schedule;
    if (!IsEmployeeRow(schedule, step.row)) {
        return false;
    }
    TPilot& employee = schedule.employees[static_cast<size_t>(step.row)];
    const uint8_t reserveBidder = std::exchange(employee.reserveBidder, uint8_t{0});
    const bool placed =
        AssignPairing(context, step.row, step.pairing, step.day, true) == AssignResult::Placed;
    employee.reserveBidder = reserveBidder;
    return placed;
}

// Clears an imported code only while the day still holds it: a code put
// there since stays, and the undo says it could not take everything back.
bool TakeOffCode(EditContext& context, const GroupStep& step) {
    const TSchedule& schedule = context.schedule;
    if (!IsEmployeeRow(schedule, step.row) || !IsPeriodDay(schedule, step.day)) {
        return false;
    }
    const TPilot& employee = schedule.employees[static_cast<size_t>(step.row)];
    const auto day = static_cast<size_t>(step.day);
    if (employee.dayPairing[day] != kDayToolbox || employee.dayCode[day] != step.code.code ||
        employee.dayCrewCode[day] != step.code.crewCode) {
        return false;
    }
    return ClearDayCode(context, step.row, step.day).has_value();
}

bool TakeBack(EditContext& context, const GroupStep& step, bool& codesChanged) {
    switch (step.kind) {
        case GroupStepKind::PairingAssigned:
            return RemovePairing(context, step.row, step.pairing, step.day) ==
                   RemoveResult::Removed;
        case GroupStepKind::PairingRemoved:
            return PutBackPairing(context, step);
        case GroupStepKind::CodePlaced: {
            const bool cleared = TakeOffCode(context, step);
            codesChanged = cleared || codesChanged;
            return cleared;
        }
        case GroupStepKind::CodeCleared: {
            const bool placed = PlaceDayCode(context, step.row, step.day, step.code);
            codesChanged = placed || codesChanged;
            return placed;
        }
    }
    return false;
}

}  // namespace

UndoResult UndoChangeGroup(EditContext& context) {
    TransactionHistory& history = context.schedule.undoHistory;
    const ChangeGroup* known = history.GroupOf(history.Front());
    if (known == nullptr) {
        ShowInfo(context.desktop, "Unable to UNDO that Transaction", "Tallowbright");
        history.DropFront();
        return UndoResult::Refused;
    }
    const ChangeGroup group = *known;
    history.DropFront();
    // The inverse operations record entries of their own; the history goes
    // on as it was before the import.
    const TransactionHistory before = history;
    bool complete = true;
    bool codesChanged = false;
    for (auto step = group.steps.rbegin(); step != group.steps.rend(); ++step) {
        complete = TakeBack(context, *step, codesChanged) && complete;
    }
    history = before;
    if (codesChanged) {
        FinishDayCodeChanges(context);
    }
    if (!complete) {
        ShowInfo(context.desktop, "Unable to UNDO that Transaction", "Tallowbright");
    }
    return UndoResult::Undone;
}

}  // namespace tallow
