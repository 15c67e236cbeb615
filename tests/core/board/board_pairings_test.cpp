// Pairings on the board: bar and rest-bar extents, colours by seat and
// training type, requested days off under a bar, numbers, locks, layovers.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "board_fixture.h"

namespace tallow::testing {
namespace {

// These are the bar colours for training day types 1, 2 and 3 on a pilot seat, as the colour cases
// show.
constexpr Color kIndoc{102, 178, 255};
constexpr Color kCheck{255, 51, 153};
constexpr Color kRecurrent{196, 255, 128};

class BoardPairingsTest : public BoardFixture {
  protected:
    Color Duty() const { return view.customColors[kDutyColor]; }
    Color Rest() const { return view.customColors[kRestColor]; }
    // The fills inside row `row`'s bar band, in drawing order.
    std::vector<const DrawCall*> BarFills(int row) const {
        std::vector<const DrawCall*> found;
        for (const DrawCall* fill : Calls(DrawCall::Kind::FillRect)) {
            if (fill->rect.top >= Top(row) + 4 && fill->rect.bottom <= Top(row + 1) - 2 &&
                fill->rect.left >= 205) {
                found.push_back(fill);
            }
        }
        return found;
    }
};

TEST_F(BoardPairingsTest, BarRunsFromReportToReleaseThenTheRestBar) {
    AddPairing(0, 3, 1234, 2, 600, 1080);
    Paint();
    const auto fills = BarFills(0);
    ASSERT_EQ(fills.size(), 2u) << canvas.Dump();
    // 34 pixels a day: 10:00 is 14 pixels in, 18:00 25 pixels, 11 hours of rest 15 pixels.
    EXPECT_EQ(fills[0]->rect, (Rect{Left(3) + 14, Top(0) + 4, Left(4) + 25, Top(1) - 2}));
    EXPECT_EQ(fills[0]->color, Duty());
    EXPECT_EQ(fills[1]->rect, (Rect{Left(4) + 25, Top(0) + 4, Left(4) + 40, Top(1) - 2}));
    EXPECT_EQ(fills[1]->color, Rest());
    // "234" is 21 pixels wide: on its bar, it would end past the day's
    // right edge less 2, so it ends there.
    const DrawCall* number = TextAt({Left(3) + 11, Top(0) + 4});
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->text, "234");
    EXPECT_EQ(number->color, kBlack);
    EXPECT_EQ(number->style.font, view.boardFont);
}

TEST_F(BoardPairingsTest, CabinCrewRestLastsTwelveHours) {
    schedule.crewGroup = CrewGroup::FlightAttendants;
    // 06:00 is 360 times 34 over 1440, 8.5, so 8; 20:00 is 28.3, so 28. Twelve hours of rest take
    // 17 pixels, where the first test's 11 hours take 15.
    AddPairing(1, 0, 5001, 1, 360, 1200);
    Paint();
    const auto fills = BarFills(1);
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[0]->rect.left, Left(0) + 8);
    EXPECT_EQ(fills[0]->rect.right, Left(0) + 28);
    EXPECT_EQ(fills[1]->rect.right, Left(0) + 28 + 17);
}

TEST_F(BoardPairingsTest, MonthEndPairingRunsIntoTheFollowingDaysInItsStartDaysColour) {
    ASSERT_EQ(schedule.dayCount, 31);
    // Starting on day 30 of 31, a three-day pairing ends on day 32. Only dayType[30] is set, and
    // the whole bar takes its check colour. Report 15:00 is 21 pixels in, release 10:00 on day 32
    // is 14, and the rest bar adds 15.
    TPair& pairing = AddPairing(0, 30, 4321, 3, 900, 600);
    pairing.dayType[30] = 2;
    Paint({0, 0, 4000, 1080});
    const auto fills = BarFills(0);
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[0]->rect, (Rect{Left(30) + 21, Top(0) + 4, Left(32) + 14, Top(1) - 2}));
    EXPECT_EQ(fills[0]->color, kCheck);
    EXPECT_EQ(fills[1]->rect.left, Left(32) + 14);
    EXPECT_EQ(fills[1]->rect.right, Left(32) + 29);
}

