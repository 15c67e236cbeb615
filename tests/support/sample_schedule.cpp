/*
 * Builds a test schedule from a generated sample month by driving the same import calls in a fixed
 * order: period, title and crew group, then the four sample files taken by position, then an
 * optional pass that hands open seats to free lines, and finally the Build Blocks steps. Each step
 * must succeed before the next runs; the first failure is recorded in the running test and yields
 * a null schedule. The seat pass works on a per-row grid of taken days built once from the
 * imported schedule and updated as it assigns.
 */
#include "support/sample_schedule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/import/absences_import.h"
#include "core/import/pairing_import.h"
#include "core/import/roster_import.h"
#include "core/import/toolbox_definitions.h"
#include "core/rules/build_blocks_steps.h"
#include "sample/sample_files.h"

namespace tallow::testing {
namespace {

// "CA" maps to captains and "FO" to first officers; any other status, empty included, falls
// through to flight attendants.
CrewGroup CrewGroupOf(const std::string& status) {
    if (status == "CA") {
        return CrewGroup::Captains;
    }
    return status == "FO" ? CrewGroup::FirstOfficers : CrewGroup::FlightAttendants;
}

using Covered = std::array<bool, kCalendarDays>;

// Days taken on each line: toolbox days and every day a pairing runs.
std::vector<Covered> CoveredDays(const TSchedule& schedule) {
    // One grid row per row in use, so covered[r] lines up with employees[r]; rows past RowsInUse
    // are never looked at.
    std::vector<Covered> covered(static_cast<size_t>(schedule.RowsInUse()));
    for (size_t r = 0; r < covered.size(); ++r) {
        for (size_t d = 0; d < covered[r].size(); ++d) {
            covered[r][d] = schedule.employees[r].dayPairing[d] != kDayFree;
        }
    }
    return covered;
}

// A day free on each side keeps the lines from being one trip after another.
bool FreeAround(const Covered& days, int first, int length) {
    // Scans from the day before the trip through the day after its last day, clamped to the
    // calendar; for first 3 and length 2 it checks days 2 to 5, and for first 0 it starts at day
    // 0.
    for (int d = std::max(first - 1, 0); d <= std::min(first + length, kCalendarDays - 1); ++d) {
        if (days[static_cast<size_t>(d)]) {
            return false;
        }
    }
    return true;
}

// Hands every open seat start to the first line, counted from a rotating
// row, that is free for the trip and a day around it.
void AssignOpenSeats(TSchedule& schedule) {
    std::vector<Covered> covered = CoveredDays(schedule);
    const int rows = schedule.RowsInUse();
    // Returning here keeps the modulo on the row count below from dividing by zero.
    if (rows == 0) {
        return;
    }
    for (int s = 0; s < schedule.SeatCount(); ++s) {
        TPair& seat = schedule.pairings[static_cast<size_t>(s)];
        // A zero or negative length is treated as one day, so each start still checks and marks at
        // least its own day.
        const int length = std::max<int>(seat.lengthDays, 1);
        for (int d = 0; d < schedule.PeriodDays(); ++d) {
            int32_t& operates = seat.operates[static_cast<size_t>(d)];
            // Only open starts are handed out, whichever their sign; the sign is carried over when
            // the start is marked assigned below.
            if (std::abs(operates) != kOperatesOpen) {
                continue;
            }
            for (int k = 0; k < rows; ++k) {
                // The search starts at row (s + d) % rows so starts spread over the lines; with 5
                // rows, seat 2 on day 4 tries rows 1, 2, 3, 4 and then 0.
                const int r = (s + d + k) % rows;
                TPilot& employee = schedule.employees[static_cast<size_t>(r)];
                if (employee.employeeNumber <= 0 ||
                    !FreeAround(covered[static_cast<size_t>(r)], d, length)) {
                    continue;
                }
                // Only the start day gets the seat index; the trip's later days are marked in the
                // grid alone, so later starts in this pass keep clear of them.
                employee.dayPairing[static_cast<size_t>(d)] = s;
                operates = operates < 0 ? -kOperatesAssigned : kOperatesAssigned;
                for (int t = d; t < std::min(d + length, kCalendarDays); ++t) {
                    covered[static_cast<size_t>(r)][static_cast<size_t>(t)] = true;
                }
                // The first fitting row takes the start; if no row fits, the start stays open.
                break;
            }
        }
    }
}

}  // namespace

std::unique_ptr<TSchedule> BuildSampleSchedule(const sample::SampleOptions& options,
                                               Desktop& desktop, SampleBlocks blocks) {
    const sample::SampleMonth month = sample::BuildSampleMonth(options);
    const std::vector<sample::SampleFile> files = sample::SampleFiles(month);
    // The files are used by position: toolbox, roster, absences, then pairings.
    if (files.size() != 4) {
        ADD_FAILURE() << "the sample month has " << files.size() << " files, not 4";
        return nullptr;
    }
    auto schedule = std::make_unique<TSchedule>();
    schedule->DeleteAll();
    if (!schedule->SetPeriod(month.period.start, month.period.end, desktop)) {
        ADD_FAILURE() << "the sample period was refused";
        return nullptr;
    }
    schedule->scheduleTitle = month.ScheduleTitle();
    schedule->crewGroup = CrewGroupOf(month.options.status);

    if (ParseToolboxDefinitions(*schedule, files[0].text, desktop) != ToolboxParseResult::Loaded) {
        ADD_FAILURE() << "the sample toolbox file did not load";
        return nullptr;
    }
    if (!ReadRosterExtract(*schedule, files[1].text).complete) {
        ADD_FAILURE() << "the sample roster did not load to its end";
        return nullptr;
    }
    if (!ReadAbsencesExtract(*schedule, files[2].text, false).complete) {
        ADD_FAILURE() << "the sample absences did not load to their end";
        return nullptr;
    }
    if (!ImportPairingText(*schedule, files[3].text, "", !month.PilotGroup(), desktop).loaded) {
        ADD_FAILURE() << "the sample pairings did not load";
        return nullptr;
    }
    // Seats are handed out after the import and before the build, so Build Blocks sees the
    // assigned starts.
    if (blocks == SampleBlocks::Assigned) {
        AssignOpenSeats(*schedule);
    }

    BuildBlocksHooks hooks;
    if (!RunBuildBlocksSteps(*schedule, desktop, hooks).built) {
        ADD_FAILURE() << "Build Blocks stopped on the sample month";
        return nullptr;
    }
    return schedule;
}

}  // namespace tallow::testing
