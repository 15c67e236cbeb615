// Clicks in the pairings window, the open-only switch and the scroll range.

#include "core/pairings/pair_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pair_window_fixture.h"

namespace tallow::testing {
namespace {

// Tests how the pairings window turns pointer positions into cells, how it answers left and right
// clicks, how it switches between showing every pairing and only open ones, and how far it can
// scroll. Each test works on the fixture's schedule, view, lanes, selection and state. It sets
// them up, calls Rebuild() so the lanes match the seats, and then drives the window's free
// functions. A click changes the selection, the state caption and the last clicked cell, so the
// order of calls in a test matters.
class PairWindowClickTest : public PairWindowFixture {};

// The cases imply cells 34 pixels wide and 23 high, with five pixels added to y: (33,17) becomes
// (33,22) and stays in cell 0,0, while (34,18) becomes (34,23) and moves to 1,1. (-1,-6) becomes
// (-1,-1) and gives -1,-1, so the division rounds down and does not truncate toward zero.
TEST_F(PairWindowClickTest, PointsMapToCellsWithTheClickLiftedFivePixels) {
    struct Case {
        Point at;
        int firstColumn;
        int firstLane;
        int day;
        int lane;
    };
    // The scroll offsets are added after the division: (70,40) with column 3 and lane 2 gives
    // 70/34=2 plus 3, which is day 5, and (40+5)/23=1 plus 2, which is lane 3.
    const Case cases[] = {
        {{0, 0}, 0, 0, 0, 0},   {{33, 17}, 0, 0, 0, 0},   {{34, 18}, 0, 0, 1, 1},
        {{0, -5}, 0, 0, 0, 0},  {{-1, -6}, 0, 0, -1, -1}, {{0, 0}, 3, 2, 3, 2},
        {{70, 40}, 3, 2, 5, 3},
    };
    // The same fixture view and state are reused, so each case must set both offsets again.
    for (const Case& c : cases) {
        view.firstColumn = c.firstColumn;
        state.firstLane = c.firstLane;
        const PairCell cell = PairWindowCellAt(view, state, c.at);
        EXPECT_EQ(cell.day, c.day) << c.at.x << "," << c.at.y;
        EXPECT_EQ(cell.lane, c.lane) << c.at.x << "," << c.at.y;
    }
}

// Runs the steps in order against one shared selection and state. Each step's expected caption and
// selection depend on the clicks before it.
TEST_F(PairWindowClickTest, ASequenceOfClicksSelectsOpensAndNamesHolders) {
    const int open = AddSeat(8101, 1, 600, 1080, {4});
    const int other = AddSeat(8102, 1, 700, 1100, {6});
    const int assigned = AddSeat(8103, 1, 800, 1200, {});
    AddEmployee("ADAMS A");
    const int baker = AddEmployee("BAKER B");
    Hold(baker, assigned, 5);  // 22 April
    Rebuild();
    // Each seat sits alone on its day, so all three seats share lane 0 and there is only one lane
    // to click in.
    ASSERT_EQ(LaneOf(open, 4), 0);
    ASSERT_EQ(LaneOf(other, 6), 0);
    ASSERT_EQ(LaneOf(assigned, 5), 0);
    ASSERT_EQ(lanes.laneCount, 1);

    // The On and Off times are the seat's start and end minutes shown as clock times: 600 is 10:00
    // and 1080 is 18:00.
    const std::string openCaption =
        "Pair 8101   On 10:00   Off 18:00   Credit 5:30  Hard 00:00  Duty 00:00  Legal 5:00  "
        "CRA?  - Filters Off";
    const std::string otherCaption =
        "Pair 8102   On 11:40   Off 18:20   Credit 5:30  Hard 00:00  Duty 00:00  Legal 5:20  "
        "CRA?  - Filters Off";
    // The "(2)" matches BAKER B being the second employee added.
    const std::string assignedCaption =
        "Pair 8103 on the 22nd assigned to BAKER B (2) - Filters Off";
    enum class Button { Left, Right };
    struct Step {
        const char* what;
        Button button;
        Point at;
        PairClickAction action;
        int pairing;
        int day;
        std::string caption;  // after the click
        int selected;
        int previous;
    };
    // Day 31 lies past the period's last column, so this point hits no cell even though it is
    // inside lane 0.
    const Point outsideMonth{31 * view.dayWidth + 5, 5};
    // Left clicks on open pairings move the selection, and the old selection becomes the previous
    // one. Clicks on an assigned pairing only change the caption. A second click on the same cell
    // opens the detail. Misses and right clicks leave the caption and the selection as they were.
    const std::vector<Step> steps = {
        {"select the open pairing", Button::Left, Middle(4, 0), PairClickAction::Selected, open, 4,
         openCaption, open, -1},
        {"the selected cell again", Button::Left, Middle(4, 0), PairClickAction::OpenDetail, open,
         4, openCaption, open, -1},
        {"another open pairing", Button::Left, Middle(6, 0), PairClickAction::Selected, other, 6,
         otherCaption, other, open},
        {"an assigned pairing once", Button::Left, Middle(5, 0), PairClickAction::ShowedAssigned,
         assigned, 5, assignedCaption, other, open},
        {"the assigned pairing again", Button::Left, Middle(5, 0), PairClickAction::OpenDetail,
         assigned, 5, assignedCaption, other, open},
        {"an empty cell", Button::Left, Middle(10, 0), PairClickAction::None, -1, -1,
         assignedCaption, other, open},
        {"below the lanes", Button::Left, Middle(4, 2), PairClickAction::None, -1, -1,
         assignedCaption, other, open},
        {"past day 30", Button::Left, outsideMonth, PairClickAction::None, -1, -1, assignedCaption,
         other, open},
        {"right on a start", Button::Right, Middle(4, 0), PairClickAction::OpenWhoIsLegal, open, 4,
         assignedCaption, other, open},
        {"right beside the pairings", Button::Right, Middle(10, 0), PairClickAction::OutsidePairing,
         -1, -1, assignedCaption, other, open},
        {"right out of the grid", Button::Right, outsideMonth, PairClickAction::OutsidePairing, -1,
         -1, assignedCaption, other, open},
    };
    // Right clicks take no selection argument, so they cannot change it, as the steps after the
    // misses confirm.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const PairWindowClick click =
            step.button == Button::Left
                ? PairWindowLeftClick(schedule, view, lanes, selection, state, step.at)
                : PairWindowRightClick(schedule, view, lanes, state, step.at);
        EXPECT_EQ(click.action, step.action);
        EXPECT_EQ(click.pairing, step.pairing);
        EXPECT_EQ(click.day, step.day);
        EXPECT_EQ(state.caption, step.caption);
        EXPECT_EQ(selection.selectedPair, step.selected);
        EXPECT_EQ(selection.previousPair, step.previous);
    }
    // The final selection is the other open pairing on day 6, and the previous one is the first
    // open pairing on day 4.
    EXPECT_EQ(selection.selectedDay, 6);
    EXPECT_EQ(selection.selectedLane, 0);
    EXPECT_EQ(selection.previousDay, 4);
    EXPECT_EQ(selection.previousLane, 0);
    // The last clicked cell is still the assigned pairing's cell. The misses and right clicks that
    // came after it did not overwrite it.
    EXPECT_EQ(state.lastClickDay, 5);
    EXPECT_EQ(state.lastClickLane, 0);
}

// The caption turns the period day into a day of the month with an English ordinal suffix. The
// 11th, 12th and 13th take "th", while the 1st, 21st, 2nd, 22nd, 3rd and 23rd do not.
TEST_F(PairWindowClickTest, AnAssignedPairingNamesTheDayWithItsOrdinal) {
    // Period day -> day of the month: 0 -> 17 April, 14 -> 1 May.
    struct Case {
        int day;
        const char* text;
    };
    // Each case gets its own seat, numbered 8200 plus its day, so the expected caption can be
    // rebuilt from the day alone.
    const Case cases[] = {{14, "1st"},  {15, "2nd"},  {16, "3rd"}, {17, "4th"}, {24, "11th"},
                          {25, "12th"}, {26, "13th"}, {4, "21st"}, {5, "22nd"}, {6, "23rd"},
                          {7, "24th"},  {13, "30th"}, {0, "17th"}};
    const int row = AddEmployee("CLARK C");
    for (const Case& c : cases) {
        const int seat = AddSeat(8200 + c.day, 1, 600, 900, {});
        Hold(row, seat, c.day);
    }
    Rebuild();
    for (const Case& c : cases) {
        // The seat is looked up through the employee's day so that the click lands on the cell
        // that holds it.
        const int seat = Row(row).dayPairing[static_cast<size_t>(c.day)];
        const int lane = LaneOf(seat, c.day);
        ASSERT_GE(lane, 0) << c.day;
        const PairWindowClick click =
            PairWindowLeftClick(schedule, view, lanes, selection, state, Middle(c.day, lane));
        EXPECT_EQ(click.action, PairClickAction::ShowedAssigned) << c.day;
        EXPECT_EQ(state.caption, "Pair " + std::to_string(8200 + c.day) + " on the " + c.text +
                                     " assigned to CLARK C (1) - Filters Off");
    }
}

// The caption suffix depends on both the crew group and the filter switch. With filters on, the
// flight attendant wording drops the dash and the owner's name.
TEST_F(PairWindowClickTest, TheFilterStateFollowsTheCaptionsByCrewGroup) {
    struct Case {
        CrewGroup group;
        bool filtersOn;
        const char* suffix;
    };
    const Case cases[] = {
        {CrewGroup::Captains, false, " - Filters Off"},
        {CrewGroup::FirstOfficers, true, " - Filters On for DAVIS D"},
        {CrewGroup::FlightAttendants, true, " Filters On"},
        {CrewGroup::FlightAttendants, false, " - Filters Off"},
    };
    const int seat = AddSeat(8301, 1, 600, 900, {});
    const int row = AddEmployee("DAVIS D");
    Hold(row, seat, 14);
    schedule.filterOwner = "DAVIS D";
    Seat(seat).filterMatch = 1;
    for (const Case& c : cases) {
        schedule.crewGroup = c.group;
        schedule.filtersOn = c.filtersOn ? 1 : 0;
        // The state is reset so that the click is a first click on this cell again. Otherwise the
        // repeated click would open the detail instead of setting the caption.
        state = PairWindowState{};
        Rebuild();
        PairWindowLeftClick(schedule, view, lanes, selection, state, Middle(14, 0));
        EXPECT_EQ(state.caption,
                  std::string("Pair 8301 on the 1st assigned to DAVIS D (1)") + c.suffix);
    }
}

// A click opens the detail only when the selected pairing still lies in the clicked cell. Here the
// cell holds the second seat, so that seat is newly selected.
TEST_F(PairWindowClickTest, ASelectionThatNoLongerSitsInItsCellIsNotOpened) {
    const int first = AddSeat(8401, 1, 600, 900, {8});
    const int second = AddSeat(8402, 1, 700, 900, {8});
    Rebuild();
    // The selection still names the lane the first seat left.
    selection.selectedPair = first;
    selection.selectedDay = 8;
    selection.selectedLane = LaneOf(second, 8);
    // The cell matches the stored day and lane, but the pairing in it does not match the stored
    // one.
    const PairWindowClick click =
        PairWindowLeftClick(schedule, view, lanes, selection, state, Middle(8, LaneOf(second, 8)));
    EXPECT_EQ(click.action, PairClickAction::Selected);
    EXPECT_EQ(click.pairing, second);
}

// Each switch flips showAssignedPairings, rebuilds the lanes, clears the selected and previous
// pairing and writes a caption. The caption depends on the crew group and the filters, and flight
// attendants switching away from all pairings with filters off get an empty caption.
TEST_F(PairWindowClickTest, ToggleShowAssignedSwitchesLanesClearsTheSelectionAndSetsTheCaption) {
    struct Case {
        CrewGroup group;
        bool filtersOn;
        bool showingAll;  // before the switch
        const char* caption;
    };
    const Case cases[] = {
        {CrewGroup::Captains, false, true, "Filters Off"},
        {CrewGroup::Captains, false, false, "Filters Off"},
        {CrewGroup::FirstOfficers, true, true, "Filters On for EVANS E"},
        {CrewGroup::FlightAttendants, false, true, ""},
        {CrewGroup::FlightAttendants, false, false, "Filters Off"},
        {CrewGroup::FlightAttendants, true, true, "Filters On"},
    };
    const int open = AddSeat(8501, 1, 600, 900, {3});
    const int assigned = AddSeat(8502, 1, 500, 900, {});
    Hold(AddEmployee("EVANS E"), assigned, 3);
    Seat(open).filterMatch = 1;
    Seat(assigned).filterMatch = 1;
    schedule.filterOwner = "EVANS E";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        schedule.crewGroup = c.group;
        schedule.filtersOn = c.filtersOn ? 1 : 0;
        schedule.showAssignedPairings = c.showingAll ? 1 : 0;
        Rebuild();
        selection.selectedPair = open;
        selection.selectedDay = 3;
        selection.selectedLane = LaneOf(open, 3);
        selection.previousPair = assigned;

        // The selection is seeded before each switch so the test can show that the switch clears
        // it.
        ToggleShowAssigned(schedule, lanes, selection, state);
        EXPECT_EQ(schedule.showAssignedPairings, c.showingAll ? 0 : 1);
        EXPECT_EQ(state.caption, c.caption);
        EXPECT_EQ(selection.selectedPair, -1);
        EXPECT_EQ(selection.selectedLane, -1);
        EXPECT_EQ(selection.previousPair, -1);
        // The assigned seat shows only with all pairings, ahead of the later report.
        EXPECT_EQ(LaneOf(assigned, 3), c.showingAll ? -1 : 0);
        EXPECT_EQ(LaneOf(open, 3), c.showingAll ? 0 : 1);
    }
}