TEST_F(BoardPairingsTest, BarColourBySeatAndTrainingType) {
    struct Case {
        const char* position;
        int32_t dayType;
        int day;
        Color bar;
        Color rest;
    };
    const Color duty = Duty();
    const Color rest = Rest();
    // A PU seat swaps the colours, putting the rest colour on the bar and the duty colour after
    // it, whatever the type. Type 9 keeps the duty colour like 0, and on day 33, past the month,
    // no type is set.
    const Case cases[] = {
        {"CA", 0, 5, duty, rest},       {"CA", 1, 5, kIndoc, rest}, {"FO", 2, 5, kCheck, rest},
        {"CA", 3, 5, kRecurrent, rest}, {"CA", 9, 5, duty, rest},   {"PU", 1, 5, rest, duty},
        {"PU", 0, 33, rest, duty},      {"CA", 0, 33, duty, rest},
    };
    for (const Case& c : cases) {
        // Resetting lastPairing and clearing row 2 leaves only this case's pairing on the row, so
        // exactly two fills are found.
        schedule.lastPairing = -1;
        Employee(2).dayPairing.fill(kDayFree);
        TPair& pairing = AddPairing(2, c.day, 777, 1, 300, 900);
        pairing.position = c.position;
        if (c.day < 31) {
            pairing.dayType[static_cast<size_t>(c.day)] = c.dayType;
        }
        Paint({0, 0, 4000, 1080});
        const auto fills = BarFills(2);
        ASSERT_EQ(fills.size(), 2u) << c.position << c.dayType;
        EXPECT_EQ(fills[0]->color, c.bar) << c.position << c.dayType << " day " << c.day;
        EXPECT_EQ(fills[1]->color, c.rest) << c.position << c.dayType << " day " << c.day;
    }
}

TEST_F(BoardPairingsTest, ExtraCrewSeatIsWhiteWithItsTypeAlongTheBottom) {
    struct Case {
        int32_t dayType;
        bool strip;
        Color color;
    };
    const Case cases[] = {{1, true, kIndoc}, {2, true, kCheck}, {0, false, {}}, {3, false, {}}};
    for (const Case& c : cases) {
        schedule.lastPairing = -1;
        TPair& pairing = AddPairing(0, 3, 888, 1, 300, 900);
        // A negative kOperatesAssigned on the start day marks the extra-crew seat.
        pairing.operates[3] = -kOperatesAssigned;
        pairing.dayType[3] = c.dayType;
        Paint();
        const auto fills = BarFills(0);
        // Report 05:00 is 7 pixels in and release 15:00 is 21.
        const Rect bar{Left(3) + 7, Top(0) + 4, Left(3) + 21, Top(1) - 2};
        // The bar is filled, then whitened over the same rectangle. For indoc and check, a 2-pixel
        // strip in the type's colour lines its bottom. The rest bar comes last.
        ASSERT_EQ(fills.size(), c.strip ? 4u : 3u) << c.dayType;
        EXPECT_EQ(fills[0]->rect, bar);
        EXPECT_EQ(fills[1]->rect, bar);
        EXPECT_EQ(fills[1]->color, kWhite);
        if (c.strip) {
            EXPECT_EQ(fills[2]->rect, (Rect{bar.left, bar.bottom - 2, bar.right, bar.bottom}));
            EXPECT_EQ(fills[2]->color, c.color);
        }
    }
}

TEST_F(BoardPairingsTest, RequestedDaysOffUnderTheBarAreRefilledPerDay) {
    AddPairing(0, 3, 1234, 3, 600, 600);
    // Any of the non-zero values set here triggers a refill; day 6 lies after the pairing and gets
    // none.
    Employee(0).dayOffRequest[3] = 1;
    Employee(0).dayOffRequest[4] = 13;
    Employee(0).dayOffRequest[5] = 25;
    Employee(0).dayOffRequest[6] = 2;  // after the pairing
    Paint();
    const Color requested = view.customColors[kRequestedDayOffColor];
    const auto refills = Fills(requested);
    ASSERT_EQ(refills.size(), 3u);
    const int top = Top(0) + 4;
    const int bottom = Top(1) - 2;
    // Each refill covers only the bar's part of its day: from 10:00 on the start day, the whole
    // middle day, and up to 10:00 on the release day.
    EXPECT_EQ(refills[0]->rect, (Rect{Left(3) + 14, top, Left(4), bottom}));
    EXPECT_EQ(refills[1]->rect, (Rect{Left(4), top, Left(5), bottom}));
    EXPECT_EQ(refills[2]->rect, (Rect{Left(5), top, Left(5) + 14, bottom}));
}

