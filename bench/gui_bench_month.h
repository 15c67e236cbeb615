#pragma once
// The full-capacity month of the desktop benchmarks: 1000 employees, 3000
// seats, with the open seat starts handed out to free lines.

#include <memory>

#include "core/model/schedule.h"

namespace tallow::bench {

// Every `keepOpen`-th open seat start stays open (0: none), so that clicks
// have pairings to assign. Null when the month could not be built.
std::unique_ptr<TSchedule> FullMonth(int keepOpen = 0);

}  // namespace tallow::bench
