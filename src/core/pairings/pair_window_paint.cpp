// The pairings window's client area: day lines, one box per pairing start
// (time bar, number, purser mark, layovers or an arrow) coloured by credit
// class, and the selection frame.

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/board/board_layout.h"
#include "core/board/pairing_marks.h"
#include "core/model/schedule.h"
#include "core/pairings/pair_lanes.h"
#include "core/pairings/pair_window.h"
#include "core/pairings/pairing_selection.h"
#include "core/rules/rule_line.h"

namespace tallow {
namespace {

constexpr Color kGrey{128, 128, 128};
constexpr Color kBlue{0, 0, 255};
constexpr Color kYellow{255, 255, 0};
// Custom colour of the window's background; colours 0 to 3 are the credit classes.
constexpr size_t kPairWindowBackground = 12;
constexpr size_t kHighestCreditClass = 3;
constexpr int kTextTop = 1;  // below the purser mark's first line
// Vertical offset of the multi-day arrow's shaft from the lane top.
constexpr int kArrowY = 7;

// Bundles what every paint step needs so the helpers take one argument; update is the client
// rectangle being repainted, and each step skips what lies outside it.
struct PairWindowPaint {
    const TSchedule& schedule;
    const BoardView& view;
    const PairLanes& lanes;
    const PairWindowState& state;
    Canvas& canvas;
    const Rect& update;

