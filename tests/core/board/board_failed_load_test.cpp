// A file that fails to load after a month was open: the schedule is reset,
// calendar included, and the board shows none of the earlier month's days.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_window_fixture.h"
#include "core/board/board_painter.h"

namespace tallow {
namespace {

using testing::BoardWindowTest;
using testing::kMonthFile;

constexpr const char* kBrokenFile = "/data/blocks/BROKEN.jx2";
constexpr std::string_view kTag = "Tallowbright29";

enum class Break { UnknownTag, HeaderCut };

class FailedLoadTest : public BoardWindowTest {
  protected:
    // The sample month, built, with a broken copy of its file beside it.
    void OpenMonthThenBreakACopy(Break how) {
        WriteSampleFile(kMonthFile, true);
        StartWith(kMonthFile);
        ASSERT_TRUE(board->BoardBuilt());
        ASSERT_NE(Schedule().days[0].day, 0);
        std::string bytes = files.files[kMonthFile];
        const size_t tag = bytes.find(kTag);
        ASSERT_NE(tag, std::string::npos);
        if (how == Break::UnknownTag) {
            bytes.replace(tag, 5, "Xxxxx");
        } else {
            bytes.resize(tag + kTag.size());
        }
        files.files[kBrokenFile] = bytes;
    }

    // The texts the board draws in its day header over the day columns.
    std::vector<std::string> HeaderTexts() {
        host.canvas.Clear();
        const BoardView& view = board->View();
        PaintBoard(Schedule(), view, host.canvas, {0, 0, 4000, view.headerHeight});
        std::vector<std::string> texts;
        for (const DrawCall* text : host.canvas.Texts()) {
            if (text->from.x >= view.namesWidth) {
                texts.push_back(text->text);
            }
        }
        return texts;
    }
};

class FailedLoadKindsTest : public FailedLoadTest, public ::testing::WithParamInterface<Break> {};

TEST_P(FailedLoadKindsTest, TheScheduleIsResetCalendarIncluded) {
    OpenMonthThenBreakACopy(GetParam());
    board->OpenRecentFile(kBrokenFile);
    const TSchedule& month = Schedule();
    EXPECT_EQ(month.dayCount, 0);
    for (int d = 0; d < kCalendarDays; ++d) {
        const auto day = static_cast<size_t>(d);
        ASSERT_EQ(month.days[day], CalendarDate{}) << "day " << d;
        ASSERT_EQ(month.DayName(d), "") << "day " << d;
        ASSERT_EQ(month.weekend[day], 0) << "day " << d;
    }
    EXPECT_EQ(month.previousDays[0], CalendarDate{});
    EXPECT_EQ(month.MonthNameText(), "");
    EXPECT_EQ(month.YearText(), "");
}

INSTANTIATE_TEST_SUITE_P(Breaks, FailedLoadKindsTest,
                         ::testing::Values(Break::UnknownTag, Break::HeaderCut),
                         [](const ::testing::TestParamInfo<Break>& param) {
                             return param.param == Break::UnknownTag ? "UnknownTag" : "HeaderCut";
                         });

// A file whose header is cut still opens: building what it held shows no
// dates at all, not the dates of the month open before.
TEST_F(FailedLoadTest, BuildingACutFileShowsNoDaysOfTheMonthBefore) {
    OpenMonthThenBreakACopy(Break::HeaderCut);
    ASSERT_FALSE(HeaderTexts().empty()) << "the open month shows its days";
    board->OpenRecentFile(kBrokenFile);
    ASSERT_TRUE(board->DocumentOpen());
    // The cut file's one empty seat is invalid: build with it as it is.
    desktop.Answer(Answer::No);
    board->BuildBlocks(true, true, false);
    ASSERT_TRUE(board->BoardBuilt());
    EXPECT_EQ(HeaderTexts(), std::vector<std::string>{});
}

}  // namespace
}  // namespace tallow
