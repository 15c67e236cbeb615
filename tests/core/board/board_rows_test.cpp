// A row's separators, search highlight, names area and the marks, requests
// and toolbox codes of its day cells.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "board_fixture.h"
#include "core/model/text_format.h"

namespace tallow::testing {
namespace {

constexpr Color kPurple{153, 50, 204};
constexpr Color kDarkGreen{0, 100, 0};
constexpr Color kLimitFrame{102, 178, 255};

// Adds two lookups that find a row's name text and its name-box fills by position among the
// recorded draw calls, so tests need not depend on the order of the calls.
class BoardRowsTest : public BoardFixture {
  protected:
    // Returns the text drawn at x 0, 4 pixels below the row's top, or nullptr when that row draws
    // no name, as with an out-of-range row order entry.
    const DrawCall* NameText(int row) const {
        for (const DrawCall* text : TextsInRow(row)) {
            if (text->from.x == 0 && text->from.y == Top(row) + 4) {
                return text;
            }
        }
        return nullptr;
    }
    // The fills of row `row`'s name box (x 0..129), background excluded.
    std::vector<const DrawCall*> NameBoxFills(int row) const {
        std::vector<const DrawCall*> found;
        for (const DrawCall* fill : Calls(DrawCall::Kind::FillRect)) {
            if (fill->rect.top == Top(row) + 4 && fill->rect.right == 129) {
                found.push_back(fill);
            }
        }
        return found;
    }
};

// With four displayed rows there are five separators, at Top(0) through Top(4). They cover the
// line above row 0 and the line below row 3, and none is drawn at Top(5).
TEST_F(BoardRowsTest, SeparatorsAlternateFromTheRowBeforeTheFirst) {
    schedule.employeeCount = 4;
    Employee(3).name = "DAVIS D";
    schedule.rowOrder[3] = 3;
    schedule.displayedRows = 4;
    Paint();
    // Each separator runs from x 0 to the left edge of day column 62.
    const int right = Left(31 + 31);
    auto separatorAt = [&](int y) -> const DrawCall* {
        for (const DrawCall* line : Calls(DrawCall::Kind::Line)) {
            if (line->from == Point{0, y} && line->to == Point{right, y}) {
                return line;
            }
        }
        return nullptr;
    };
    // The colour alternates by line index k: even k is the test grey and odd k is the lighter 224
    // grey.
    const Color expected[] = {kTestGrey, {224, 224, 224}, kTestGrey, {224, 224, 224}, kTestGrey};
    for (int k = 0; k <= 4; ++k) {
        const DrawCall* line = separatorAt(Top(k));
        ASSERT_NE(line, nullptr) << k;
        EXPECT_EQ(line->color, expected[k]) << k;
    }
    EXPECT_EQ(separatorAt(Top(5)), nullptr);

    // Scrolled by one row, the line above row 1 takes row 0's colour.
    view.firstRow = 1;
    Paint();
    ASSERT_NE(separatorAt(Top(1)), nullptr);
    EXPECT_EQ(separatorAt(Top(1))->color, (Color{224, 224, 224}));
    // Once firstRow is 1, nothing is drawn at Top(0).
    EXPECT_EQ(separatorAt(Top(0)), nullptr);
}

// The screen rows follow rowOrder, and each name is prefixed by the employee index plus one. Row 0
// shows employee 2 as "3 CLARK C" and row 1 shows employee 0. Employee 1 is not in the first two
// entries, so "2 BAKER B" is never drawn.
TEST_F(BoardRowsTest, RowsShowTheRowOrderNotTheRosterOrder) {
    schedule.rowOrder[0] = 2;
    schedule.rowOrder[1] = 0;
    schedule.displayedRows = 2;
    Paint();
    ASSERT_NE(NameText(0), nullptr);
    EXPECT_EQ(NameText(0)->text, "3 CLARK C");
    EXPECT_EQ(NameText(1)->text, "1 ADAMS A");
    EXPECT_TRUE(canvas.TextsEqualTo("2 BAKER B").empty());
}

// Entries 5000 and -3 lie outside the employees, so those rows draw no name. A displayedRows far
// above the employee count still lets row 0 draw normally.
TEST_F(BoardRowsTest, ADamagedRowOrderEntryDrawsNoEmployee) {
    schedule.rowOrder[1] = 5000;
    schedule.rowOrder[2] = -3;
    schedule.displayedRows = 5000;
    Paint();
    EXPECT_EQ(NameText(0)->text, "1 ADAMS A");
    EXPECT_EQ(NameText(1), nullptr);
    EXPECT_EQ(NameText(2), nullptr);
}

// A highlight needs search text that is not all blanks, the filter off, and a match on employee 1.
// A text of only spaces counts as empty.
TEST_F(BoardRowsTest, SearchHighlightOnlyWithTextAndWithoutTheFilter) {
    struct Case {
        const char* text;
        bool filterOn;
        bool matches;
        bool highlighted;
    };
    const Case cases[] = {
        {"BAK", false, true, true}, {"BAK", true, true, false},  {"BAK", false, false, false},
        {"", false, true, false},   {"   ", false, true, false},
    };
    for (const Case& c : cases) {
        view.searchText = c.text;
        view.searchActive = c.filterOn;
        Employee(1).searchMarks.matches = c.matches ? 1 : 0;
        Paint();
        const auto white = Fills(kWhite);
        if (c.highlighted) {
            ASSERT_EQ(white.size(), 1u) << c.text;
            // The highlight is one white fill from x 0 to Left(31), inside row 1's separators
            // (Top(1)+1 to Top(2)-1).
            EXPECT_EQ(white[0]->rect, (Rect{0, Top(1) + 1, Left(31), Top(2) - 1}));
        } else {
            EXPECT_TRUE(white.empty()) << "'" << c.text << "' " << c.filterOn;
        }
    }
}

// Values 1 to 4 each give a prefix and a box colour, while 0 and 7 give neither. The prefix
// depends on the crew group: value 2 shows "+ " for captains but ":" with no space for flight
// attendants. Values 3 and 4 share "@ " but differ in colour.
TEST_F(BoardRowsTest, QualificationsFillTheNameBoxAndPrefixTheName) {
    struct Case {
        CrewGroup group;
        int special;
        const char* name;
        bool filled;
        Color fill;
    };
    const Case cases[] = {
        {CrewGroup::Captains, 0, "2 BAKER B", false, {}},
        {CrewGroup::Captains, 1, "2 # BAKER B", true, {128, 255, 255}},
        {CrewGroup::Captains, 2, "2 + BAKER B", true, {255, 128, 192}},
        {CrewGroup::FlightAttendants, 2, "2 :BAKER B", true, {255, 128, 192}},
        {CrewGroup::FirstOfficers, 3, "2 @ BAKER B", true, {128, 255, 128}},
        {CrewGroup::Captains, 4, "2 @ BAKER B", true, {0, 255, 171}},
        {CrewGroup::Captains, 7, "2 BAKER B", false, {}},
    };
    for (const Case& c : cases) {
        schedule.crewGroup = c.group;
        Employee(1).specialQualification = c.special;
        Paint();
        ASSERT_NE(NameText(1), nullptr);
        EXPECT_EQ(NameText(1)->text, c.name);
        const auto fills = NameBoxFills(1);
        if (c.filled) {
            ASSERT_EQ(fills.size(), 1u) << c.special;
            EXPECT_EQ(fills[0]->color, c.fill);
            // The box runs from the names area's left edge to 3 pixels before the days-off count.
            EXPECT_EQ(fills[0]->rect, (Rect{0, Top(1) + 4, 129, Top(2)}));
        } else {
            EXPECT_TRUE(fills.empty()) << c.special;
        }
    }
}

// Fills are matched by the name box's top and right edges, and their order is the paint order, so
// each later fill covers the earlier ones.
TEST_F(BoardRowsTest, AgeTraineeAndLimitMarksOfTheNameBox) {
    TPilot& employee = Employee(0);
    employee.ageMedFlags = 3;
    employee.specialQualification = 1;
    employee.noYCG = 1;
    Paint();
    std::vector<Color> fills;
    for (const DrawCall* fill : Calls(DrawCall::Kind::FillRect)) {
        if (fill->rect.top == Top(0) + 4 && fill->rect.right == 129) {
            fills.push_back(fill->color);
        }
    }
    // Age first, qualification over it, then the orange corner.
    ASSERT_EQ(fills.size(), 3u);
    EXPECT_EQ(fills[0], (Color{255, 255, 128}));
    EXPECT_EQ(fills[1], (Color{128, 255, 255}));
    EXPECT_EQ(fills[2], (Color{255, 184, 113}));
    // The orange corner covers only x 99 to 129, the last 30 pixels of the box.
    EXPECT_EQ(Fills({255, 184, 113})[0]->rect, (Rect{99, Top(0) + 4, 129, Top(1)}));
    // Medical: a grey line through the box's middle, 3 pixels in.
    const int middle = (Top(0) + 4 + Top(1)) / 2;
    bool crossed = false;
    for (const DrawCall* line : Calls(DrawCall::Kind::Line)) {
        crossed = crossed || (line->from == Point{3, middle} && line->to == Point{126, middle} &&
                              line->color == kTestGrey);
    }
    EXPECT_TRUE(crossed);

    // With flags 1 instead of 3, the medical line is no longer drawn.
    employee.ageMedFlags = 1;
    Paint();
    for (const DrawCall* line : Calls(DrawCall::Kind::Line)) {
        EXPECT_FALSE(line->from == (Point{3, middle})) << line->ToString();
    }
}

// Only overrides from 1 to 4499 minutes draw the frame. 4500 is 75 × 60 and is not framed, and
// zero and negative values mean no override. The frame spans x 0 to 129 and Top+4 to the next
// row's Top-2.
TEST_F(BoardRowsTest, BlueFrameMarksAMaximumCreditBelowSeventyFiveHours) {
    struct Case {
        int32_t maximum;
        bool framed;
    };
    const Case cases[] = {{4499, true}, {1, true}, {4500, false}, {0, false}, {-30, false}};
    for (const Case& c : cases) {
        Employee(2).maxBlockOverride = c.maximum;
        Paint();
        const auto frames = Calls(DrawCall::Kind::FrameRect);
        if (c.framed) {
            ASSERT_EQ(frames.size(), 1u) << c.maximum;
            EXPECT_EQ(frames[0]->rect, (Rect{0, Top(2) + 4, 129, Top(3) - 2}));
            EXPECT_EQ(frames[0]->pen, (Pen{kLimitFrame, 1, LineStyle::Solid}));
        } else {
            EXPECT_TRUE(frames.empty()) << c.maximum;
        }
    }
}

// Traced from the cases: a non-empty illegalities text makes the name red whatever the bid, and
// "MAY" turns it purple. "SIM" together with a zero or blank "TBANK:" gives blue. A zero or blank
// TBANK without SIM takes the in-range colour, while "TBANK: 12.5" or no TBANK stays dark green.
TEST_F(BoardRowsTest, NameColourFollowsExceptionsAndTheBid) {
    struct Case {
        const char* illegalities;
        const char* bid;
        Color color;
    };
    const Case cases[] = {
        {"REST+", "SIM: 12", {255, 0, 0}},
        {"", "SIM: 12 MAY", kPurple},
        {"", "SIM: 12 TBANK: 00.0", {0, 0, 255}},
        {"", "SIM: 12 TBANK:   ", {0, 0, 255}},
        {"", "NOTHING", kDarkGreen},
        {"", "", kDarkGreen},
        {"", "TBANK: 00.0 X", {0, 0, 0}},
        {"", "TBANK: 12.5", kDarkGreen},
    };
    // Setting the in-range colour to black gives the "TBANK: 00.0 X" case a known value.
    view.customColors[kInRangeColor] = {0, 0, 0};
    for (const Case& c : cases) {
        Employee(0).illegalitiesText = c.illegalities;
        Employee(0).bidText = c.bid;
        Paint();
        ASSERT_NE(NameText(0), nullptr);
        EXPECT_EQ(NameText(0)->color, c.color) << c.bid;
    }
    // Changing it to {1, 2, 3} afterwards shows the colour is read from customColors rather than
    // fixed.
    view.customColors[kInRangeColor] = {1, 2, 3};
    Employee(0).bidText = "TBANK:   ";
    Paint();
    EXPECT_EQ(NameText(0)->color, (Color{1, 2, 3}));
}

// The credit is drawn at x 160 as "%02d:%02d". In the cases, 64:59 falls below the default minimum
// and 85:01 lies above the maximum, while 85:00 is within. The overrides are in minutes, so 3600
// lowers the minimum to 60:00 and 4200 lowers the maximum to 70:00. showAllCredits gives yellow
// even for a reserve bidder.
TEST_F(BoardRowsTest, CreditShowsHoursAndMinutesColouredByTheLimits) {
    struct Case {
        int hours;
        int minutes;
        int32_t minOverride;
        int32_t maxOverride;
        bool reserve;
        bool allCredits;
        Color color;
    };
    const Color in = view.customColors[kInRangeColor];
    const Color out = view.customColors[kOutOfRangeColor];
    const Color reserve = view.customColors[kReserveColor];
    const Case cases[] = {
        {75, 0, 0, 0, false, false, in},
        {85, 0, 0, 0, false, false, in},  // the month's maximum itself is within
        {85, 1, 0, 0, false, false, out},
        {64, 59, 0, 0, false, false, out},
        {64, 59, 60 * 60, 0, false, false, in},  // a lower personal minimum
        {72, 0, 0, 70 * 60, false, false, out},  // a lower personal maximum
        {10, 0, 0, 0, true, false, reserve},
        {10, 0, 0, 0, false, true, kTestYellow},
        {75, 0, 0, 0, true, true, kTestYellow},
    };
    for (const Case& c : cases) {
        TPilot& employee = Employee(1);
        employee.blockHours = static_cast<int8_t>(c.hours);
        employee.blockMinutes = static_cast<int8_t>(c.minutes);
        employee.minBlockOverride = c.minOverride;
        employee.maxBlockOverride = c.maxOverride;
        employee.reserveBidder = c.reserve ? 1 : 0;
        view.showAllCredits = c.allCredits;
        Paint();
        const DrawCall* credit = TextAt({160, Top(1) + 4});
        ASSERT_NE(credit, nullptr);
        EXPECT_EQ(credit->text, Format("%02d:%02d", c.hours, c.minutes));
        EXPECT_EQ(credit->color, c.color) << credit->text;
    }
}

// The count sits at x 132, three pixels right of the name box's right edge at 129.
TEST_F(BoardRowsTest, DaysOffCountSitsAtItsColumn) {
    Paint();
    const DrawCall* count = TextAt({132, Top(0) + 4});
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->text, "31");
}

// The request is on day index 4. Two-character codes are drawn 6 pixels into the cell and
// three-character codes 3 pixels in. Values 15, 19 and 52 draw no code.
TEST_F(BoardRowsTest, RequestsOnEmptyDaysInBlue) {
    struct Case {
        uint8_t request;
        const char* code;
        int dx;
    };
    const Case cases[] = {{1, "X1", 6},  {9, "X9", 6},   {10, "XA", 6},
                          {12, "XM", 6}, {13, "RGD", 3}, {14, "RPD", 3},
                          {25, "X6", 6}, {29, "X10", 3}, {51, "X32", 3}};
    for (const Case& c : cases) {
        Employee(0).dayOffRequest[4] = c.request;
        Paint();
        const DrawCall* text = TextAt({Left(4) + c.dx, Top(0) + 4});
        ASSERT_NE(text, nullptr) << int{c.request};
        EXPECT_EQ(text->text, c.code);
        EXPECT_EQ(text->color, kTestBlue);
    }
    for (uint8_t nothing : {uint8_t{15}, uint8_t{19}, uint8_t{52}}) {
        Employee(0).dayOffRequest[4] = nothing;
        Paint();
        // The only texts left in row 0 are the name, the days-off count and the credit.
        EXPECT_TRUE(TextsInRow(0).size() == 3u) << int{nothing};  // name, days off, credit
    }
    // A request under a pairing shows as the bar's colour, not as a code.
    Employee(0).dayOffRequest[4] = 1;
    // This adds a pairing on the same day index 4, which hides the X1 code.
    AddPairing(0, 4, 1234, 1, 600, 900);
    Paint();
    EXPECT_TRUE(canvas.TextsEqualTo("X1").empty());
}

// A code stays black with no request, or when the request is the one shown in the cases to match
// it: 13 for GDO and 14 for PDO. Any other request turns it red, as with GDO under 14 or 1 and VAC
// under 25.
TEST_F(BoardRowsTest, ToolboxCodesBlackOrRedWhenTheDayWasRequestedOff) {
    struct Case {
        const char* code;
        uint8_t request;
        Color color;
    };
    const Case cases[] = {
        {"GDO", 0, kBlack},    {"GDO", 13, kBlack},  {"PDO", 13, kTestRed}, {"PDO", 14, kBlack},
        {"GDO", 14, kTestRed}, {"GDO", 1, kTestRed}, {"VAC", 25, kTestRed},
    };
    for (const Case& c : cases) {
        PlaceCode(1, 6, c.code);
        Employee(1).dayOffRequest[6] = c.request;
        Paint();
        const DrawCall* text = TextAt({Left(6) + 2, Top(1) + 4});
        ASSERT_NE(text, nullptr) << c.code << " " << int{c.request};
        EXPECT_EQ(text->text, c.code);
        EXPECT_EQ(text->color, c.color) << c.code << " " << int{c.request};
    }
}

// Codes are cut to three characters, and each missing character moves the text 3 pixels right
// (offsets 2, 5 and 8). Day 33 is past the month, so the paint area is widened to 4000 pixels to
// keep that column on screen.
TEST_F(BoardRowsTest, ToolboxCodePlacedByItsLength) {
    struct Case {
        const char* code;
        const char* shown;
        int dx;
    };
    const Case cases[] = {{"TRAIN", "TRA", 2}, {"SIM", "SIM", 2}, {"SM", "SM", 5}, {"R", "R", 8}};
    for (const Case& c : cases) {
        PlaceCode(0, 33, c.code);  // after the month too
        Paint({0, 0, 4000, 1080});
        const DrawCall* text = TextAt({Left(33) + c.dx, Top(0) + 4});
        ASSERT_NE(text, nullptr) << c.code;
        EXPECT_EQ(text->text, c.shown);
    }
    // An empty code draws nothing, which leaves the row's three texts.
    PlaceCode(0, 33, "");
    Paint({0, 0, 4000, 1080});
    EXPECT_EQ(TextsInRow(0).size(), 3u);
}

// The bar runs from Left(10)+8 to Left(10)+25 and is drawn only for flight attendants.
TEST_F(BoardRowsTest, ReserveBlockOfCabinCrewShowsItsTimeAtWork) {
    PlaceCode(2, 10, "RB");
    Employee(2).dayDetail[10][kDetailStart] = 360;
    Employee(2).dayDetail[10][kDetailTimeAtWork] = 720;
    Paint();
    EXPECT_TRUE(Fills({224, 224, 224}).empty());  // pilots: no bar

    schedule.crewGroup = CrewGroup::FlightAttendants;
    Paint();
    const auto bars = Fills({224, 224, 224});
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0]->rect, (Rect{Left(10) + 8, Top(2) + 4, Left(10) + 25, Top(3) - 2}));
    // The bar goes under the code.
    const auto& calls = canvas.Calls();
    // Fills returns pointers into canvas.Calls(), so the bar is found by address. Comparing the
    // iterators then checks that the bar is painted before the "RB" text.
    const auto bar = std::find_if(calls.begin(), calls.end(),
                                  [&](const DrawCall& call) { return &call == bars[0]; });
    const auto code = std::find_if(calls.begin(), calls.end(),
                                   [](const DrawCall& call) { return call.text == "RB"; });
    EXPECT_LT(bar, code);
}

