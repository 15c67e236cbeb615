// The board's frame: background, day lines, header, corner icons, summary
// lines, the watermark, and what an update rectangle or a scroll changes.

#include "core/board/board_painter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "board_fixture.h"

namespace tallow::testing {
namespace {

class BoardPainterTest : public BoardFixture {};

// Before the build, the painter only fills the update rectangle in the board colour, even with a
// pairing on the board, so exactly one call is recorded.
TEST_F(BoardPainterTest, OnlyTheBackgroundWhileTheBoardIsNotBuilt) {
    view.boardBuilt = false;
    view.customColors[kBoardBackgroundColor] = {10, 20, 30};
    AddPairing(0, 3, 1234, 2, 600, 1080);
    Paint({0, 0, 800, 600});
    ASSERT_EQ(canvas.Calls().size(), 1u) << canvas.Dump();
    EXPECT_EQ(canvas.Calls()[0].kind, DrawCall::Kind::FillRect);
    EXPECT_EQ(canvas.Calls()[0].rect, (Rect{0, 0, 800, 600}));
    EXPECT_EQ(canvas.Calls()[0].color, (Color{10, 20, 30}));
}

// With the board built, the first call fills the whole default update, 1920 by 1080, in the
// default board colour 192,192,192, so everything else draws over it.
TEST_F(BoardPainterTest, BackgroundComesFirstInTheBoardColour) {
    Paint();
    ASSERT_FALSE(canvas.Calls().empty());
    EXPECT_EQ(canvas.Calls()[0].kind, DrawCall::Kind::FillRect);
    EXPECT_EQ(canvas.Calls()[0].rect, (Rect{0, 0, 1920, 1080}));
    EXPECT_EQ(canvas.Calls()[0].color, (Color{192, 192, 192}));
}

// A month's first and last dates, and the day count SetMonth must derive from them.
struct MonthCase {
    Date first;
    Date last;
    int dayCount;
};

class MonthEndLineTest : public BoardFixture, public ::testing::WithParamInterface<MonthCase> {};

TEST_P(MonthEndLineTest, RedDoubleLineAtTheFirstDayAfterTheMonth) {
    const MonthCase& month = GetParam();
    SetMonth(month.first, month.last);
    ASSERT_EQ(schedule.dayCount, month.dayCount);
    view.showGrid = true;
    // The 4000-pixel-wide update reaches well past the month, so the columns after it are drawn
    // too.
    Paint({0, 0, 4000, 1080});

    // x is where column dayCount's usual line would sit; for April that is column 30, the first
    // day after the month. The red pair sits one pixel either side of it, and nothing is drawn at
    // x itself.
    const int x = Left(month.dayCount) + 1;
    for (int lineX : {x - 1, x + 1}) {
        const auto lines = VerticalLinesAt(lineX);
        ASSERT_EQ(lines.size(), 1u) << lineX;
        EXPECT_EQ(lines[0]->pen, (Pen{kTestRed, 1, LineStyle::Solid}));
        EXPECT_EQ(lines[0]->from.y, 0);
        EXPECT_EQ(lines[0]->to.y, Top(3));  // the bottom of the last displayed row
    }
    EXPECT_TRUE(VerticalLinesAt(x).empty());

    // Every other column up to N + 31 gets a dotted line; the red pair is the only solid one.
    int dotted = 0;
    int solid = 0;
    // Only vertical lines are day lines; horizontal row separators are skipped.
    for (const DrawCall* line : Calls(DrawCall::Kind::Line)) {
        if (line->from.x != line->to.x) {
            continue;
        }
        (line->pen.style == LineStyle::Dotted ? dotted : solid)++;
    }
    // Columns 0 to N + 31 give N + 32 line positions; column N carries the red pair, which leaves
    // N + 31 dotted lines, e.g. 59 for February's 28 days.
    EXPECT_EQ(solid, 2);
    EXPECT_EQ(dotted, month.dayCount + 31);
    // The last line is at column N + 31, the right edge of column N + 30; column N + 32 gets none.
    EXPECT_EQ(VerticalLinesAt(Left(month.dayCount + 31) + 1).size(), 1u);
    EXPECT_TRUE(VerticalLinesAt(Left(month.dayCount + 32) + 1).empty());
}

INSTANTIATE_TEST_SUITE_P(
    MonthLengths, MonthEndLineTest,
    ::testing::Values(MonthCase{Date::FromDmy(1, 2, 2027), Date::FromDmy(28, 2, 2027), 28},
                      MonthCase{Date::FromDmy(1, 4, 2027), Date::FromDmy(30, 4, 2027), 30},
                      MonthCase{Date::FromDmy(1, 5, 2027), Date::FromDmy(31, 5, 2027), 31}));

TEST_F(BoardPainterTest, WeekendLinesFrameEachWeekendAndTurnBlueUnderTheSearchFilter) {
    // May 2027 starts on a Saturday: column 0 is SA, 1 SU, 2 MO, 7 SA.
    struct Case {
        bool searchActive;
        bool showGrid;
        int column;
        bool drawn;
        Color color;
    };
    // Without the grid, only the left lines of the Saturday and Monday columns are drawn, framing
    // the weekend: yellow, or blue under the search filter. With the grid, every column gets a
    // grey line whatever the filter, Sunday and Tuesday included.
    const Case cases[] = {
        {false, false, 0, true, kTestYellow}, {false, false, 2, true, kTestYellow},
        {false, false, 7, true, kTestYellow}, {false, false, 1, false, {}},
        {false, false, 3, false, {}},         {true, false, 0, true, kTestBlue},
        {true, false, 2, true, kTestBlue},    {false, true, 3, true, kTestGrey},
        {true, true, 1, true, kTestGrey},
    };
    // The view flags carry over between cases, so each case sets both of them before painting.
    for (const Case& c : cases) {
        view.searchActive = c.searchActive;
        view.showGrid = c.showGrid;
        Paint();
        const auto lines = VerticalLinesAt(Left(c.column) + 1);
        ASSERT_EQ(lines.size(), c.drawn ? 1u : 0u) << "column " << c.column;
        if (c.drawn) {
            EXPECT_EQ(lines[0]->pen, (Pen{c.color, 1, LineStyle::Dotted})) << "column " << c.column;
        }
    }
}

TEST_F(BoardPainterTest, ClockChangeLineOnlyWhenTheMonthHasOne) {
    // The change time is counted in minutes from day 0. A time alone draws nothing until dstShift
    // is non-zero.
    schedule.dstChangeAt = 10 * 1440 + 120;  // 02:00 on day 10
    Paint();
    // 14520 minutes times 34 pixels over 1440 truncates to 342, so the line sits at x 546.
    const int x = 204 + (10 * 1440 + 120) * 34 / 1440;
    EXPECT_TRUE(VerticalLinesAt(x).empty());

    schedule.dstShift = 60;
    Paint();
    const auto lines = VerticalLinesAt(x);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->pen, (Pen{kTestYellow, 1, LineStyle::Dotted}));
}

TEST_F(BoardPainterTest, DayHeaderShowsWeekdayDateAndBalance) {
    schedule.dayBalance[0] = 3;
    schedule.dayBalance[1] = -2;
    schedule.dayBalance[2] = 0;
    Paint({0, 0, 4000, 1080});
    struct Expected {
        int column;
        int band;
        const char* text;
        Color color;
    };
    // Each column has three 16-pixel bands: weekday, day of month and balance. Saturday is blue
    // and other days black; a positive balance is grey, while zero or negative is red and shown
    // without its sign, as 02 for -2. Columns 31 and 35 are June 1 and 5, a Tuesday and a
    // Saturday.
    const Expected expected[] = {
        {0, 0, "SA", kTestBlue}, {0, 1, "01", kBlack},  {0, 2, "03", kTestGrey},
        {1, 2, "02", kTestRed},  {2, 0, "MO", kBlack},  {2, 2, "00", kTestRed},
        {31, 0, "TU", kBlack},   {31, 1, "01", kBlack}, {35, 0, "SA", kTestBlue},
    };
    for (const Expected& e : expected) {
        // Header text is centred in the 34-pixel column, 18 pixels right of Left, at the top of
        // its band.
        const DrawCall* text = TextAt({Left(e.column) + 1 + 17, e.band * 16});
        ASSERT_NE(text, nullptr) << e.column << "/" << e.band << "\n" << canvas.Dump();
        EXPECT_EQ(text->text, e.text);
        EXPECT_EQ(text->color, e.color);
        EXPECT_EQ(text->style.align, TextAlign::Center);
    }
    // No balance after the month, nothing past column N + 30.
    EXPECT_EQ(TextAt({Left(31) + 18, 32}), nullptr);
    EXPECT_NE(TextAt({Left(61) + 18, 16}), nullptr);
    EXPECT_EQ(TextAt({Left(62) + 18, 16}), nullptr);
}

// The update starts at y 60, below the header, so its texts and the corner icons are skipped while
// the names still draw.
TEST_F(BoardPainterTest, HeaderIsSkippedWhenTheUpdateMissesIt) {
    Paint({0, 60, 1920, 1080});
    EXPECT_TRUE(canvas.TextsEqualTo("SA").empty());
    EXPECT_TRUE(Calls(DrawCall::Kind::Icon).empty());
    EXPECT_FALSE(canvas.TextsEqualTo("1 ADAMS A").empty());
}

TEST_F(BoardPainterTest, CornerIconsShowTheToolWindowsState) {
    struct Case {
        CrewGroup group;
        bool visible;
        Icon pairings;
        Icon toolbox;
        Icon third;
    };
    // The first two icons follow the pairings and toolbox windows; the third follows the bids
    // window for captains and first officers, and the filters window for flight attendants.
    const Case cases[] = {
        {CrewGroup::Captains, false, Icon::PairingsHidden, Icon::ToolboxHidden, Icon::BidsHidden},
        {CrewGroup::FirstOfficers, true, Icon::PairingsShown, Icon::ToolboxShown, Icon::BidsShown},
        {CrewGroup::FlightAttendants, false, Icon::PairingsHidden, Icon::ToolboxHidden,
         Icon::FiltersHidden},
        {CrewGroup::FlightAttendants, true, Icon::PairingsShown, Icon::ToolboxShown,
         Icon::FiltersShown},
    };
    for (const Case& c : cases) {
        schedule.crewGroup = c.group;
        // All four flags are set alike, so each icon's state can only come from the window it
        // stands for.
        view.pairingsVisible = view.toolboxVisible = view.bidsVisible = view.filtersVisible =
            c.visible;
        Paint();
        const auto icons = Calls(DrawCall::Kind::Icon);
        ASSERT_EQ(icons.size(), 3u);
        EXPECT_EQ(icons[0]->from, (Point{4, 4}));
        EXPECT_EQ(icons[0]->icon, c.pairings);
        EXPECT_EQ(icons[1]->from, (Point{44, 4}));
        EXPECT_EQ(icons[1]->icon, c.toolbox);
        EXPECT_EQ(icons[2]->from, (Point{84, 4}));
        EXPECT_EQ(icons[2]->icon, c.third);
    }
}

TEST_F(BoardPainterTest, NoDisplayedRowsLeavesHeaderWeekendLinesAndSummary) {
    schedule.displayedRows = 0;
    AddPairing(0, 3, 1234, 2, 600, 1080);
    Paint();
    // With no rows, the day lines stop at the header's bottom, y 49, and the summary starts 4
    // pixels lower at 53; no name, bar or pairing number is drawn.
    for (const DrawCall& call : canvas.Calls()) {
        switch (call.kind) {
            case DrawCall::Kind::Line:
                // Day lines only, down to the header's bottom.
                EXPECT_EQ(call.from.x, call.to.x) << call.ToString();
                EXPECT_EQ(call.to.y, 49) << call.ToString();
                break;
            case DrawCall::Kind::Text:
                // Nothing is written between the header's bottom and the first summary line.
                EXPECT_TRUE(call.from.y < 49 || call.from.y >= 53) << call.ToString();
                break;
            case DrawCall::Kind::FillRect:
                // The background and the summary band; no bars.
                EXPECT_EQ(call.color, (Color{192, 192, 192})) << call.ToString();
                break;
            default:
                break;
        }
    }
    EXPECT_TRUE(canvas.TextsEqualTo("1 ADAMS A").empty());
    EXPECT_TRUE(canvas.TextsEqualTo("234").empty());
    EXPECT_FALSE(VerticalLinesAt(Left(0) + 1).empty());
    const auto labels = canvas.TextsEqualTo("E RESERVE DAYS");
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->from, (Point{0, 53}));
}