    bool CabinCrew() const { return schedule.crewGroup == CrewGroup::FlightAttendants; }
    Color Background() const { return view.customColors[kPairWindowBackground]; }
    int DayLeft(int day) const { return PairDayLeft(view, day); }
    int LaneTop(int lane) const { return PairLaneTop(view, state, lane); }
    void DrawLine(Point from, Point to, Color color, LineStyle style = LineStyle::Solid) const {
        canvas.Line(from, to, Pen{color, 1, style});
    }
};

// One pairing box to paint: the seat, its index among the schedule's pairings, its start day, and
// the credit-class colour picked in PaintBoxes.
struct PairBox {
    const TPair& seat;
    int index;
    int day;
    int left;  // the start day's left edge
    int top;   // the lane's top
    Color color;
};

// Lane entries below 0 mark free or covered cells, so this check comes before any index into
// pairings.
bool IsSeat(const TSchedule& schedule, int index) {
    return index >= 0 && index <= schedule.lastPairing && index < kMaxPairings;
}

const TPair& SeatOf(const TSchedule& schedule, int index) {
    return schedule.pairings[static_cast<size_t>(index)];
}

// A seat with zero counted days still takes one cell.
int CountedDays(const TPair& seat) {
    return std::max(1, static_cast<int>(seat.countedDays));
}

int32_t OperatesOn(const TPair& seat, int day) {
    return seat.operates[static_cast<size_t>(day)];
}

// Centred in the day cell between its two day lines. A text too wide for
// the cell is drawn narrower, and cut at the cell's edges should even that
// not do, so that it never runs into the next box.
void DrawInCell(const PairWindowPaint& paint, int cellLeft, int top, std::string_view text,
                const Font& font, Color color) {
    // One pixel of the cell goes to the day line. Example: a dayWidth of 41 gives room 40, and a
    // 60-pixel text with an 8-pixel average character width gets a font width of 8 * 40 / 60 = 5.
    const int room = paint.view.dayWidth - 1;
    TextStyle style;
    style.font = font;
    style.color = color;
    int width = paint.canvas.TextWidth(text, font);
    if (width > room) {
        style.font.width = std::max(1, paint.canvas.AverageCharWidth(font) * room / width);
        width = paint.canvas.TextWidth(text, style.font);
    }
    // If even the narrowed text does not fit, it is drawn from the cell's left edge under a clip
    // instead of centred.
    if (width <= room) {
        paint.canvas.Text({cellLeft + 1 + (room - width) / 2, top + kTextTop}, text, style);
        return;
    }
    // The clip is popped straight after so that later drawing is not cut to this cell.
    paint.canvas.PushClip(
        {cellLeft + 1, top, cellLeft + paint.view.dayWidth, top + paint.view.rowHeight});
    paint.canvas.Text({cellLeft + 1, top + kTextTop}, text, style);
    paint.canvas.PopClip();
}

// Fills the previous selection's frame area with the background; it runs before the day lines and
// boxes so that they are drawn back over it.
void EraseSelection(const PairWindowPaint& paint, int pairing, int day, int lane) {
    if (!IsSeat(paint.schedule, pairing)) {
        return;
    }
    const int left = paint.DayLeft(day);
    const int top = paint.LaneTop(lane) - 1;
    // One pixel wider than the box's days, to cover the frame's right-hand line.
    const int width = CountedDays(SeatOf(paint.schedule, pairing)) * paint.view.dayWidth + 1;
    paint.canvas.FillRect({left, top, left + width, top + paint.view.rowHeight - 1},
                          paint.Background());
}

void PaintDayLines(const PairWindowPaint& paint) {
    // Lines stop below the last lane; when that bottom is 0 or less nothing is drawn.
    const int bottom = paint.LaneTop(paint.lanes.laneCount + 1);
    if (bottom <= 0) {
        return;
    }
    const Color weekendColor = paint.schedule.filtersOn != 0 ? kYellow : kBlue;
    // Runs to PeriodDays inclusive so the last day also gets its closing line.
    for (int d = 0; d <= paint.schedule.PeriodDays(); ++d) {
        const int x = paint.DayLeft(d);
        // Only lines whose x falls in the update rectangle's half-open horizontal span are drawn.
        if (x < paint.update.left || x >= paint.update.right) {
            continue;
        }
        const std::string_view weekday = paint.schedule.DayName(d);
        // Days named "SA" and "MO" take the highlight colour, which is yellow while filters are on
        // and blue otherwise.
        const bool weekend = weekday == "SA" || weekday == "MO";
        paint.DrawLine({x, 0}, {x, bottom}, weekend ? weekendColor : kGrey, LineStyle::Dotted);
    }
}

// Precedence: a negative operating state gives white, then a training day type's colour, then grey
// for an assigned seat, else the credit-class colour.
Color TimeBarColor(const PairBox& box) {
    const int32_t operates = OperatesOn(box.seat, box.day);
    if (operates < 0) {
        return kWhite;
    }
    if (const auto training = TrainingDayColor(box.seat.dayType[static_cast<size_t>(box.day)])) {
        return *training;
    }
    return operates == kOperatesAssigned ? kGrey : box.color;
}

// Whether a line holding seat `index` on `day` is French-qualified.
bool HeldFrenchQualified(const TSchedule& schedule, int index, int day) {
    for (int row = 0; row < schedule.RowsInUse(); ++row) {
        const TPilot& employee = schedule.employees[static_cast<size_t>(row)];
        // A row counts when it holds this seat on that day and has any ageMedFlags bit set.
        if (employee.dayPairing[static_cast<size_t>(day)] == index && employee.ageMedFlags != 0) {
            return true;
        }
    }
    return false;
}

// A French pairing stands out in bold until another copy open beside it or
// a French-qualified holder of another copy covers the day.
bool BoldNumber(const PairWindowPaint& paint, const PairBox& box) {
    // Only flight attendants' pairings whose display text contains "FRENCH PAIRING" can be bold.
    if (!paint.CabinCrew() || !Contains(box.seat.displayText, "FRENCH PAIRING")) {
        return false;
    }
    const bool open = OperatesOn(box.seat, box.day) == kOperatesOpen;
    const int seats = std::min(paint.schedule.SeatCount(), kMaxPairings);
    // Copies are other seats with the same pairing number. If this box is open, another open copy
    // on the day is enough to drop the bold; in every case an assigned copy, of either sign, whose
    // holder passes HeldFrenchQualified drops it too.
    for (int other = 0; other < seats; ++other) {
        const TPair& copy = SeatOf(paint.schedule, other);
        if (other == box.index || copy.number != box.seat.number) {
            continue;
        }
        const int32_t copyOperates = OperatesOn(copy, box.day);
        if (open && copyOperates == kOperatesOpen) {
            return false;
        }
        if (std::abs(copyOperates) == kOperatesAssigned &&
            HeldFrenchQualified(paint.schedule, other, box.day)) {
            return false;
        }
    }
    return true;
}

void PaintLayovers(const PairWindowPaint& paint, const PairBox& box) {
    const std::string_view route = box.seat.route;
    // Only the box's own cells: the lane is free for other pairings after them.
    const size_t cells = static_cast<size_t>(CountedDays(box.seat) - 1);
    // Example: three counted days and a four-station route give two labels, in the second and
    // third day cells.
    const size_t stations = std::min(StationCount(route), cells);
    for (size_t i = 0; i < stations; ++i) {
        DrawInCell(paint, paint.DayLeft(box.day + 1 + static_cast<int>(i)), box.top,
                   StationLabel(route, i, paint.view.showFullLayOver), paint.view.boardFont,
                   box.color);
    }
}

void PaintArrow(const PairWindowPaint& paint, const PairBox& box) {
    // The shaft runs from 5 pixels into the second day to 3 pixels short of the line after the
    // last counted day; the head is a triangle 3 pixels long and 4 high whose tip is at end.
    const int y = box.top + kArrowY;
    const int from = paint.DayLeft(box.day + 1) + 5;
    const int end = paint.DayLeft(box.day + CountedDays(box.seat)) - 3;
    // Lines leave out their end point; the shaft reaches one further to
    // draw the tip.
    paint.DrawLine({from, y}, {end + 1, y}, box.color);
    paint.DrawLine({end - 3, y - 2}, {end, y}, box.color);
    paint.DrawLine({end, y}, {end - 3, y + 2}, box.color);
    paint.DrawLine({end - 3, y + 2}, {end - 3, y - 2}, box.color);
}

void PaintBox(const PairWindowPaint& paint, const PairBox& box) {
    const BoardView& view = paint.view;
    // Two pixels in from the start day's line.
    const int x = box.left + 2;
    const int bottom = box.top + view.rowHeight;
    // The time bar starts at the report time in the start day and ends at the release time in the
    // last day by lengthDays, which is not what sizes the grey body and the frame, since those use
    // countedDays.
    const int lastDayLeft = x + (std::max<int>(box.seat.lengthDays, 1) - 1) * view.dayWidth;
    // A two-pixel strip between 6 and 4 pixels above the lane bottom, starting one pixel left of
    // the report time's x.
    paint.canvas.FillRect({MinutesX(view, x, box.seat.reportTime) - 1, bottom - 6,
                           MinutesX(view, lastDayLeft, box.seat.releaseTime), bottom - 4},
                          TimeBarColor(box));
    // Assigned seats, of either sign, get a grey body over all counted days, between the purser
    // lines and the time bar.
    if (std::abs(OperatesOn(box.seat, box.day)) == kOperatesAssigned) {
        paint.canvas.FillRect(
            {x + 1, box.top + 2, x + CountedDays(box.seat) * view.dayWidth - 1, bottom - 8}, kGrey);
    }
    const Font& font = BoldNumber(paint, box) ? view.boardBoldFont : view.boardFont;
    DrawInCell(paint, box.left, box.top, PairingNumberText(box.seat.number, view.showFullPair),
               font, box.color);
    // Purser seats get two short lines along the top of the start cell.
    if (box.seat.position == "PU") {
        for (int y : {box.top, box.top + 1}) {
            paint.DrawLine({x + 3, y}, {x + view.dayWidth - 6, y}, box.color);
        }
    }
    // Multi-day boxes fill their later cells with layover labels when the view shows layovers, and
    // with an arrow otherwise.
    if (box.seat.countedDays > 1) {
        if (view.showLayovers) {
            PaintLayovers(paint, box);
        } else {
            PaintArrow(paint, box);
        }
    }
}

void PaintBoxes(const PairWindowPaint& paint) {
    const int rowHeight = paint.view.rowHeight;
    // Lanes above the update rectangle are skipped by row: with rowHeight 20, update.top 45 and
    // firstLane 3 the loop starts at lane 5. rowHeight is positive here because PaintPairWindow
    // returns early otherwise.
    const int firstLane = std::max(paint.state.firstLane, 0);
    const int days = std::min(paint.schedule.PeriodDays(), kLaneDays);
    for (int lane = std::max(firstLane + paint.update.top / rowHeight, firstLane);
         lane < paint.lanes.laneCount && paint.LaneTop(lane) - 1 < paint.update.bottom; ++lane) {
        for (int d = 0; d < days; ++d) {
            const int32_t index = paint.lanes.At(d, lane);
            if (!IsSeat(paint.schedule, index) ||
                !PairBoxRect(paint.schedule, paint.view, paint.state, index, d, lane)
                     .Intersects(paint.update)) {
                continue;
            }
            const TPair& seat = SeatOf(paint.schedule, index);
            // Credit classes above 3 share class 3's colour, since customColors 0 to 3 hold the
            // classes.
            const size_t creditClass = std::min<size_t>(seat.creditClass, kHighestCreditClass);
            PaintBox(paint, {seat, index, d, paint.DayLeft(d), paint.LaneTop(lane),
                             paint.view.customColors[creditClass]});
        }
    }
}

void PaintSelectionFrame(const PairWindowPaint& paint, const PairingSelection& selection) {
    if (!IsSeat(paint.schedule, selection.selectedPair)) {
        return;
    }
    const int left = paint.DayLeft(selection.selectedDay);
    const int top = paint.LaneTop(selection.selectedLane);
    const int bottom = top + paint.view.rowHeight;
    const int right =
        left + CountedDays(SeatOf(paint.schedule, selection.selectedPair)) * paint.view.dayWidth;
    // Spans one pixel above the lane and one past the right edge so that the frame lines
    // themselves count.
    if (!Rect{left, top - 1, right + 1, bottom}.Intersects(paint.update)) {
        return;
    }
    // Dark above and left, light below and right: a pressed-in frame.
    paint.DrawLine({left, bottom - 5}, {left, top - 1}, kBlack);
    paint.DrawLine({left, top - 1}, {right, top - 1}, kBlack);
    paint.DrawLine({right, top - 1}, {right, bottom - 3}, kWhite);
    // Dark lines on the top and left and light lines on the bottom and right make the frame look
    // pressed in.
    paint.DrawLine({right, bottom - 3}, {left, bottom - 3}, kWhite);
}

}  // namespace

void PaintPairWindow(const TSchedule& schedule, const BoardView& view, const PairLanes& lanes,
                     const PairingSelection& selection, const PairWindowState& state,
                     Canvas& canvas, const Rect& update) {
    const PairWindowPaint paint{schedule, view, lanes, state, canvas, update};
    // The background fill comes first so that even an unbuilt board shows a cleared area.
    canvas.FillRect(update, paint.Background());
    // Also keeps PaintBoxes from dividing by a rowHeight of zero.
    if (!view.boardBuilt || view.dayWidth <= 0 || view.rowHeight <= 0) {
        return;
    }
    // Order matters: erase the old frame, draw the lines and boxes over the cleared area, then
    // draw the new frame on top.
    EraseSelection(paint, selection.previousPair, selection.previousDay, selection.previousLane);
    PaintDayLines(paint);
    PaintBoxes(paint);
    PaintSelectionFrame(paint, selection);
}

}  // namespace tallow