// Each mark is two lines, at Top+2 and Top+3, running from Left(day)+3 to Left(day)+34. Day 3 has
// both an exception and a warning but gets only two lines, and they are red.
TEST_F(BoardRowsTest, DayMarksRedForExceptionsBlueForWarnings) {
    Employee(0).dayIllegal[3] = 1;
    Employee(0).dayWarning[3] = 1;
    Employee(0).dayWarning[40] = 1;
    Employee(0).dayWarning[61] = 1;  // past N + 29: not drawn
    Paint({0, 0, 4000, 1080});
    auto marksAt = [&](int day) {
        std::vector<const DrawCall*> found;
        for (const DrawCall* line : Calls(DrawCall::Kind::Line)) {
            if (line->from.x == Left(day) + 3 && line->to.x == Left(day) + 34) {
                found.push_back(line);
            }
        }
        return found;
    };
    const auto illegal = marksAt(3);
    ASSERT_EQ(illegal.size(), 2u);
    EXPECT_EQ(illegal[0]->from.y, Top(0) + 2);
    EXPECT_EQ(illegal[1]->from.y, Top(0) + 3);
    EXPECT_EQ(illegal[0]->color, kTestRed);
    const auto warning = marksAt(40);
    ASSERT_EQ(warning.size(), 2u);
    EXPECT_EQ(warning[0]->color, kTestBlue);
    EXPECT_TRUE(marksAt(61).empty());
}

