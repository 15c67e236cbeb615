// The edit journal on the full-capacity month: what a board click adds to
// the edit (comparing the parts it touched and the durable append), and the
// durable append of such a record alone. The journal lies in the working
// folder, on the machine's disk.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/files/journal_file.h"
#include "core/files/month_journal.h"
#include "core/rules/assignment.h"
#include "full_month.h"

namespace {

using namespace tallow;

// Open seat-days of the month, each with a free line to take it.
struct Placement {
    int row;
    int seat;
    int day;
};

std::vector<Placement> FreePlacements(const TSchedule& s, size_t count) {
    std::vector<Placement> found;
    for (int seat = 0; seat <= s.lastPairing && found.size() < count; ++seat) {
        for (int day = 0; day < s.PeriodDays() && found.size() < count; ++day) {
            if (s.pairings[static_cast<size_t>(seat)].operates[static_cast<size_t>(day)] !=
                kOperatesOpen) {
                continue;
            }
            for (int row = static_cast<int>(found.size()) % s.RowsInUse(); row < s.RowsInUse();
                 ++row) {
                if (s.employees[static_cast<size_t>(row)].dayPairing[static_cast<size_t>(day)] ==
                    kDayFree) {
                    found.push_back({row, seat, day});
                    break;
                }
            }
            break;
        }
    }
    return found;
}

std::string JournalPath() {
    return "journal_bench_" + std::to_string(::getpid()) + ".jx2";
}

// A click's whole cost to the journal: an assignment, then its removal, each
// recorded with the parts the board names; the edits themselves are not timed.
void JournalRecordClick(benchmark::State& state) {
    static std::unique_ptr<bench::FullMonth> month =
        bench::MakeFullMonth(bench::FullMonthLines::Open);
    TSchedule& s = *month->schedule;
    const std::vector<Placement> placements = FreePlacements(s, 64);
    if (placements.empty()) {
        state.SkipWithError("no open seat-day on a free line");
        return;
    }
    const std::string path = JournalPath();
    MonthJournal journal;
    if (!journal.Start(path, "saved", s, {})) {
        state.SkipWithError("cannot write the journal");
        return;
    }
    size_t next = 0;
    bool assigned = false;
    for (auto _ : state) {
        state.PauseTiming();
        const Placement& p = placements[next];
        if (!assigned) {
            AssignPairing(month->context, p.row, p.seat, p.day, true);
        } else {
            RemovePairing(month->context, p.row, p.seat, p.day);
            next = (next + 1) % placements.size();
        }
        assigned = !assigned;
        state.ResumeTiming();
        benchmark::DoNotOptimize(journal.Record(s, {}, {false, {p.row}, {p.seat}}));
    }
    state.counters["records"] = journal.Appended();
    journal.Discard();
    std::remove(path.c_str());
}
BENCHMARK(JournalRecordClick)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The durable append alone, of a record the size of a click's.
void JournalDurableAppend(benchmark::State& state) {
    const std::string path = JournalPath();
    JournalFile file;
    if (!file.Create(path, JournalHeader(0))) {
        state.SkipWithError("cannot write the journal");
        return;
    }
    const std::string record = EncodeRecord(
        {3000, 1000, {{MonthPart::Row, 1, std::string(static_cast<size_t>(state.range(0)), 'r')}}});
    for (auto _ : state) {
        benchmark::DoNotOptimize(file.Append(record));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(record.size()));
    file.Close();
    std::remove(path.c_str());
}
BENCHMARK(JournalDurableAppend)
    ->Arg(16 << 10)
    ->Arg(64 << 10)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

}  // namespace
