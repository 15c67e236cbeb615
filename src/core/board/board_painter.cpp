/*
 * Clears the update region to the board background and stops there while the board is not built.
 * Otherwise it paints either last month's activity or the board's layers in a fixed order, from
 * the day lines and header through the rows to the reserve summary, so each later layer is drawn
 * over the earlier ones.
 */
#include "core/board/board_painter.h"

#include "core/board/board_paint.h"

namespace tallow {

void PaintBoard(const TSchedule& schedule, const BoardView& view, Canvas& canvas,
                const Rect& update) {
    if (update.IsEmpty()) {
        return;
    }
    canvas.FillRect(update, view.Custom(kBoardBackgroundColor));
    if (!view.boardBuilt) {
        return;
    }
    const BoardPaint paint(schedule, view, canvas, update);
    if (view.lastMonthView) {
        PaintLastMonth(paint);
        return;
    }
    PaintDayLines(paint);
    PaintClockChangeLine(paint);
    PaintDayHeader(paint);
    PaintCornerIcons(paint);
    PaintRows(paint);
    PaintSummary(paint);
}

}  // namespace tallow
