// What the pairings window draws: its background, day lines, the boxes of
// the pairings with their time bars, numbers, purser marks, layovers or
// arrows, and the selection frame.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/platform/recording_canvas.h"
#include "pair_window_fixture.h"

namespace tallow::testing {
namespace {

// The fixed colours the painter is expected to use: grey for assigned blocks and bars and for
// weekday lines, blue and yellow for marked day lines, and one bar colour for each dayType from 1
// to 3.
constexpr Color kGrey{128, 128, 128};
constexpr Color kBlue{0, 0, 255};
constexpr Color kYellow{255, 255, 0};
constexpr Color kIndoc{102, 178, 255};
constexpr Color kCheck{255, 51, 153};
constexpr Color kRecurrent{196, 255, 128};
// Credit classes and the two backgrounds, each told apart from the fixed colours.
constexpr Color kClass[] = {{10, 0, 0}, {20, 0, 0}, {30, 0, 0}, {40, 0, 0}};
// Stored as custom colours 11 and 12 below. The window background is what erases and the unbuilt
// board fill are expected to use.
constexpr Color kBoardBackground{1, 2, 3};
constexpr Color kWindowBackground{200, 201, 202};

// Adds a recording canvas to the fixture, plus helpers that filter its recorded calls by kind,
// shape or pen style.
class PairWindowPaintTest : public PairWindowFixture {
  protected:
    // Credit picks the class colour in these tests: credit 200 gives class 0, 330 gives class 1,
    // 400 and 1100 give class 2, and 1300 gives class 3.
    PairWindowPaintTest() {
        for (size_t i = 0; i < 4; ++i) {
            view.customColors[i] = kClass[i];
        }
        view.customColors[11] = kBoardBackground;
        view.customColors[12] = kWindowBackground;
    }

    // 1200 × 400 covers all 30 days of 34 pixels, which is 1020, and every lane the tests build.
    void Paint() { Paint({0, 0, 1200, 400}); }
    void Paint(const Rect& update) {
        // Cleared first so that each paint's calls are inspected on their own.
        canvas.Clear();
        PaintPairWindow(schedule, view, lanes, selection, state, canvas, update);
    }

    // The pointers point into the canvas's call list, so they are only good until the next Clear
    // or Paint.
    std::vector<const DrawCall*> Calls(DrawCall::Kind kind) const {
        std::vector<const DrawCall*> found;
        for (const DrawCall& call : canvas.Calls()) {
            if (call.kind == kind) {
                found.push_back(&call);
            }
        }
        return found;
    }
    // The time bars: fills two pixels high.
    std::vector<const DrawCall*> TimeBars() const {
        std::vector<const DrawCall*> found;
        for (const DrawCall* fill : Calls(DrawCall::Kind::FillRect)) {
            // Any other fill that is two pixels high would also be counted here, which is why
            // several tests assert there is exactly one bar.
            if (fill->rect.Height() == 2) {
                found.push_back(fill);
            }
        }
        return found;
    }
    // Returns the first fill whose rectangle matches exactly, or nullptr if there is none.
    const DrawCall* FillOf(const Rect& rect) const {
        for (const DrawCall* fill : Calls(DrawCall::Kind::FillRect)) {
            if (fill->rect == rect) {
                return fill;
            }
        }
        return nullptr;
    }
    // Dotted lines are the day lines. Solid lines are purser marks, arrows and selection frames.
    std::vector<const DrawCall*> DayLines() const {
        std::vector<const DrawCall*> found;
        for (const DrawCall* line : Calls(DrawCall::Kind::Line)) {
            if (line->pen.style == LineStyle::Dotted) {
                found.push_back(line);
            }
        }
        return found;
    }
    std::vector<const DrawCall*> SolidLines() const {
        std::vector<const DrawCall*> found;
        for (const DrawCall* line : Calls(DrawCall::Kind::Line)) {
            if (line->pen.style == LineStyle::Solid) {
                found.push_back(line);
            }
        }
        return found;
    }
    // The call's position in drawing order, found by pointer subtraction. The pointer must come
    // from this same recording.
    size_t IndexOf(const DrawCall* call) const {
        return static_cast<size_t>(call - canvas.Calls().data());
    }

