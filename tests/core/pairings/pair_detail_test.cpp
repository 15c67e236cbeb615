// The pairing detail window: where it opens, what its caption sums up, the
// text it shows and the colour that marks the day's type.

#include "core/pairings/pair_detail.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/platform/recording_canvas.h"
#include "pair_detail_month.h"

namespace tallow::testing {
namespace {

// Height of the caption bar passed to OpenPairDetail; it is added on top of the client height when
// the frame is sized.
constexpr int kCaptionBar = 23;
constexpr Rect kBoard{0, 0, 1600, 1000};

// Each of the count lines ends in a newline, so each one adds one to the detail's line count.
std::string TextOfLines(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += "LINE " + std::to_string(i) + "\n";
    }
    return text;
}

// The client is 16 pixels per counted line plus 41, and the frame adds the caption bar and is
// centred vertically on the mouse. Ten lines give 224, top 400 - 112 = 288; one unbroken line
// counts as none, 41 + 23 = 64, top 368. Near the bottom the frame ends on the board's 1000. Its
// top and left stay at 1 or more, and 70 lines keep their full 1184 height on a 600-pixel board.
TEST(PairDetailTest, SizesAndPlacesTheWindowOverTheBoard) {
    const struct {
        const char* name;
        std::string text;
        Point mouse;
        Rect board;
        Rect frame;
    } cases[] = {
        // 10 lines: 10 * 16 + 41 = 201 plus the caption bar, centred on the mouse.
        {"ten lines", TextOfLines(10), {500, 400}, kBoard, {183, 288, 983, 512}},
        {"no line break", "ONE LINE ONLY", {500, 400}, kBoard, {183, 368, 983, 432}},
        {"line ends with carriage returns",
         "A\r\nB\r\nC\r\n",
         {500, 400},
         kBoard,
         {183, 344, 983, 456}},
        {"near the right edge", TextOfLines(10), {1550, 400}, kBoard, {965, 288, 1765, 512}},
        {"near the bottom", TextOfLines(10), {500, 950}, kBoard, {183, 776, 983, 1000}},
        {"near the top left corner", TextOfLines(10), {100, 20}, kBoard, {1, 1, 801, 225}},
        {"board narrower than the window",
         TextOfLines(10),
         {300, 400},
         {0, 0, 500, 1000},
         {1, 288, 801, 512}},
        {"taller than the board",
         TextOfLines(70),
         {500, 300},
         {0, 0, 1600, 600},
         {183, 1, 983, 1185}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        DetailMonth month;
        const int seat = month.AddSeat(8101, {300}, {4});
        month.Seat(seat).displayText = test.text;
        const PairDetail detail =
            OpenPairDetail(month.schedule, seat, 4, test.mouse, test.board, kCaptionBar);
        ASSERT_TRUE(detail.IsOpen());
        EXPECT_EQ(detail.frame, test.frame);
        // ClientHeight is the frame height less the caption bar given at opening.
        EXPECT_EQ(detail.ClientHeight(), test.frame.Height() - kCaptionBar);
    }
}

// lineCount counts newlines, while lines also keeps an unended last line: "ONE\nTWO" gives two
// lines but a count of 1. Carriage returns are removed, and empty lines stay in place.
TEST(PairDetailTest, SplitsTheTextAtLineBreaks) {
    const struct {
        const char* name;
        std::string text;
        std::vector<std::string> lines;
        int lineCount;
    } cases[] = {
        {"every line ended", "V8101 ONE\nTWO\n", {"V8101 ONE", "TWO"}, 2},
        {"last line open", "ONE\nTWO", {"ONE", "TWO"}, 1},
        {"carriage returns dropped", "ONE\r\n\r\nTHREE\r\n", {"ONE", "", "THREE"}, 3},
        {"empty text", "", {}, 0},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        DetailMonth month;
        const int seat = month.AddSeat(8101, {300}, {4});
        month.Seat(seat).displayText = test.text;
        const PairDetail detail = OpenPairDetail(month.schedule, seat, 4, {500, 400}, kBoard, 0);
        EXPECT_EQ(detail.lines, test.lines);
        EXPECT_EQ(detail.lineCount, test.lineCount);
    }
}

// Days are zero-based, so 30 and beyond fall outside April, and seat 2 is past the two seats added
// here. Each case must give a closed detail with no caption and no lines.
TEST(PairDetailTest, ShowsNothingForASeatOrDayOutOfRange) {
    DetailMonth month;
    month.AddSeat(8101, {300}, {4});
    month.AddSeat(8102, {300}, {5});
    const struct {
        int seat;
        int day;
    } cases[] = {{-1, 4}, {2, 4}, {kPairingSlots, 4}, {0, -1}, {0, 30}, {0, 31}, {0, 61}};
    for (const auto& test : cases) {
        SCOPED_TRACE(::testing::Message() << "seat " << test.seat << " day " << test.day);
        const PairDetail detail =
            OpenPairDetail(month.schedule, test.seat, test.day, {500, 400}, kBoard, kCaptionBar);
        EXPECT_FALSE(detail.IsOpen());
        EXPECT_TRUE(detail.caption.empty());
        EXPECT_TRUE(detail.lines.empty());
    }
}

TEST(PairDetailTest, CaptionSumsUpTheTimesWithTheLegalTime) {
    const struct {
        const char* name;
        CrewGroup group;
        int32_t release;
        int32_t minRestAfter;
        const char* off;
        const char* legal;
    } cases[] = {
        {"past midnight wraps", CrewGroup::Captains, 1380, 660, "23:00", "10:00"},
        {"exactly midnight stays 24:00", CrewGroup::Captains, 780, 660, "13:00", "24:00"},
        {"the seat's own rest", CrewGroup::FirstOfficers, 1380, 900, "23:00", "14:00"},
        {"cabin crew rest 12 hours", CrewGroup::FlightAttendants, 780, 660, "13:00", "01:00"},
        {"cabin crew ignore the seat's rest", CrewGroup::FlightAttendants, 600, 900, "10:00",
         "22:00"},
        {"wrapped once only", CrewGroup::Captains, 1440, 2000, "24:00", "33:20"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        DetailMonth month(test.group);
        // A credit of 400 + 354 = 754 minutes shows as 12:34, and report time 435 shows as 07:15.
        const int seat = month.AddSeat(8101, {400, 354}, {4});
        TPair& pair = month.Seat(seat);
        pair.reportTime = 435;
        pair.releaseTime = test.release;
        pair.minRestAfter = test.minRestAfter;
        pair.position = "FO";
        // 90 fatigue units show as 01:30. The six counted duty days sum to 5 * 600 + 5 = 3005
        // minutes, shown as 50:05, and the seventh day's 3000 is left out.
        pair.fatigueUnits = 90;
        // Only the first six duty days count towards the duty.
        pair.dailyDuty = {600, 600, 600, 600, 600, 5, 3000};
        // The legal time is release plus rest, less 1440 once when the sum passes 24:00: 1380 +
        // 660 = 2040 gives 10:00, 780 + 660 stays 24:00, and 1440 + 2000 = 3440 gives 33:20.
        // Pilots use the seat's rest; cabin crew add 720, so a release of 780 gives 01:00.
        EXPECT_EQ(PairDetailCaption(month.schedule, pair),
                  std::string("ON 07:15 OFF ") + test.off + " CREDIT 12:34 LEGAL AT " + test.legal +
                      " Type FO Fat Unit 01:30 Duty 50:05");
    }
}

TEST(PairDetailTest, TextColourMarksTheTypeOfTheDayItWasOpenedFor) {
    const struct {
        int32_t dayType;
        Color color;
    } cases[] = {
        {0, kBlack}, {1, Color{0, 0, 255}}, {2, Color{255, 51, 153}}, {3, Color{128, 192, 96}},
        {4, kBlack}, {-1, kBlack},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.dayType);
        DetailMonth month;
        const int seat = month.AddSeat(8101, {300}, {4, 5});
        // Only the type of day 4, the day the detail opens for, counts; day 5 holds type 2 to show
        // it is not read. Types 1 to 3 get their colours, and any other type gives black.
        month.Seat(seat).dayType[4] = test.dayType;
        month.Seat(seat).dayType[5] = 2;
        const PairDetail detail = OpenPairDetail(month.schedule, seat, 4, {500, 400}, kBoard, 0);
        EXPECT_EQ(detail.textColor, test.color);
    }
}

TEST(PairDetailTest, PaintsOneLineEverySixteenPixelsAndTheHintAtTheBottom) {
    DetailMonth month;
    const int seat = month.AddSeat(8101, {300}, {4});
    month.Seat(seat).displayText = "V8101 HEADER\r\n\nYVR 0700 YYZ\nLAST";
    month.Seat(seat).dayType[4] = 1;
    const PairDetail detail =
        OpenPairDetail(month.schedule, seat, 4, {500, 400}, kBoard, kCaptionBar);
    // Three newlines give lineCount 3, so the client is 3 * 16 + 41 = 89, even though four lines
    // are painted.
    ASSERT_EQ(detail.ClientHeight(), 3 * 16 + 41);

    RecordingCanvas canvas;
    PaintPairDetail(canvas, detail);
    ASSERT_FALSE(canvas.Calls().empty());
    // The first call fills the 800 by 89 client white before any text is drawn.
    const DrawCall& background = canvas.Calls().front();
    EXPECT_EQ(background.kind, DrawCall::Kind::FillRect);
    EXPECT_EQ(background.rect, (Rect{0, 0, 800, 89}));
    EXPECT_EQ(background.color, kWhite);

    // Lines start at x 1, one every 16 pixels from the top, and the hint sits 22 pixels above the
    // client bottom. All of them use the blue of day type 1 and a 16-pixel font.
    const std::vector<const DrawCall*> texts = canvas.Texts();
    const struct {
        Point at;
        std::string text;
    } expected[] = {
        {{1, 0}, "V8101 HEADER"},
        {{1, 16}, ""},
        {{1, 32}, "YVR 0700 YYZ"},
        {{1, 48}, "LAST"},
        {{14, 89 - 22}, "Right Click to Enter Pairing Parameters for this Day of Operation"},
    };
    ASSERT_EQ(texts.size(), std::size(expected));
    for (size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(texts[i]->from, expected[i].at);
        EXPECT_EQ(texts[i]->text, expected[i].text);
        EXPECT_EQ(texts[i]->style.color, (Color{0, 0, 255}));
        EXPECT_EQ(texts[i]->style.font.height, 16);
    }
}

TEST(PairDetailTest, RefreshReadsTheSeatAgainAndKeepsThePlace) {
    DetailMonth month;
    const int seat = month.AddSeat(8101, {300}, {4});
    month.Seat(seat).displayText = "ONE\n";
    PairDetail detail = OpenPairDetail(month.schedule, seat, 4, {500, 400}, kBoard, kCaptionBar);
    // Refresh rereads the type, text and credit from the seat but keeps the frame, even though the
    // text grew by a line.
    const Rect frame = detail.frame;

    month.Seat(seat).dayType[4] = 3;
    month.Seat(seat).displayText = "ONE\nTWO\n";
    month.Seat(seat).totalCredit = 600;
    RefreshPairDetail(month.schedule, detail);
    EXPECT_EQ(detail.textColor, (Color{128, 192, 96}));
    EXPECT_EQ(detail.lines, (std::vector<std::string>{"ONE", "TWO"}));
    EXPECT_NE(detail.caption.find("CREDIT 10:00"), std::string::npos) << detail.caption;
    EXPECT_EQ(detail.frame, frame);

    // A schedule emptied under the window leaves nothing to show.
    month.schedule.lastPairing = -1;
    // With lastPairing at -1 the seat is out of range, so the refresh closes the detail and drops
    // its lines.
    RefreshPairDetail(month.schedule, detail);
    EXPECT_FALSE(detail.IsOpen());
    EXPECT_TRUE(detail.lines.empty());
}

}  // namespace
}  // namespace tallow::testing