// The mark lies over the credit column, from x 173 to 201. "<-+" in the illegalities gives red
// even when the warnings have it too, "<-+" only in the warnings gives blue, and no "<-+" draws
// nothing.
TEST_F(BoardRowsTest, PreviousMonthMarkOverTheCredit) {
    struct Case {
        const char* illegalities;
        const char* warnings;
        bool drawn;
        Color color;
    };
    const Case cases[] = {{"REST <-+", "", true, kTestRed},
                          {"REST <-+", "REST <-+", true, kTestRed},
                          {"REST+", "DUTY <-+", true, kTestBlue},
                          {"REST+", "DUTY+", false, {}}};
    for (const Case& c : cases) {
        Employee(0).illegalitiesText = c.illegalities;
        Employee(0).warningsText = c.warnings;
        Paint();
        std::vector<const DrawCall*> marks;
        for (const DrawCall* line : Calls(DrawCall::Kind::Line)) {
            if (line->from.x == 204 - 34 + 3 && line->to.x == 204 - 3) {
                marks.push_back(line);
            }
        }
        ASSERT_EQ(marks.size(), c.drawn ? 2u : 0u) << c.illegalities << c.warnings;
        if (c.drawn) {
            EXPECT_EQ(marks[0]->from.y, Top(0) + 2);
            EXPECT_EQ(marks[1]->from.y, Top(0) + 3);
            EXPECT_EQ(marks[0]->color, c.color);
        }
    }
}

