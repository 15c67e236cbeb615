#pragma once
// A generated month loaded the way the new-file wizard loads it (period,
// title and crew group, then toolbox, roster, absences and pairings) and
// made ready for the board by the Build Blocks model steps. Tests of the
// reports, the CLI and the GUI start from it.

#include <memory>

#include "core/model/schedule.h"
#include "sample/sample_month.h"

namespace tallow {
class Desktop;
}

namespace tallow::testing {

enum class SampleBlocks {
    Open,      // every seat left open, as after the import
    Assigned,  // open seats handed out to free lines before the build
};

// Null, with the failure recorded in the running test, when a step fails.
std::unique_ptr<TSchedule> BuildSampleSchedule(const sample::SampleOptions& options,
                                               Desktop& desktop,
                                               SampleBlocks blocks = SampleBlocks::Open);

}  // namespace tallow::testing
