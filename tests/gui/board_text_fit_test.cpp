// The board's texts measured with the fonts the desktop draws with: every
// code, request, number and station stays inside its day, pairing numbers
// sit on their bars, and names end with whole letters before the days-off
// count, for the board fonts we ship and every horizontal whitespace.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/board/board_layout.h"
#include "core/board/board_painter.h"
#include "core/board/board_view.h"
#include "core/model/schedule.h"
#include "measured_recording_canvas.h"
#include "support/scripted_desktop.h"

namespace tallow {
namespace {

using testing::MeasuredRecordingCanvas;

// Three rows, one per kind of day text. The names array, the rowOrder loop and the RowTop(view,
// kRows) bound in the tests all assume this count.
constexpr int kRows = 3;
// Report times from early to late, one pairing a day on row 1.
constexpr int kReports[] = {0, 300, 600, 900, 1200, 1380};

// Builds a three-row month in the constructor. Each test only picks a font and padding, lays the
// board out and paints it, then checks the text extents that the measuring canvas recorded.
class BoardTextFitTest : public ::testing::Test {
  protected:
    BoardTextFitTest() {
        // EXPECT rather than ASSERT: a failed period is reported and the row setup still runs.
        EXPECT_TRUE(
            schedule.SetPeriod(Date::FromDmy(1, 5, 2027), Date::FromDmy(31, 5, 2027), desktop));
        schedule.employeeCount = kRows;
        // Two long names, to check trimming before the days-off count, and a one-letter name that
        // the last test expects drawn unshortened.
        const char* names[] = {"OLMVANMORSTEDT ALEXANDRA", "W", "NORBRAENDSVALLEN WIM"};
        for (int r = 0; r < kRows; ++r) {
            Employee(r).name = names[r];
            // Display row r shows employee r, so the rows scanned by y position are the employees
            // built here.
            schedule.rowOrder[static_cast<size_t>(r)] = r;
        }
        schedule.employees[2].specialQualification = 2;
        schedule.displayedRows = kRows;
        // Row 0: wide codes side by side, then requests on free days.
        const char* codes[] = {"MED", "MED", "MED", "WWW", "MMM", "GRW", "WCB", "RB", "X"};
        for (int d = 0; d < 9; ++d) {
            Employee(0).dayPairing[static_cast<size_t>(d)] = kDayToolbox;
            Employee(0).dayCode[static_cast<size_t>(d)] = codes[d];
        }
        for (int d = 9; d < 14; ++d) {
            // Five requests on days 9 to 13, alternating 14, 13, 14, 13, 14.
            Employee(0).dayOffRequest[static_cast<size_t>(d)] = d % 2 == 0 ? 13 : 14;
        }
        // Row 1: one-day pairings on consecutive days; row 2: trips with stations.
        for (int i = 0; i < 6; ++i) {
            // Numbers 8101, 8212, … 8656, one per day 0 to 5. Each release is capped at 1430: the
            // last report, 1380, gives 1980, which becomes 1430.
            AddPairing(1, i, 8101 + i * 111, 1, kReports[i], std::min(kReports[i] + 600, 1430));
        }
        for (int start : {0, 4, 8}) {
            // Three back-to-back four-day trips on days 0–3, 4–7 and 8–11, each with a route of
            // stations.
            AddPairing(2, start, 4999, 4, 360, 1000).route = "YOWYULYHZ";
        }
        view.boardBuilt = true;
    }

    TPilot& Employee(int row) { return schedule.employees[static_cast<size_t>(row)]; }

    // Takes the slot after lastPairing, marks the pairing as operating only on `day`, and points
    // the employee's day at that slot. It returns the pairing so callers can set more fields, such
    // as the route.
    TPair& AddPairing(int row, int day, int number, int length, int report, int release) {
        const int seat = ++schedule.lastPairing;
        TPair& pairing = schedule.pairings[static_cast<size_t>(seat)];
        pairing.number = number;
        pairing.lengthDays = static_cast<uint8_t>(length);
        pairing.reportTime = report;
        pairing.releaseTime = release;
        pairing.position = "CA";
        pairing.operates[static_cast<size_t>(day)] = kOperatesAssigned;
        Employee(row).dayPairing[static_cast<size_t>(day)] = seat;
        return pairing;
    }

    // Layout runs first because it derives the widths the painter and the checks use (names, days,
    // days-off position) from the font and padding. Clearing the canvas afterwards keeps only the
    // painting's texts.
    void LayOutAndPaint(const Font& font, int xPadding) {
        view.boardFont = font;
        view.xPadding = xPadding;
        view.yPadding = 5;
        LayoutBoard(view, canvas);
        canvas.Clear();
        PaintBoard(schedule, view, canvas, {0, 0, 4000, 1000});
    }

    // Integer division from the names edge: with namesWidth 200 and dayWidth 40, x 285 is column
    // 2. It is only meaningful for x at or right of namesWidth.
    int ColumnOf(int x) const { return (x - view.namesWidth) / view.dayWidth; }

