/*
 * Draws the pairings window as a frame child of the board's viewport. It holds a caption label, a
 * lanes area with an event filter, a vertical lane scroll bar and a bottom grip band. The core
 * supplies the scroll range, the look and the painting. The scroll bar's value and
 * state_.firstLane move together. Relayout repaints only the boxes where the new look differs from
 * shown_. Presses on the caption or the grip start a vertical move or resize of the whole window.
 * Keys are forwarded to a target widget when one is set.
 */
#include "gui/pair_window_widget.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

#include "core/board/board_view.h"
#include "core/pairings/pair_window.h"
#include "gui/qpainter_canvas.h"
#include "gui/text_codec.h"

namespace tallow {
namespace {

// One wheel notch in angleDelta units; finer wheels send smaller steps that ScrollByWheel
// accumulates.
constexpr int kWheelNotch = 120;
// Lanes high on the first placement under the header.
constexpr int kFirstLanes = 10;
// The board draws a day's line one pixel right of its column's edge; the
// lanes start there too so the window's day lines fall on the board's.
constexpr int kLanesLeft = 1;
constexpr int kCaptionPadding = 4;

}  // namespace

PairWindowWidget::PairWindowWidget(const TSchedule& schedule, const BoardView& view,
                                   const PairLanes& lanes, const PairingSelection& selection,
                                   PairWindowState& state, FontCache& fonts, QWidget* parent)
    : QFrame(parent),
      schedule_(schedule),
      view_(view),
      lanes_(lanes),
      selection_(selection),
      state_(state),
      fonts_(fonts),
      caption_(new QLabel(this)),
      lanesArea_(new QWidget(this)),
      laneBar_(new QScrollBar(Qt::Vertical, this)),
      grip_(new QWidget(this)) {
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Mid);
    setFocusPolicy(Qt::ClickFocus);

    caption_->setTextFormat(Qt::PlainText);
    caption_->setAutoFillBackground(true);
    caption_->setBackgroundRole(QPalette::Highlight);
    caption_->setForegroundRole(QPalette::HighlightedText);
    caption_->setContentsMargins(kCaptionPadding, 0, kCaptionPadding, 0);

    lanesArea_->setAttribute(Qt::WA_OpaquePaintEvent);
    lanesArea_->setFocusPolicy(Qt::ClickFocus);
    // A click in the lanes area gives the focus to this widget, so its key forwarding applies.
    lanesArea_->setFocusProxy(this);
    lanesArea_->installEventFilter(this);

    laneBar_->setFocusPolicy(Qt::NoFocus);
    laneBar_->setSingleStep(1);
    laneBar_->hide();
    // The scroll bar's value is the first shown lane; wheel scrolls and user drags both arrive
    // here and repaint the lanes.
    connect(laneBar_, &QScrollBar::valueChanged, this, [this](int value) {
        state_.firstLane = value;
        lanesArea_->update();
    });

    grip_->setCursor(Qt::SizeVerCursor);
    // Children are placed first so that Relayout measures the lanes area at its real height.
    LayOutChildren();
    Relayout();
}

int PairWindowWidget::CaptionHeight() const {
    return caption_->fontMetrics().height() + kCaptionPadding;
}

void PairWindowWidget::LayOutChildren() {
    const int captionHeight = CaptionHeight();
    // Never negative. For example, height 200 with a 20-pixel caption and the 4-pixel grip leaves
    // 176 for the lanes.
    const int lanesHeight = std::max(height() - captionHeight - kGripHeight, 0);
    // A hidden scroll bar takes no width, so the lanes area then reaches the right edge.
    const int barWidth = laneBar_->isVisibleTo(this) ? laneBar_->sizeHint().width() : 0;
    caption_->setGeometry(0, 0, width(), captionHeight);
    lanesArea_->setGeometry(kLanesLeft, captionHeight, std::max(width() - kLanesLeft - barWidth, 0),
                            lanesHeight);
    laneBar_->setGeometry(width() - barWidth, captionHeight, barWidth, lanesHeight);
    grip_->setGeometry(0, height() - kGripHeight, width(), kGripHeight);
}

