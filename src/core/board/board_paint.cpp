/*
 * Holds what one paint of the board reads: the constructor copies the period length and crew group
 * and clamps the scroll position and displayed row count to table bounds, so every drawing step
 * works from the same checked values. The helpers wrap canvas text and line calls in the board or
 * cell font, and EmployeeRowOf turns a displayed row into an employee row through the row order.
 */
#include "core/board/board_paint.h"

#include <algorithm>

namespace tallow {

BoardPaint::BoardPaint(const TSchedule& schedule_, const BoardView& view_, Canvas& canvas_,
                       const Rect& update_)
    : schedule(schedule_),
      view(view_),
      canvas(canvas_),
      update(update_),
      dayCount(schedule_.PeriodDays()),
      cabinCrew(schedule_.crewGroup == CrewGroup::FlightAttendants),
      firstColumn(std::clamp(view_.firstColumn, 0, kBoardColumns)),
      firstRow(std::clamp(view_.firstRow, 0, kMaxEmployees + kExtraScrollRows)),
      namesLeft(firstColumn * view_.dayWidth),
      headerTop(firstRow * view_.rowHeight),
      displayedRows(std::clamp(schedule_.displayedRows, 0, kMaxEmployees)) {}

TextStyle BoardPaint::Style(Color color) const {
    return Style(color, view.boardFont);
}

TextStyle BoardPaint::Style(Color color, const Font& font) const {
    TextStyle style;
    style.font = font;
    style.color = color;
    return style;
}

void BoardPaint::DrawText(int x, int y, std::string_view text, Color color) const {
    canvas.Text({x, y}, text, Style(color));
}

void BoardPaint::DrawCellText(int x, int y, std::string_view text, Color color) const {
    canvas.Text({x, y}, text, Style(color, view.cellFont));
}

void BoardPaint::DrawLine(Point from, Point to, Color color, LineStyle style) const {
    canvas.Line(from, to, Pen{color, 1, style});
}

// Returns -1 both for a displayed row outside the shown rows and for a row order entry outside the
// rows in use, so callers can skip either case with one test.
int BoardPaint::EmployeeRowOf(int row) const {
    if (row < 0 || row >= displayedRows) {
        return -1;
    }
    const int employee = schedule.rowOrder[static_cast<size_t>(row)];
    return employee >= 0 && employee < schedule.RowsInUse() ? employee : -1;
}

}  // namespace tallow
