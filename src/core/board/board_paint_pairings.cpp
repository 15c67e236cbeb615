// The pairings of one row: time bars coloured by seat and training type,
// requested days off under them, rest bars, numbers, locks and layovers.

#include <algorithm>
#include <string>
#include <string_view>

#include "core/board/board_paint.h"
#include "core/board/pairing_marks.h"
#include "core/rules/rule_line.h"

namespace tallow {
namespace {

// PairingBar holds a reference to the pairing, so it must not outlive the schedule it came from.
struct PairingBar {
    const TPair& pairing;
    int start;  // board day
    int left;   // the start day's left edge
    Rect bar;
    bool purser;
    bool inPeriod;  // the start day lies in the month
};

// The start day's training type decides the colour; when TrainingDayColor yields nothing, the duty
// colour is used.
Color BarColor(const BoardPaint& paint, const PairingBar& p) {
    if (p.purser) {
        return paint.view.Custom(kRestColor);
    }
    if (!p.inPeriod) {
        return paint.view.Custom(kDutyColor);
    }
    return TrainingDayColor(p.pairing.dayType[static_cast<size_t>(p.start)])
        .value_or(paint.view.Custom(kDutyColor));
}

// A seat flown as an extra crew member shows white with its training type below.
void PaintExtraCrew(const BoardPaint& paint, const PairingBar& p) {
    // Only pairings that start inside the month with a negative operates value on the start day
    // count as extra crew. Types 1 and 2 then get a 2-pixel strip along the bar's bottom.
    if (!p.inPeriod || p.pairing.operates[static_cast<size_t>(p.start)] >= 0) {
        return;
    }
    paint.canvas.FillRect(p.bar, kWhite);
    const int32_t type = p.pairing.dayType[static_cast<size_t>(p.start)];
    if (type == 1 || type == 2) {
        paint.canvas.FillRect({p.bar.left, p.bar.bottom - 2, p.bar.right, p.bar.bottom},
                              type == 1 ? kLineIndocColor : kLineCheckColor);
    }
}

void PaintRequestedDaysOff(const BoardPaint& paint, const PairingBar& p, const TPilot& employee) {
    // A zero length counts as one day, and the span is cut at kCalendarDays. For example, start 5
    // with length 3 visits days 5, 6 and 7.
    const int last = std::min(p.start + std::max<int>(p.pairing.lengthDays, 1), kCalendarDays);
    for (int d = p.start; d < last; ++d) {
        if (employee.dayOffRequest[static_cast<size_t>(d)] == 0) {
            continue;
        }
        const int left = paint.ColumnLeft(d);
        // Only the part of each requested day's column that lies inside the bar is shaded. A first
        // day reported late gives a narrower piece, and columns the bar does not reach are
        // skipped.
        const Rect part{std::max(left, p.bar.left), p.bar.top,
                        std::min(left + paint.view.dayWidth, p.bar.right), p.bar.bottom};
        if (!part.IsEmpty()) {
            paint.canvas.FillRect(part, paint.view.Custom(kRequestedDayOffColor));
        }
    }
}

// The number starts just inside its bar, as far as its day's column lets it.
void PaintNumber(const BoardPaint& paint, const PairingBar& p, int top) {
    const std::string number = PairingNumberText(p.pairing.number, paint.view.showFullPair);
    const bool french = paint.cabinCrew && Contains(p.pairing.displayText, "FRENCH PAIRING");
    const Font& font = french ? paint.view.cellBoldFont : paint.view.cellFont;
    // lastX is the furthest left the number may start while still ending 2 pixels inside its
    // column. x follows bar.left + 1 but is kept between left + 2 and lastX, with left + 2 winning
    // if the two cross. For example, with left 100, dayWidth 40 and text width 20, lastX is 118: a
    // bar at 110 gives 111, and a bar at 130 gives 118.
    const int lastX = p.left + paint.view.dayWidth - 2 - paint.canvas.TextWidth(number, font);
    const int x = std::max(p.left + 2, std::min(p.bar.left + 1, lastX));
    paint.canvas.Text({x, top + 4}, number, paint.Style(kBlack, font));
    if (paint.cabinCrew && p.purser) {
        paint.DrawLine({p.left + 3, top + 5}, {p.left + paint.view.dayWidth - 3, top + 5}, kBlack);
    }
}

void PaintLock(const BoardPaint& paint, const PairingBar& p, int top, const TPilot& employee) {
    // Only the start day's lock is checked. It shows as two lines along the row's bottom.
    if (employee.dayLocked[static_cast<size_t>(p.start)] == 0) {
        return;
    }
    const int bottom = top + paint.view.rowHeight;
    for (int y : {bottom - 2, bottom - 1}) {
        paint.DrawLine({p.left + 3, y}, {p.left + paint.view.dayWidth - 3, y}, kBlack);
    }
}

void PaintLayovers(const BoardPaint& paint, const PairingBar& p, int top) {
    // Single-day pairings have no layovers. The i-th station label goes in the column of day start
    // + 1 + i.
    if (!paint.view.showLayovers || p.pairing.lengthDays <= 1) {
        return;
    }
    const std::string_view route = p.pairing.route;
    const bool full = paint.view.showFullLayOver;
    for (size_t i = 0; i < StationCount(route); ++i) {
        const int left = paint.ColumnLeft(p.start + 1 + static_cast<int>(i));
        paint.DrawCellText(full ? left + 2 : left + 5, top + 4, StationLabel(route, i, full),
                           kBlack);
    }
}

}  // namespace

void PaintPairings(const BoardPaint& paint, int top, const TPilot& employee) {
    const BoardView& view = paint.view;
    const Rect cells{paint.NamesRight(), top, paint.update.right, top + view.rowHeight};
    // Days run through dayCount + 29, so pairings starting in the days after the month are drawn
    // too.
    for (int d = 0; d <= paint.dayCount + 29; ++d) {
        const TPair* pairing = PairingOn(paint.schedule, employee, d);
        if (pairing == nullptr) {
            continue;
        }
        const int left = paint.ColumnLeft(d);
        // The bar runs from the report time in the start column to the release time in the last
        // day's column.
        const int lastDay = d + std::max<int>(pairing->lengthDays, 1) - 1;
        const Rect bar{paint.X(left, pairing->reportTime), top + 4,
                       paint.X(paint.ColumnLeft(lastDay), pairing->releaseTime),
                       top + view.rowHeight - 2};
        const int restRight = paint.X(bar.right, paint.RestMinutes());
        const size_t stations = StationCount(pairing->route);
        // reach covers both the rest bar and the layover labels. With 2 stations it extends to the
        // left edge of column d + 4, so a pairing is skipped only when none of its drawing meets
        // the cells.
        const int reach = std::max(restRight, paint.ColumnLeft(d + 2 + static_cast<int>(stations)));
        if (!Rect{left, top, reach, cells.bottom}.Intersects(cells)) {
            continue;
        }
        // Position "PU" marks the purser seat.
        const PairingBar p{*pairing, d, left, bar, pairing->position == "PU", d < paint.dayCount};
        // The requested days off, rest bar and number are drawn after the bar colour and
        // extra-crew white, so they stay on top.
        paint.canvas.FillRect(bar, BarColor(paint, p));
        PaintExtraCrew(paint, p);
        PaintRequestedDaysOff(paint, p, employee);
        // For pursers the colours swap: the bar takes the rest colour and the trailing part takes
        // the duty colour.
        paint.canvas.FillRect({bar.right, bar.top, restRight, bar.bottom},
                              view.Custom(p.purser ? kDutyColor : kRestColor));
        PaintNumber(paint, p, top);
        PaintLock(paint, p, top, employee);
        PaintLayovers(paint, p, top);
    }
}

}  // namespace tallow
