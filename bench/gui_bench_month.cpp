/*
 * Builds the desktop benchmarks' month from the sample generator's four files: toolbox
 * definitions, roster, absences and pairings, read through the ordinary imports in that order.
 * Open seat starts are then handed out round-robin to free lines, Build Blocks steps run, and the
 * rows are shown in roster order. Any failing import, a wrong file count, a rejected period or an
 * unbuilt board returns null.
 */
#include "gui_bench_month.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "core/import/absences_import.h"
#include "core/import/pairing_import.h"
#include "core/import/roster_import.h"
#include "core/import/toolbox_definitions.h"
#include "core/rules/build_blocks_steps.h"
#include "sample/sample_files.h"
#include "sample/sample_month.h"
#include "support/quiet_desktop.h"

namespace tallow::bench {
namespace {

// Each open seat start goes to the next line free for the trip and a day
// either side of it.
void AssignOpenSeats(TSchedule& schedule, int keepOpen) {
    // Days claimed in this pass, one calendar per row, checked alongside the row's dayPairing so
    // that trips placed here do not overlap.
    const int rows = schedule.RowsInUse();
    std::vector<std::vector<bool>> taken(static_cast<size_t>(rows),
                                         std::vector<bool>(kCalendarDays, false));
    int next = 0;
    int starts = 0;
    for (int s = 0; s < schedule.SeatCount() && rows > 0; ++s) {
        TPair& seat = schedule.pairings[static_cast<size_t>(s)];
        const int length = std::max<int>(seat.lengthDays, 1);
        for (int d = 0; d < schedule.PeriodDays(); ++d) {
            int32_t& operates = seat.operates[static_cast<size_t>(d)];
            // Both signs count as open. With keepOpen at 10, the 10th, 20th and so on of the open
            // starts met are skipped and stay open.
            if (std::abs(operates) != kOperatesOpen || (keepOpen > 0 && ++starts % keepOpen == 0)) {
                continue;
            }
            // The window runs from the day before the start to the day after the trip, clamped to
            // the calendar, so a line keeps a free day on each side.
            const int first = std::max(d - 1, 0);
            const int last = std::min(d + length, kCalendarDays - 1);
            for (int k = 0; k < rows; ++k) {
                // The search starts after the row that took the last seat, so the seats spread
                // across the roster.
                const int r = (next + k) % rows;
                TPilot& employee = schedule.employees[static_cast<size_t>(r)];
                std::vector<bool>& days = taken[static_cast<size_t>(r)];
                const bool free = std::none_of(days.begin() + first, days.begin() + last + 1,
                                               [](bool t) { return t; }) &&
                                  employee.dayPairing[static_cast<size_t>(d)] == kDayFree;
                // Rows without a positive employee number are passed over.
                if (employee.employeeNumber <= 0 || !free) {
                    continue;
                }
                employee.dayPairing[static_cast<size_t>(d)] = s;
                // The assigned state keeps the sign of the open state it replaces.
                operates = operates < 0 ? -kOperatesAssigned : kOperatesAssigned;
                // Only the trip's own days are marked. The free day on each side comes from the
                // window check when the next trip is placed.
                std::fill(days.begin() + d, days.begin() + std::min(d + length, kCalendarDays),
                          true);
                next = r + 1;
                break;
            }
        }
    }
}

}  // namespace

std::unique_ptr<TSchedule> FullMonth(int keepOpen) {
    sample::SampleOptions options;
    options.employees = 1000;
    options.pairings = 3000;
    const sample::SampleMonth month = sample::BuildSampleMonth(options);
    const std::vector<sample::SampleFile> files = sample::SampleFiles(month);
    QuietDesktop desktop;
    auto schedule = std::make_unique<TSchedule>();
    schedule->DeleteAll();
    // The files are used by position, so exactly four are needed.
    if (files.size() != 4 || !schedule->SetPeriod(month.period.start, month.period.end, desktop)) {
        return nullptr;
    }
    schedule->scheduleTitle = month.ScheduleTitle();
    schedule->crewGroup = CrewGroup::Captains;
    if (ParseToolboxDefinitions(*schedule, files[0].text, desktop) != ToolboxParseResult::Loaded ||
        !ReadRosterExtract(*schedule, files[1].text).complete ||
        !ReadAbsencesExtract(*schedule, files[2].text, false).complete ||
        !ImportPairingText(*schedule, files[3].text, "", false, desktop).loaded) {
        return nullptr;
    }
    AssignOpenSeats(*schedule, keepOpen);
    BuildBlocksHooks hooks;
    if (!RunBuildBlocksSteps(*schedule, desktop, hooks).built) {
        return nullptr;
    }
    // Rows are displayed in their stored order, and all of them are shown.
    for (int r = 0; r < schedule->RowsInUse(); ++r) {
        schedule->rowOrder[static_cast<size_t>(r)] = r;
    }
    schedule->displayedRows = schedule->RowsInUse();
    return schedule;
}

}  // namespace tallow::bench