TEST_F(BoardRowsTest, PreviousMonthMarkStaysWithTheScrolledNamesArea) {
    Employee(0).illegalitiesText = "REST <-+";
    view.firstColumn = 2;
    Paint();
    int marks = 0;
    for (const DrawCall* line : Calls(DrawCall::Kind::Line)) {
        // With firstColumn 2, the two lines are the unscrolled 173..201 mark shifted right by 68
        // pixels.
        if (line->from.x == 68 + 173 && line->to.x == 68 + 201) {
            ++marks;
        }
    }
    EXPECT_EQ(marks, 2);
}

// A legalCheckIn of 2160 minutes gives a rest bar from x 205 that is 51 pixels wide. A value of 0
// draws no bar.
TEST_F(BoardRowsTest, CarryInRestBarFromTheMonthStart) {
    Employee(1).legalCheckIn = 1440 + 720;  // legal from noon on day 1
    Paint();
    const auto bars = Fills(view.customColors[kRestColor]);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0]->rect, (Rect{205, Top(1) + 4, 205 + 51, Top(2) - 2}));

    Employee(1).legalCheckIn = 0;
    Paint();
    EXPECT_TRUE(Fills(view.customColors[kRestColor]).empty());
}

// Each clip starts at x 205, past the names area, reaches x 1920 and is 23 pixels high. The
// fixture's rows give three such clips, and every PushClip is matched by a PopClip.
TEST_F(BoardRowsTest, DayCellsAreClippedOffTheNamesArea) {
    Paint();
    int clips = 0;
    for (const DrawCall* clip : Calls(DrawCall::Kind::PushClip)) {
        if (clip->rect.left == 205) {
            ++clips;
            EXPECT_EQ(clip->rect.right, 1920);
            EXPECT_EQ(clip->rect.Height(), 23);
        }
    }
    EXPECT_EQ(clips, 3);
    EXPECT_EQ(Calls(DrawCall::Kind::PushClip).size(), Calls(DrawCall::Kind::PopClip).size());
}

}  // namespace
}  // namespace tallow::testing
