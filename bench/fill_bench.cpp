// The fill assistant against a first-fit baseline, side by side, on the
// generated full-capacity month with every seat open, as it is and with
// every fourth line bidding two pairings, and on the sample month with the
// pilots' bids. Only
// the proposing is timed; the proposals are then applied to a copy of the
// month with the ordinary assignment, and the counters measure that month:
// open credit covered (hours), exception and warning marks added, bids
// honoured (pairings given to a line that asked for them), and the standard
// deviation of block credit (minutes) among the lines that held blocks
// before the fill.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/fill/fill_apply.h"
#include "core/fill/month_copy.h"
#include "core/fill/trial_month.h"
#include "core/model/schedule.h"
#include "core/model/text_format.h"
#include "core/pairings/pairing_selection.h"
#include "core/rules/block_holder_line.h"
#include "first_fit_fill.h"
#include "full_month.h"
#include "sample_fill_month.h"
#include "support/quiet_desktop.h"

namespace {

using namespace tallow;

struct Marks {
    int64_t exceptions = 0;
    int64_t warnings = 0;
};

Marks MarksOf(const TSchedule& month) {
    Marks marks;
    for (int r = 0; r < month.RowsInUse(); ++r) {
        marks.exceptions += ExceptionMarks(month.employees[static_cast<size_t>(r)]);
        marks.warnings += WarningMarks(month.employees[static_cast<size_t>(r)]);
    }
    return marks;
}

double CreditSpread(const TSchedule& month, const std::vector<int>& holders) {
    double sum = 0;
    double squares = 0;
    for (int r : holders) {
        const double credit = BlockMinutes(month.employees[static_cast<size_t>(r)]);
        sum += credit;
        squares += credit * credit;
    }
    const double n = std::max<double>(static_cast<double>(holders.size()), 1);
    const double mean = sum / n;
    return std::sqrt(std::max(squares / n - mean * mean, 0.0));
}

void Measure(benchmark::State& state, const TSchedule& month,
             const std::vector<FillProposal>& proposals) {
    std::vector<int> holders;
    for (int r = 0; r < month.RowsInUse(); ++r) {
        const TPilot& line = month.employees[static_cast<size_t>(r)];
        if (!line.IsPlaceholder() && line.belowLine == 0 && line.reserveBidder == 0) {
            holders.push_back(r);
        }
    }
    std::unique_ptr<TSchedule> filled = CopyMonth(month);
    QuietDesktop desktop;
    PairingSelection selection;
    EditContext context{*filled, desktop, selection};
    const FillApplied applied = ApplyFill(context, proposals);
    const Marks before = MarksOf(month);
    const Marks after = MarksOf(*filled);
    const int bids = TotalsOf(proposals, 0).bidsHonoured;
    state.counters["coveredHours"] =
        static_cast<double>(OpenCredit(month) - OpenCredit(*filled)) / 60.0;
    state.counters["exceptionsAdded"] = static_cast<double>(after.exceptions - before.exceptions);
    state.counters["warningsAdded"] = static_cast<double>(after.warnings - before.warnings);
    state.counters["bidsHonoured"] = bids;
    state.counters["spreadMinutes"] = CreditSpread(*filled, holders);
    state.counters["spreadBefore"] = CreditSpread(month, holders);
    state.counters["proposals"] = static_cast<double>(proposals.size());
    state.counters["refused"] = static_cast<double>(applied.refused.size());
}

// Every fourth line asks for two pairings through its pairing filter.
void AddBids(TSchedule& month) {
    for (int r = 0; r < month.RowsInUse(); r += 4) {
        month.employees[static_cast<size_t>(r)].pairingFilterText = Format(
            "%04d%04dTEXT", 1000 + (r * 7) % kMaxPairings, 1000 + (r * 13 + 5) % kMaxPairings);
    }
}

const TSchedule& FullMonthOpen() {
    static const std::unique_ptr<bench::FullMonth> month =
        bench::MakeFullMonth(bench::FullMonthLines::Open);
    return *month->schedule;
}

const TSchedule& FullMonthWithBids() {
    static const std::unique_ptr<bench::FullMonth> month = [] {
        std::unique_ptr<bench::FullMonth> open = bench::MakeFullMonth(bench::FullMonthLines::Open);
        AddBids(*open->schedule);
        return open;
    }();
    return *month->schedule;
}

const TSchedule& SampleMonth() {
    static const std::unique_ptr<TSchedule> month = bench::MakeSampleFillMonth();
    return *month;
}

template <typename Fill>
void Run(benchmark::State& state, const TSchedule& month, Fill fill) {
    std::vector<FillProposal> proposals;
    for (auto _ : state) {
        proposals = fill(month);
    }
    Measure(state, month, proposals);
}

std::vector<FillProposal> Assistant(const TSchedule& month) {
    return ProposeFill(month, WholeMonth(month)).proposals;
}

void FillOpenPairingsFullMonth(benchmark::State& state) {
    Run(state, FullMonthOpen(), Assistant);
}
void FillFirstFitFullMonth(benchmark::State& state) {
    Run(state, FullMonthOpen(), bench::FirstFitFill);
}
void FillOpenPairingsFullMonthBids(benchmark::State& state) {
    Run(state, FullMonthWithBids(), Assistant);
}
void FillFirstFitFullMonthBids(benchmark::State& state) {
    Run(state, FullMonthWithBids(), bench::FirstFitFill);
}
void FillOpenPairingsSampleMonth(benchmark::State& state) {
    Run(state, SampleMonth(), Assistant);
}
void FillFirstFitSampleMonth(benchmark::State& state) {
    Run(state, SampleMonth(), bench::FirstFitFill);
}

BENCHMARK(FillOpenPairingsSampleMonth)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(FillFirstFitSampleMonth)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(FillOpenPairingsFullMonth)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(FillFirstFitFullMonth)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(FillOpenPairingsFullMonthBids)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(FillFirstFitFullMonthBids)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
