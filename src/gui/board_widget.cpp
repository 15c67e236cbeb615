/*
 * Scroll area that forwards mouse, wheel and key events to the BoardWindow's interaction object
 * and carries out each BoardResponse it returns through Apply. A response can set the cursor,
 * beep, send status text, scroll rows, and repaint the whole viewport or only the header, names,
 * summary or listed rows. Scroll bar values count columns and rows, not pixels, and are mirrored
 * into BoardView's firstColumn and firstRow. paintEvent gives the core painter an update rectangle
 * in whole-board coordinates. The timer started in the constructor ticks the board every
 * kTimerPeriodMs.
 */
#include "gui/board_widget.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <optional>

#include "core/board/board_layout.h"
#include "core/board/board_painter.h"
#include "core/board/board_window.h"
#include "gui/board_keys.h"
#include "gui/qpainter_canvas.h"
#include "gui/text_codec.h"

namespace tallow {
namespace {

// Qt's angleDelta counts eighths of a degree, and one standard wheel notch is 120.
constexpr int kWheelNotch = 120;

// Buttons other than these three give nullopt, so their press and release are ignored.
std::optional<MouseButton> ToMouseButton(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return MouseButton::Left;
        case Qt::MiddleButton:
            return MouseButton::Middle;
        case Qt::RightButton:
            return MouseButton::Right;
        default:
            return std::nullopt;
    }
}

BoardMouse ToBoardMouse(const QMouseEvent& event) {
    // The position is taken as whole pixels, and only Shift and Control are passed to the board.
    const QPoint at = event.position().toPoint();
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    return {{at.x(), at.y()},
            {modifiers.testFlag(Qt::ShiftModifier), modifiers.testFlag(Qt::ControlModifier)}};
}

// Whole cells that fit in `pixels`; at least one.
int CellsIn(int pixels, int cell) {
    // Example: 500 pixels with cells of 40 gives 12. With 20 pixels it gives 1, and a zero cell
    // size gives 1 without dividing.
    return cell > 0 ? std::max(pixels / cell, 1) : 1;
}

}  // namespace

BoardWidget::BoardWidget(BoardWindow& board, FontCache& fonts, QWidget* parent)
    : QAbstractScrollArea(parent), board_(board), fonts_(fonts) {
    // Strong focus lets key events reach the board both after a click and by keyboard focus.
    setFocusPolicy(Qt::StrongFocus);
    setFrameShape(QFrame::NoFrame);
    viewport()->setMouseTracking(true);
    // With an opaque paint event Qt does not erase the background first, so the painting must
    // cover each update rectangle.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    timer_.setInterval(kTimerPeriodMs);
    connect(&timer_, &QTimer::timeout, this, [this] {
        // The progress of a long import lets the timer through but disables
        // the frame; an automatic save then would write a half-loaded month.
        if (isEnabled()) {
            board_.TimerTick();
        }
    });
    timer_.start();
}

void BoardWidget::Relayout() {
    UpdateScrollBars();
    viewport()->update();
}

// One scroll step is one column or one row, a page the same; the ranges
// stop where the last column and the rows beyond the employees fill the view.
void BoardWidget::UpdateScrollBars() {
    BoardView& view = board_.View();
    const ScrollRanges ranges = BoardScrollRanges(board_.Schedule().RowsInUse());
    const QSize size = viewport()->size();
    // Only the part beside the names area scrolls. Example: a viewport 1000 wide, names 200 and
    // days 40 gives 20 columns, so the bar's maximum is ranges.columns minus 20.
    const int columns = CellsIn(size.width() - view.namesWidth, view.dayWidth);
    const int rows = CellsIn(size.height() - view.headerHeight, view.rowHeight);
    // setRange and setValue can call scrollContentsBy. The flag stops those calls from writing
    // half-updated values into the view or emitting Scrolled.
    updatingBars_ = true;
    horizontalScrollBar()->setRange(0, std::max(ranges.columns - columns, 0));
    verticalScrollBar()->setRange(0, std::max(ranges.rows - rows, 0));
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
        bar->setSingleStep(ranges.step);
        bar->setPageStep(ranges.step);
    }
    horizontalScrollBar()->setValue(view.firstColumn);
    verticalScrollBar()->setValue(view.firstRow);
    updatingBars_ = false;
    // The bars clamp to their new range, and the clamped value goes back to the view. Example:
    // firstRow 30 with a new maximum of 25 becomes 25.
    view.firstColumn = horizontalScrollBar()->value();
    view.firstRow = verticalScrollBar()->value();
}

void BoardWidget::paintEvent(QPaintEvent* event) {
    const BoardView& view = board_.View();
    const int scrollX = view.ScrollX();
    const int scrollY = view.ScrollY();
    QPainter painter(viewport());
    // Translating lets the core paint in board coordinates, with the scroll offset undone here.
    painter.translate(-scrollX, -scrollY);
    QPainterCanvas canvas(painter, fonts_);
    const QRect area = event->rect();
    // QRect's right and bottom are inclusive, so one is added for one-past edges. Example: x 0 to
    // 99 at scrollX 40 becomes 40 to 140.
    const Rect update{area.left() + scrollX, area.top() + scrollY, area.right() + 1 + scrollX,
                      area.bottom() + 1 + scrollY};
    PaintBoard(board_.Schedule(), view, canvas, update);
}

