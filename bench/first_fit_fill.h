#pragma once
// The fill's baseline: every open seat-day, seat by seat and day by day, to
// the first line in roster order that takes it, with the fill's own test of
// what a line takes legally (a trial placement checked by the engine, within
// the line's maximum block credit, on the lines the fill may use).

#include <vector>

#include "core/fill/fill_assistant.h"

namespace tallow::bench {

// By row, then day, as the fill's proposals.
std::vector<FillProposal> FirstFitFill(const TSchedule& month);

}  // namespace tallow::bench