TEST_F(BoardPairingsTest, ARequestOnAReleaseDayPastTheBarRefillsNothing) {
    AddPairing(0, 3, 1234, 2, 600, 0);  // releases at midnight: nothing of day 4 is covered
    Employee(0).dayOffRequest[4] = 1;
    Paint();
    EXPECT_TRUE(Fills(view.customColors[kRequestedDayOffColor]).empty());
}

TEST_F(BoardPairingsTest, ShowFullPairDecidesHowManyDigitsShow) {
    struct Case {
        int number;
        bool full;
        const char* shown;
    };
    // Without showFullPair, the last three digits show, padded with zeros; with it, at least four
    // show, and all five of 12345.
    const Case cases[] = {{1234, false, "234"}, {1234, true, "1234"},  {56, false, "056"},
                          {56, true, "0056"},   {12345, false, "345"}, {12345, true, "12345"}};
    for (const Case& c : cases) {
        schedule.lastPairing = -1;
        AddPairing(1, 2, c.number, 1, 0, 900);
        view.showFullPair = c.full;
        Paint();
        // Report 00:00 puts the bar at the day's edge, so the number starts at the 2-pixel
        // minimum.
        const DrawCall* text = TextAt({Left(2) + 2, Top(1) + 4});
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text, c.shown);
    }
}

// The number starts one pixel into its bar, but never before the day's left
// edge + 2 and, while it fits the day, never so late that it ends past the
// day's right edge less 2. Characters are 7 pixels wide, days 34.
TEST_F(BoardPairingsTest, TheNumberSitsOnItsBarAsFarAsItsDayAllows) {
    struct Case {
        int32_t report;
        bool full;
        int x;  // from the day's left edge
    };
    const Case cases[] = {
        {0, false, 2},     // the bar starts at the edge
        {60, false, 2},    // 1 pixel in
        {300, false, 8},   // 7 pixels in
        {480, false, 11},  // 11 pixels in: "234" ends at 32
        {900, false, 11},  // 21 pixels in: as far as it goes
        {300, true, 4},    // "1234" ends at 32
        {1380, true, 4},
    };
    for (const Case& c : cases) {
        schedule.lastPairing = -1;
        // A release at 23:59 keeps the one-day bar inside column 2.
        AddPairing(1, 2, 1234, 1, c.report, 1439);
        view.showFullPair = c.full;
        Paint();
        const DrawCall* number = nullptr;
        // The pairing number is the row's last text at or right of Left(2); the name lies left of
        // it.
        for (const DrawCall* text : TextsInRow(1)) {
            if (text->from.x >= Left(2)) {
                number = text;
            }
        }
        ASSERT_NE(number, nullptr) << c.report;
        EXPECT_EQ(number->from, (Point{Left(2) + c.x, Top(1) + 4}))
            << number->text << " reporting at " << c.report;
    }
}

