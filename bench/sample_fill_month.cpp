/*
 * Builds the generator's default sample month in memory and runs it through the same readers a
 * real month goes through: period and title first, then toolbox definitions, roster, absences,
 * activity with last month's pairings, the PRG text and the bids, and last the block-building
 * steps. Each reader gets its file's text by name from the generated set. The first required step
 * that fails ends the build with null.
 */
#include "sample_fill_month.h"

#include <string>
#include <vector>

#include "core/import/absences_import.h"
#include "core/import/activity_import.h"
#include "core/import/bids_import.h"
#include "core/import/pairing_import.h"
#include "core/import/prior_pairing_extract.h"
#include "core/import/roster_import.h"
#include "core/import/toolbox_definitions.h"
#include "core/rules/build_blocks_steps.h"
#include "sample/sample_files.h"
#include "support/quiet_desktop.h"

namespace tallow::bench {
namespace {

// The first file with exactly that name wins; with no match, the reader is handed empty text.
std::string TextOf(const std::vector<sample::SampleFile>& files, const std::string& name) {
    for (const sample::SampleFile& file : files) {
        if (file.name == name) {
            return file.text;
        }
    }
    return {};
}

}  // namespace

std::unique_ptr<TSchedule> MakeSampleFillMonth() {
    const sample::SampleMonth month = sample::BuildSampleMonth(sample::SampleOptions{});
    const std::vector<sample::SampleFile> files = sample::AllSampleFiles(month);
    QuietDesktop desktop;
    auto schedule = std::make_unique<TSchedule>();
    TSchedule& s = *schedule;
    s.DeleteAll();
    if (!s.SetPeriod(month.period.start, month.period.end, desktop)) {
        return nullptr;
    }
    s.scheduleTitle = month.ScheduleTitle();
    s.crewGroup = CrewGroup::Captains;
    const std::string prior = TextOf(files, sample::PriorPairingFileName(month));
    // The && chain stops at the first failure, so the roster is read only after the definitions
    // load, and the absences only after a complete roster.
    const bool loaded =
        ParseToolboxDefinitions(s, TextOf(files, sample::ToolboxFileName(month)), desktop) ==
            ToolboxParseResult::Loaded &&
        ReadRosterExtract(s, TextOf(files, sample::RosterFileName(month))).complete &&
        ReadAbsencesExtract(s, TextOf(files, sample::AbsencesFileName(month)), false).complete;
    if (!loaded) {
        return nullptr;
    }
    // The activity read has no result check, so it cannot stop the build; neither can the bids
    // read below.
    ReadActivityExtract(s, TextOf(files, sample::ActivityFileName(month)),
                        PriorPairingExtract(prior), nullptr);
    if (!ImportPairingText(s, TextOf(files, sample::PrgFileName(month)), "", false, desktop)
             .loaded) {
        return nullptr;
    }
    ReadPilotBids(s, TextOf(files, sample::BidsFileName(month)));
    BuildBlocksHooks hooks;
    if (!RunBuildBlocksSteps(s, desktop, hooks).built) {
        return nullptr;
    }
    return schedule;
}

}  // namespace tallow::bench
