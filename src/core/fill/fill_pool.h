#pragma once
// What the fill works with: the open seat-days of the chosen days and the
// lines that may take them, with day masks that rule out most pairs before
// the engine is asked. The masks only rule out what the assignment would
// refuse or the fill must avoid; the engine has the last word.

#include <cstdint>
#include <vector>

#include "core/fill/fill_assistant.h"
#include "core/rules/block_holder_line.h"

namespace tallow {

class TPilot;
class TSchedule;

using DayMask = uint64_t;  // bit d: board day d (the 62 days fit)

struct OpenSeatDay {
    int32_t seat = 0;
    int32_t day = 0;
    int32_t number = 0;
    int32_t openCredit = 0;  // the open credit it covers
    int32_t lineCredit = 0;  // what it adds to a line's block credit
    DayMask occupies = 0;    // days the trip takes, its release day when it ends at 02:00 or later
    DayMask overlaps = 0;    // days after its start and before its release: nothing may start there
    int32_t takers = 0;      // lines the masks allow to take it when the fill starts
    int32_t bidders = 0;     // of those, the lines that asked for it
    uint8_t length = 1;      // duty days, 1 to kLongestTrip
    uint8_t reportBlock = 0;  // of the report time, 0 to kReportBlocks - 1
    int32_t hard = 0;         // hard time of all its days
    int64_t start = 0;        // report and release, minutes from board day 0
    int64_t end = 0;
};

// Trips of this many duty days and more count as one length.
inline constexpr uint8_t kLongestTrip = 7;
// Report times in blocks of four hours.
inline constexpr size_t kReportBlocks = 6;

struct FillLine {
    int32_t row = 0;
    BlockLimits limits;
    std::vector<int32_t> bids;  // pairing numbers asked for, sorted
    DayMask starts = 0;         // days holding a pairing or a code
    DayMask inside = 0;         // days inside a pairing, its first and last day excepted
    DayMask avoided = 0;        // requested days off and locked days
    // The line's pairings and duty days as minutes from board day 0, and
    // last month's duty as one that ends twelve hours before the legal
    // check-in.
    std::vector<std::pair<int64_t, int64_t>> duties;
    // The masks and the credit the line had before the fill.
    DayMask heldStarts = 0;
    DayMask heldInside = 0;
    int32_t heldCredit = 0;

    bool Bids(int32_t number) const;
};

struct FillPool {
    std::vector<OpenSeatDay> seatDays;            // by seat, then day
    std::vector<std::vector<size_t>> startingOn;  // by day: the seat-days starting then
    std::vector<FillLine> lines;                  // in roster order
    std::vector<int32_t> seatDayAt;               // by seat and day: index in seatDays, -1
    int64_t openCredit = 0;

    // -1 when the seat-day is not one of the fill's.
    int32_t SeatDayOf(int seat, int day) const;
};

// The lines that may take pairings: employee rows that are no placeholders,
// not bidding reserve, not marked complete and above the block-holder line.
// The seat-days: open starts of valid seats on the chosen days.
FillPool MakeFillPool(const TSchedule& month, const FillSettings& settings);

// The day masks of a line as it is now.
void RefreshMasks(FillLine& line, const TSchedule& month);

// Twelve hours: a shorter rest next to a placement asks the scheduler.
inline constexpr int64_t kRestAsked = 720;

// Whether the masks, the twelve hours of rest around the line's duties and
// the room left under the line's maximum allow the line to take the
// seat-day.
inline bool MayTake(const FillLine& line, int32_t room, const OpenSeatDay& seatDay) {
    const DayMask start = DayMask{1} << seatDay.day;
    if (seatDay.lineCredit > room || ((line.starts | line.inside) & start) != 0 ||
        (line.starts & seatDay.overlaps) != 0 || (line.avoided & seatDay.occupies) != 0) {
        return false;
    }
    for (const auto& [from, to] : line.duties) {
        if (seatDay.start < to + kRestAsked && from < seatDay.end + kRestAsked) {
            return false;
        }
    }
    return true;
}

// The same for the line as it was before the fill: whether it could take the
// seat-day once the fill's own pairings on it made room.
inline bool MayTakeBeforeFill(const FillLine& line, const OpenSeatDay& seatDay) {
    const DayMask start = DayMask{1} << seatDay.day;
    return seatDay.lineCredit <= line.limits.max - line.heldCredit &&
           ((line.heldStarts | line.heldInside) & start) == 0 &&
           (line.heldStarts & seatDay.overlaps) == 0 && (line.avoided & seatDay.occupies) == 0;
}

}  // namespace tallow
