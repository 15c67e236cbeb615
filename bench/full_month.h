#pragma once
// The generated full-capacity captains' month of the benchmarks: 3000 seats
// and 1000 lines, built and ready for the board. Filled, each line holds the
// open pairings of its next free days up to the average block, placed with
// Shift-click placements; open, every seat is left open for the fill.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/fill/silent_desktop.h"
#include "core/model/schedule.h"
#include "core/pairings/pairing_selection.h"
#include "core/platform/desktop.h"
#include "core/rules/assignment_context.h"

namespace tallow::bench {

enum class FullMonthLines { Filled, Open };

struct FullMonth {
    // Every question answered Yes, so a placement is never held up.
    SilentDesktop desktop{Answer::Yes};
    std::unique_ptr<TSchedule> schedule = std::make_unique<TSchedule>();
    PairingSelection selection;
    EditContext context{*schedule, desktop, selection};
};

std::unique_ptr<FullMonth> MakeFullMonth(FullMonthLines lines);

}  // namespace tallow::bench