TEST_F(BoardPairingsTest, FrenchPairingsBoldAndPurserSeatsUnderlinedForCabinCrew) {
    TPair& french = AddPairing(0, 2, 1111, 1, 0, 900);
    french.displayText = "V1111 FRENCH PAIRING";
    french.position = "PU";
    Paint();
    // For pilots, the French text and the PU seat change nothing: the regular font and no line.
    EXPECT_EQ(TextAt({Left(2) + 2, Top(0) + 4})->style.font, view.boardFont);
    auto purserLine = [&] {
        for (const DrawCall* line : Calls(DrawCall::Kind::Line)) {
            // The purser line runs from 3 to 31 pixels into the day, one pixel below the bar's
            // top.
            if (line->from == Point{Left(2) + 3, Top(0) + 5} &&
                line->to == Point{Left(2) + 31, Top(0) + 5}) {
                return true;
            }
        }
        return false;
    };
    EXPECT_FALSE(purserLine());

    schedule.crewGroup = CrewGroup::FlightAttendants;
    Paint();
    EXPECT_EQ(TextAt({Left(2) + 2, Top(0) + 4})->style.font, view.boardBoldFont);
    EXPECT_TRUE(purserLine());

    // Text and seat change together here, so this only shows that bold and underline both go once
    // neither holds.
    french.displayText = "V1111";
    french.position = "FA";
    Paint();
    EXPECT_EQ(TextAt({Left(2) + 2, Top(0) + 4})->style.font, view.boardFont);
    EXPECT_FALSE(purserLine());
}

TEST_F(BoardPairingsTest, LockedInPairingIsUnderlinedTwice) {
    AddPairing(1, 7, 1234, 2, 600, 1080);
    Paint();
    auto lockLines = [&] {
        std::vector<int> ys;
        for (const DrawCall* line : Calls(DrawCall::Kind::Line)) {
            if (line->from.x == Left(7) + 3 && line->to.x == Left(7) + 31 &&
                line->color == kBlack) {
                ys.push_back(line->from.y);
            }
        }
        return ys;
    };
    EXPECT_TRUE(lockLines().empty());
    Employee(1).dayLocked[7] = 1;
    Paint();
    // The lock lines are the two pixel rows just above row 2's top, where row 1's bar ends.
    EXPECT_EQ(lockLines(), (std::vector<int>{Top(2) - 2, Top(2) - 1}));
}

TEST_F(BoardPairingsTest, LayoversOneColumnFurtherPerStation) {
    struct Case {
        int length;
        const char* route;
        bool showLayovers;
        bool full;
        std::vector<std::pair<int, std::string>> expected;  // column offset and text
    };
    // The route is read three letters to a station, and station i goes in column 10 + i: its last
    // two letters 5 pixels in, or the whole station 2 pixels in with showFullLayOver. A one-day
    // pairing, or showLayovers off, shows no layover.
    const Case cases[] = {
        {2, "YOW", true, false, {{1, "OW"}}},
        {2, "YOW", true, true, {{1, "YOW"}}},
        {3, "YOWYUL", true, false, {{1, "OW"}, {2, "UL"}}},
        {3, "YOWYU", true, true, {{1, "YOW"}}},  // a partial station is no station
        {2, "YOW", false, true, {}},
        {1, "YOW", true, true, {}},
    };
    for (const Case& c : cases) {
        schedule.lastPairing = -1;
        TPair& pairing = AddPairing(2, 10, 4444, c.length, 600, 1000);
        pairing.route = c.route;
        view.showLayovers = c.showLayovers;
        view.showFullLayOver = c.full;
        Paint();
        std::vector<std::pair<int, std::string>> found;
        for (const DrawCall* text : TextsInRow(2)) {
            // Offsets 1 to 3 cover every column that any case's layovers could reach.
            for (int offset = 1; offset <= 3; ++offset) {
                const int left = Left(10 + offset);
                if (text->from == Point{left + 2, Top(2) + 4} ||
                    text->from == Point{left + 5, Top(2) + 4}) {
                    found.emplace_back(offset, text->text);
                    EXPECT_EQ(text->from.x, left + (c.full ? 2 : 5)) << c.route;
                }
            }
        }
        EXPECT_EQ(found, c.expected) << c.route << " length " << c.length;
    }
}

TEST_F(BoardPairingsTest, DamagedSeatIndexesDrawNothing) {
    Employee(0).dayPairing[3] = 2999;  // beyond the seats in use
    Employee(0).dayPairing[4] = 70000;
    Employee(0).dayPairing[5] = -7;
    Paint();
    // None of the three indexes, large or negative, yields a fill in row 0's bar band.
    EXPECT_TRUE(BarFills(0).empty());
}

}  // namespace
}  // namespace tallow::testing