TEST_F(BoardPainterTest, SummaryCountsReserveCodesOfAllEmployees) {
    schedule.displayedRows = 2;  // employee 2 is hidden but still counted
    auto code = [this](int row, int day, const char* crewCode) {
        Employee(row).dayCrewCode[static_cast<size_t>(day)] = crewCode;
    };
    code(0, 0, "RE");
    code(1, 0, "ER");
    code(2, 0, "RE");
    code(0, 1, "AR");
    code(1, 4, "BR");
    code(2, 4, "RB");
    code(0, 5, "RK");
    code(1, 5, "KR");   // counts nowhere
    code(0, 31, "RE");  // after the month: not a summary day
    Paint({0, 0, 4000, 1080});

    // Summary lines start 4 pixels below the last displayed row and are 23 pixels apart.
    const int top = Top(2) + 4;
    const auto label = canvas.TextsEqualTo("RK RESERVE DAY");
    ASSERT_EQ(label.size(), 1u);
    EXPECT_EQ(label[0]->from, (Point{0, top + 3 * 23}));
    EXPECT_EQ(label[0]->color, kTestBlue);

    auto countAt = [&](int line, int day) -> std::string {
        // One-digit counts start 9 pixels into the day and two-digit counts 5; the suffix tells
        // which position matched.
        for (int dx : {5, 9}) {
            if (const DrawCall* text = TextAt({Left(day) + dx, top + line * 23})) {
                return text->text + (dx == 5 ? "@5" : "@9");
            }
        }
        return "none";
    };
    EXPECT_EQ(countAt(0, 0), "3@9");
    EXPECT_EQ(countAt(1, 1), "1@9");
    EXPECT_EQ(countAt(2, 4), "2@9");
    EXPECT_EQ(countAt(3, 5), "1@9");
    EXPECT_EQ(countAt(3, 0), "0@9");
    EXPECT_EQ(countAt(0, 31), "none");

    for (int row = 0; row < 12; ++row) {
        Employee(row).dayCrewCode[7] = "RA";
    }
    schedule.employeeCount = 12;
    Paint({0, 0, 4000, 1080});
    EXPECT_EQ(countAt(1, 7), "12@5");

    // The second board-colour fill is the summary band: ten 23-pixel lines make 230 pixels, across
    // the whole update width.
    const auto band = Fills(view.customColors[kBoardBackgroundColor]);
    ASSERT_EQ(band.size(), 2u);
    EXPECT_EQ(band[1]->rect, (Rect{0, top, 4000, top + 230}));
}

