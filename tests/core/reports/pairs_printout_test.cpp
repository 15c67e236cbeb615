/*
 * Tests PrintPairings, the one-page visual pairings printout. Each test adds seats to a
 * PrintMonth, rebuilds the lanes, prints through the scripted desktop and checks the page's
 * recorded draw calls against the geometry helpers below. Texts are checked by anchor and
 * alignment, and lines by their ends and pen width. Print expects exactly one job of one page.
 */
#include "core/reports/pairs_printout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/text_format.h"
#include "core/pairings/pair_lanes.h"
#include "core/pairings/pairing_selection.h"
#include "core/reports/print_month.h"

namespace tallow {
namespace {

using testing::CallsWhere;
using testing::PrintMonth;
using testing::TextsAt;

// Where the page promises to draw: day d's column starts at x = 5 + 30d,
// row r at y = 30 + 20r, lane k in row 6 + k.
int ColumnLeft(int day) {
    // Day 3, for example, starts at x = 95 and is centred at 110.
    return 5 + 30 * day;
}
int ColumnCentre(int day) {
    return ColumnLeft(day) + 15;
}
int LaneTop(int lane) {
    // Lane k sits in row 6 + k, so at y = 30 + 20 × (6 + k) = 150 + 20k.
    return 150 + 20 * lane;
}

class PairsPrintoutTest : public ::testing::Test {
  protected:
    // Lanes are rebuilt on every call, so seats added since an earlier print are laid out too.
    const RecordingCanvas& Print() {
        RebuildPairLanes(month_.schedule, lanes_, selection_);
        EXPECT_EQ(PrintPairings(month_.schedule, lanes_, month_.desktop), PrintResult::Printed);
        EXPECT_EQ(month_.desktop.printed.size(), 1U);
        EXPECT_EQ(month_.desktop.printed.back().pageCount, 1);
        return month_.desktop.printed.back().pages.at(0);
    }

    // The one text drawn with `text`; fails the test when there is not exactly one.
    const DrawCall* Only(const RecordingCanvas& page, const std::string& text) {
        // With several matches, the first is returned after the count check fails.
        const auto found = page.TextsEqualTo(text);
        EXPECT_EQ(found.size(), 1U) << text;
        return found.empty() ? nullptr : found[0];
    }

