// The view of last month's activity shown while Left is held: the 31 days
// before the month and the month's first 30 days, with last month's
// pairings and codes from each employee's history.

#include <string>

#include "core/board/board_paint.h"
#include "core/model/text_format.h"

namespace tallow {
namespace {

// Columns below kPreviousDays are last month's days; the rest are this month's days, shifted by
// kPreviousDays.
constexpr int kLastMonthColumns = 61;
// The caption is drawn from this column, and only while it has not been scrolled past.
constexpr int kCaptionColumn = 12;

// Only the middle band gets text here, the day numbers; for c = kPreviousDays + 2 the number comes
// from days[2].
void PaintLastMonthHeader(const BoardPaint& paint) {
    const BoardView& view = paint.view;
    if (!paint.MeetsRows(paint.headerTop, paint.headerTop + view.headerHeight)) {
        return;
    }
    const int part = view.headerHeight / 3;
    const int lift = (part - paint.canvas.CharHeight(view.boardFont)) / 2;
    const IndexRange columns =
        ColumnsMeeting(view, paint.update, paint.firstColumn, kLastMonthColumns - 1);
    for (int c = columns.first; c <= columns.last; ++c) {
        const int day = c < kPreviousDays
                            ? paint.schedule.previousDays[static_cast<size_t>(c)].day
                            : paint.schedule.days[static_cast<size_t>(c - kPreviousDays)].day;
        TextStyle style = paint.Style(kBlack);
        style.align = TextAlign::Center;
        paint.canvas.Text(
            {paint.ColumnLeft(c) + 1 + view.dayWidth / 2, paint.headerTop + part + lift},
            Format("%02d", day), style);
    }
    // Once, in the top band: the day numbers have the band below.
    if (paint.firstColumn <= kCaptionColumn) {
        paint.DrawText(paint.ColumnLeft(kCaptionColumn), paint.headerTop + lift,
                       "L  A  S  T   M  O  N  T  H", kYellow);
    }
}

// "%05s" of the code, of which the last four (full numbers) or three characters show.
std::string ShownHistoryCode(const std::string& code, bool fullNumbers) {
    // Codes are right-aligned in five characters, then cut from the left: "AB" becomes "   AB",
    // and " AB" when three characters are kept. A six-letter code keeps its last four or three
    // letters.
    std::string shown = Format("%5s", code.c_str());
    const size_t keep = fullNumbers ? 4 : 3;
    return shown.substr(shown.size() - keep);
}

// Clips drawing to the row's day area right of the names, then for each previous day draws a duty
// bar from the pairing start for the history's TAFB minutes, a rest band after it, and the day's
// code.
void PaintHistory(const BoardPaint& paint, int top, const TPilot& employee) {
    const BoardView& view = paint.view;
    const Rect cells{paint.NamesRight(), top, paint.update.right, top + view.rowHeight};
    if (cells.IsEmpty()) {
        return;
    }
    paint.canvas.PushClip(cells);
    for (int t = 0; t < kPreviousDays; ++t) {
        const auto day = static_cast<size_t>(t);
        const DayValues& history = employee.history[day];
        const int left = paint.ColumnLeft(t);
        if (history[kHistoryTafb] > 0) {
            const long long start = history[kHistoryPairingStart];
            const Rect bar{paint.X(left, start), top + 4,
                           paint.X(left, start + history[kHistoryTafb]), top + view.rowHeight - 2};
            // The rest band is RestMinutes wide at the day scale, starting from the bar's right
            // edge: 660 minutes at dayWidth 27 adds 12 pixels.
            const int restRight = paint.X(bar.right, paint.RestMinutes());
            // The bar and rest band are filled only when their span meets the clipped cells, using
            // the row's full height for the test.
            if (Rect{bar.left, top, restRight, cells.bottom}.Intersects(cells)) {
                paint.canvas.FillRect(bar, view.Custom(kDutyColor));
                paint.canvas.FillRect({bar.right, bar.top, restRight, bar.bottom},
                                      view.Custom(kRestColor));
            }
        }
        const std::string& code = employee.historyCode[day];
        // A code is drawn only when its own column meets the clipped cells.
        if (!code.empty() &&
            Rect{left, top, left + view.dayWidth, cells.bottom}.Intersects(cells)) {
            paint.DrawCellText(left + 2, top + 4, ShownHistoryCode(code, view.showFullPair),
                               kBlack);
        }
    }
    paint.canvas.PopClip();
}

}  // namespace

// Paints the header, the corner icons and then each shown row: the names area, with last month's
// prefixes, only where the row's names are shown, and the history on every row.
void PaintLastMonth(const BoardPaint& paint) {
    PaintLastMonthHeader(paint);
    PaintCornerIcons(paint);
    ForEachPaintedRow(paint, [&paint](int top, int employeeRow, bool namesShown) {
        if (namesShown) {
            PaintNamesArea(paint, top, employeeRow, NamePrefixes::LastMonth);
        }
        PaintHistory(paint, top, paint.schedule.employees[static_cast<size_t>(employeeRow)]);
    });
}

}  // namespace tallow