    RecordingCanvas canvas;
};

// Seat 8101 runs from 10:00 to 18:00 on day 3 and stays the only seat, in lane 0. Its bar's left
// edge is one pixel before the report point (117 = 104 + 14 − 1), and its right edge is at the
// release point (129). A negative operates value means extra crew, and its bar is white whatever
// the dayType.
TEST_F(PairWindowPaintTest, TheTimeBarRunsFromReportToReleaseColouredByItsDay) {
    struct Case {
        const char* what;
        int32_t operates;
        int32_t dayType;
        Color bar;
        bool greyBlock;
    };
    const Case cases[] = {
        {"open", kOperatesOpen, 0, kClass[2], false},
        {"assigned", kOperatesAssigned, 0, kGrey, true},
        {"Line Indoc", kOperatesOpen, 1, kIndoc, false},
        {"Line Check", kOperatesOpen, 2, kCheck, false},
        {"Line Check assigned", kOperatesAssigned, 2, kCheck, true},
        {"Recurrent LCK", kOperatesOpen, 3, kRecurrent, false},
        {"extra crew open", -kOperatesOpen, 1, kWhite, false},
        {"extra crew assigned", -kOperatesAssigned, 0, kWhite, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Resetting lastPairing makes each case reuse seat 0, so no earlier case's seat is left on
        // the board.
        schedule.lastPairing = -1;
        const int seat = AddSeat(8101, 1, 600, 1080, {}, 400);
        // Set directly instead of through openDays so that the negative extra-crew values can be
        // used.
        Seat(seat).operates[3] = c.operates;
        Seat(seat).dayType[3] = c.dayType;
        Rebuild();
        ASSERT_EQ(LaneOf(seat, 3), 0);
        Paint();
        // Day 3 starts at 102; 10:00 lies 14 pixels and 18:00 25 pixels past x = 104.
        const auto bars = TimeBars();
        ASSERT_EQ(bars.size(), 1u) << canvas.Dump();
        EXPECT_EQ(bars[0]->rect, (Rect{117, 17, 129, 19}));
        EXPECT_EQ(bars[0]->color, c.bar);
        // The grey block, which is expected only for assigned seats, is inset from the 102–136
        // cell and stops above the bar.
        const DrawCall* block = FillOf({105, 2, 137, 15});
        EXPECT_EQ(block != nullptr, c.greyBlock);
        if (block != nullptr) {
            EXPECT_EQ(block->color, kGrey);
        }
    }
}

// Seat 8102 lasts three days from 20:00 on day 3 to 05:00 on day 5. Its one bar starts at 104 + 28
// − 1 = 131 and ends two days later at 104 + 68 + 7 = 179.
TEST_F(PairWindowPaintTest, ALongerBarRunsToItsReleaseOnTheLastDay) {
    const int seat = AddSeat(8102, 3, 1200, 300, {3}, 1300);
    Rebuild();
    Paint();
    const auto bars = TimeBars();
    ASSERT_EQ(bars.size(), 1u);
    // 20:00 is 28 pixels into day 3, 05:00 seven pixels into day 5.
    EXPECT_EQ(bars[0]->rect, (Rect{104 + 28 - 1, 17, 104 + 68 + 7, 19}));
    EXPECT_EQ(bars[0]->color, kClass[3]);
    EXPECT_EQ(LaneOf(seat, 3), 0);
}

// The expected x values fit a cell that starts one pixel right of its line and is 33 pixels wide.
// For example, 103 + (33 − 28) / 2 = 105 for four 7-pixel characters. Character widths above 8 are
// drawn as 8, because four characters of 9 would overflow. With 3-pixel days, the 1-pixel text is
// clipped to the 2-pixel interior.
TEST_F(PairWindowPaintTest, NumbersAreCentredInTheirCellAndNeverRunPastIt) {
    struct Case {
        int dayWidth;
        bool full;
        int charWidth;
        const char* text;
        int x;
        int drawnWidth;  // the font's character width as drawn
        bool clipped;
    };
    // With 34-pixel days, day 3's cell lies between the lines at 102 and 136.
    const Case cases[] = {
        {34, false, 7, "101", 109, 7, false},  {34, true, 7, "8101", 105, 7, false},
        {34, true, 8, "8101", 103, 8, false},  {34, true, 10, "8101", 103, 8, false},
        {34, true, 12, "8101", 103, 8, false}, {3, false, 7, "101", 10, 1, true},
    };
    AddSeat(8101, 1, 600, 1080, {3}, 200);
    Rebuild();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + std::to_string(c.charWidth));
        view.dayWidth = c.dayWidth;
        // Without the full number, only the last three digits, 101, are drawn.
        view.showFullPair = c.full;
        view.boardFont.width = c.charWidth;
        Paint();
        const auto numbers = canvas.TextsEqualTo(c.text);
        ASSERT_EQ(numbers.size(), 1u) << canvas.Dump();
        EXPECT_EQ(numbers[0]->from, (Point{c.x, 1}));
        EXPECT_EQ(numbers[0]->color, kClass[0]);
        Font drawn = view.boardFont;
        drawn.width = c.drawnWidth;
        EXPECT_EQ(numbers[0]->style.font, drawn);
        // A clip is pushed just before the number is drawn and popped once, and only when the
        // number cannot fit.
        const auto clips = Calls(DrawCall::Kind::PushClip);
        ASSERT_EQ(clips.size(), c.clipped ? 1u : 0u);
        if (c.clipped) {
            const int left = 3 * c.dayWidth;
            EXPECT_EQ(clips[0]->rect, (Rect{left + 1, 0, left + c.dayWidth, 23}));
            EXPECT_EQ(IndexOf(clips[0]) + 1, IndexOf(numbers[0]));
            EXPECT_EQ(Calls(DrawCall::Kind::PopClip).size(), 1u);
        }
    }
}

// In cabin files, the number is bold when the display text contains FRENCH PAIRING, unless another
// copy of 8101 on the same day is open or is held by a row whose ageMedFlags is 1 or 2. The
// open-copy case beside an assigned seat still expects bold.
TEST_F(PairWindowPaintTest, AFrenchPairingIsBoldInCabinFilesUntilItsCrewIsCovered) {
    struct Case {
        const char* what;
        CrewGroup group;
        const char* text;
        int32_t seatState;
        int32_t copyState;  // 0: no copy on the day
        int32_t holderFlags;
        bool bold;
    };
    const Case cases[] = {
        {"alone", CrewGroup::FlightAttendants, "V8101 FRENCH PAIRING", 1, 0, 0, true},
        {"not French", CrewGroup::FlightAttendants, "V8101", 1, 0, 0, false},
        {"pilot file", CrewGroup::Captains, "V8101 FRENCH PAIRING", 1, 0, 0, false},
        {"another copy open", CrewGroup::FlightAttendants, "FRENCH PAIRING", 1, 1, 0, false},
        {"another copy open beside an assigned one", CrewGroup::FlightAttendants, "FRENCH PAIRING",
         2, 1, 0, true},
        {"another copy held by a French speaker", CrewGroup::FlightAttendants, "FRENCH PAIRING", 1,
         2, 1, false},
        {"another copy held by a medical-only", CrewGroup::FlightAttendants, "FRENCH PAIRING", 1, 2,
         2, false},
        {"another copy held by someone unqualified", CrewGroup::FlightAttendants, "FRENCH PAIRING",
         1, 2, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with no seats and no rows, so seat indices and holders do not carry
        // over.
        schedule.lastPairing = -1;
        schedule.employeeCount = 0;
        schedule.crewGroup = c.group;
        const int seat = AddSeat(8101, 1, 600, 1080, {3});
        Seat(seat).displayText = c.text;
        Seat(seat).position = "FA";
        if (c.seatState == kOperatesAssigned) {
            Hold(AddEmployee("JONES J"), seat, 3);
        }
        // Another pairing between them, and the copy on another day, do not count.
        AddSeat(8102, 1, 600, 1080, {3});
        const int copy = AddSeat(8101, 1, 700, 1080, {9});
        if (c.copyState == kOperatesOpen) {
            Seat(copy).operates[3] = kOperatesOpen;
        } else if (c.copyState == kOperatesAssigned) {
            const int holder = AddEmployee("KING K");
            Row(holder).ageMedFlags = c.holderFlags;
            Hold(holder, copy, 3);
        }
        Rebuild();
        Paint();
        const DrawCall* number = nullptr;
        // The copy's number is also 101, so this keeps the text inside day 3's cell on the seat's
        // own lane, one pixel below the lane top.
        for (const DrawCall* text : canvas.TextsEqualTo("101")) {
            if (text->from.x < 136 &&
                text->from.y == PairLaneTop(view, state, LaneOf(seat, 3)) + 1) {
                number = text;
            }
        }
        ASSERT_NE(number, nullptr) << canvas.Dump();
        EXPECT_EQ(number->style.font, c.bold ? view.boardBoldFont : view.boardFont);
    }
}

// The PU seat in lane 0 gets solid lines at y 0 and y 1, inset to x 107–132, in its class-1
// colour. The CA seat in lane 1 adds no solid line, so there are exactly two.
TEST_F(PairWindowPaintTest, APurserSeatHasADoubleLineAlongItsTop) {
    const int purser = AddSeat(8101, 1, 600, 1080, {3}, 330);
    Seat(purser).position = "PU";
    AddSeat(8102, 1, 700, 1080, {3}, 330);
    Rebuild();
    Paint();
    const auto lines = SolidLines();
    ASSERT_EQ(lines.size(), 2u) << canvas.Dump();
    for (int y : {0, 1}) {
        const DrawCall& line = *lines[static_cast<size_t>(y)];
        EXPECT_EQ(line.from, (Point{107, y}));
        EXPECT_EQ(line.to, (Point{132, y}));
        EXPECT_EQ(line.color, kClass[1]);
    }
}

// A three-day box on days 3 to 5 with three stations on its route. With layovers on, the first
// station is drawn on day 4 and the second on day 5, and the third is never drawn. Short names
// drop the first letter. With layovers off, no names are drawn and the arrow's four solid lines
// appear.
TEST_F(PairWindowPaintTest, LayoversFillTheBoxsLaterDaysOrAnArrowCrossesThem) {
    const int seat = AddSeat(8101, 3, 600, 900, {3}, 1100);
    // One station more than the box has days for.
    Seat(seat).route = "YULYOWYHZ";
    Rebuild();
    ASSERT_EQ(LaneOf(seat, 3), 0);

    struct Case {
        bool layovers;
        bool fullNames;
        std::vector<std::pair<std::string, Point>> texts;
    };
    const Case cases[] = {
        {true, false, {{"UL", {146, 1}}, {"OW", {180, 1}}}},
        {true, true, {{"YUL", {143, 1}}, {"YOW", {177, 1}}}},
        {false, false, {}},
    };
    for (const Case& c : cases) {
        view.showLayovers = c.layovers;
        view.showFullLayOver = c.fullNames;
        // The settings carry over from case to case, so the last case leaves layovers off for the
        // arrow checks below.
        Paint();
        std::vector<std::pair<std::string, Point>> texts;
        for (const DrawCall* text : canvas.Texts()) {
            if (text->text != "101") {
                texts.push_back({text->text, text->from});
            }
        }
        EXPECT_EQ(texts, c.texts) << canvas.Dump();
        EXPECT_EQ(SolidLines().size(), c.layovers ? 0u : 4u);
    }

    // The arrow from day 4 to the end of day 5, its head at the end.
    const auto arrow = SolidLines();
    ASSERT_EQ(arrow.size(), 4u);
    // The shaft runs from x 141, just inside day 4, to 202, two pixels before day 5 ends at 204.
    // The head is a closed triangle whose tip is at 201.
    const std::vector<std::pair<Point, Point>> expected = {
        {{141, 7}, {202, 7}}, {{198, 5}, {201, 7}}, {{201, 7}, {198, 9}}, {{198, 9}, {198, 5}}};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(arrow[i]->from, expected[i].first) << i;
        EXPECT_EQ(arrow[i]->to, expected[i].second) << i;
        EXPECT_EQ(arrow[i]->color, kClass[2]) << i;
    }

    // Released before 02:00 on its third day, it counts two days: the arrow
    // ends with the second, where the lane is free for the next box.
    Seat(seat).releaseTime = 100;
    Seat(seat).countedDays = 2;
    // With two counted days, the shaft stops at 168, before day 4 ends at 170, and the tip moves
    // to 167.
    Rebuild();
    Paint();
    const auto shorter = SolidLines();
    ASSERT_EQ(shorter.size(), 4u);
    EXPECT_EQ(shorter[0]->from, (Point{141, 7}));
    EXPECT_EQ(shorter[0]->to, (Point{168, 7}));
    EXPECT_EQ(shorter[1]->to, (Point{167, 7}));
}

// Seat 8100 takes lane 0 on day 3, which pushes the selected 8101 into lane 1. Seat 8102 on day 10
// is the previous selection, in lane 0.
TEST_F(PairWindowPaintTest, TheSelectionIsFramedAndThePreviousOneErasedFirst) {
    AddSeat(8100, 2, 300, 900, {3});
    const int selected = AddSeat(8101, 2, 600, 900, {3});
    const int previous = AddSeat(8102, 2, 600, 900, {10});
    Rebuild();
    ASSERT_EQ(LaneOf(selected, 3), 1);
    ASSERT_EQ(LaneOf(previous, 10), 0);
    selection.selectedPair = selected;
    selection.selectedDay = 3;
    selection.selectedLane = 1;
    selection.previousPair = previous;
    selection.previousDay = 10;
    selection.previousLane = 0;
    Paint();

    // The erase covers the old frame: from day 10's left at 340 to one pixel past two days (408),
    // and from one pixel above lane 0.
    const DrawCall* erase = FillOf({340, -1, 409, 21});
    ASSERT_NE(erase, nullptr) << canvas.Dump();
    EXPECT_EQ(erase->color, kWindowBackground);
    const auto bars = TimeBars();
    ASSERT_FALSE(bars.empty());
    // The old frame must be erased before any box is painted, so the erase cannot cover a newly
    // drawn bar.
    EXPECT_LT(IndexOf(erase), IndexOf(bars.front()));

    const auto lines = SolidLines();
    ASSERT_EQ(lines.size(), 4u) << canvas.Dump();
    struct Segment {
        Point from;
        Point to;
        Color color;
    };
    // Lane 1 spans y 23 to 46, the two days x 102 to 170.
    const Segment frame[] = {{{102, 41}, {102, 22}, kBlack},
                             {{102, 22}, {170, 22}, kBlack},
                             {{170, 22}, {170, 43}, kWhite},
                             {{170, 43}, {102, 43}, kWhite}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(lines[i]->from, frame[i].from) << i;
        EXPECT_EQ(lines[i]->to, frame[i].to) << i;
        EXPECT_EQ(lines[i]->color, frame[i].color) << i;
        EXPECT_GT(IndexOf(lines[i]), IndexOf(bars.back())) << i;
    }
}

// Seats 8101 on days 3 and 4 and 8102 on day 3 give two lanes. Each day line sits at d × 34. Lines
// where the weekday is SA or MO are marked, blue normally and yellow while filters are on, and all
// other lines are grey.
TEST_F(PairWindowPaintTest, DayLinesMarkTheWeekendsInBlueOrInYellowWhileFiltering) {
    AddSeat(8101, 1, 600, 900, {3, 4});
    AddSeat(8102, 1, 700, 900, {3});
    Rebuild();
    ASSERT_EQ(lanes.laneCount, 2);
    for (const bool filtering : {false, true}) {
        SCOPED_TRACE(filtering);
        schedule.filtersOn = filtering ? 1 : 0;
        Paint();
        const auto lines = DayLines();
        // Days 0 to 30 of a 30-day period, from the top to below the last lane.
        ASSERT_EQ(lines.size(), 31u);
        for (size_t d = 0; d < lines.size(); ++d) {
            const int x = static_cast<int>(d) * 34;
            EXPECT_EQ(lines[d]->from, (Point{x, 0})) << d;
            EXPECT_EQ(lines[d]->to, (Point{x, 69})) << d;
            const std::string_view weekday = schedule.DayName(static_cast<int>(d));
            const bool marked = weekday == "SA" || weekday == "MO";
            EXPECT_EQ(lines[d]->color, marked ? (filtering ? kYellow : kBlue) : kGrey) << d;
        }
        EXPECT_EQ(lines[0]->color, filtering ? kYellow : kBlue);  // 17 April, a Saturday
        EXPECT_EQ(lines[2]->color, filtering ? kYellow : kBlue);
        EXPECT_EQ(lines[1]->color, kGrey);
    }
}

// Even with a selection set, an unbuilt board gives exactly one call: the update rectangle filled
// with the window background.
TEST_F(PairWindowPaintTest, OnlyTheBackgroundShowsBeforeTheBoardIsBuilt) {
    AddSeat(8101, 1, 600, 900, {3});
    Rebuild();
    selection.selectedPair = 0;
    selection.selectedDay = 3;
    selection.selectedLane = 0;
    view.boardBuilt = false;
    Paint({10, 20, 300, 200});
    ASSERT_EQ(canvas.Calls().size(), 1u) << canvas.Dump();
    EXPECT_EQ(canvas.Calls()[0].kind, DrawCall::Kind::FillRect);
    EXPECT_EQ(canvas.Calls()[0].rect, (Rect{10, 20, 300, 200}));
    EXPECT_EQ(canvas.Calls()[0].color, kWindowBackground);
}

// Seat 8101 takes lane 0 and seat 8102 lane 1 on day 3. Seat 8102's day-20 box is in lane 0.
TEST_F(PairWindowPaintTest, ScrollingMovesTheBoxesAndTheUpdateRectangleLimitsThem) {
    const int top = AddSeat(8101, 1, 600, 1080, {3});
    const int below = AddSeat(8102, 1, 700, 1080, {3, 20});
    Rebuild();
    ASSERT_EQ(LaneOf(top, 3), 0);
    ASSERT_EQ(LaneOf(below, 3), 1);
    ASSERT_EQ(LaneOf(below, 20), 0);
    // Scrolling two columns puts day 3 at x 34, and its bar base at 36. Seat 8102 reports at
    // 11:40, 16 pixels in, and releases at 18:00, 25 pixels in. Lane 1 is drawn at the top, so its
    // bar has y 17.
    view.firstColumn = 2;
    state.firstLane = 1;
    Paint();
    // Only lane 1 shows, at the top; day 3 is the second column.
    auto bars = TimeBars();
    ASSERT_EQ(bars.size(), 1u) << canvas.Dump();
    EXPECT_EQ(bars[0]->rect, (Rect{34 + 2 + 16 - 1, 17, 34 + 2 + 25, 19}));

    state.firstLane = 0;
    // The day-20 box now lies at (20 − 2) × 34 = 612, outside the 200-wide update. Only day 3's
    // two bars are drawn, 23 pixels apart.
    Paint({0, 0, 200, 400});
    bars = TimeBars();
    ASSERT_EQ(bars.size(), 2u) << canvas.Dump();
    EXPECT_EQ(bars[0]->rect.top, 17);
    EXPECT_EQ(bars[1]->rect.top, 40);
    EXPECT_LT(bars[1]->rect.right, 200);
}

// Everything a box draws lies inside the rectangle a partial repaint uses.
TEST_F(PairWindowPaintTest, TheBoxRectangleHoldsEverythingTheBoxDraws) {
    // Three calendar days, two counted: it releases at 01:40 on the third.
    const int seat = AddSeat(8101, 3, 1300, 100, {3}, 1000);
    // Only two days are counted, so the box covers days 3 and 4 while the route has two stations.
    Seat(seat).countedDays = 2;
    Seat(seat).position = "PU";
    Seat(seat).route = "YULYOW";
    // The seat is held so that its grey block is drawn too.
    Hold(AddEmployee("LANE L"), seat, 3);
    Rebuild();
    const int lane = LaneOf(seat, 3);
    ASSERT_EQ(lane, 0);
    // Making the box both the selected and the previous one means its frame and its erase are both
    // drawn and both checked.
    selection.selectedPair = seat;
    selection.selectedDay = 3;
    selection.selectedLane = lane;
    selection.previousPair = seat;
    selection.previousDay = 3;
    selection.previousLane = lane;
    state.firstLane = 0;
    const Rect box = PairBoxRect(schedule, view, state, seat, 3, lane);
    auto inside = [&box](const Rect& r) {
        return r.left >= box.left && r.top >= box.top && r.right <= box.right &&
               r.bottom <= box.bottom;
    };
    // All four combinations of layovers and full names, with the full number tied to the full
    // names, so every text width is tried.
    for (const bool layovers : {true, false}) {
        for (const bool full : {true, false}) {
            view.showLayovers = layovers;
            view.showFullLayOver = full;
            view.showFullPair = full;
            Paint();
            for (const DrawCall& call : canvas.Calls()) {
                Rect extent;
                switch (call.kind) {
                    case DrawCall::Kind::FillRect:
                    case DrawCall::Kind::PushClip:
                        extent = call.rect;
                        break;
                    case DrawCall::Kind::Line:
                        if (call.pen.style == LineStyle::Dotted) {
                            continue;
                        }
                        // Line ends are pixels the line covers, so one is added to the larger
                        // coordinates to make an exclusive rectangle.
                        extent = {std::min(call.from.x, call.to.x),
                                  std::min(call.from.y, call.to.y),
                                  std::max(call.from.x, call.to.x) + 1,
                                  std::max(call.from.y, call.to.y) + 1};
                        break;
                    case DrawCall::Kind::Text:
                        // The text extent comes from the canvas's own metrics for the font the
                        // call used.
                        extent = {call.from.x, call.from.y,
                                  call.from.x + canvas.TextWidth(call.text, call.style.font),
                                  call.from.y + canvas.CharHeight(call.style.font)};
                        break;
                    default:
                        // Other kinds, such as popping a clip, draw nothing and are skipped.
                        continue;
                }
                if (&call == &canvas.Calls().front()) {
                    continue;  // the background of the whole window
                }
                EXPECT_TRUE(inside(extent)) << call.ToString() << " outside box " << box.left << ","
                                            << box.top << "-" << box.right << "," << box.bottom;
            }
        }
    }
}

}  // namespace
}  // namespace tallow::testing
