#pragma once
// The search behind the fill assistant, on its trial copy of the month:
//  1. a draft in which the line furthest below its target (or, without even
//     credit, the first line in roster order) takes its next pairing until
//     no line takes more, first of the pairings it bid for, then of all:
//     one no other line bid for first; on a line the hard-time limits have
//     refused, the one with most credit per hour of hard time; then the one
//     that brings it closest to its target without passing it (or closest
//     to its maximum once it is there); then the one fewest lines could
//     take; of those, one that adds no warning;
//  2. a repair that gives the seat-days still open to any line that takes
//     them, or makes room on a line by moving one of the fill's own
//     pairings to another line, or swaps one for a bigger one;
//  3. moves of the fill's own pairings from lines above their target to
//     lines further below it, never losing a bid.
// Every step is a trial placement checked by the engine; a move that does
// not go through is rolled back whole. What the engine refuses a line is
// remembered, with the trips like it, so a busy month does not ask the
// engine about every pair of line and seat-day; the repair and the last
// evening pass ask again about the trips only like the refused ones.

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "core/fill/fill_pool.h"
#include "core/fill/trial_month.h"

namespace tallow {

struct FillPlacement {
    int32_t row = 0;
    int32_t seat = 0;
    int32_t day = 0;
};

class FillSearch {
  public:
    FillSearch(const TSchedule& month, const FillSettings& settings, const FillProgress& progress);

    // False when the progress callback cancelled the run.
    bool Run();
    // The seat-days the fill placed, by row and day.
    std::vector<FillPlacement> Placements() const;
    const FillPool& Pool() const { return pool_; }

  private:
    struct Candidate {
        size_t seatDay = 0;
        // Compared in order, larger first.
        bool bid = false;
        bool unclaimed = false;  // no other line asked for it
        int32_t efficiency = 0;  // credit per hard time, on a line at its hard-time limits
        int32_t fit = 0;
        int32_t scarcity = 0;
        int32_t order = 0;
    };

    // Turns in the order of the lines' shortfall until no line takes more;
    // `bidsOnly` offers each line only the pairings it asked for.
    bool Draft(bool bidsOnly);
    bool Repair();
    // One pass of the repair over the seat-days open now; false when cancelled.
    bool RepairPass(int64_t budget, bool& placedAny);
    // The open seat-days, the biggest first.
    std::vector<size_t> OpenSeatDays() const;
    bool Even();
    // One pass of the evening from the line highest above its target down,
    // within `budget` trials in all; false when cancelled.
    bool EvenPass(bool thorough, int64_t budget, bool& moved);

    // What the engine refused a line since the fill last took a pairing off
    // it: those seat-days, the trips its rules refused by start day and
    // length, and the hard time its hard-time limits refused. Pairings added
    // to a line seldom make a refused one acceptable, and the limits that
    // refuse most (duty and hard time over a number of days) refuse a longer
    // trip from the same day as well.
    struct Refusals {
        std::vector<uint64_t> seatDays;  // one bit per seat-day
        // By start day and report block: the shortest trip refused; 0 none.
        std::array<std::array<uint8_t, kReportBlocks>, 64> shortestRefused{};
        // By start day: the least hard time the hard-time limits refused
        // from that day or a later one.
        std::array<int32_t, 64> hardFrom{};
    };

    // The best seat-days the line may take, at most `count`.
    std::vector<Candidate> BestFor(const FillLine& line, size_t count, bool bidsOnly) const;
    // The engine refused this seat-day to the line.
    bool Refused(const FillLine& line, size_t seatDay) const;
    // Refused, or like trips the line was refused: what the draft skips.
    bool LikelyRefused(const FillLine& line, size_t seatDay) const;
    enum class Turn { Placed, Refused, Done };
    // Gives the line the best seat-day the engine lets it take. Refused: the
    // engine refused many this turn, and the line may try again; Done: the
    // line can take no more.
    Turn ExtendLine(FillLine& line, bool bidsOnly);
    // Puts a seat-day still open on some line, in the order of `lines`;
    // false when no line takes it.
    bool PlaceAnywhere(size_t seatDay, int32_t skipRow, const std::vector<size_t>& lines);
    // Puts an open seat-day on `line` by moving one of the fill's own
    // pairings there to another line, or by dropping one of less credit;
    // true when the covered credit grew.
    bool PlaceByMoving(FillLine& line, size_t seatDay, const std::vector<size_t>& lines);
    // Moves one of the fill's pairings from `high` to a line further below
    // its target, when that brings the two closer together without losing a
    // bid; `lines` lowest first. Unless `thorough`, lines refused trips like
    // it are passed over.
    bool MoveDown(FillLine& high, size_t seatDay, const std::vector<size_t>& lines, bool thorough);
    // Indices of the lines, the lowest against their targets first.
    std::vector<size_t> LinesByShortfall() const;

    int32_t Credit(const FillLine& line) const { return trial_.Credit(line.row); }
    int32_t Room(const FillLine& line) const { return line.limits.max - Credit(line); }
    // How far the line is from its target; lines lowest against it go first.
    int64_t Shortfall(const FillLine& line) const;
    int32_t HolderOf(size_t seatDay) const;
    bool Open(size_t seatDay) const { return HolderOf(seatDay) < 0; }
    // The fill's own seat-days on a line, by day.
    std::vector<size_t> PlacedOn(const FillLine& line) const;
    // A trial placement; a refusal is remembered for the line.
    bool Place(FillLine& line, size_t seatDay, int* warnings = nullptr);
    // Takes a pairing off; the line's refusals are forgotten.
    void TakeOff(FillLine& line, size_t seatDay);
    // Notes a refusal, and what it says about trips like it.
    void Remember(const FillLine& line, size_t seatDay, const TrialMonth::Placement& refusal);
    // Rolls the trial back to `mark` and brings the line's masks along.
    void RollBack(size_t mark, FillLine& line);
    bool Report(int percent);

    const FillSettings settings_;
    const FillProgress& progress_;
    TrialMonth trial_;
    FillPool pool_;
    std::vector<Refusals> refusals_;  // by line
    int64_t coverable_ = 1;           // the open credit the lines have room for, for the progress
    int64_t covered_ = 0;             // by the drafts, for the progress
    int64_t trials_ = 0;  // placements tried with the engine, for the budgets of the moves
    int64_t trialLimit_ = std::numeric_limits<int64_t>::max();  // of the move under way
};

}  // namespace tallow