// Each viewer kind writes its spaced-out name, repeated into a 176-character grey text, at x 206
// on every displayed row.
TEST_F(BoardPainterTest, ViewerFilesCarryAWatermarkOnEveryRow) {
    struct Case {
        FileKind kind;
        const char* start;
    };
    const Case cases[] = {
        {FileKind::PreBuild, "P  R  E  B  U  I  L  D  P  R"},
        {FileKind::PreSked, "P  R  E  S  K  E  D   P  R"},
        {FileKind::Final, "F  I  N  A  L   F  I"},
    };
    for (const Case& c : cases) {
        schedule.fileKind = c.kind;
        Paint();
        for (int row = 0; row < 3; ++row) {
            const DrawCall* mark = TextAt({206, Top(row) + 4});
            ASSERT_NE(mark, nullptr) << row;
            EXPECT_EQ(mark->text.size(), 176u);
            EXPECT_EQ(mark->text.rfind(c.start, 0), 0u) << mark->text;
            EXPECT_EQ(mark->color, (Color{160, 160, 160}));
        }
    }
    // Working files and the cast value draw no watermark at all.
    for (FileKind none : {FileKind::Working, static_cast<FileKind>(7)}) {
        schedule.fileKind = none;
        Paint();
        EXPECT_EQ(TextAt({206, Top(0) + 4}), nullptr);
    }
}

