// Pilot totals over a window of days: hard time in 28 and 90 days,
// twelve-hour duties and duty in 28 days.

#include <array>

#include "core/rules/legality_items.h"
#include "core/rules/pilot_rules.h"

namespace tallow {

namespace {

// 6720 is 112 × 60, the 112 hours of kHardTime28DaysHeading counted in minutes; the three limits
// below follow the same pattern, with 300, 192 and 12 hours.
constexpr int64_t kHardLimit28 = 6720;
constexpr int64_t kHardLimit90 = 18000;
constexpr int64_t kDutyLimit28 = 11520;
constexpr int32_t kLongDuty = 720;
constexpr int kDutyTimeline = 69;

// Zero outside the 62-day table, so windows that reach past it add nothing.
int64_t LineHard(const RuleLine& line, int day) {
    return day >= 0 && day < kCalendarDays ? line.lineHard[static_cast<size_t>(day)] : 0;
}

// One slot per timeline day: the duty's start minute within that day, its length, and whether a
// pairing began there after a gap of at least a day.
struct TimelineDuty {
    int64_t start = 0;
    int64_t length = 0;
    bool restart = false;
};
using DutyTimeline = std::array<TimelineDuty, kDutyTimeline>;

// Slots outside the duty timeline are ignored.
void SetDuty(DutyTimeline& timeline, int t, int64_t start, int64_t length) {
    if (t >= 0 && t < kDutyTimeline) {
        timeline[static_cast<size_t>(t)].start = start;
        timeline[static_cast<size_t>(t)].length = length;
    }
}

// A pairing starting more than a day after the previous one ended breaks a
// run of long duties.
void MarkRestart(DutyTimeline& timeline, int t, int64_t start, int64_t& previousEnd, int64_t end) {
    // A gap of 1440 minutes or more counts. For example, a previous end at 2000 and a start at
    // 3440 marks a restart. previousEnd moves on even when t is out of range.
    if (start - previousEnd > kMinutesPerDay - 1 && t >= 0 && t < kDutyTimeline) {
        timeline[static_cast<size_t>(t)].restart = true;
    }
    previousEnd = end;
}

DutyTimeline BuildDutyTimeline(const RuleLine& line) {
    // History days 0..44 are scanned first, then the period's days in order. Because previousEnd
    // carries from one pass to the next, restarts are judged in date order. Later writes to a slot
    // replace earlier ones, so the line's own duties override history.
    DutyTimeline timeline{};
    int64_t previousEnd = 0;
    for (int i = 0; i <= 44; ++i) {
        const int32_t pairingStart = line.History(i, kHistoryPairingStart);
        if (pairingStart <= 0) {
            continue;
        }
        // Minutes from the start of the timeline; release is counted from the start day's
        // midnight.
        const int64_t start = static_cast<int64_t>(i) * kMinutesPerDay + pairingStart;
        const int64_t release = static_cast<int64_t>(pairingStart) + line.History(i, kHistoryTafb);
        MarkRestart(timeline, i, start, previousEnd, start + line.History(i, kHistoryTafb));
        // Days the pairing touches. A release at minute 2000 gives 2000/1440 + 1 = 2, the start
        // day and the next. Only days whose history worked value is 1 take a duty.
        const int64_t span = release / kMinutesPerDay + 1;
        for (int64_t k = 0; k < span && i + k < kDutyTimeline; ++k) {
            const int t = i + static_cast<int>(k);
            if (line.History(t, kHistoryWorked) == 1) {
                SetDuty(timeline, t, line.History(t, kHistoryDutyStart),
                        line.History(t, kHistoryDuty));
            }
        }
    }
    for (int d = 0; d < line.len; ++d) {
        const int t = kPreviousDays + d;
        if (const TPair* pairing = line.PairingOn(d)) {
            const int64_t start = static_cast<int64_t>(t) * kMinutesPerDay + pairing->reportTime;
            MarkRestart(timeline, t, start, previousEnd, start + pairing->tafb);
            // Each duty day of the pairing with hard time above zero fills its own slot, starting
            // at the report day.
            for (int k = 0; k < DutyDays(*pairing); ++k) {
                const auto slot = static_cast<size_t>(k);
                if (pairing->dailyHard[slot] > 0) {
                    SetDuty(timeline, t + k, pairing->dailyStart[slot], pairing->dailyDuty[slot]);
                }
            }
        } else if (const DayValues* toolbox = line.ToolboxOn(d)) {
            // A toolbox day counts as a duty only when it carries hard time.
            if ((*toolbox)[kDetailHard] > 0) {
                SetDuty(timeline, t, (*toolbox)[kDetailStart], (*toolbox)[kDetailTimeAtWork]);
            }
        }
    }
    return timeline;
}

}  // namespace

void CheckHardTimeIn28Days(RuleLine& line) {
    DayList exceptions;
    // Slides a 28-day window from first = -27 (days -27..0) to the month's last day. Days below 5
    // add history hard at timeline day d + kPreviousDays, and days 0 through len + 4 add lineHard.
    // From the day the running sum passes the limit, that day and every later day of the window
    // are flagged.
    for (int first = -27; first < line.len; ++first) {
        int64_t sum = 0;
        for (int d = first; d < first + 28; ++d) {
            if (d < 5) {
                sum += line.History(d + kPreviousDays, kHistoryHard);
            }
            if (d >= 0 && d <= line.len + 4) {
                sum += LineHard(line, d);
                if (sum > kHardLimit28) {
                    exceptions.FlagBoardDay(d);
                }
            }
        }
    }
    AppendDayItem(line.schedule, line.len, line.employee, ItemList::Exceptions,
                  kHardTime28DaysHeading, exceptions, kHardTimeDayList);
}

void CheckHardTimeIn90Days(RuleLine& line) {
    const TPilot& employee = line.employee;
    // Without a complete hard-time history, no 90-day check is made.
    if (employee.hardTimeHistory.size() < kHardTimeHistoryLength) {
        return;
    }
    DayList exceptions;
    // For each board day i from 0 to len + 5, the window runs from i - 89 to i. Negative days read
    // hardTimeDays[d + kHardTimeDays]; for example, i = 0 reads 89 of them plus day 0. Only day i
    // itself is flagged.
    for (int i = 0; i <= line.len + 5; ++i) {
        int64_t total = 0;
        for (int d = i - 89; d <= i; ++d) {
            if (d < 0) {
                total += employee.hardTimeDays[static_cast<size_t>(d + kHardTimeDays)];
                continue;
            }
            if (d <= 5) {
                total += line.History(d + kPreviousDays, kHistoryHard);
            }
            if (d < line.len + 6) {
                total += LineHard(line, d);
            }
        }
        if (total > kHardLimit90) {
            exceptions.FlagBoardDay(i);
        }
    }
    AppendDayItem(line.schedule, line.len, line.employee, ItemList::Exceptions,
                  kHardTime90DaysHeading, exceptions, kHardTimeDayList);
}

void CheckTwelveHourDuties(RuleLine& line) {
    const DutyTimeline timeline = BuildDutyTimeline(line);
    DayList exceptions;
    // Starting a full day before the timeline makes a first short duty reset the count, which is
    // zero anyway.
    int64_t lastEnd = -kMinutesPerDay;
    int count = 0;
    for (int t = 0; t < kDutyTimeline; ++t) {
        const TimelineDuty& duty = timeline[static_cast<size_t>(t)];
        // A restart ends any run, whatever the duty length.
        if (duty.restart) {
            count = 0;
        }
        if (duty.length <= 0) {
            continue;
        }
        const int64_t start = static_cast<int64_t>(t) * kMinutesPerDay + duty.start;
        // A long duty extends the run without checking the gap. A short duty resets the run after
        // a gap of at least a day, and it also resets a run of two or fewer. After three long
        // duties, however, a short duty still counts as the fourth.
        if (duty.length >= kLongDuty) {
            lastEnd = start + duty.length;
            ++count;
        } else {
            if (start - lastEnd > kMinutesPerDay - 1) {
                count = 0;
            }
            lastEnd = start + duty.length;
            count = count > 2 ? count + 1 : 0;
        }
        // The fourth counted duty is flagged on its own timeline day, and counting starts over.
        // For example, long, long, long, long flags the fourth day; long, long, short, long
        // reaches only 1.
        if (count > 3) {
            exceptions.Flag(t);
            count = 0;
        }
    }
    AppendDayItem(line.schedule, line.len, line.employee, ItemList::Exceptions,
                  kTwelveHourDutiesHeading, exceptions, kTwelveHourDutyDayList);
}

void CheckDutyIn28Days(RuleLine& line) {
    DayList exceptions;
    for (int j = 0; j <= line.len + 5; ++j) {
        const auto t = static_cast<size_t>(j + kPreviousDays);
        // Reads the precomputed total at index 2 of each timeline day, for board days 0..len + 5.
        // Days past the end of dutyTotals are skipped.
        if (t < line.employee.dutyTotals.size() && line.employee.dutyTotals[t][2] > kDutyLimit28) {
            exceptions.FlagBoardDay(j);
        }
    }
    AppendDayItem(line.schedule, line.len, line.employee, ItemList::Exceptions,
                  kDutyIn28DaysHeading, exceptions, kDutyHoursDayList);
}

}  // namespace tallow
