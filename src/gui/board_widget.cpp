#include "gui/board_widget.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>

#include "core/board/board_layout.h"
#include "core/board/board_painter.h"
#include "core/board/board_window.h"
#include "gui/qpainter_canvas.h"
#include "gui/text_codec.h"

namespace tallow {
namespace {

constexpr int kWheelNotch = 120;

// Whole cells that fit in `pixels`; at least one.
int CellsIn(int pixels, int cell) {
    return cell > 0 ? std::max(pixels / cell, 1) : 1;
}

}  // namespace

BoardWidget::BoardWidget(BoardWindow& board, FontCache& fonts, QWidget* parent)
    : QAbstractScrollArea(parent), board_(board), fonts_(fonts) {
    setFocusPolicy(Qt::StrongFocus);
    setFrameShape(QFrame::NoFrame);
    viewport()->setMouseTracking(true);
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
    const int columns = CellsIn(size.width() - view.namesWidth, view.dayWidth);
    const int rows = CellsIn(size.height() - view.headerHeight, view.rowHeight);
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
    view.firstColumn = horizontalScrollBar()->value();
    view.firstRow = verticalScrollBar()->value();
}

void BoardWidget::paintEvent(QPaintEvent* event) {
    const BoardView& view = board_.View();
    const int scrollX = view.ScrollX();
    const int scrollY = view.ScrollY();
    QPainter painter(viewport());
    painter.translate(-scrollX, -scrollY);
    QPainterCanvas canvas(painter, fonts_);
    const QRect area = event->rect();
    const Rect update{area.left() + scrollX, area.top() + scrollY, area.right() + 1 + scrollX,
                      area.bottom() + 1 + scrollY};
    PaintBoard(board_.Schedule(), view, canvas, update);
}

void BoardWidget::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void BoardWidget::scrollContentsBy(int, int) {
    if (updatingBars_) {
        return;
    }
    BoardView& view = board_.View();
    view.firstColumn = horizontalScrollBar()->value();
    view.firstRow = verticalScrollBar()->value();
    shown_ = {};
    viewport()->update();
}

void BoardWidget::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    QAbstractScrollArea::mousePressEvent(event);
}

void BoardWidget::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    HoverText hover = BoardHoverText(board_.Schedule(), board_.View(), {at.x(), at.y()});
    if (hover.area == HoverArea::None ||
        (hover.area == shown_.area && hover.day == shown_.day && hover.row == shown_.row)) {
        return;
    }
    const QString text = FromBytes(hover.text);
    shown_ = std::move(hover);
    emit HoverTextChanged(text);
    if (text.isEmpty()) {
        QToolTip::hideText();
    } else {
        QToolTip::showText(event->globalPosition().toPoint(), text, viewport());
    }
}

void BoardWidget::wheelEvent(QWheelEvent* event) {
    wheelRemainder_ += event->angleDelta().y();
    const int notches = wheelRemainder_ / kWheelNotch;
    wheelRemainder_ -= notches * kWheelNotch;
    ScrollRows(-notches);
    event->accept();
}

void BoardWidget::ScrollRows(int rows) {
    if (rows != 0) {
        verticalScrollBar()->setValue(verticalScrollBar()->value() + rows);
    }
}

void BoardWidget::SetLastMonthView(bool on) {
    BoardView& view = board_.View();
    if (view.lastMonthView != on) {
        view.lastMonthView = on;
        shown_ = {};
        viewport()->update();
    }
}

void BoardWidget::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Up:
            ScrollRows(-1);
            return;
        case Qt::Key_Down:
            ScrollRows(1);
            return;
        case Qt::Key_Left:
            // Last month is shown while the key is held.
            if (board_.BoardBuilt()) {
                SetLastMonthView(true);
            }
            return;
        default:
            // Other keys are the frame's accelerators, not scroll steps.
            QWidget::keyPressEvent(event);
    }
}

void BoardWidget::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Left && !event->isAutoRepeat()) {
        SetLastMonthView(false);
        return;
    }
    QAbstractScrollArea::keyReleaseEvent(event);
}

}  // namespace tallow
