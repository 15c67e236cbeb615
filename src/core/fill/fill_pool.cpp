/*
 * Builds the fill's working set from the month. It makes one OpenSeatDay for each open start of a
 * valid seat on the chosen days, and one FillLine for each row that may take pairings. Seat-days
 * are reached by seat and day through seatDayAt, and by start day through startingOn. Each line
 * carries RefreshMasks' day masks and duty times plus a held copy from before the fill. Last, each
 * seat-day counts the lines MayTake allows and how many of them bid for it.
 */
#include "core/fill/fill_pool.h"

#include <algorithm>
#include <limits>

#include "core/fill/bid_requests.h"
#include "core/model/schedule.h"
#include "core/rules/assignment_context.h"
#include "core/rules/block_credit.h"
#include "core/rules/rule_line.h"
#include "core/windows/bid_guess.h"

namespace tallow {
namespace {

constexpr int kMaskDays = 64;

// Sets bits first to first+count-1, clipped to bits 0-63: Days(3, 2) sets bits 3 and 4, and a
// count of 0 or less sets none.
DayMask Days(int first, int count) {
    DayMask mask = 0;
    for (int d = std::max(first, 0); d < first + count && d < kMaskDays; ++d) {
        mask |= DayMask{1} << d;
    }
    return mask;
}

bool TakesPairings(const TPilot& line) {
    return !line.IsPlaceholder() && line.reserveBidder == 0 && line.blockComplete == 0 &&
           line.belowLine == 0;
}

OpenSeatDay SeatDayOf(const TSchedule& month, int seat, int day) {
    const TPair& pair = month.pairings[static_cast<size_t>(seat)];
    OpenSeatDay seatDay;
    seatDay.seat = seat;
    seatDay.day = day;
    seatDay.number = pair.number;
    seatDay.openCredit = CreditInsideMonth(pair, day, month.dayCount);
    // The start day's excluded credit is taken off what the line is credited, while the full open
    // credit counts as covered.
    seatDay.lineCredit = seatDay.openCredit - pair.excludedCredit[static_cast<size_t>(day)];
    // At least the start day, even when DaysUntilRelease gives 0.
    seatDay.occupies = Days(day, std::max(DaysUntilRelease(pair), 1));
    seatDay.length = static_cast<uint8_t>(std::clamp<int>(pair.lengthDays, 1, kLongestTrip));
    seatDay.hard = pair.TotalHard();
    seatDay.reportBlock = static_cast<uint8_t>(
        std::clamp<int32_t>(pair.reportTime / 240, 0, static_cast<int32_t>(kReportBlocks) - 1));
    seatDay.start = int64_t{day} * kMinutesPerDay + pair.reportTime;
    seatDay.end = seatDay.start + pair.tafb;
    const int64_t release = int64_t{pair.reportTime} + pair.tafb;
    // Whole days strictly between start and release. With a 1440-minute day, report 600 and tafb
    // 3000 release at 3600, so 3600/1440 - 1 = 1 day, day+1 only. Trips released on the start or
    // next day give none.
    seatDay.overlaps =
        Days(day + 1,
             static_cast<int>(std::clamp<int64_t>(release / kMinutesPerDay - 1, 0, kCalendarDays)));
    return seatDay;
}

}  // namespace

// bids must be sorted, as RequestedPairings returns them.
bool FillLine::Bids(int32_t number) const {
    return std::binary_search(bids.begin(), bids.end(), number);
}

int32_t FillPool::SeatDayOf(int seat, int day) const {
    if (seat < 0 || day < 0 || day >= kPairDays) {
        return -1;
    }
    const size_t at = static_cast<size_t>(seat) * kPairDays + static_cast<size_t>(day);
    return at < seatDayAt.size() ? seatDayAt[at] : -1;
}

void RefreshMasks(FillLine& line, const TSchedule& month) {
    const TPilot& employee = month.employees[static_cast<size_t>(line.row)];
    line.starts = 0;
    line.inside = 0;
    line.avoided = 0;
    line.duties.clear();
    // Last month's rest, counted back from the legal check-in.
    const int64_t carried = month.crewGroup == CrewGroup::FlightAttendants ? 720 : 660;
    line.duties.push_back({std::numeric_limits<int32_t>::min(), employee.legalCheckIn - carried});
    for (int d = 0; d < kCalendarDays; ++d) {
        const auto entry = static_cast<size_t>(d);
        const int64_t dayStart = int64_t{d} * kMinutesPerDay;
        if (employee.dayPairing[entry] != kDayFree) {
            line.starts |= DayMask{1} << d;
        }
        if (employee.dayOffRequest[entry] != 0 || employee.dayLocked[entry] != 0) {
            line.avoided |= DayMask{1} << d;
        }
        if (const TPair* pair = PairingOn(month, employee, d)) {
            // Only the days between the first and the last: a four-day trip from day 5 marks days
            // 6 and 7, and trips of one or two days mark none.
            line.inside |= Days(d + 1, pair->lengthDays - 2);
            line.duties.push_back(
                {dayStart + pair->reportTime, dayStart + pair->reportTime + int64_t{pair->tafb}});
        } else if (const DayValues* code = ToolboxOn(employee, d);
                   code != nullptr && (*code)[kDetailContainsDuty] != 0) {
            const int64_t start = dayStart + (*code)[kDetailStart];
            line.duties.push_back({start, start + (*code)[kDetailTimeAtWork]});
        }
    }
}

FillPool MakeFillPool(const TSchedule& month, const FillSettings& settings) {
    FillPool pool;
    const int lastDay = std::min(settings.lastDay, PeriodDayCount(month) - 1);
    pool.seatDayAt.assign(static_cast<size_t>(std::max(month.SeatCount(), 0)) * kPairDays, -1);
    for (int s = 0; IsSeat(month, s); ++s) {
        const TPair& pair = month.pairings[static_cast<size_t>(s)];
        // Invalid seats give no seat-days. Only starts marked open either way (±kOperatesOpen)
        // enter, in seat then day order.
        for (int d = std::max(settings.firstDay, 0); pair.valid != 0 && d <= lastDay; ++d) {
            const int32_t operates = pair.operates[static_cast<size_t>(d)];
            if (operates == kOperatesOpen || operates == -kOperatesOpen) {
                pool.seatDayAt[static_cast<size_t>(s) * kPairDays + static_cast<size_t>(d)] =
                    static_cast<int32_t>(pool.seatDays.size());
                pool.seatDays.push_back(SeatDayOf(month, s, d));
                pool.openCredit += pool.seatDays.back().openCredit;
            }
        }
    }

    pool.startingOn.resize(kCalendarDays);
    for (size_t k = 0; k < pool.seatDays.size(); ++k) {
        pool.startingOn[static_cast<size_t>(pool.seatDays[k].day)].push_back(k);
    }

    const std::vector<int32_t> known = PairingNumbers(month);
    for (int r = 0; r < month.RowsInUse(); ++r) {
        const TPilot& employee = month.employees[static_cast<size_t>(r)];
        if (!TakesPairings(employee)) {
            continue;
        }
        FillLine line;
        line.row = r;
        line.limits = LimitsOf(month, employee);
        // Without honourBids the bid list stays empty, so Bids is always false and no seat-day
        // counts a bidder.
        if (settings.honourBids) {
            line.bids = RequestedPairings(month, known, employee);
        }
        RefreshMasks(line, month);
        // The held copies let MayTakeBeforeFill judge the line as it was, even after its masks are
        // refreshed.
        line.heldStarts = line.starts;
        line.heldInside = line.inside;
        line.heldCredit = BlockMinutes(employee);
        pool.lines.push_back(std::move(line));
    }

    for (const FillLine& line : pool.lines) {
        // Takers and bidders are counted against each line's room before the fill: its maximum
        // less its held credit.
        const int32_t room = line.limits.max - line.heldCredit;
        for (OpenSeatDay& seatDay : pool.seatDays) {
            if (MayTake(line, room, seatDay)) {
                ++seatDay.takers;
                seatDay.bidders += line.Bids(seatDay.number) ? 1 : 0;
            }
        }
    }
    return pool;
}

}  // namespace tallow
