/*
 * Checks which rectangles a pairings-window repaint needs. Each test takes a PairWindowLook
 * snapshot, changes the schedule, the selection or the scroll state, and asks the old snapshot for
 * ChangedBoxes against a fresh one. A local change must yield only the boxes it touches, and a
 * change that shifts the whole view must yield the update area itself. CoverExactly matches the
 * rectangles against PairBoxRect for the named seat, day and lane.
 */
#include "core/pairings/pair_window_look.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

#include "pair_window_fixture.h"

namespace tallow {
namespace {

class PairWindowLookTest : public testing::PairWindowFixture {
  protected:
    // Seat 8101 lasts two days and is open on days 3 and 10. Seat 8102 lasts one day and is open
    // on days 3 to 5. Seat 8103 lasts three days and is open on day 6. The lanes are built before
    // each test.
    void SetUp() override {
        first = AddSeat(8101, 2, 480, 900, {3, 10});
        second = AddSeat(8102, 1, 600, 1000, {3, 4, 5});
        third = AddSeat(8103, 3, 400, 1100, {6});
        AddEmployee("A ONE");
        Rebuild();
    }

    PairWindowLook Look() {
        return PairWindowLook::Of(schedule, view, lanes, selection, state, kVisibleLanes);
    }
    // kAll is the area passed in, and the tests expect it back alone when everything must repaint.
    std::vector<Rect> Changes(const PairWindowLook& before) {
        return before.ChangedBoxes(Look(), schedule, view, state, kAll);
    }
    struct Box {
        int seat;
        int day;
        int lane;
    };
    // Whether every rectangle lies inside one of the boxes, and each box
    // gets at least one.
    bool CoverExactly(const std::vector<Rect>& rects, std::initializer_list<Box> boxes) {
        // Every box that contains a rectangle is marked, not only the first one. An empty
        // rectangle list with boxes given returns false.
        std::vector<bool> hit(boxes.size(), false);
        for (const Rect& r : rects) {
            bool inside = false;
            size_t i = 0;
            for (const Box& b : boxes) {
                const Rect box = PairBoxRect(schedule, view, state, b.seat, b.day, b.lane);
                if (r.left >= box.left && r.right <= box.right && r.top >= box.top &&
                    r.bottom <= box.bottom) {
                    inside = true;
                    hit[i] = true;
                }
                ++i;
            }
            if (!inside) {
                return false;
            }
        }
        return std::ranges::all_of(hit, [](bool h) { return h; });
    }

    static constexpr int kVisibleLanes = 8;
    static constexpr Rect kAll{0, 0, 1000, 200};
    int first = -1;
    int second = -1;
    int third = -1;
};

TEST_F(PairWindowLookTest, NothingChangedRepaintsNothing) {
    const PairWindowLook before = Look();
    Rebuild();
    EXPECT_TRUE(Changes(before).empty());
}

TEST_F(PairWindowLookTest, AnAssignmentShownGreyRepaintsOnlyItsBox) {
    // Assigned seats stay on the board, so the lane check below confirms nothing reflowed and only
    // the box's look changed.
    ASSERT_NE(schedule.showAssignedPairings, 0);
    const PairWindowLook before = Look();
    const int lane = LaneOf(second, 4);
    Hold(0, second, 4);
    Rebuild();
    ASSERT_EQ(LaneOf(second, 4), lane);
    const std::vector<Rect> changes = Changes(before);
    ASSERT_FALSE(changes.empty());
    EXPECT_TRUE(CoverExactly(changes, {{second, 4, lane}}));
}

TEST_F(PairWindowLookTest, AReflowRepaintsTheBoxesThatMovedAndTheSelection) {
    // With assigned seats hidden, holding 8101 on day 3 removes that box and reflows the lanes.
    // The selected 8103 adds its frame to the changes.
    schedule.showAssignedPairings = 0;
    Rebuild();
    selection.selectedPair = third;
    selection.selectedDay = 6;
    selection.selectedLane = LaneOf(third, 6);
    const PairWindowLook before = Look();
    Hold(0, first, 3);
    Rebuild();
    const std::vector<Rect> changes = Changes(before);
    ASSERT_FALSE(changes.empty());
    ASSERT_NE(changes, std::vector<Rect>{kAll});
    // Day 3's pairing went; nothing at day 10 and later changed.
    const int day10 = PairDayLeft(view, 10);
    // 8101's day-10 box keeps its place, so no rectangle may reach day 10's left edge.
    for (const Rect& r : changes) {
        EXPECT_LT(r.left, day10);
    }
}

TEST_F(PairWindowLookTest, ScrollingOrALaneCountChangeRepaintsEverything) {
    const PairWindowLook before = Look();
    // Each change is undone before the next one, so every check compares against the same
    // snapshot.
    state.firstLane = 1;
    EXPECT_EQ(Changes(before), std::vector<Rect>{kAll});
    state.firstLane = 0;
    view.firstColumn = 2;
    EXPECT_EQ(Changes(before), std::vector<Rect>{kAll});
    view.firstColumn = 0;
    AddSeat(8104, 1, 300, 700, {3});
    Rebuild();
    EXPECT_EQ(Changes(before), std::vector<Rect>{kAll});
}

TEST_F(PairWindowLookTest, MovingTheSelectionRepaintsTheOldAndTheNewFrame) {
    selection.selectedPair = first;
    selection.selectedDay = 3;
    selection.selectedLane = LaneOf(first, 3);
    const int firstLane = selection.selectedLane;
    const PairWindowLook before = Look();
    // Setting these after the snapshot mimics a selection move. The changes must fall only in the
    // old box and the new box.
    selection.previousPair = first;
    selection.previousDay = 3;
    selection.previousLane = selection.selectedLane;
    selection.selectedPair = third;
    selection.selectedDay = 6;
    selection.selectedLane = LaneOf(third, 6);
    const std::vector<Rect> changes = Changes(before);
    EXPECT_TRUE(CoverExactly(changes, {{first, 3, firstLane}, {third, 6, selection.selectedLane}}));
}

}  // namespace
}  // namespace tallow
