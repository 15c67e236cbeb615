// The printouts' texts measured with the fonts the printer draws with: no
// text of a printed line runs into another, each day's text stays between
// its day lines, and the carry-in label takes only the room the line leaves.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/model/schedule.h"
#include "core/pairings/pair_lanes.h"
#include "core/pairings/pairing_selection.h"
#include "core/reports/blocks_printout.h"
#include "core/reports/pairs_printout.h"
#include "measured_recording_canvas.h"
#include "support/quiet_desktop.h"
#include "support/sample_schedule.h"

namespace tallow {
namespace {

using testing::MeasuredRecordingCanvas;

// Both printouts put their day columns 30 units apart from x = 5; the
// blocks' names take the first three.
constexpr int kColumn = 30;
constexpr int kPageLeft = 5;

struct Layout {
    int firstDayLeft;  // the left edge of day 0
    int firstDayTop;   // texts above this are titles and notes
};
constexpr Layout kBlocksLayout{kPageLeft + 3 * kColumn, 30 + 2 * kColumn};
constexpr Layout kPairingsLayout{kPageLeft, 30 + 6 * 20};

std::string Describe(const MeasuredRecordingCanvas::ShownText& text) {
    return text.text->ToString();
}

// Texts drawn on the same line never overlap, and a text inside the days
// area stays between its day's lines unless it is left-aligned on day 0
// (the carry-in label, which may reach over free days).
void ExpectNothingRunsTogether(MeasuredRecordingCanvas& canvas, const Layout& layout) {
    std::map<int, std::vector<MeasuredRecordingCanvas::ShownText>> lines;
    int dayTexts = 0;
    for (const auto& text : canvas.ShownTexts()) {
        if (text.shown.IsEmpty()) {
            continue;
        }
        lines[text.text->from.y].push_back(text);
        const Point at = text.text->from;
        if (at.y < layout.firstDayTop || at.x <= layout.firstDayLeft ||
            (text.text->style.align == TextAlign::Left && at.x < layout.firstDayLeft + kColumn)) {
            continue;
        }
        ++dayTexts;
        const int day = (at.x - layout.firstDayLeft) / kColumn;
        const int left = layout.firstDayLeft + day * kColumn;
        EXPECT_GT(text.shown.left, left) << Describe(text);
        EXPECT_LT(text.shown.right, left + kColumn) << Describe(text);
    }
    EXPECT_GT(dayTexts, 0);
    for (auto& [y, texts] : lines) {
        std::ranges::sort(texts, {}, [](const auto& t) { return t.shown.left; });
        for (size_t i = 1; i < texts.size(); ++i) {
            EXPECT_LE(texts[i - 1].shown.right, texts[i].shown.left)
                << Describe(texts[i - 1]) << " runs into " << Describe(texts[i]);
        }
    }
}

class PrintTextFitTest : public ::testing::Test {
  protected:
    std::unique_ptr<TSchedule> Month() {
        sample::SampleOptions options;
        options.employees = 30;
        std::unique_ptr<TSchedule> month =
            testing::BuildSampleSchedule(options, quiet, testing::SampleBlocks::Assigned);
        if (month) {
            month->fileName = "/crew/APR27.jx2";
        }
        return month;
    }

    QuietDesktop quiet;
    MeasuredRecordingCanvas canvas;
};

TEST_F(PrintTextFitTest, BlocksLinesKeepTheirTextsApartCarryInIncluded) {
    std::unique_ptr<TSchedule> month = Month();
    ASSERT_NE(month, nullptr);
    struct CarryIn {
        int32_t legalCheckIn;
        const char* firstCode;   // on day 0, none when empty
        const char* secondCode;  // on day 1, none when empty
    };
    // A short and a long rest carried in, over free days and up to codes.
    const CarryIn carried[] = {{1440 + 300, "", ""},
                               {900, "MED", "MED"},
                               {3 * 1440, "", "VAC"},
                               {1200, "LTD", ""},
                               {2 * 1440 + 600, "", ""}};
    for (size_t row = 0; row < std::size(carried); ++row) {
        TPilot& employee = month->employees[row];
        employee.legalCheckIn = carried[row].legalCheckIn;
        for (size_t day : {size_t{0}, size_t{1}}) {
            const std::string code = day == 0 ? carried[row].firstCode : carried[row].secondCode;
            employee.dayPairing[day] = code.empty() ? kDayFree : kDayToolbox;
            employee.dayCode[day] = code;
        }
    }
    TBlocksOut blocks(*month, quiet, false, false);
    blocks.DrawPage(1, canvas);
    ExpectNothingRunsTogether(canvas, kBlocksLayout);

    // The label shows whole where its line leaves it room, and not at all
    // where it does not: a sliver of a cut letter would read as a stray mark.
    int labels = 0;
    for (const auto& text : canvas.ShownTexts()) {
        if (text.text->text == "CARRYIN") {
            ++labels;
            EXPECT_EQ(text.shown, text.whole) << Describe(text);
        }
    }
    EXPECT_GE(labels, 3);
}

TEST_F(PrintTextFitTest, VisualPairingsNumbersStayInTheirDays) {
    std::unique_ptr<TSchedule> month = Month();
    ASSERT_NE(month, nullptr);
    PairLanes lanes;
    PairingSelection selection;
    RebuildPairLanes(*month, lanes, selection);
    ASSERT_GT(lanes.laneCount, 0);
    TPairsOut pairs(*month, lanes);
    pairs.DrawPage(1, canvas);
    ExpectNothingRunsTogether(canvas, kPairingsLayout);
}

}  // namespace
}  // namespace tallow
