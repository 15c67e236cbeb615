#pragma once
// One paint of the board: what every drawing step reads, and the steps
// themselves, each in the file of its part of the board. Only the painter's
// own files include this.

#include <functional>
#include <string_view>

#include "core/board/board_layout.h"
#include "core/board/board_view.h"
#include "core/model/schedule.h"
#include "core/platform/canvas.h"

namespace tallow {

inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kBlue{0, 0, 255};
inline constexpr Color kYellow{255, 255, 0};
inline constexpr Color kGrey{128, 128, 128};
inline constexpr Color kLightGrey{224, 224, 224};

class BoardPaint {
  public:
    BoardPaint(const TSchedule& schedule, const BoardView& view, Canvas& canvas,
               const Rect& update);

    const TSchedule& schedule;
    const BoardView& view;
    Canvas& canvas;
    const Rect update;
    const int dayCount;  // the period's days, kept to what a period can hold
    const bool cabinCrew;
    // The scroll position, kept to the scroller's ranges.
    const int firstColumn;
    const int firstRow;
    // The names area and the header are drawn at the scroll position.
    const int namesLeft;
    const int headerTop;
    const int displayedRows;  // kept to the row table

    TextStyle Style(Color color) const;
    TextStyle Style(Color color, const Font& font) const;
    void DrawText(int x, int y, std::string_view text, Color color) const;
    // A text inside a day cell, in the cell font.
    void DrawCellText(int x, int y, std::string_view text, Color color) const;
    void DrawLine(Point from, Point to, Color color, LineStyle style = LineStyle::Solid) const;

    int ColumnLeft(int column) const { return tallow::ColumnLeft(view, column); }
    int RowTop(int row) const { return tallow::RowTop(view, row); }
    int RowBottom(int row) const { return RowTop(row) + view.rowHeight; }
    int X(int columnLeft, long long minutes) const { return MinutesX(view, columnLeft, minutes); }
    int RestMinutes() const { return cabinCrew ? 720 : 660; }
    bool Meets(const Rect& rect) const { return rect.Intersects(update); }
    bool MeetsRows(int top, int bottom) const { return top < update.bottom && bottom > update.top; }

    // The employee row shown on displayed row `row`; -1 when the row order
    // names no row in use.
    int EmployeeRowOf(int row) const;
    // The right edge of the names area, past which a row's day cells are drawn.
    int NamesRight() const { return namesLeft + view.namesWidth + 1; }
};

enum class NamePrefixes { Board, LastMonth };

// Painting steps of the board, in their order.
void PaintDayLines(const BoardPaint& paint);
void PaintClockChangeLine(const BoardPaint& paint);
void PaintDayHeader(const BoardPaint& paint);
void PaintCornerIcons(const BoardPaint& paint);
void PaintRows(const BoardPaint& paint);
void PaintSummary(const BoardPaint& paint);

// Parts of one row.
void PaintRowSeparators(const BoardPaint& paint, int row);
// Draws the separators of every displayed row meeting the update rectangle
// and calls `paintRow(top, employeeRow, namesShown)` for each of them that
// shows an employee.
void ForEachPaintedRow(
    const BoardPaint& paint,
    const std::function<void(int top, int employeeRow, bool namesShown)>& paintRow);
void PaintNamesArea(const BoardPaint& paint, int top, int employeeRow, NamePrefixes prefixes);
void PaintPairings(const BoardPaint& paint, int top, const TPilot& employee);

void PaintLastMonth(const BoardPaint& paint);

}  // namespace tallow
