// The last-month view drawn while Left is held.

#include <gtest/gtest.h>

#include <string>

#include "board_fixture.h"

namespace tallow::testing {
namespace {

class BoardLastMonthTest : public BoardFixture {
  protected:
    // Every test in this fixture paints with the last-month view switched on.
    BoardLastMonthTest() { view.lastMonthView = true; }
};

TEST_F(BoardLastMonthTest, HeaderShowsLastMonthsDatesThenTheMonthsWithTheCaption) {
    Paint({0, 0, 4000, 1080});
    struct Expected {
        int column;
        const char* day;
    };
    // May 2027: the 31 days before it run from March 31 to April 30.
    const Expected expected[] = {{0, "31"}, {1, "01"}, {30, "30"}, {31, "01"}, {60, "30"}};
    // Each listed column shows its two-digit date 18 pixels into the column at y 16.
    for (const Expected& e : expected) {
        const DrawCall* text = TextAt({Left(e.column) + 18, 16});
        ASSERT_NE(text, nullptr) << e.column;
        EXPECT_EQ(text->text, e.day);
    }
    // Column 61 lies past the 61 days from March 31 to April 30, so nothing is drawn there.
    EXPECT_EQ(TextAt({Left(61) + 18, 16}), nullptr);
    EXPECT_TRUE(canvas.TextsEqualTo("SA").empty());  // no weekday band

    // Once, in the top band: the day numbers below it stay clear.
    const auto captions = canvas.TextsEqualTo("L  A  S  T   M  O  N  T  H");
    ASSERT_EQ(captions.size(), 1u);
    EXPECT_EQ(captions[0]->from, (Point{Left(12), 0}));
    EXPECT_LE(captions[0]->from.y + canvas.CharHeight(captions[0]->style.font), 16);
    EXPECT_EQ(captions[0]->color, kTestYellow);
    EXPECT_EQ(Calls(DrawCall::Kind::Icon).size(), 3u);
}

TEST_F(BoardLastMonthTest, NoDayLinesButTheRowSeparators) {
    view.showGrid = true;
    Paint();
    int separators = 0;
    for (const DrawCall* line : Calls(DrawCall::Kind::Line)) {
        // Every line drawn is horizontal. Those that start at x 0 are the row separators, and four
        // of them are expected.
        EXPECT_EQ(line->from.y, line->to.y) << line->ToString();
        separators += line->from.x == 0 ? 1 : 0;
    }
    EXPECT_EQ(separators, 4);
}

TEST_F(BoardLastMonthTest, HistoryPairingsWithRestAndTheirDesignators) {
    TPilot& employee = Employee(1);
    // Day 29 gets history values and a designator, while day 3 gets only a code.
    employee.history[29][kHistoryPairingStart] = 600;
    employee.history[29][kHistoryTafb] = 2880;
    employee.historyCode[29] = "V8101";
    employee.historyCode[3] = "SIM";
    Paint({0, 0, 4000, 1080});
    std::vector<const DrawCall*> bars;
    for (const DrawCall* fill : Calls(DrawCall::Kind::FillRect)) {
        if (fill->rect.top == Top(1) + 4) {
            bars.push_back(fill);
        }
    }
    // The duty bar and the rest bar after it share row 1's bar top and meet at Left(29) + 82.
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(bars[0]->rect, (Rect{Left(29) + 14, Top(1) + 4, Left(29) + 82, Top(2) - 2}));
    EXPECT_EQ(bars[0]->color, view.customColors[kDutyColor]);
    EXPECT_EQ(bars[1]->rect, (Rect{Left(29) + 82, Top(1) + 4, Left(29) + 97, Top(2) - 2}));
    EXPECT_EQ(bars[1]->color, view.customColors[kRestColor]);
    // By default "V8101" reads as "101"; with showFullPair it reads as "8101", and the code "SIM"
    // gains a leading space.
    EXPECT_EQ(TextAt({Left(29) + 2, Top(1) + 4})->text, "101");
    EXPECT_EQ(TextAt({Left(3) + 2, Top(1) + 4})->text, "SIM");

    view.showFullPair = true;
    Paint({0, 0, 4000, 1080});
    EXPECT_EQ(TextAt({Left(29) + 2, Top(1) + 4})->text, "8101");
    EXPECT_EQ(TextAt({Left(3) + 2, Top(1) + 4})->text, " SIM");
}

TEST_F(BoardLastMonthTest, CodesWithoutAPairingDrawNoBar) {
    Employee(0).historyCode[10] = "VAC";
    Employee(0).history[10][kHistoryWorked] = 1;
    Paint();
    for (const DrawCall* fill : Calls(DrawCall::Kind::FillRect)) {
        // A code on a worked day draws no bar in row 0, but its text is still drawn.
        EXPECT_NE(fill->rect.top, Top(0) + 4) << fill->ToString();
    }
    EXPECT_NE(TextAt({Left(10) + 2, Top(0) + 4}), nullptr);
}

TEST_F(BoardLastMonthTest, NamePrefixesOfTheLastMonthView) {
    struct Case {
        CrewGroup group;
        int special;
        const char* name;
    };
    // The mark after the row number depends on the crew group and special qualification: + for
    // flight attendants with 2, # and @ for captains with 1 and 3, and no mark with 4.
    const Case cases[] = {{CrewGroup::FlightAttendants, 2, "1 + ADAMS A"},
                          {CrewGroup::Captains, 1, "1 # ADAMS A"},
                          {CrewGroup::Captains, 3, "1 @ ADAMS A"},
                          {CrewGroup::Captains, 4, "1 ADAMS A"}};
    for (const Case& c : cases) {
        schedule.crewGroup = c.group;
        Employee(0).specialQualification = c.special;
        Paint();
        EXPECT_EQ(canvas.TextsEqualTo(c.name).size(), 1u) << c.name;
    }
}

TEST_F(BoardLastMonthTest, TheMonthsOwnPairingsAreNotDrawn) {
    // The month's own pairing added here must never have its "234" drawn.
    AddPairing(0, 2, 1234, 1, 600, 900);
    Paint();
    EXPECT_TRUE(canvas.TextsEqualTo("234").empty());
}

TEST_F(BoardLastMonthTest, NothingButTheBackgroundWhileNotBuilt) {
    // An unbuilt board makes only its single background call, even when history codes are present.
    view.boardBuilt = false;
    Employee(1).historyCode[3] = "SIM";
    Paint();
    EXPECT_EQ(canvas.Calls().size(), 1u);
}

}  // namespace
}  // namespace tallow::testing