void PairWindowWidget::Relayout() {
    // For example, a 176-pixel lanes area with 16-pixel rows gives 11 visible lanes. A row height
    // of 0 gives 0 lanes instead of dividing by zero.
    const int visibleLanes = view_.rowHeight > 0 ? lanesArea_->height() / view_.rowHeight : 0;
    const int range = PairWindowLaneRange(lanes_, visibleLanes);
    // Keeps a stored first lane inside the new range after the lanes shrink.
    state_.firstLane = std::clamp(state_.firstLane, 0, range);
    {
        // Blocked so that setting the range and value here does not go back through valueChanged
        // and repaint everything.
        const QSignalBlocker blocker(laneBar_);
        laneBar_->setRange(0, range);
        laneBar_->setPageStep(std::max(visibleLanes, 1));
        laneBar_->setValue(state_.firstLane);
    }
    // The bar is shown only when there are more lanes than fit. Showing or hiding it changes the
    // lanes area's width, so the children are placed again.
    if (laneBar_->isVisibleTo(this) != (range > 0)) {
        laneBar_->setVisible(range > 0);
        LayOutChildren();
    }
    caption_->setText(FromBytes(state_.caption));
    PairWindowLook look =
        PairWindowLook::Of(schedule_, view_, lanes_, selection_, state_, visibleLanes);
    const QRect area = lanesArea_->rect();
    // Compares the new look with the last one and invalidates only the differing boxes. shown_ is
    // replaced afterwards, so the next call compares against this one.
    for (const Rect& box :
         shown_.ChangedBoxes(look, schedule_, view_, state_,
                             {area.left(), area.top(), area.right() + 1, area.bottom() + 1})) {
        lanesArea_->update(QRect(box.left, box.top, box.Width(), box.Height()));
    }
    shown_ = std::move(look);
}

void PairWindowWidget::RepaintBox(const Rect& clientRect) {
    lanesArea_->update(
        QRect(clientRect.left, clientRect.top, clientRect.Width(), clientRect.Height()));
}

void PairWindowWidget::PlaceUnderHeader(int boardClientWidth) {
    // The width spans from the names column to the client's right edge, less 5. For example, 800 −
    // 150 − 5 gives 645.
    const int windowWidth = std::max(boardClientWidth - view_.namesWidth - 5, 0);
    // Only the first placement sets the top and height. Later calls keep the y and height the user
    // dragged to.
    if (!placed_) {
        placed_ = true;
        setGeometry(view_.namesWidth, view_.headerHeight, windowWidth,
                    kFirstLanes * view_.rowHeight + CaptionHeight() + kGripHeight);
        return;
    }
    setGeometry(view_.namesWidth, y(), windowWidth, height());
}

bool PairWindowWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lanesArea_ && LanesEvent(event)) {
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

// The lanes area's own events: painting, the buttons it reports and the wheel.
bool PairWindowWidget::LanesEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::Paint:
            PaintLanes(static_cast<QPaintEvent*>(event)->rect());
            return true;
        // Presses and double clicks are consumed even when they are not right clicks, so the
        // viewport under the window never sees them.
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::RightButton) {
                emit RightPressed(mouse->position().toPoint());
            }
            // Kept from the window below, where a press starts a drag.
            return true;
        }
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton) {
                emit LeftReleased(mouse->position().toPoint());
            }
            return true;
        }
        case QEvent::Wheel:
            ScrollByWheel(static_cast<QWheelEvent*>(event));
            return true;
        default:
            return false;
    }
}

void PairWindowWidget::PaintLanes(const QRect& area) {
    QPainter painter(lanesArea_);
    QPainterCanvas canvas(painter, fonts_);
    PaintPairWindow(schedule_, view_, lanes_, selection_, state_, canvas,
                    {area.left(), area.top(), area.right() + 1, area.bottom() + 1});
}

