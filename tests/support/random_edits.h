#pragma once
// Random edits of a month through the same operations the board uses:
// assignments, removals, toolbox codes, undo and roster inserts. Each names
// what it touched the way the board tells the journal.

#include <random>
#include <string>

#include "core/files/month_journal.h"
#include "core/model/schedule.h"
#include "core/rules/assignment.h"
#include "core/rules/assignment_context.h"
#include "core/rules/day_code_edit.h"
#include "core/rules/undo.h"

namespace tallow::testing {

inline int Pick(std::mt19937& rng, int count) {
    return count <= 0 ? 0 : std::uniform_int_distribution<int>(0, count - 1)(rng);
}

// The first day from a random one on which the seat starts open; -1 if none.
inline int OpenDayOf(const TSchedule& schedule, int seat, int from) {
    const int days = schedule.PeriodDays();
    for (int k = 0; k < days; ++k) {
        const int day = (from + k) % days;
        const int32_t state =
            schedule.pairings[static_cast<size_t>(seat)].operates[static_cast<size_t>(day)];
        if (state == kOperatesOpen || state == -kOperatesOpen) {
            return day;
        }
    }
    return -1;
}

inline JournalHint Rows(std::initializer_list<int> rows, std::initializer_list<int> seats = {}) {
    return {false, rows, seats};
}

// One edit; what it touched (nothing when it was refused).
inline JournalHint RandomEdit(EditContext& edit, std::mt19937& rng) {
    TSchedule& schedule = edit.schedule;
    const int rows = schedule.RowsInUse();
    const int seats = schedule.lastPairing + 1;
    const int row = Pick(rng, rows);
    const int days = schedule.PeriodDays();
    switch (Pick(rng, 8)) {
        case 0:
        case 1:
        case 2: {
            const int seat = Pick(rng, seats);
            const int day = seats > 0 ? OpenDayOf(schedule, seat, Pick(rng, days)) : -1;
            if (day >= 0) {
                AssignPairing(edit, row, seat, day, true);
            }
            return Rows({row}, {seat});
        }
        case 3: {
            const TPilot& employee = schedule.employees[static_cast<size_t>(row)];
            for (int day = 0; day < days; ++day) {
                const int32_t seat = employee.dayPairing[static_cast<size_t>(day)];
                if (seat >= 0 && RemovePairing(edit, row, seat, day) == RemoveResult::Removed) {
                    break;
                }
            }
            return Rows({row});
        }
        case 4: {
            if (schedule.toolboxCodeCount <= 0) {
                return Rows({});
            }
            const TAbsence& code =
                schedule.toolboxCodes[static_cast<size_t>(Pick(rng, schedule.toolboxCodeCount))];
            if (PlaceDayCode(edit, row, Pick(rng, days),
                             DayCode{code.code, code.trackingCode, {}})) {
                FinishDayCodeChanges(edit);
            }
            return Rows({row});
        }
        case 5:
        case 6:
            Undo(edit);
            return EverythingChanged();
        default:
            schedule.InsertEmployee(Pick(rng, rows) + 1, "NEW " + std::to_string(Pick(rng, 1000)),
                                    900000 + Pick(rng, 99999), edit.desktop);
            return EverythingChanged();
    }
}

}  // namespace tallow::testing
