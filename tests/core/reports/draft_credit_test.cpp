// Where the draft credit of a pilot's exported line lands.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "baw_lin_fixture.h"
#include "core/reports/draft_credit.h"

namespace tallow::testing {
namespace {

// One line setup for InsertDraftCredit and the day where the credit is expected to land.
struct DraftCase {
    const char* name;
    int32_t carryInCredit;
    // Minutes from the start of the month; 3 * 1440 + 600 is day 3 at 10:00.
    int32_t legalCheckIn;
    std::vector<std::pair<int, int>> trips;  // start day, length in days
    std::vector<int> rbDays;
    int takenUntil;   // free days before it carry a code
    int expectedDay;  // -1: none qualifies
};

class DraftCreditTest : public ::testing::TestWithParam<DraftCase> {};

TEST_P(DraftCreditTest, LandsOnTheFirstQualifyingFreeDay) {
    const DraftCase& c = GetParam();
    ExportMonth month;
    const int row = month.AddEmployee("SMITH", 500);
    TPilot& line = month.Row(row);
    line.carryInCredit = c.carryInCredit;
    line.legalCheckIn = c.legalCheckIn;
    for (const auto& [day, length] : c.trips) {
        // Each trip is a seat numbered 8100 plus its start day, with one entry of 100 for each day
        // of its length, held from its start day on.
        month.Hold(
            row, month.AddSeat(8100 + day, std::vector<int32_t>(static_cast<size_t>(length), 100)),
            day);
    }
    for (int day : c.rbDays) {
        month.PlaceCode(row, day, "RES", "RB", 1200, 720, true);
    }
    // Puts a code on every still-free day before takenUntil, so those days can no longer take the
    // credit.
    for (int day = 0; day < c.takenUntil; ++day) {
        if (line.dayPairing[static_cast<size_t>(day)] == kDayFree) {
            month.PlaceCode(row, day, "X1", "--", 0, 0);
        }
    }
    // A copy of the line from before the call, so every day except the expected one can be checked
    // as unchanged.
    const TPilot before = line;

    const bool inserted = InsertDraftCredit(line, month.schedule.dayCount, month.schedule.pairings,
                                            month.schedule.lastPairing);

    // The return value says whether a day was found, and it has to agree with whether the case
    // expects one.
    ASSERT_EQ(inserted, c.expectedDay >= 0);
    for (int day = 0; day < kCalendarDays; ++day) {
        const auto at = static_cast<size_t>(day);
        if (day != c.expectedDay) {
            EXPECT_EQ(line.dayPairing[at], before.dayPairing[at]) << day;
            EXPECT_EQ(line.dayCode[at], before.dayCode[at]) << day;
            continue;
        }
        // The chosen day turns into a toolbox day coded DFC/DC, with start 720, time at work 1 and
        // no reserve.
        EXPECT_EQ(line.dayPairing[at], kDayToolbox);
        EXPECT_EQ(line.dayCode[at], "DFC");
        EXPECT_EQ(line.dayCrewCode[at], "DC");
        EXPECT_EQ(line.dayDetail[at][kDetailStart], 720);
        EXPECT_EQ(line.dayDetail[at][kDetailTimeAtWork], 1);
        EXPECT_EQ(line.dayDetail[at][kDetailReserve], 0);
    }
}

// Each case shows one rule. An empty line skips day 0 and lands on day 1. A carried-in check-in on
// day 3 moves the credit to day 5, but only when carried credit is non-zero. A trip on days 0-2
// gives day 4, skipping day 3. An RB reserve on day 1 skips day 2 and gives day 3. Taking every
// free day leaves nothing, and so do the free days that come after a trip on days 26-29.
INSTANTIATE_TEST_SUITE_P(
    Lines, DraftCreditTest,
    ::testing::Values(DraftCase{"EmptyLineSkipsTheFirstDay", 0, 0, {}, {}, 0, 1},
                      DraftCase{"AfterTheTripCarriedIn", 60, 3 * 1440 + 600, {}, {}, 0, 5},
                      DraftCase{
                          "CheckInWithoutCarriedCreditIsIgnored", 0, 3 * 1440 + 600, {}, {}, 0, 1},
                      DraftCase{"AfterTheDayFollowingATrip", 0, 0, {{0, 3}}, {}, 0, 4},
                      DraftCase{"EachTripPassedSetsTheLimit", 60, 9 * 1440, {{2, 1}}, {}, 0, 4},
                      DraftCase{"NotTheDayAfterAnRbReserve", 0, 0, {}, {1}, 0, 3},
                      DraftCase{"NoFreeDayLeft", 0, 0, {{3, 2}}, {8}, 30, -1},
                      DraftCase{"FreeDaysOfTheLastTripDoNotCount", 0, 0, {{26, 4}}, {}, 26, -1}),
    [](const ::testing::TestParamInfo<DraftCase>& tested) { return tested.param.name; });

}  // namespace
}  // namespace tallow::testing
