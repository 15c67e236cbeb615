/*
 * Shows one pairing's detail for a day as a small white tool window over the board. Open stores a
 * PairDetail computed by the core, sizes the window to the frame's width and client height, and
 * places it at the frame's offset from the board's on-screen top-left. paintEvent draws the stored
 * detail through a QPainterCanvas. Releasing the left button hides the window; releasing the right
 * button loads the day's properties form and runs its dialog. When that dialog is accepted, the
 * stored detail is refreshed, the caption and painting are redone and PropertiesChanged is
 * emitted.
 */
#include "gui/pair_detail_window.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include "core/pairings/pair_props_form.h"
#include "gui/dialogs/pair_props_dialog.h"
#include "gui/qpainter_canvas.h"
#include "gui/text_codec.h"

namespace tallow {

PairDetailWindow::PairDetailWindow(TSchedule& schedule, Desktop& desktop, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint),
      schedule_(schedule),
      desktop_(desktop) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The board keeps the keys while the scheduler reads the pairing.
    setAttribute(Qt::WA_ShowWithoutActivating);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
}

int PairDetailWindow::CaptionBarHeight() const {
    // The style's title bar height, passed to the core so the frame it computes can allow for the
    // caption.
    return style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
}

void PairDetailWindow::Open(const PairDetail& detail, QPoint boardTopLeftOnScreen) {
    detail_ = detail;
    // A closed detail is still stored, so Pairing() and Day() report it, but nothing is shown.
    if (!detail_.IsOpen()) {
        hide();
        return;
    }
    setWindowTitle(FromBytes(detail_.caption));
    // Fixed size, so the user cannot resize away from the layout the core computed.
    setFixedSize(detail_.frame.Width(), detail_.ClientHeight());
    move(boardTopLeftOnScreen + QPoint(detail_.frame.left, detail_.frame.top));
    show();
    raise();
    update();
}

void PairDetailWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    QPainterCanvas canvas(painter, fonts_);
    PaintPairDetail(canvas, detail_);
}

void PairDetailWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        hide();
    } else if (event->button() == Qt::RightButton) {
        EditProperties();
    }
}

void PairDetailWindow::EditProperties() {
    PairPropsForm form(schedule_, desktop_, detail_.pairing, detail_.day);
    // If the form fails to load, no dialog opens and nothing changes.
    if (!form.Load()) {
        return;
    }
    // The dialog centres over the board, not over this small window.
    PairPropsDialog dialog(form, parentWidget() != nullptr ? parentWidget() : this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    // Re-reads the detail from the schedule after the edit, since the caption and text may now
    // differ.
    RefreshPairDetail(schedule_, detail_);
    setWindowTitle(FromBytes(detail_.caption));
    update();
    emit PropertiesChanged();
}

}  // namespace tallow