TEST_F(BoardPainterTest, UpdateRectangleLimitsRowsAndColumns) {
    AddPairing(0, 3, 1111, 3, 600, 600);   // runs into column 5
    AddPairing(1, 5, 2222, 1, 300, 900);   // in the rectangle
    AddPairing(1, 20, 3333, 1, 300, 900);  // far to the right
    AddPairing(2, 5, 4444, 1, 300, 900);   // on a row outside it
    view.showGrid = true;
    // Row 0's separator lies on the rectangle's top edge; its cells do not.
    Paint({Left(5), Top(1), Left(6), Top(2) - 1});

    // Only what crosses row 1, column 5 is drawn: the names, header and summary lie outside it,
    // and so do 1111's row and the other pairings' rows or columns.
    EXPECT_TRUE(canvas.TextsEqualTo("1 ADAMS A").empty());
    EXPECT_TRUE(canvas.TextsEqualTo("2 BAKER B").empty());
    EXPECT_TRUE(canvas.TextsEqualTo("SA").empty());
    EXPECT_TRUE(canvas.TextsEqualTo("222").size() == 1);
    EXPECT_TRUE(canvas.TextsEqualTo("333").empty());
    EXPECT_TRUE(canvas.TextsEqualTo("444").empty());
    EXPECT_TRUE(canvas.TextsEqualTo("E RESERVE DAYS").empty());
    EXPECT_TRUE(canvas.TextsEqualTo("111").empty());
    // Only the two day lines bordering the rectangle's column are drawn.
    int dayLines = 0;
    for (const DrawCall* line : Calls(DrawCall::Kind::Line)) {
        if (line->from.x == line->to.x) {
            ++dayLines;
            EXPECT_GE(line->from.x, Left(4)) << line->ToString();
            EXPECT_LE(line->from.x, Left(6)) << line->ToString();
        }
    }
    EXPECT_EQ(dayLines, 2);
}