void PairWindowWidget::ScrollByWheel(QWheelEvent* event) {
    // Partial deltas add up until a whole notch is reached. For example, two deltas of 60 give one
    // notch on the second. A negative −60 divides to 0 and stays as a remainder.
    wheelRemainder_ += event->angleDelta().y();
    const int notches = wheelRemainder_ / kWheelNotch;
    wheelRemainder_ -= notches * kWheelNotch;
    if (notches != 0) {
        // Positive deltas move toward lane 0. setValue clamps to the bar's range and, through
        // valueChanged, updates state_ and repaints.
        laneBar_->setValue(laneBar_->value() - notches);
    }
    // The board under the window must not scroll too.
    event->accept();
}

void PairWindowWidget::wheelEvent(QWheelEvent* event) {
    ScrollByWheel(event);
}

void PairWindowWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QFrame::mousePressEvent(event);
        return;
    }
    const int pressedAt = event->position().toPoint().y();
    // Vertical position picks the drag: a press on the caption strip moves the window, one in the
    // bottom grip band resizes it, and anything else starts no drag.
    if (pressedAt < caption_->height()) {
        grab_ = Grab::Move;
    } else if (pressedAt >= height() - kGripHeight) {
        grab_ = Grab::Resize;
    } else {
        grab_ = Grab::None;
    }
    // The start point is kept in global coordinates, because the widget itself moves during a
    // drag.
    grabGlobalY_ = event->globalPosition().toPoint().y();
    grabY_ = this->y();
    grabHeight_ = height();
    event->accept();
}

void PairWindowWidget::mouseMoveEvent(QMouseEvent* event) {
    const int moved = event->globalPosition().toPoint().y() - grabGlobalY_;
    switch (grab_) {
        case Grab::Move:
            MoveTo(grabY_ + moved);
            break;
        case Grab::Resize:
            ResizeTo(grabHeight_ + moved);
            break;
        case Grab::None:
            QFrame::mouseMoveEvent(event);
            return;
    }
    event->accept();
}

void PairWindowWidget::mouseReleaseEvent(QMouseEvent* event) {
    grab_ = Grab::None;
    QFrame::mouseReleaseEvent(event);
}

// Up and down within the parent; x stays under the board's day columns.
void PairWindowWidget::MoveTo(int top) {
    // With a 500-pixel parent and a 200-pixel window, the top stays within 0 to 300. Without a
    // parent, only the lower limit of 0 applies.
    const int lowest = parentWidget() != nullptr ? parentWidget()->height() - height() : top;
    move(x(), std::clamp(top, 0, std::max(lowest, 0)));
}

void PairWindowWidget::ResizeTo(int newHeight) {
    const int smallest = CaptionHeight() + kGripHeight;
    // The window may grow down to the parent's bottom edge but never below the caption plus the
    // grip. The smallest size wins when the two conflict.
    const int largest = parentWidget() != nullptr ? parentWidget()->height() - y() : newHeight;
    resize(width(), std::max(std::min(newHeight, largest), smallest));
}

// A key the board leaves passes on to its parents from there; it must not
// reach them a second time from this window.
void PairWindowWidget::keyPressEvent(QKeyEvent* event) {
    if (keyTarget_ == nullptr) {
        QFrame::keyPressEvent(event);
        return;
    }
    // Accepted after forwarding, so the event does not travel on to this widget's parents.
    QCoreApplication::sendEvent(keyTarget_, event);
    event->accept();
}

void PairWindowWidget::keyReleaseEvent(QKeyEvent* event) {
    if (keyTarget_ == nullptr) {
        QFrame::keyReleaseEvent(event);
        return;
    }
    QCoreApplication::sendEvent(keyTarget_, event);
    event->accept();
}

void PairWindowWidget::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    // A new size changes the lanes area and the number of visible lanes, so the children are
    // placed again and then relaid out.
    LayOutChildren();
    Relayout();
}

}  // namespace tallow