    testing::ScriptedDesktop desktop;
    TSchedule schedule;
    BoardView view;
    MeasuredRecordingCanvas canvas;
};

struct FitCase {
    Font font;
    int xPadding;
};

// Each TEST_P below runs once per FitCase listed at the bottom.
class BoardTextFitCases : public BoardTextFitTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(BoardTextFitCases, EveryDayTextStaysInItsDay) {
    // Both short and full number displays must fit.
    for (const bool fullNumbers : {false, true}) {
        view.showFullPair = fullNumbers;
        view.showFullLayOver = fullNumbers;
        LayOutAndPaint(GetParam().font, GetParam().xPadding);
        int dayTexts = 0;
        for (const auto& text : canvas.ShownTexts()) {
            const int top = text.text->from.y;
            // Keeps only texts that start right of the names and within the rows, leaving out the
            // header and the summary lines below.
            if (text.text->from.x < view.namesWidth || top < view.headerHeight ||
                top >= RowTop(view, kRows)) {
                continue;
            }
            ++dayTexts;
            const int left = ColumnLeft(view, ColumnOf(text.text->from.x));
            // Starts at least one pixel right of the column's left edge.
            EXPECT_GE(text.whole.left, left + 1) << text.text->ToString();
            // The next day's text starts 2 pixels into its column.
            EXPECT_LE(text.whole.right, left + view.dayWidth) << text.text->ToString();
            // Any clipping means part of the text was cut off.
            EXPECT_EQ(text.shown, text.whole) << "cut: " << text.text->ToString();
        }
        // At least 32: 9 codes, 5 requests, 6 pairing numbers and 12 texts from the three four-day
        // trips.
        EXPECT_GE(dayTexts, 9 + 5 + 6 + 3 * 4) << canvas.Recorded().Dump();
    }
}

TEST_P(BoardTextFitCases, PairingNumbersStartOnTheirBarsWhereTheDayHasRoom) {
    LayOutAndPaint(GetParam().font, GetParam().xPadding);
    for (int i = 0; i < 6; ++i) {
        const int left = ColumnLeft(view, i);
        const int barLeft = MinutesX(view, left, kReports[i]);
        // Drops the leading digit, so 8101 is looked for as "101". The loop keeps the last match.
        const std::string number = std::to_string(8101 + i * 111).substr(1);
        const DrawCall* drawn = nullptr;
        for (const DrawCall* text : canvas.Recorded().TextsEqualTo(number)) {
            drawn = text;
        }
        ASSERT_NE(drawn, nullptr) << number;
        const Rect extent = canvas.Extent(*drawn);
        // When the number fits between one pixel past the bar and two pixels short of the day's
        // right edge, it must start on the bar. Otherwise it must end exactly at that limit. For
        // example, with left 100, dayWidth 40, bar at 130 and width 20: 131 + 20 = 151 > 138, so
        // its right edge must be 138.
        if (barLeft + 1 + extent.Width() <= left + view.dayWidth - 2) {
            EXPECT_GE(extent.left, barLeft) << number << " reporting at " << kReports[i];
        } else {
            EXPECT_EQ(extent.right, left + view.dayWidth - 2) << number << " as far as it goes";
        }
    }
}

TEST_P(BoardTextFitCases, NamesEndWithWholeLettersBeforeTheDaysOffCount) {
    LayOutAndPaint(GetParam().font, GetParam().xPadding);
    int names = 0;
    for (const auto& text : canvas.ShownTexts()) {
        // The names; the summary lines' labels below the rows start at 0 too.
        const int top = text.text->from.y;
        // Names start at x 0; the y bounds drop the header and the summary labels.
        if (text.text->from.x != 0 || top < view.headerHeight || top >= RowTop(view, kRows)) {
            continue;
        }
        ++names;
        EXPECT_EQ(text.shown, text.whole) << "a letter is cut: " << text.text->text;
        // Strictly left of daysOffX − 3.
        EXPECT_LT(text.whole.right, view.daysOffX - 3) << text.text->text;
    }
    // Exactly one name per row.
    EXPECT_EQ(names, kRows);
    // A short name is not shortened.
    EXPECT_EQ(canvas.Recorded().TextsEqualTo("2 W").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    FontsAndWhitespace, BoardTextFitCases,
    ::testing::Values(FitCase{{"Arial", 16, 7, false}, 0}, FitCase{{"Arial", 16, 7, false}, 4},
                      FitCase{{"Arial", 16, 7, false}, 9}, FitCase{{"Arial", 16, 7, false}, 10},
                      FitCase{{"Arial", 16, 7, false}, 25},
                      FitCase{{"DejaVu Sans", 16, 7, false}, 0},
                      FitCase{{"DejaVu Sans", 16, 7, false}, 9}, FitCase{{"Arial", 20, 9, true}, 2},
                      FitCase{{"Arial", 12, 5, false}, 9}),
    [](const ::testing::TestParamInfo<FitCase>& param) {
        const Font& font = param.param.font;
        // Font fields are used here as family, height, width, bold. For example, "Arial", 20, 9,
        // bold with padding 2 gives "Arial20w9BoldPadding2".
        std::string name = font.family + std::to_string(font.height) + "w" +
                           std::to_string(font.width) + (font.bold ? "Bold" : "") + "Padding" +
                           std::to_string(param.param.xPadding);
        // Spaces are removed, as in "DejaVu Sans", because GoogleTest test names may hold only
        // letters, digits and underscores.
        std::erase(name, ' ');
        return name;
    });

}  // namespace
}  // namespace tallow
