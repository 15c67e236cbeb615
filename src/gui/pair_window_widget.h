#pragma once
// The pairings window on screen: a child of the board's viewport docked
// under the day header, a caption strip over the lanes area and its
// vertical scroll bar. The lanes paint through the core and report their
// clicks; the frame decides what a click does. Dragged by its caption strip
// the window moves up and down only, its day columns staying under the
// board's; its bottom edge resizes it.

#include <QFrame>
#include <QPoint>

#include "core/pairings/pair_window_look.h"

class QLabel;
class QScrollBar;

namespace tallow {

class FontCache;
class TSchedule;
struct BoardView;
struct PairLanes;
struct PairingSelection;
struct PairWindowState;
struct Rect;

class PairWindowWidget final : public QFrame {
    Q_OBJECT

  public:
    // Height of the band along the bottom edge that resizes the window.
    static constexpr int kGripHeight = 4;

    PairWindowWidget(const TSchedule& schedule, const BoardView& view, const PairLanes& lanes,
                     const PairingSelection& selection, PairWindowState& state, FontCache& fonts,
                     QWidget* parent);

    // The scroll range from the lanes and the visible height, the caption,
    // and a repaint of the boxes that changed since the last one.
    void Relayout();
    // Repaints a rectangle of the lanes area's client coordinates.
    void RepaintBox(const Rect& clientRect);
    // Pins the window's x to the board's first day column and sizes its
    // width to the board's client width; the first time also places it
    // under the header, ten lanes high.
    void PlaceUnderHeader(int boardClientWidth);
    // The widget that receives the window's keys, so the board's keys work
    // while the window has the focus.
    void SetKeyTarget(QWidget* target) { keyTarget_ = target; }

    QWidget& LanesArea() { return *lanesArea_; }
    QScrollBar& LaneBar() { return *laneBar_; }
    QLabel& CaptionStrip() { return *caption_; }

  signals:
    // In the lanes area's client coordinates.
    void LeftReleased(QPoint at);
    void RightPressed(QPoint at);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    enum class Grab { None, Move, Resize };

    bool LanesEvent(QEvent* event);
    void PaintLanes(const QRect& area);
    void ScrollByWheel(QWheelEvent* event);
    void LayOutChildren();
    int CaptionHeight() const;
    void MoveTo(int y);
    void ResizeTo(int height);

    const TSchedule& schedule_;
    const BoardView& view_;
    const PairLanes& lanes_;
    const PairingSelection& selection_;
    PairWindowState& state_;
    FontCache& fonts_;
    QLabel* caption_ = nullptr;
    QWidget* lanesArea_ = nullptr;
    QScrollBar* laneBar_ = nullptr;
    QWidget* grip_ = nullptr;
    QWidget* keyTarget_ = nullptr;
    bool placed_ = false;
    // What the last layout showed.
    PairWindowLook shown_;
    int wheelRemainder_ = 0;
    Grab grab_ = Grab::None;
    int grabGlobalY_ = 0;
    int grabY_ = 0;
    int grabHeight_ = 0;
};

}  // namespace tallow
