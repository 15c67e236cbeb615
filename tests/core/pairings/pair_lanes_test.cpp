/*
 * Checks RebuildPairLanes, which sorts the schedule's shown seats into lanes of a day grid and
 * keeps the pairing selection on the right lane. The fixture empties a thirty-day schedule and
 * adds seats with a report time, counted days, a continuous-duty flag and a credit, then rebuilds.
 * LaneOf reads the grid back through At(day, lane). At gives the seat on the day its box starts,
 * kLaneCovered on the box's later days, and kLaneFree elsewhere, including days and lanes out of
 * range.
 */
#include "core/pairings/pair_lanes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "core/model/schedule.h"
#include "core/pairings/pairing_selection.h"

namespace tallow {
namespace {

class PairLanesTest : public ::testing::Test {
  protected:
    // Thirty days make the month, yet boxes may still run past day 29 into the grid's later days.
    PairLanesTest() {
        schedule_->DeleteAll();
        schedule_->dayCount = 30;
    }

    // A seat starting at `report` on the given (day, operates) pairs.
    int AddSeat(int counted, int32_t report, const std::vector<std::pair<int, int32_t>>& days,
                bool continuous = false, int32_t credit = 300) {
        const int seat = ++schedule_->lastPairing;
        TPair& pair = schedule_->pairings[static_cast<size_t>(seat)];
        pair.Clear();
        pair.number = 8100 + seat;
        // Counted and length days are set alike, so a box spans the counted days; a one-day
        // continuous duty also covers the next day.
        pair.countedDays = static_cast<uint8_t>(counted);
        pair.lengthDays = static_cast<uint8_t>(counted);
        pair.reportTime = report;
        pair.continuousDuty = continuous ? 1 : 0;
        pair.totalCredit = credit;
        // Operating values 1 and -1 are always shown, while 2 and -2 show only when
        // showAssignedPairings is set.
        for (const auto& [day, value] : days) {
            pair.operates[static_cast<size_t>(day)] = value;
        }
        return seat;
    }

    void Rebuild() { RebuildPairLanes(*schedule_, lanes_, selection_); }

    // The lane whose cell on `day` starts `seat`; -1 when none does.
    int LaneOf(int seat, int day) const {
        // Scans every lane, so a seat absent on that day reads as -1; that is how hidden seats are
        // checked.
        for (int lane = 0; lane < kMaxLanes; ++lane) {
            if (lanes_.At(day, lane) == seat) {
                return lane;
            }
        }
        return -1;
    }

