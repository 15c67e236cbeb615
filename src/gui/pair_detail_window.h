#pragma once
// The pairing detail window: one seat's full text for the day it was opened
// for, in a fixed-pitch font on white. A left click hides it; a right click
// edits the day's properties.

#include <QFont>
#include <QPoint>
#include <QWidget>

#include "core/pairings/pair_detail.h"
#include "gui/font_cache.h"

namespace tallow {

class Desktop;
class TSchedule;

class PairDetailWindow final : public QWidget {
    Q_OBJECT

  public:
    PairDetailWindow(TSchedule& schedule, Desktop& desktop, QWidget* parent);

    // The height of the caption bar above the window's client area, which
    // the window's frame includes.
    int CaptionBarHeight() const;
    // Shows the detail at its frame, placed relative to the board's client
    // area on the screen; a closed detail hides the window.
    void Open(const PairDetail& detail, QPoint boardTopLeftOnScreen);

    int Pairing() const { return detail_.pairing; }
    int Day() const { return detail_.day; }
    const PairDetail& Detail() const { return detail_; }
    // The font the text is drawn in.
    QFont TextFont() { return fonts_.Get(kPairDetailFont).font; }

  signals:
    // The day's type or excluded credit was changed; the board repaints.
    void PropertiesChanged();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void EditProperties();

    TSchedule& schedule_;
    Desktop& desktop_;
    PairDetail detail_;
    FontCache fonts_;
};

}  // namespace tallow
