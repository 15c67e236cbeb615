// The four reserve summary lines below the rows: how many employees hold
// each kind of reserve on each day of the month.

#include <array>
#include <string>
#include <string_view>

#include "core/board/board_paint.h"
#include "core/model/text_format.h"

namespace tallow {
namespace {

constexpr int kSummaryLines = 4;
constexpr int kSummaryRows = 10;  // the band cleared below the rows, in rows
constexpr int kSummaryWidth = 4000;

constexpr std::array<std::string_view, kSummaryLines> kLabels = {
    "E RESERVE DAYS", "A RESERVE DAYS", "B RESERVE DAYS", "RK RESERVE DAY"};

// The summary line a crew-tracking code counts on, or -1.
int SummaryLineOf(std::string_view code) {
    if (code.size() != 2) {
        return -1;
    }
    if (code == "RE" || code == "ER") {
        return 0;
    }
    if (code == "RA" || code == "AR") {
        return 1;
    }
    if (code == "RB" || code == "BR") {
        return 2;
    }
    return code == "RK" ? 3 : -1;
}

}  // namespace

void PaintSummary(const BoardPaint& paint) {
    const BoardView& view = paint.view;
    const int top = RowsBottom(view, paint.displayedRows) + 4;
    const Rect band{0, top, kSummaryWidth, top + kSummaryRows * view.rowHeight};
    if (!paint.Meets(band)) {
        return;
    }
    paint.canvas.FillRect(band, view.Custom(kBoardBackgroundColor));

    const IndexRange columns =
        ColumnsMeeting(view, paint.update, paint.firstColumn, paint.dayCount - 1);
    // One pass over the employees counts every shown day of all four lines.
    std::array<std::array<int, kMaxPeriodDays>, kSummaryLines> counts{};
    for (int r = 0; r < paint.schedule.RowsInUse(); ++r) {
        const TPilot& employee = paint.schedule.employees[static_cast<size_t>(r)];
        for (int c = columns.first; c <= columns.last; ++c) {
            const int line = SummaryLineOf(employee.dayCrewCode[static_cast<size_t>(c)]);
            if (line >= 0) {
                ++counts[static_cast<size_t>(line)][static_cast<size_t>(c)];
            }
        }
    }
    for (int line = 0; line < kSummaryLines; ++line) {
        const int y = top + line * view.rowHeight;
        paint.DrawText(0, y, kLabels[static_cast<size_t>(line)], kBlue);
        for (int c = columns.first; c <= columns.last; ++c) {
            const int count = counts[static_cast<size_t>(line)][static_cast<size_t>(c)];
            const int left = paint.ColumnLeft(c);
            paint.DrawText(count < 10 ? left + 9 : left + 5, y, Format("%d", count), kBlue);
        }
    }
}

}  // namespace tallow