    std::unique_ptr<TSchedule> schedule_ = std::make_unique<TSchedule>();
    PairLanes lanes_;
    PairingSelection selection_;
};

// Groups run one-day, then two-day, then continuous, each sorted by report time with a free lane
// after it. Reports 420 and 600 take lanes 0 and 1, and lane 2 stays empty. Reports 240 and 360
// take lanes 3 and 4, lane 5 stays empty, and the night seat takes lane 6, so laneCount is 7.
TEST_F(PairLanesTest, GroupsByLengthThenContinuousDutiesEachByCheckInWithAnEmptyLaneBetween) {
    const int twoDay = AddSeat(2, 360, {{3, 1}});
    const int lateOneDay = AddSeat(1, 600, {{3, 1}});
    const int night = AddSeat(1, 300, {{3, 1}}, true);
    const int earlyOneDay = AddSeat(1, 420, {{3, 1}});
    const int earliestTwoDay = AddSeat(2, 240, {{3, 1}});
    Rebuild();

    EXPECT_EQ(LaneOf(earlyOneDay, 3), 0);
    EXPECT_EQ(LaneOf(lateOneDay, 3), 1);
    EXPECT_EQ(LaneOf(earliestTwoDay, 3), 3);
    EXPECT_EQ(LaneOf(twoDay, 3), 4);
    EXPECT_EQ(LaneOf(night, 3), 6);
    EXPECT_EQ(lanes_.laneCount, 7);
    for (int lane : {2, 5}) {
        for (int day = 0; day < kLaneDays; ++day) {
            EXPECT_EQ(lanes_.At(day, lane), kLaneFree) << day << " " << lane;
        }
    }
    // The later days of a box are covered, the rest of its lane free.
    EXPECT_EQ(lanes_.At(4, 3), kLaneCovered);
    EXPECT_EQ(lanes_.At(4, 6), kLaneCovered);
    EXPECT_EQ(lanes_.At(4, 0), kLaneFree);
    EXPECT_EQ(lanes_.At(5, 3), kLaneFree);
}

// The first box spans days 2 to 4, so the day-4 seat needs lane 1, while the day-5 seat fits lane
// 0 again. The same seat's day-10 box also lands in lane 0.
TEST_F(PairLanesTest, ALaneIsReusedWhereverItIsFreeOnEveryDayOfTheBox) {
    const int threeDay = AddSeat(3, 300, {{2, 1}, {10, 1}});
    const int overlapping = AddSeat(3, 400, {{4, 1}});
    const int after = AddSeat(3, 500, {{5, 1}});
    Rebuild();
    EXPECT_EQ(LaneOf(threeDay, 2), 0);
    EXPECT_EQ(LaneOf(threeDay, 10), 0);
    EXPECT_EQ(LaneOf(overlapping, 4), 1);
    EXPECT_EQ(LaneOf(after, 5), 0);
    EXPECT_EQ(lanes_.laneCount, 2);
}

// The one-day continuous duty covers day 6 of lane 0, which pushes the next seat to lane 1;
// without the flag, lane 0 is free on day 6.
TEST_F(PairLanesTest, ContinuousDutyKeepsTheNextDayOfItsLane) {
    const int first = AddSeat(1, 300, {{5, 1}}, true);
    const int next = AddSeat(1, 400, {{6, 1}}, true);
    Rebuild();
    EXPECT_EQ(LaneOf(first, 5), 0);
    EXPECT_EQ(lanes_.At(6, 0), kLaneCovered);
    EXPECT_EQ(LaneOf(next, 6), 1);

    schedule_->pairings[static_cast<size_t>(first)].continuousDuty = 0;
    schedule_->pairings[static_cast<size_t>(next)].continuousDuty = 0;
    Rebuild();
    EXPECT_EQ(LaneOf(next, 6), 0);
}

// Day 29 is the last of the thirty days, yet the two-day box still covers day 30. The twelve-day
// box from day 27 is covered up to kLaneDays - 1 and no further.
TEST_F(PairLanesTest, BoxesAtTheMonthsEndRunIntoTheFollowingDaysButNotPastTheGrid) {
    const int twoDay = AddSeat(2, 300, {{29, 1}});
    const int longTrip = AddSeat(12, 300, {{27, 1}});
    Rebuild();
    EXPECT_EQ(LaneOf(twoDay, 29), 0);
    EXPECT_EQ(lanes_.At(30, 0), kLaneCovered);
    const int lane = LaneOf(longTrip, 27);
    ASSERT_GE(lane, 0);
    for (int day = 28; day < kLaneDays; ++day) {
        EXPECT_EQ(lanes_.At(day, lane), kLaneCovered) << day;
    }
    EXPECT_EQ(lanes_.At(kLaneDays, lane), kLaneFree);
    EXPECT_EQ(lanes_.At(-1, lane), kLaneFree);
    EXPECT_EQ(lanes_.At(0, kMaxLanes), kLaneFree);
}

// The seat shows on days 2 and 3 only while assigned pairings are shown. With filters on, only
// seats whose filterMatch is set stay, so the other seat disappears.
TEST_F(PairLanesTest, AssignedDaysShowOnlyWithAssignedPairingsAndFiltersHideNonMatches) {
    const int seat = AddSeat(1, 300, {{1, 1}, {2, 2}, {3, -2}, {4, -1}});
    const int other = AddSeat(1, 400, {{8, 1}});
    schedule_->pairings[static_cast<size_t>(seat)].filterMatch = 1;

    schedule_->showAssignedPairings = 1;
    Rebuild();
    for (int day : {1, 2, 3, 4}) {
        EXPECT_EQ(LaneOf(seat, day), 0) << day;
    }

    schedule_->showAssignedPairings = 0;
    Rebuild();
    EXPECT_EQ(LaneOf(seat, 1), 0);
    EXPECT_EQ(LaneOf(seat, 2), -1);
    EXPECT_EQ(LaneOf(seat, 3), -1);
    EXPECT_EQ(LaneOf(seat, 4), 0);
    EXPECT_EQ(LaneOf(other, 8), 0);

    schedule_->filtersOn = 1;
    Rebuild();
    EXPECT_EQ(LaneOf(seat, 1), 0);
    EXPECT_EQ(LaneOf(other, 8), -1);
}

// The only one-day seat is assigned and hidden, so its group is empty and adds no free lane: the
// two-day seat lands in lane 0 and laneCount is 1.
TEST_F(PairLanesTest, AGroupWithNothingShownLeavesNoEmptyLane) {
    AddSeat(1, 300, {{2, 2}});
    const int twoDay = AddSeat(2, 300, {{2, 1}});
    schedule_->showAssignedPairings = 0;
    Rebuild();
    EXPECT_EQ(LaneOf(twoDay, 2), 0);
    EXPECT_EQ(lanes_.laneCount, 1);
}

// Rebuilding with nothing shown must also reset every cell of the previous layout to kLaneFree.
TEST_F(PairLanesTest, EverySeatAssignedAndHiddenLeavesNoLanesAndClearsTheOldLayout) {
    const int seat = AddSeat(1, 300, {{2, 1}, {3, 1}});
    Rebuild();
    ASSERT_EQ(lanes_.laneCount, 1);

    schedule_->pairings[static_cast<size_t>(seat)].operates[2] = 2;
    schedule_->pairings[static_cast<size_t>(seat)].operates[3] = 2;
    schedule_->showAssignedPairings = 0;
    Rebuild();
    EXPECT_EQ(lanes_.laneCount, 0);
    EXPECT_TRUE(std::all_of(lanes_.laneGrid.begin(), lanes_.laneGrid.end(),
                            [](int32_t cell) { return cell == kLaneFree; }));
}

// The selected seat on day 6 reports after the early one, so it moves from lane 0 to lane 1. Once
// neither seat runs on day 6 the selected lane is left as it was, and a cleared selection gets -1.
TEST_F(PairLanesTest, TheSelectionFollowsItsPairingToItsNewLane) {
    const int early = AddSeat(1, 300, {{6, 1}});
    const int selected = AddSeat(1, 400, {{6, 1}, {9, 1}});
    selection_.selectedPair = selected;
    selection_.selectedDay = 6;
    selection_.selectedLane = 0;
    Rebuild();
    EXPECT_EQ(selection_.selectedLane, 1);

    // Gone from its day: the lane stays as it was.
    schedule_->pairings[static_cast<size_t>(selected)].operates[6] = 0;
    schedule_->pairings[static_cast<size_t>(early)].operates[6] = 0;
    Rebuild();
    EXPECT_EQ(selection_.selectedLane, 1);

    selection_.Clear();
    Rebuild();
    EXPECT_EQ(selection_.selectedLane, -1);
}

// A two-day seat with 2 * credit and a continuous two-day seat with half that total must get the
// same class. Each starts at 9 to show that Rebuild rewrites the class, even for seats shown on no
// day. The seats fill slots 0 and 1, 2 and 3 and so on in pairs.
TEST_F(PairLanesTest, CreditClassesChangeAtFiveSixAndSevenHoursADay) {
    const std::pair<int32_t, uint8_t> perDay[] = {{299, 0}, {300, 1}, {359, 1},
                                                  {360, 2}, {419, 2}, {420, 3}};
    for (const auto& [credit, creditClass] : perDay) {
        const int twoDay = AddSeat(2, 300, {}, false, 2 * credit);
        const int night = AddSeat(2, 300, {}, true, credit);
        schedule_->pairings[static_cast<size_t>(twoDay)].creditClass = 9;
        schedule_->pairings[static_cast<size_t>(night)].creditClass = 9;
    }
    Rebuild();
    for (size_t i = 0; i < std::size(perDay); ++i) {
        SCOPED_TRACE(perDay[i].first);
        EXPECT_EQ(schedule_->pairings[2 * i].creditClass, perDay[i].second);
        EXPECT_EQ(schedule_->pairings[2 * i + 1].creditClass, perDay[i].second);
    }
    // CreditStars gives class + 1 stars for classes 0 to 3 and an empty string outside that range.
    EXPECT_EQ(CreditStars(0), "*");
    EXPECT_EQ(CreditStars(1), "**");
    EXPECT_EQ(CreditStars(2), "***");
    EXPECT_EQ(CreditStars(3), "****");
    EXPECT_EQ(CreditStars(4), "");
    EXPECT_EQ(CreditStars(-1), "");
}

}  // namespace
}  // namespace tallow