void BoardWidget::resizeEvent(QResizeEvent* event) {
    // The base class runs first so the viewport has its new size when the ranges are recomputed.
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

// The deltas are ignored; the view takes the bars' current values directly.
void BoardWidget::scrollContentsBy(int, int) {
    if (updatingBars_) {
        return;
    }
    BoardView& view = board_.View();
    view.firstColumn = horizontalScrollBar()->value();
    view.firstRow = verticalScrollBar()->value();
    viewport()->update();
    emit Scrolled();
}

void BoardWidget::mousePressEvent(QMouseEvent* event) {
    // A click takes keyboard focus, so the board's keys work afterwards.
    setFocus(Qt::MouseFocusReason);
    if (const std::optional<MouseButton> button = ToMouseButton(event->button())) {
        Apply(board_.Interaction().Press(*button, ToBoardMouse(*event)));
    }
}

void BoardWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (const std::optional<MouseButton> button = ToMouseButton(event->button())) {
        Apply(board_.Interaction().Release(*button, ToBoardMouse(*event)));
    }
}

void BoardWidget::mouseMoveEvent(QMouseEvent* event) {
    const BoardResponse response = board_.Interaction().Move(ToBoardMouse(*event));
    Apply(response);
    // A response without status text leaves any tooltip as it is, while empty text hides it.
    if (!response.status) {
        return;
    }
    const QString text = FromBytes(*response.status);
    if (text.isEmpty()) {
        QToolTip::hideText();
    } else {
        QToolTip::showText(event->globalPosition().toPoint(), text, viewport());
    }
}

void BoardWidget::wheelEvent(QWheelEvent* event) {
    // Small deltas from fine-grained wheels add up until they make a whole notch. Example: three
    // events of 40 give one notch and a remainder of 0, while -50 alone gives zero notches because
    // the division truncates toward zero.
    wheelRemainder_ += event->angleDelta().y();
    const int notches = wheelRemainder_ / kWheelNotch;
    wheelRemainder_ -= notches * kWheelNotch;
    Apply(board_.Interaction().Wheel(notches * kWheelNotch));
    // Accepting stops the event from reaching the base class or the parent.
    event->accept();
}

void BoardWidget::ScrollRows(int rows) {
    if (rows != 0) {
        // Scrolling through the bar clamps to its range and goes through scrollContentsBy, which
        // updates the view and emits Scrolled.
        verticalScrollBar()->setValue(verticalScrollBar()->value() + rows);
    }
}

void BoardWidget::keyPressEvent(QKeyEvent* event) {
    const BoardKey key = ToBoardKey(*event);
    // Keys the board does not use, and Control or Alt combinations, go to the base class.
    if (key == BoardKey::Other) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    Apply(board_.Interaction().KeyDown(key));
}

void BoardWidget::keyReleaseEvent(QKeyEvent* event) {
    const BoardKey key = ToBoardKey(*event);
    if (key == BoardKey::Other) {
        QAbstractScrollArea::keyReleaseEvent(event);
        return;
    }
    // The auto-repeat flag lets the board tell a held key from a real release.
    Apply(board_.Interaction().KeyUp(key, event->isAutoRepeat()));
}

void BoardWidget::Apply(const BoardResponse& response) {
    switch (response.cursor) {
        case BoardCursor::UpArrow:
            viewport()->setCursor(Qt::UpArrowCursor);
            break;
        case BoardCursor::Arrow:
            viewport()->unsetCursor();
            break;
        // Keep leaves whatever cursor is set.
        case BoardCursor::Keep:
            break;
    }
    if (response.beep) {
        board_.DesktopPort().Beep();
    }
    if (response.status) {
        emit HoverTextChanged(FromBytes(*response.status));
    }
    // Rows are scrolled before the repaint areas are worked out, so those areas use the new
    // ScrollY.
    ScrollRows(response.scrollRows);
    if (response.repaintAll) {
        viewport()->update();
        return;
    }
    const BoardView& view = board_.View();
    const int width = viewport()->width();
    const int height = viewport()->height();
    if (response.header) {
        // One extra pixel row below the header is repainted as well.
        viewport()->update(0, 0, width, view.headerHeight + 1);
    }
    if (response.names) {
        viewport()->update(0, 0, view.namesWidth + 1, height);
    }
    if (response.summary) {
        // The summary's top on screen is clamped to 0, and everything from there down is
        // repainted.
        const int top = RowsBottom(view, board_.Schedule().displayedRows) - view.ScrollY();
        viewport()->update(0, std::max(top, 0), width, height);
    }
    UpdateRows(response.rows);
}

void BoardWidget::UpdateRows(const std::vector<int>& rows) {
    const BoardView& view = board_.View();
    const int width = viewport()->width();
    for (int row : rows) {
        const int top = RowTop(view, row) - view.ScrollY();
        // Only rows at least partly below the header and above the viewport's bottom are
        // repainted.
        if (top + view.rowHeight >= view.headerHeight && top < viewport()->height()) {
            // One pixel above and two below the row are included. Example: rowHeight 20 at top 100
            // repaints y 99 through 121.
            viewport()->update(0, top - 1, width, view.rowHeight + 3);
        }
    }
}

}  // namespace tallow
