#include "core/fill/fill_search.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <queue>
#include <tuple>
#include <utility>

#include "core/rules/assignment_context.h"
#include "core/rules/rule_line.h"

namespace tallow {
namespace {

// Candidates the draft ranks per turn; those after the first are tried only
// when the engine refuses the better ones or they add warnings.
constexpr size_t kCandidates = 32;
// Candidates tried for one that adds no warning before the best one that
// adds some is taken.
constexpr int kWarningTries = 3;
// Credit closer to the target than this counts as an equal fit, so that the
// seat-day fewest lines can take wins.
constexpr int32_t kFitStep = 30;
// Refusals by the engine after which a line's turn ends.
constexpr int kMaxRefusals = 4 * static_cast<int>(kCandidates);
constexpr int32_t kNoHardLimit = std::numeric_limits<int32_t>::max();
// Credit per hard time in steps of a twentieth.
constexpr int32_t kEfficiencyScale = 20;

}  // namespace

FillSearch::FillSearch(const TSchedule& month, const FillSettings& settings,
                       const FillProgress& progress)
    : settings_(settings),
      progress_(progress),
      trial_(month),
      pool_(MakeFillPool(month, settings)),
      refusals_(pool_.lines.size()) {
    for (Refusals& refusals : refusals_) {
        refusals.seatDays.assign((pool_.seatDays.size() + 63) / 64, 0);
        refusals.hardFrom.fill(kNoHardLimit);
    }
    int64_t room = 0;
    for (const FillLine& line : pool_.lines) {
        room += std::max(Room(line), 0);
    }
    coverable_ = std::max<int64_t>(std::min(room, pool_.openCredit), 1);
}

bool FillSearch::Report(int percent) {
    return !progress_ || progress_(std::clamp(percent, 0, 100));
}

int64_t FillSearch::Shortfall(const FillLine& line) const {
    return settings_.evenCredit ? int64_t{Credit(line)} - line.limits.target : 0;
}

int32_t FillSearch::HolderOf(size_t seatDay) const {
    const OpenSeatDay& open = pool_.seatDays[seatDay];
    return trial_.HolderOf(open.seat, open.day);
}

std::vector<size_t> FillSearch::PlacedOn(const FillLine& line) const {
    std::vector<size_t> placed;
    const TPilot& employee = trial_.Line(line.row);
    for (int d = 0; d < PeriodDayCount(trial_.Month()); ++d) {
        const int32_t seatDay = pool_.SeatDayOf(employee.dayPairing[static_cast<size_t>(d)], d);
        if (seatDay >= 0) {
            placed.push_back(static_cast<size_t>(seatDay));
        }
    }
    return placed;
}

bool FillSearch::Refused(const FillLine& line, size_t seatDay) const {
    const Refusals& refusals = refusals_[static_cast<size_t>(&line - pool_.lines.data())];
    return (refusals.seatDays[seatDay / 64] >> (seatDay % 64) & 1) != 0;
}

bool FillSearch::LikelyRefused(const FillLine& line, size_t seatDay) const {
    const Refusals& refusals = refusals_[static_cast<size_t>(&line - pool_.lines.data())];
    const OpenSeatDay& open = pool_.seatDays[seatDay];
    const auto day = static_cast<size_t>(open.day);
    const uint8_t shortest = refusals.shortestRefused[day][open.reportBlock];
    return Refused(line, seatDay) || (shortest != 0 && open.length >= shortest) ||
           open.hard >= refusals.hardFrom[day];
}

void FillSearch::Remember(const FillLine& line, size_t seatDay,
                          const TrialMonth::Placement& refusal) {
    Refusals& refusals = refusals_[static_cast<size_t>(&line - pool_.lines.data())];
    refusals.seatDays[seatDay / 64] |= uint64_t{1} << (seatDay % 64);
    const OpenSeatDay& open = pool_.seatDays[seatDay];
    const auto day = static_cast<size_t>(open.day);
    if (refusal.refusal == TrialMonth::Refusal::HardTime) {
        // The limit was passed on the day flagged: as much hard time flown on
        // or before that day, from whichever day, adds as much to its total.
        const auto flagged = static_cast<size_t>(std::clamp(refusal.flaggedDay, 0, 63));
        for (size_t earlier = 0; earlier <= flagged; ++earlier) {
            refusals.hardFrom[earlier] = std::min(refusals.hardFrom[earlier], open.hard);
        }
    } else if (refusal.refusal == TrialMonth::Refusal::Rules) {
        uint8_t& shortest = refusals.shortestRefused[day][open.reportBlock];
        if (shortest == 0 || open.length < shortest) {
            shortest = open.length;
        }
    }
}

bool FillSearch::Place(FillLine& line, size_t seatDay, int* warnings) {
    const OpenSeatDay& open = pool_.seatDays[seatDay];
    ++trials_;
    const TrialMonth::Placement placement =
        trial_.Place(line.row, open.seat, open.day, line.limits.max);
    if (!placement.placed) {
        Remember(line, seatDay, placement);
        return false;
    }
    RefreshMasks(line, trial_.Month());
    if (warnings != nullptr) {
        *warnings = placement.warningsAdded;
    }
    return true;
}

void FillSearch::TakeOff(FillLine& line, size_t seatDay) {
    const OpenSeatDay& open = pool_.seatDays[seatDay];
    trial_.Remove(line.row, open.seat, open.day);
    RefreshMasks(line, trial_.Month());
    Refusals& refusals = refusals_[static_cast<size_t>(&line - pool_.lines.data())];
    std::fill(refusals.seatDays.begin(), refusals.seatDays.end(), 0);
    refusals.shortestRefused = {};
    refusals.hardFrom.fill(kNoHardLimit);
}

void FillSearch::RollBack(size_t mark, FillLine& line) {
    trial_.RollBack(mark);
    RefreshMasks(line, trial_.Month());
}

std::vector<size_t> FillSearch::LinesByShortfall() const {
    std::vector<std::pair<int64_t, size_t>> keyed;
    for (size_t k = 0; k < pool_.lines.size(); ++k) {
        keyed.push_back({Shortfall(pool_.lines[k]), k});
    }
    std::sort(keyed.begin(), keyed.end());
    std::vector<size_t> lines;
    for (const auto& [shortfall, k] : keyed) {
        lines.push_back(k);
    }
    return lines;
}

std::vector<FillSearch::Candidate> FillSearch::BestFor(const FillLine& line, size_t count,
                                                       bool bidsOnly) const {
    const int32_t room = Room(line);
    const int32_t toTarget = line.limits.target - Credit(line);
    auto rank = [](const Candidate& c) {
        return std::make_tuple(c.bid, c.unclaimed, c.efficiency, c.fit / kFitStep, c.scarcity,
                               c.fit, c.order);
    };
    // A line the hard-time limits refused gets most credit from the trips
    // with most credit per hour of hard time.
    const bool hardLimited =
        refusals_[static_cast<size_t>(&line - pool_.lines.data())].hardFrom[0] != kNoHardLimit;
    // A bid is for a pairing: once the line holds one of its days, its
    // other days are no longer bid for.
    std::vector<int32_t> held;
    const TPilot& employee = trial_.Line(line.row);
    for (int d = 0; d < PeriodDayCount(trial_.Month()); ++d) {
        if (const TPair* pair = PairingOn(trial_.Month(), employee, d)) {
            held.push_back(pair->number);
        }
    }
    std::vector<Candidate> best;
    best.reserve(count + 1);
    const DayMask taken = line.starts | line.inside;
    for (size_t day = 0; day < pool_.startingOn.size(); ++day) {
        if ((taken >> day & 1) != 0) {
            continue;
        }
        for (size_t k : pool_.startingOn[day]) {
            const OpenSeatDay& open = pool_.seatDays[k];
            if (!MayTake(line, room, open) || LikelyRefused(line, k) || !Open(k)) {
                continue;
            }
            Candidate candidate;
            candidate.seatDay = k;
            candidate.bid = line.Bids(open.number) &&
                            std::find(held.begin(), held.end(), open.number) == held.end();
            if (bidsOnly && !candidate.bid) {
                continue;
            }
            candidate.unclaimed = open.bidders == (candidate.bid ? 1 : 0);
            candidate.efficiency =
                hardLimited ? open.lineCredit * kEfficiencyScale / std::max(open.hard, 1) : 0;
            // Below the target: the credit that comes closest to it without
            // passing it, else the least above it; at the target and over: the
            // most credit that still fits under the maximum.
            const int32_t credit = open.lineCredit;
            candidate.fit = toTarget <= 0 || credit <= toTarget ? credit : toTarget - credit;
            candidate.scarcity = -open.takers;
            candidate.order = -static_cast<int32_t>(k);
            if (best.size() == count && rank(candidate) <= rank(best.back())) {
                continue;
            }
            auto at = std::find_if(best.begin(), best.end(), [&](const Candidate& other) {
                return rank(candidate) > rank(other);
            });
            best.insert(at, candidate);
            if (best.size() > count) {
                best.pop_back();
            }
        }
    }
    return best;
}

FillSearch::Turn FillSearch::ExtendLine(FillLine& line, bool bidsOnly) {
    for (int refusals = 0; refusals < kMaxRefusals;) {
        const std::vector<Candidate> candidates = BestFor(line, kCandidates, bidsOnly);
        if (candidates.empty()) {
            return Turn::Done;
        }
        std::optional<Candidate> fallback;
        int tries = 0;
        for (const Candidate& candidate : candidates) {
            // A bid outranks a warning fewer.
            if (fallback && candidate.bid != fallback->bid) {
                break;
            }
            // What the refusals of this turn taught may rule it out already.
            if (LikelyRefused(line, candidate.seatDay)) {
                continue;
            }
            const size_t mark = trial_.Mark();
            int warnings = 0;
            if (!Place(line, candidate.seatDay, &warnings)) {
                ++refusals;
                continue;
            }
            if (warnings <= 0 || !settings_.fewWarnings) {
                return Turn::Placed;
            }
            RollBack(mark, line);
            if (!fallback) {
                fallback = candidate;
            }
            if (++tries >= kWarningTries) {
                break;
            }
        }
        if (fallback) {
            return Place(line, fallback->seatDay) ? Turn::Placed : Turn::Done;
        }
    }
    return Turn::Refused;
}

bool FillSearch::Draft(bool bidsOnly) {
    using Queued = std::pair<int64_t, size_t>;  // shortfall, line
    std::priority_queue<Queued, std::vector<Queued>, std::greater<Queued>> turns;
    for (size_t k = 0; k < pool_.lines.size(); ++k) {
        if (!bidsOnly || !pool_.lines[k].bids.empty()) {
            turns.push({Shortfall(pool_.lines[k]), k});
        }
    }
    int steps = 0;
    while (!turns.empty()) {
        const size_t k = turns.top().second;
        turns.pop();
        FillLine& line = pool_.lines[k];
        // Bids come first only up to the line's target; past it, the line
        // takes its other bids in the common draft, among the others' turns.
        if (bidsOnly && Credit(line) >= line.limits.target) {
            continue;
        }
        const int32_t before = Credit(line);
        const Turn turn = ExtendLine(line, bidsOnly);
        if (turn == Turn::Done) {
            continue;
        }
        trial_.Forget();
        covered_ += Credit(line) - before;
        turns.push({Shortfall(line), k});
        if (++steps % 16 == 0 && !Report(static_cast<int>(covered_ * 70 / coverable_))) {
            return false;
        }
    }
    return Report(70);
}

bool FillSearch::Run() {
    return Draft(true) && Draft(false) && Repair() && (!settings_.evenCredit || Even()) &&
           Report(95);
}

std::vector<FillPlacement> FillSearch::Placements() const {
    std::vector<FillPlacement> placements;
    for (const FillLine& line : pool_.lines) {
        for (size_t seatDay : PlacedOn(line)) {
            const OpenSeatDay& open = pool_.seatDays[seatDay];
            placements.push_back({line.row, open.seat, open.day});
        }
    }
    return placements;
}

}  // namespace tallow