    PrintMonth month_;
    PairLanes lanes_;
    PairingSelection selection_;
};

TEST_F(PairsPrintoutTest, OneBlankPageBeforeTheBlocksAreBuilt) {
    month_.AddSeat({.number = 8101}, {{2, 1}});
    // With the board not built the page is blank. It still prints, with the file name as job name,
    // a 960 × 1160 page and its origin at (5, 30).
    month_.schedule.boardBuilt = 0;

    const RecordingCanvas& page = Print();
    EXPECT_TRUE(page.Calls().empty());
    const auto& job = month_.desktop.printed[0];
    EXPECT_EQ(job.jobName, "/blocks/YVRCA0425.jx2");
    EXPECT_EQ(job.page.width, 960);
    EXPECT_EQ(job.page.height, 1160);
    EXPECT_EQ(job.page.origin, (Point{5, 30}));
}

TEST_F(PairsPrintoutTest, NothingPrintsWithoutAPrinter) {
    month_.desktop.printResult = PrintResult::NoPrinter;
    // Without a printer the result is passed back, and nothing is recorded or shown.
    EXPECT_EQ(PrintPairings(month_.schedule, lanes_, month_.desktop), PrintResult::NoPrinter);
    EXPECT_TRUE(month_.desktop.printed.empty());
    EXPECT_TRUE(month_.desktop.messages.empty());
}

TEST_F(PairsPrintoutTest, HeaderLinesWithAverageCreditPerDayAndFileName) {
    // 600 + 600 + 300 credit over 2 + 2 + 1 days.
    month_.AddSeat({.number = 8101, .length = 2, .counted = 2, .credit = 600}, {{3, 1}, {10, 2}});
    month_.AddSeat({.number = 8102, .credit = 300}, {{5, -1}});

    const RecordingCanvas& page = Print();
    const std::string month(month_.schedule.MonthNameText());
    // The four heading lines sit at x 5 and y 30, 50, 75 and 90, left aligned and not opaque, all
    // in one font; the text is spelt as printed.
    const struct {
        std::string text;
        int y;
    } expected[] = {
        {"Tallowbright Visual Pairings. " + month + " 2025  Quick Reference Only. See Pairings",
         30},
        {"Avg Pair Credit 5:00 per/day.  File /blocks/YVRCA0425.jx2  Page 1", 50},
        {"Pairings are sorted in order of length, followed by continious duties. Pairings are "
         "then sub sorted by checkin time, from early to late. ",
         75},
        {"Stars below the pairing number indicate credit hours per day. * 4-5 hrs/day  ** 5-6 "
         "hrs/day  *** 6-7 hrs/day  **** 7 or more hrs/day.",
         90},
    };
    for (const auto& line : expected) {
        const DrawCall* call = Only(page, line.text);
        ASSERT_NE(call, nullptr);
        EXPECT_EQ(call->from, (Point{5, line.y}));
        EXPECT_EQ(call->style.align, TextAlign::Left);
        EXPECT_EQ(call->style.font, (Font{"Arial", 10, 6}));
        EXPECT_FALSE(call->style.opaque);
    }
}

TEST_F(PairsPrintoutTest, EachLaneCellShowsNumberStarsAndLayovers) {
    month_.AddSeat({.number = 8101, .report = 300, .credit = 420}, {{2, 1}});
    month_.AddSeat({.number = 42, .report = 400, .credit = 299}, {{2, 1}});
    // Two calendar days but one counted day: no layover is written.
    month_.AddSeat({.number = 8105, .report = 500, .length = 2, .credit = 300, .route = "YYC"},
                   {{20, 1}});
    month_.AddSeat({.number = 8103, .length = 3, .counted = 3, .credit = 1080, .route = "YYCYEG"},
                   {{2, 1}});
    month_.AddSeat({.number = 8104,
                    .length = 2,
                    .counted = 1,
                    .credit = 300,
                    .continuous = true,
                    .route = "YEG"},
                   {{7, 1}});

    const RecordingCanvas& page = Print();
    // Lanes 0, 1, 3 and 5 are used: 8105 shares lane 0 on day 20, and lanes 2 and 4 stay empty.
    ASSERT_EQ(lanes_.laneCount, 6);
    struct Cell {
        const char* number;
        int day;
        int lane;
        const char* stars;
    };
    // Numbers print with three digits (42 as 042), and stars follow credit per counted day. 8101
    // has 7:00 (****), 042 has 4:59 (*), 8105 has 5:00 over its one counted day (**), 8103 has
    // 1080 / 3 = 6:00 (***) and 8104 has 5:00 (**).
    const Cell cells[] = {{"8101", 2, 0, "****"},
                          {"042", 2, 1, "*"},
                          {"8105", 20, 0, "**"},
                          {"8103", 2, 3, "***"},
                          {"8104", 7, 5, "**"}};
    for (const Cell& cell : cells) {
        SCOPED_TRACE(cell.number);
        const DrawCall* number = Only(page, cell.number);
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->from, (Point{ColumnCentre(cell.day), LaneTop(cell.lane)}));
        EXPECT_EQ(number->style.align, TextAlign::Center);
        EXPECT_EQ(TextsAt(page, ColumnCentre(cell.day), LaneTop(cell.lane) + 11),
                  std::vector<std::string>{cell.stars});
    }
    // 8103's route YYCYEG gives one layover per night: the last two letters of YYC under day 3 and
    // of YEG under day 4, with nothing on its last day, day 5.
    EXPECT_EQ(TextsAt(page, ColumnLeft(3) + 5, LaneTop(3)), std::vector<std::string>{"YC"});
    EXPECT_EQ(TextsAt(page, ColumnLeft(4) + 5, LaneTop(3)), std::vector<std::string>{"EG"});
    EXPECT_TRUE(TextsAt(page, ColumnLeft(5) + 5, LaneTop(3)).empty());
    // Continuous 8104 shows -- on day 8 instead of its station, so EG is drawn only once, and
    // 8105, with one counted day, shows nothing on day 21.
    EXPECT_EQ(TextsAt(page, ColumnLeft(8) + 5, LaneTop(5)), std::vector<std::string>{"--"});
    EXPECT_TRUE(page.TextsEqualTo("EG").size() == 1);
    EXPECT_TRUE(TextsAt(page, ColumnLeft(21) + 5, LaneTop(0)).empty());
}

TEST_F(PairsPrintoutTest, DayHeadingsAndWeekLinesDownToTheLastLane) {
    month_.AddSeat({.number = 8101}, {{2, 1}});
    month_.AddSeat({.number = 8102}, {{2, 1}});

    const RecordingCanvas& page = Print();
    ASSERT_EQ(lanes_.laneCount, 2);
    // Each column shows its day number at y 110 and its weekday at y 130; 1 April 2025 is a
    // Tuesday.
    EXPECT_EQ(TextsAt(page, ColumnCentre(0), 110), std::vector<std::string>{"01"});
    EXPECT_EQ(TextsAt(page, ColumnCentre(0), 130), std::vector<std::string>{"TU"});
    EXPECT_EQ(TextsAt(page, ColumnCentre(29), 110), std::vector<std::string>{"30"});
    EXPECT_EQ(TextsAt(page, ColumnCentre(29), 130), std::vector<std::string>{"WE"});

    struct Expect {
        int day;
        int width;  // 0: no line
    };
    // Week lines stand at the left of a day. They have width 2 before Saturday (day 4) and Monday
    // (day 6), none before the Sundays at days 5 and 12, and width 1 at days 0, 3 and 29.
    const Expect expected[] = {{0, 1}, {3, 1}, {4, 2}, {5, 0}, {6, 2}, {12, 0}, {29, 1}};
    for (const Expect& e : expected) {
        SCOPED_TRACE(e.day);
        const int x = ColumnLeft(e.day);
        const auto lines = CallsWhere(page, DrawCall::Kind::Line, [x](const DrawCall& c) {
            return c.from.x == x && c.to.x == x;
        });
        if (e.width == 0) {
            EXPECT_TRUE(lines.empty());
            continue;
        }
        ASSERT_EQ(lines.size(), 1U);
        EXPECT_EQ(lines[0]->pen.width, e.width);
        EXPECT_EQ(lines[0]->from.y, 110);
        // Each vertical line runs from the headings at y 110 down to LaneTop(2), the top of the
        // row after the last lane.
        EXPECT_EQ(lines[0]->to.y, LaneTop(2));
    }
    const auto across = CallsWhere(page, DrawCall::Kind::Line,
                                   [](const DrawCall& c) { return c.from.y == c.to.y; });
    ASSERT_EQ(across.size(), 1U);
    // The one horizontal line spans the page width of 960, from x 5 to 965, at y 142 with pen
    // width 2.
    EXPECT_EQ(across[0]->from, (Point{5, 142}));
    EXPECT_EQ(across[0]->to, (Point{965, 142}));
    EXPECT_EQ(across[0]->pen.width, 2);
}

}  // namespace
}  // namespace tallow
