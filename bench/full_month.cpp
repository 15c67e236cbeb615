/*
 * Generates the benchmarks' month with the same values on every run: a fixed thirty-day April
 * period, every seat with derived times, credits and pairing source text, and every line with rest
 * history and some vacation and request days. FillSeat and FillRow derive every value from the
 * index. FillLines, used only for the filled month, places pairings through the FullMonth's own
 * EditContext, whose desktop answers Yes. Build Blocks steps run last in both cases.
 */
#include "full_month.h"

#include <vector>

#include "core/model/text_format.h"
#include "core/rules/assignment.h"
#include "core/rules/block_holder_line.h"
#include "core/rules/build_blocks_steps.h"

namespace tallow::bench {
namespace {

// Operates flags and FillLines cover these thirty days, the length of the 1 to 30 April period set
// below.
constexpr int kPeriodDays = 30;

// A duty record of the pairing file: duty time at column 48, layover at 52,
// station at 57 (counted from the line break before the record).
std::string DutyRecord(int number, int duty, int layover, const char* station) {
    // Indices are one less than the columns named above because counting starts at the line break:
    // duty fills 47 to 50, layover 51 to 55 and station 56 to 58.
    std::string record(64, ' ');
    record[0] = '3';
    record.replace(1, 6, Format("V8%04d", number));
    record.replace(47, 4, Format("%04d", duty));
    record.replace(51, 5, Format("%05d", layover));
    record.replace(56, 3, station);
    return record + "\n";
}

void FillSeat(TPair& seat, int index) {
    const int length = 1 + index % 4;
    // Every tenth pairing carries two captains: two seats, one number.
    seat.number = 1000 + index - (index % 10 == 1 ? 1 : 0);
    seat.seriesCode = "V8";
    seat.position = "CA";
    seat.lengthDays = static_cast<uint8_t>(length);
    seat.reportTime = 300 + (index * 37) % 600;
    // Full days for all but the last day, plus 480 to 719 minutes; the release time wraps to a
    // clock time. For index 2: length 3, report 374, tafb 2*1440+480+106 = 3466, release
    // (374+3466) % 1440 = 960.
    seat.tafb = (length - 1) * 1440 + 480 + (index * 53) % 240;
    seat.releaseTime = (seat.reportTime + seat.tafb) % 1440;
    seat.fatigueUnits = 600 + index % 900;
    seat.displayText = Format("V%04d", seat.number);
    seat.sourceText = Format("1 V8%04d HEADER\n", seat.number);
    seat.totalCredit = 0;
    for (int k = 0; k < length; ++k) {
        const auto day = static_cast<size_t>(k);
        seat.dailyStart[day] = k == 0 ? seat.reportTime : 360 + (index * 11) % 300;
        seat.dailyDuty[day] = 540 + (index * 7 + k * 31) % 240;
        seat.dailyHard[day] = 300 + (index + k) % 120;
        seat.dailyCredit[day] = 330 + (index % 3) * 30;
        seat.totalCredit += seat.dailyCredit[day];
        seat.sourceText += DutyRecord(seat.number, seat.dailyDuty[day],
                                      k + 1 < length ? 1440 - seat.dailyDuty[day] : 0, "YUL");
    }
    for (int d = 0; d < kPeriodDays; ++d) {
        // Open on every seventh day, shifted by the index, so starts spread over the days; index 3
        // opens on days 4, 11, 18 and 25.
        seat.operates[static_cast<size_t>(d)] = (d + index) % 7 == 0 ? kOperatesOpen : 0;
    }
}

void FillRow(TPilot& row, int index) {
    row.name = Format("CAPTAIN %04d", index);
    row.employeeNumber = 10000 + index;
    row.hardTimeHistory.clear();
    for (int i = 0; i < kHardTimeDays; ++i) {
        // One four-digit value per day, zero on every fourth day.
        row.hardTimeHistory += Format("%04d", i % 4 == 0 ? 0 : 240 + (i + index) % 120);
    }
    for (int t = 0; t < kPreviousDays; ++t) {
        DayValues& day = row.history[static_cast<size_t>(t)];
        // Every fourth previous day, shifted by the index, is left empty, so lines start with
        // different rest histories.
        if ((t + index) % 4 == 0) {
            continue;
        }
        day[kHistoryPairingStart] = 480;
        day[kHistoryTafb] = 600;
        day[kHistoryDutyStart] = 480;
        day[kHistoryDuty] = 600;
        day[kHistoryCredit] = 330;
        day[kHistoryHard] = 300;
        day[kHistoryWorked] = 1;
    }
    row.legalCheckIn = (index % 5) * 300;
    if (index % 9 == 0) {
        for (int d = 10; d < 15; ++d) {
            const auto day = static_cast<size_t>(d);
            row.dayPairing[day] = kDayToolbox;
            row.dayCode[day] = "VAC";
            row.dayCrewCode[day] = "VA";
            row.dayDetail[day][kDetailCredit] = 240;
        }
    }
    if (index % 13 == 0) {
        row.dayOffRequest[20] = 1;
    }
}

// Each line takes the open pairings starting on its next free day until it
// reaches the average block, with a day off after each pairing.
void FillLines(TSchedule& schedule, EditContext& context) {
    // Seats grouped by the days they operate, built once so that each line only looks at the seats
    // of its current day.
    std::vector<std::vector<int>> startingOn(kPeriodDays);
    for (int s = 0; s <= schedule.lastPairing; ++s) {
        for (int d = 0; d < kPeriodDays; ++d) {
            if (schedule.pairings[static_cast<size_t>(s)].operates[static_cast<size_t>(d)] != 0) {
                startingOn[static_cast<size_t>(d)].push_back(s);
            }
        }
    }
    // One round-robin cursor per day, kept across lines, so successive lines try different seats
    // on the same day instead of all competing for the first one.
    std::vector<size_t> next(kPeriodDays, 0);
    const int32_t average = schedule.setup[kAvgBlockCredit];
    for (int r = 0; r < schedule.employeeCount; ++r) {
        const TPilot& employee = schedule.employees[static_cast<size_t>(r)];
        int d = 0;
        // A line stops at the end of the period or once its block credit reaches the setup's
        // average.
        while (d < kPeriodDays && BlockMinutes(employee) < average) {
            std::vector<int>& seats = startingOn[static_cast<size_t>(d)];
            size_t& cursor = next[static_cast<size_t>(d)];
            int placedLength = 0;
            for (size_t tries = 0; tries < seats.size() && placedLength == 0; ++tries) {
                const int seat = seats[cursor % seats.size()];
                ++cursor;
                const int length = schedule.pairings[static_cast<size_t>(seat)].lengthDays;
                // The pairing must end inside the period, and its days and the day after it, where
                // that day is in the period, must be free.
                bool clear = d + length <= kPeriodDays;
                for (int k = 0; clear && k <= length && d + k < kPeriodDays; ++k) {
                    clear = employee.dayPairing[static_cast<size_t>(d + k)] == kDayFree;
                }
                // If the assignment refuses, the next seat in the rotation is tried, each seat at
                // most once for this day.
                if (clear && AssignPairing(context, r, seat, d, true) == AssignResult::Placed) {
                    placedLength = length;
                }
            }
            // With nothing placed the line moves on to the next day; after a placement it skips
            // the pairing and one day off, so a 3-day pairing at day 4 moves it to day 8.
            d += placedLength + 1;
        }
    }
}

}  // namespace

std::unique_ptr<FullMonth> MakeFullMonth(FullMonthLines lines) {
    auto m = std::make_unique<FullMonth>();
    TSchedule& s = *m->schedule;
    // The month is cleared before the period and the data are set.
    s.DeleteAll();
    s.crewGroup = CrewGroup::Captains;
    s.SetPeriod(Date::FromDmy(1, 4, 2025), Date::FromDmy(30, 4, 2025), m->desktop);
    s.scheduleTitle = "YVRDH8CAV";
    s.airportDetails = "YUL       01:00";
    s.lastPairing = kMaxPairings - 1;
    s.lastImportedPairing = s.lastPairing;
    for (int i = 0; i < kMaxPairings; ++i) {
        FillSeat(s.pairings[static_cast<size_t>(i)], i);
    }
    s.employeeCount = kMaxEmployees;
    for (int i = 0; i < kMaxEmployees; ++i) {
        FillRow(s.employees[static_cast<size_t>(i)], i);
    }
    // With Open, no line gets pairings and every operating seat-day stays open.
    if (lines == FullMonthLines::Filled) {
        FillLines(s, m->context);
    }
    BuildBlocksHooks hooks;
    // Runs for both kinds, so the month is built before it is returned; the result is not checked.
    RunBuildBlocksSteps(s, m->desktop, hooks);
    return m;
}

}  // namespace tallow::bench
