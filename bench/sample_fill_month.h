#pragma once
// The sample month as the run script makes it (the generator's default
// captains' month: roster, absences, last month, pairings) with the pilots'
// bids loaded, built and ready for the board.

#include <memory>

#include "core/model/schedule.h"

namespace tallow::bench {

// Null when a step fails.
std::unique_ptr<TSchedule> MakeSampleFillMonth();

}  // namespace tallow::bench
