// The board's frame: day lines, the clock-change line, the day header and
// the corner icons.

#include <cstdlib>

#include "core/board/board_paint.h"
#include "core/model/text_format.h"

namespace tallow {

// Draws lines for the columns that meet the update area, up to 31 past the period. Column n, the
// first day after the period, gets two red lines a pixel either side of its edge; the lines run to
// the bottom of the displayed rows.
void PaintDayLines(const BoardPaint& paint) {
    const int n = paint.dayCount;
    const IndexRange columns = ColumnsMeeting(paint.view, paint.update, paint.firstColumn, n + 31);
    const int bottom = RowsBottom(paint.view, paint.displayedRows);
    const Color weekendColor = paint.view.searchActive ? kBlue : kYellow;
    for (int c = columns.first; c <= columns.last; ++c) {
        const int x = paint.ColumnLeft(c) + 1;
        if (c == n) {
            paint.DrawLine({x + 1, 0}, {x + 1, bottom}, kRed);
            paint.DrawLine({x - 1, 0}, {x - 1, bottom}, kRed);
            continue;
        }
        const std::string_view weekday = paint.schedule.DayName(c);
        // Lines on the left edges of Saturday and Monday frame the weekend: blue while a search is
        // active, yellow otherwise. Other days get a grey dotted line only when the grid is shown.
        if (weekday == "SA" || weekday == "MO") {
            paint.DrawLine({x, 0}, {x, bottom}, weekendColor, LineStyle::Dotted);
        } else if (paint.view.showGrid) {
            paint.DrawLine({x, 0}, {x, bottom}, kGrey, LineStyle::Dotted);
        }
    }
}

// Draws nothing when the month has no clock change. The change minute is scaled in 64-bit
// arithmetic so minutes times dayWidth cannot overflow: 2880 minutes at dayWidth 27 gives 54
// pixels past the names area.
void PaintClockChangeLine(const BoardPaint& paint) {
    if (paint.schedule.dstShift == 0) {
        return;
    }
    const long long offset =
        static_cast<long long>(paint.schedule.dstChangeAt) * paint.view.dayWidth / 1440;
    const int x = paint.view.namesWidth + static_cast<int>(offset);
    // The line is drawn only when it falls inside the update area's x-extent, and runs only to the
    // update area's bottom.
    if (x < paint.update.left || x >= paint.update.right) {
        return;
    }
    paint.DrawLine({x, 0}, {x, paint.update.bottom}, kYellow, LineStyle::Dotted);
}

// Splits the header into three equal bands: day name, date and day balance. With headerHeight 40
// and a 11-pixel font, each band is 13 pixels and text sits 1 pixel down.
void PaintDayHeader(const BoardPaint& paint) {
    const BoardView& view = paint.view;
    if (!paint.MeetsRows(paint.headerTop, paint.headerTop + view.headerHeight)) {
        return;
    }
    const int n = paint.dayCount;
    const int part = view.headerHeight / 3;
    const int lift = (part - paint.canvas.CharHeight(view.boardFont)) / 2;
    const IndexRange columns = ColumnsMeeting(view, paint.update, paint.firstColumn, n + 30);
    for (int c = columns.first; c <= columns.last; ++c) {
        const auto day = static_cast<size_t>(c);
        // A reset month has no dates to show.
        if (paint.schedule.days[day].day == 0) {
            continue;
        }
        const int centre = paint.ColumnLeft(c) + 1 + view.dayWidth / 2;
        auto draw = [&](int band, std::string_view text, Color color) {
            TextStyle style = paint.Style(color);
            style.align = TextAlign::Center;
            paint.canvas.Text({centre, paint.headerTop + band * part + lift}, text, style);
        };
        // The day name turns blue on days flagged as weekend.
        draw(0, paint.schedule.DayName(c), paint.schedule.weekend[day] != 0 ? kBlue : kBlack);
        draw(1, Format("%02d", paint.schedule.days[day].day), kBlack);
        // Balances are shown only for period days: a positive one in grey, zero or negative as its
        // absolute value in red, so -3 shows a red "03".
        if (c < n) {
            const int balance = paint.schedule.dayBalance[day];
            if (balance > 0) {
                draw(2, Format("%02d", balance), kGrey);
            } else {
                draw(2, Format("%02lld", std::llabs(static_cast<long long>(balance))), kRed);
            }
        }
    }
}

// Three icons 40 pixels apart at the scroll position; the third shows the filters for cabin crew
// and the bids for other crews. Nothing is drawn unless the 124-pixel corner meets the update
// area.
void PaintCornerIcons(const BoardPaint& paint) {
    const BoardView& view = paint.view;
    const int top = paint.headerTop + 4;
    const Rect corner{paint.namesLeft, paint.headerTop, paint.namesLeft + 124, top + 32};
    if (!paint.Meets(corner)) {
        return;
    }
    paint.canvas.DrawIcon({paint.namesLeft + 4, top},
                          view.pairingsVisible ? Icon::PairingsShown : Icon::PairingsHidden);
    paint.canvas.DrawIcon({paint.namesLeft + 44, top},
                          view.toolboxVisible ? Icon::ToolboxShown : Icon::ToolboxHidden);
    if (paint.cabinCrew) {
        paint.canvas.DrawIcon({paint.namesLeft + 84, top},
                              view.filtersVisible ? Icon::FiltersShown : Icon::FiltersHidden);
    } else {
        paint.canvas.DrawIcon({paint.namesLeft + 84, top},
                              view.bidsVisible ? Icon::BidsShown : Icon::BidsHidden);
    }
}

}  // namespace tallow
