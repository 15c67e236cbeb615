// The repair and evening phases of the fill search: moves of the fill's own
// pairings between lines, each rolled back whole when the engine refuses a
// step of it.

#include <algorithm>
#include <limits>

#include "core/fill/fill_search.h"

namespace tallow {
namespace {

// Engine trials each phase may spend, at least and besides per seat-day of
// the range and per line, and the repair on one seat-day.
constexpr int64_t kTrialsAtLeast = 1000;
constexpr int64_t kTrialsPerSeatDay = 2;
constexpr int64_t kTrialsPerLine = 4;
constexpr int64_t kTrialsPerRepair = 64;
// Evening passes over the lines that pass over lines refused trips like the
// one moved; a pass that moves nothing ends them. A thorough pass follows.
constexpr int kQuickEvenPasses = 3;
// Lines a pairing is offered to before it stays where it is.
constexpr int kMoveTargets = 24;
// Seat-days in a row the repair could not place after which a pass stops:
// the rest are as hard to place, as in a month with more pairings than lines.
constexpr int kIdleRepairs = 64;
constexpr int kRepairPasses = 4;

// The days a trip takes and the day on each side.
DayMask Around(DayMask days) {
    return days | (days << 1) | (days >> 1);
}

}  // namespace

bool FillSearch::PlaceAnywhere(size_t seatDay, int32_t skipRow, const std::vector<size_t>& lines) {
    const OpenSeatDay& open = pool_.seatDays[seatDay];
    for (size_t k = 0; k < lines.size() && trials_ < trialLimit_; ++k) {
        FillLine& line = pool_.lines[lines[k]];
        if (line.row != skipRow && MayTake(line, Room(line), open) && !Refused(line, seatDay) &&
            Place(line, seatDay)) {
            return true;
        }
    }
    return false;
}

bool FillSearch::PlaceByMoving(FillLine& line, size_t seatDay, const std::vector<size_t>& lines) {
    const OpenSeatDay& wanted = pool_.seatDays[seatDay];
    for (size_t held : PlacedOn(line)) {
        if (trials_ >= trialLimit_) {
            return false;
        }
        const OpenSeatDay& moved = pool_.seatDays[held];
        const int32_t room = Room(line);
        const bool clashes = (Around(wanted.occupies) & moved.occupies) != 0;
        const bool makesRoom =
            room < wanted.lineCredit && room + moved.lineCredit >= wanted.lineCredit;
        if (!clashes && !makesRoom) {
            continue;
        }
        const size_t mark = trial_.Mark();
        TakeOff(line, held);
        if (MayTake(line, Room(line), wanted) && Place(line, seatDay) &&
            (PlaceAnywhere(held, line.row, lines) || wanted.openCredit > moved.openCredit)) {
            return true;
        }
        RollBack(mark, line);
    }
    return false;
}

std::vector<size_t> FillSearch::OpenSeatDays() const {
    std::vector<size_t> open;
    for (size_t k = 0; k < pool_.seatDays.size(); ++k) {
        if (Open(k)) {
            open.push_back(k);
        }
    }
    // The biggest first, and of equal credit the one fewest lines can take.
    std::stable_sort(open.begin(), open.end(), [this](size_t a, size_t b) {
        const OpenSeatDay& x = pool_.seatDays[a];
        const OpenSeatDay& y = pool_.seatDays[b];
        return x.openCredit != y.openCredit ? x.openCredit > y.openCredit : x.takers < y.takers;
    });
    return open;
}

bool FillSearch::RepairPass(int64_t budget, bool& placedAny) {
    placedAny = false;
    const std::vector<size_t> open = OpenSeatDays();
    std::vector<size_t> lines = LinesByShortfall();
    int idle = 0;
    for (size_t n = 0; n < open.size() && trials_ < budget && idle < kIdleRepairs; ++n) {
        const size_t seatDay = open[n];
        if (!Open(seatDay)) {
            continue;
        }
        trialLimit_ = std::min(budget, trials_ + kTrialsPerRepair);
        bool placed = PlaceAnywhere(seatDay, -1, lines);
        for (size_t k = 0; !placed && k < lines.size() && trials_ < trialLimit_; ++k) {
            FillLine& line = pool_.lines[lines[k]];
            placed = MayTakeBeforeFill(line, pool_.seatDays[seatDay]) &&
                     PlaceByMoving(line, seatDay, lines);
        }
        trialLimit_ = std::numeric_limits<int64_t>::max();
        if (placed) {
            trial_.Forget();
            lines = LinesByShortfall();
            idle = 0;
            placedAny = true;
        } else {
            ++idle;
        }
        if (n % 16 == 0 && !Report(70 + static_cast<int>(n * 15 / open.size()))) {
            return false;
        }
    }
    return true;
}

bool FillSearch::Repair() {
    const int64_t budget = trials_ + kTrialsAtLeast +
                           kTrialsPerSeatDay * static_cast<int64_t>(pool_.seatDays.size()) +
                           kTrialsPerLine * static_cast<int64_t>(pool_.lines.size());
    // A swap for a bigger pairing leaves the smaller one open: another pass
    // offers it again.
    bool placed = true;
    for (int pass = 0; pass < kRepairPasses && placed && trials_ < budget; ++pass) {
        if (!RepairPass(budget, placed)) {
            return false;
        }
    }
    return Report(85);
}

bool FillSearch::MoveDown(FillLine& high, size_t seatDay, const std::vector<size_t>& lines,
                          bool thorough) {
    const OpenSeatDay& moved = pool_.seatDays[seatDay];
    const bool bid = high.Bids(moved.number);
    int offered = 0;
    for (size_t k : lines) {
        FillLine& low = pool_.lines[k];
        if (Shortfall(high) - Shortfall(low) <= moved.lineCredit) {
            // Lines are ordered lowest first: no line further on is low enough.
            return false;
        }
        if (low.row == high.row || (bid && !low.Bids(moved.number)) ||
            !MayTake(low, Room(low), moved) ||
            (thorough ? Refused(low, seatDay) : LikelyRefused(low, seatDay))) {
            continue;
        }
        const size_t mark = trial_.Mark();
        TakeOff(high, seatDay);
        if (Place(low, seatDay)) {
            trial_.Forget();
            return true;
        }
        RollBack(mark, high);
        if (++offered >= kMoveTargets) {
            return false;
        }
    }
    return false;
}

bool FillSearch::EvenPass(bool thorough, int64_t budget, bool& moved) {
    moved = false;
    const std::vector<size_t> lowest = LinesByShortfall();
    for (size_t n = lowest.size(); n-- > 0 && trials_ < budget;) {
        FillLine& high = pool_.lines[lowest[n]];
        std::vector<size_t> placed = PlacedOn(high);
        std::stable_sort(placed.begin(), placed.end(), [this](size_t a, size_t b) {
            return pool_.seatDays[a].lineCredit > pool_.seatDays[b].lineCredit;
        });
        const std::vector<size_t> targets = LinesByShortfall();
        for (size_t seatDay : placed) {
            moved = MoveDown(high, seatDay, targets, thorough) || moved;
        }
        if (n % 64 == 0 &&
            !Report(85 + static_cast<int>((lowest.size() - n) * 10 / lowest.size()))) {
            return false;
        }
    }
    return true;
}

bool FillSearch::Even() {
    const int64_t lines = static_cast<int64_t>(pool_.lines.size());
    const int64_t seatDays = static_cast<int64_t>(pool_.seatDays.size());
    bool moved = true;
    for (int pass = 0; pass < kQuickEvenPasses && moved; ++pass) {
        if (!EvenPass(false, trials_ + kTrialsPerLine * lines + seatDays, moved)) {
            return false;
        }
    }
    return EvenPass(true, trials_ + kTrialsAtLeast + seatDays + kTrialsPerLine * lines, moved);
}

}  // namespace tallow
