#pragma once
// The block board on screen: a scroll area that scrolls by whole day
// columns and employee rows, paints the board through the core's painter
// (the names area and the day header stay in place), shows the hover texts
// and runs the 30-second timer of the automatic save.

#include <QAbstractScrollArea>
#include <QTimer>

#include "core/board/board_events.h"
#include "gui/font_cache.h"

namespace tallow {

class BoardWindow;

class BoardWidget final : public QAbstractScrollArea {
    Q_OBJECT

  public:
    static constexpr int kTimerPeriodMs = 30000;

    BoardWidget(BoardWindow& board, FontCache& fonts, QWidget* parent = nullptr);

    // Takes the geometry, the scroll ranges and the scroll position from the
    // board and repaints.
    void Relayout();
    const QTimer& AutoSaveTimer() const { return timer_; }

  signals:
    // The status-bar text for the mouse's place on the board.
    void HoverTextChanged(const QString& text);
    // The first visible column or row changed.
    void Scrolled();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // Tab is the pairings window's open-only switch, not a focus move.
    bool focusNextPrevChild(bool) override { return false; }
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

  public:
    // Carries out what the board answered to an event.
    void Apply(const BoardResponse& response);

  private:
    void UpdateScrollBars();
    void ScrollRows(int rows);
    void UpdateRows(const std::vector<int>& rows);

    BoardWindow& board_;
    FontCache& fonts_;
    QTimer timer_;
    int wheelRemainder_ = 0;
    bool updatingBars_ = false;
};

}  // namespace tallow
