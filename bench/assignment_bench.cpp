// Build Blocks' model steps, one assignment click end to end and the
// warnings report, on a full-capacity captains' month: 3000 seats and 1000
// lines filled greedily with Shift-click placements up to the average block.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/model/schedule.h"
#include "core/rules/assignment.h"
#include "core/rules/assignment_rest.h"
#include "core/rules/build_blocks_steps.h"
#include "core/rules/warnings_report.h"
#include "full_month.h"

namespace {

using namespace tallow;
using bench::FullMonth;
using bench::FullMonthLines;
using bench::MakeFullMonth;

FullMonth& Month() {
    static const std::unique_ptr<FullMonth> month = MakeFullMonth(FullMonthLines::Filled);
    return *month;
}

struct Spot {
    int row = -1;
    int seat = -1;
    int day = -1;
};

// An open seat-day that a line can take with twelve hours of rest on both
// sides, so the click asks nothing; the last lines have the most room.
Spot FindCleanSpot(const TSchedule& schedule) {
    for (int r = schedule.employeeCount - 1; r >= 0; --r) {
        const TPilot& employee = schedule.employees[static_cast<size_t>(r)];
        for (int s = 0; s <= schedule.lastPairing; ++s) {
            const TPair& seat = schedule.pairings[static_cast<size_t>(s)];
            for (int d = 0; d < schedule.PeriodDays(); ++d) {
                if (seat.operates[static_cast<size_t>(d)] != kOperatesOpen ||
                    employee.dayPairing[static_cast<size_t>(d)] != kDayFree) {
                    continue;
                }
                const RestWindow rest = CheckRestWindow(schedule, r, s, d);
                if (rest.legal && rest.restBefore.empty() && rest.restAfter.empty()) {
                    return {r, s, d};
                }
            }
        }
    }
    return {};
}

void BuildBlocks(benchmark::State& state) {
    FullMonth& month = Month();
    BuildBlocksHooks hooks;
    for (auto _ : state) {
        month.schedule->boardBuilt = 0;
        benchmark::DoNotOptimize(RunBuildBlocksSteps(*month.schedule, month.desktop, hooks));
    }
    // How full the month is: the pairing starts the lines hold and those left open.
    int assigned = 0;
    int open = 0;
    for (const TPair& seat : month.schedule->pairings) {
        for (int32_t day : seat.operates) {
            assigned += day == kOperatesAssigned || day == -kOperatesAssigned ? 1 : 0;
            open += day == kOperatesOpen || day == -kOperatesOpen ? 1 : 0;
        }
    }
    state.counters["assigned"] = assigned;
    state.counters["open"] = open;
}
BENCHMARK(BuildBlocks)->Unit(benchmark::kMillisecond);

void AssignClick(benchmark::State& state) {
    FullMonth& month = Month();
    const Spot spot = FindCleanSpot(*month.schedule);
    if (spot.row < 0) {
        state.SkipWithError("no open seat-day with twelve hours of rest");
        return;
    }
    for (auto _ : state) {
        const AssignResult result =
            AssignPairing(month.context, spot.row, spot.seat, spot.day, false);
        state.PauseTiming();
        if (result != AssignResult::Placed) {
            state.SkipWithError("the click did not place the pairing");
            break;
        }
        RemovePairing(month.context, spot.row, spot.seat, spot.day);
        state.ResumeTiming();
    }
}
BENCHMARK(AssignClick)->Unit(benchmark::kMicrosecond);

void WarningsReport(benchmark::State& state) {
    FullMonth& month = Month();
    for (auto _ : state) {
        std::vector<std::string> lines = WarningsReportLines(*month.schedule);
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(WarningsReport)->Unit(benchmark::kMillisecond);

}  // namespace