// The pairing starts at column 3, outside the rectangle, yet its one duty fill is drawn, ending at
// its release of 10:00 on column 5, 14 pixels in, and its number is drawn once.
TEST_F(BoardPainterTest, APairingFromAnEarlierColumnIsDrawnWhereItReachesTheUpdate) {
    AddPairing(1, 3, 1111, 3, 600, 600);
    Paint({Left(5), Top(1), Left(6), Top(2) - 1});
    EXPECT_EQ(canvas.TextsEqualTo("111").size(), 1u);
    const auto bars = Fills(view.customColors[kDutyColor]);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0]->rect.right, Left(5) + 14);
}

TEST_F(BoardPainterTest, NamesAreaAndHeaderStayAtTheScrollPosition) {
    AddPairing(2, 8, 5678, 1, 600, 1000);
    view.firstColumn = 3;
    view.firstRow = 1;
    Paint();
    // firstColumn 3 moves the names area by three 34-pixel columns, and firstRow 1 moves the
    // header and icons down 23 pixels, so they keep their place on screen.
    const int x = 3 * 34;
    const int y = 23;
    EXPECT_TRUE(canvas.TextsEqualTo("1 ADAMS A").empty());  // scrolled away
    const auto name = canvas.TextsEqualTo("2 BAKER B");
    ASSERT_EQ(name.size(), 1u);
    EXPECT_EQ(name[0]->from, (Point{x, Top(1) + 4}));
    const auto icons = Calls(DrawCall::Kind::Icon);
    ASSERT_EQ(icons.size(), 3u);
    EXPECT_EQ(icons[0]->from, (Point{x + 4, y + 4}));
    // Header from the first visible column, in the band at the scroll offset.
    EXPECT_NE(TextAt({Left(3) + 18, y}), nullptr);
    EXPECT_EQ(TextAt({Left(2) + 18, y}), nullptr);
    // Day cells are clipped to the right of the names area at its scrolled place.
    bool clipped = false;
    for (const DrawCall* clip : Calls(DrawCall::Kind::PushClip)) {
        clipped = clipped || clip->rect.left == x + 205;
    }
    EXPECT_TRUE(clipped);
    // Row 2's pairing on day 8 is still in view and drawn.
    EXPECT_EQ(canvas.TextsEqualTo("678").size(), 1u);
}

}  // namespace
}  // namespace tallow::testing