// Two employees hold every seat for twelve days, so the two lanes vanish once only open pairings
// show.
TEST_F(PairWindowClickTest, AMonthWithEverySeatAssignedLeavesNothingToScrollWhenOnlyOpenShows) {
    const int fox = AddEmployee("FOX F");
    const int gray = AddEmployee("GRAY G");
    for (int d = 0; d < 12; ++d) {
        Hold(fox, AddSeat(8600 + d, 1, 600, 900, {}), d);
        Hold(gray, AddSeat(8700 + d, 1, 660, 900, {}), d);
    }
    Rebuild();
    ASSERT_EQ(lanes.laneCount, 2);
    ToggleShowAssigned(schedule, lanes, selection, state);
    EXPECT_EQ(schedule.showAssignedPairings, 0);
    // With no lanes, both the scroll range and any click in the first cell come to nothing.
    EXPECT_EQ(lanes.laneCount, 0);
    EXPECT_EQ(PairWindowLaneRange(lanes, 10), 0);
    EXPECT_EQ(PairWindowLeftClick(schedule, view, lanes, selection, state, Middle(0, 0)).action,
              PairClickAction::None);
}

// The range is the full lane count once the lanes fill or overflow the visible height. Fewer lanes
// than fit give 0, so 9 lanes in 10 do not scroll at all.
TEST_F(PairWindowClickTest, TheScrollRangeIsEveryLaneOnceTheyNoLongerFit) {
    struct Case {
        int laneCount;
        int visible;
        int range;
    };
    const Case cases[] = {{12, 10, 12}, {10, 10, 10}, {9, 10, 0}, {0, 10, 0}, {0, 0, 0}};
    for (const Case& c : cases) {
        lanes.laneCount = c.laneCount;
        EXPECT_EQ(PairWindowLaneRange(lanes, c.visible), c.range)
            << c.laneCount << " lanes, " << c.visible << " visible";
    }
}

// This opening caption capitalises "For", unlike the click captions. Changing the crew group here
// leaves the wording the same.
TEST_F(PairWindowClickTest, TheFirstCaptionTellsTheFilterState) {
    EXPECT_EQ(InitialPairWindowCaption(schedule), "Filters Off");
    schedule.filtersOn = 1;
    schedule.filterOwner = "GRANT G";
    EXPECT_EQ(InitialPairWindowCaption(schedule), "Filters On For GRANT G");
    schedule.crewGroup = CrewGroup::FlightAttendants;
    EXPECT_EQ(InitialPairWindowCaption(schedule), "Filters On For GRANT G");
}

}  // namespace
}  // namespace tallow::testing
