// The frame's tool windows: the pairings window docked on the board, the
// toolbox palette and the pairing detail window, shown and fed as the board
// asks, and their clicks passed back to the board.

#include <QCursor>
#include <QResizeEvent>

#include "core/board/board_window.h"
#include "core/pairings/pair_detail.h"
#include "gui/bids_window.h"
#include "gui/board_widget.h"
#include "gui/main_frame.h"
#include "gui/pair_detail_window.h"
#include "gui/pair_window_widget.h"
#include "gui/toolbox_window.h"

namespace tallow {

// Runs only once board_ and boardWidget_ exist, since every window is built from the board's
// parts. The pairings window is a child of the board's viewport, so it sits over the board's
// client area. It sends its keys to the board widget and starts hidden until ShowToolWindow shows
// it.
void MainFrame::CreateToolWindows() {
    BoardWindow& board = *board_;
    pairWindow_ =
        new PairWindowWidget(board.Schedule(), board.View(), board.Lanes(), board.Selection(),
                             board.PairWindow(), fonts_, boardWidget_->viewport());
    pairWindow_->SetKeyTarget(boardWidget_);
    pairWindow_->hide();
    // Its day columns follow the board's.
    connect(boardWidget_, &BoardWidget::Scrolled, pairWindow_, [this] { pairWindow_->update(); });
    // Each click in the lanes goes to the board's interaction in the lanes area's coordinates.
    // UpdateCommands follows because the click may change which commands apply.
    connect(pairWindow_, &PairWindowWidget::LeftReleased, this, [this](QPoint at) {
        board_->Interaction().PairWindowLeftRelease({at.x(), at.y()});
        UpdateCommands();
    });
    connect(pairWindow_, &PairWindowWidget::RightPressed, this, [this](QPoint at) {
        board_->Interaction().PairWindowRightPress({at.x(), at.y()});
        UpdateCommands();
    });

    toolboxWindow_ =
        new ToolboxWindow(board.Tools(), fonts_.Get(kToolBarFont).font, boardWidget_, this);
    // The command is raised only while the board's state still marks the palette as visible, just
    // as its menu item would raise it.
    connect(toolboxWindow_, &ToolboxWindow::Closed, this, [this] {
        if (board_->State().toolboxVisible) {
            Raise(cmd::kToolbox);
        }
    });

    bidsWindow_ =
        new BidsWindow(board, settings_, desktop_, fonts_.Get(board.View().boardFont).font, this);
    // An edit in the bids window can change the pairings, so the pairings window is relaid out if
    // it is visible, the board repaints and the commands are updated.
    connect(bidsWindow_, &BidsWindow::BoardChanged, this, [this] {
        PairingsChanged();
        Repaint();
        UpdateCommands();
    });
    connect(bidsWindow_, &BidsWindow::Closed, this, [this] {
        if (board_->State().bidsWindowVisible) {
            Raise(cmd::kBidsWindow);
        }
    });

    detailWindow_ = new PairDetailWindow(board.Schedule(), desktop_, this);
    connect(detailWindow_, &PairDetailWindow::PropertiesChanged, this, [this] { Repaint(); });
}

void MainFrame::ShowToolWindow(ToolWindow window, bool shown) {
    switch (window) {
        case ToolWindow::Pairings:
            // Placed and laid out before it becomes visible, so it shows at the viewport's current
            // width with a fresh scroll range.
            if (shown) {
                pairWindow_->PlaceUnderHeader(boardWidget_->viewport()->width());
                pairWindow_->Relayout();
            }
            pairWindow_->setVisible(shown);
            break;
        case ToolWindow::Toolbox:
            toolboxWindow_->setVisible(shown);
            break;
        case ToolWindow::Bids:
            if (shown) {
                bidsWindow_->Refresh();
            }
            bidsWindow_->setVisible(shown);
            break;
        // Filters has no window of its own here, so this case does nothing.
        case ToolWindow::Filters:
            break;
    }
}

void MainFrame::PairingsChanged() {
    // A hidden pairings window is skipped; ShowToolWindow relays it out when it is shown again,
    // and DisplayedRowsChanged treats the bids window the same way.
    if (pairWindow_->isVisible()) {
        pairWindow_->Relayout();
    }
}

void MainFrame::DisplayedRowsChanged() {
    if (bidsWindow_->isVisible()) {
        bidsWindow_->Refresh();
    }
}

void MainFrame::ToolboxChanged() {
    toolboxWindow_->RefreshCaption();
}

void MainFrame::ToolboxRebuilt() {
    toolboxWindow_->Rebuild();
}

void MainFrame::OpenPairDetail(int pairing, int day) {
    // The core computes the detail's frame from the mouse position and the viewport rectangle,
    // both in viewport coordinates, plus the caption bar height. Open then offsets that frame from
    // the viewport's top-left on screen.
    QWidget* area = boardWidget_->viewport();
    const QPoint mouse = area->mapFromGlobal(QCursor::pos());
    const PairDetail detail = tallow::OpenPairDetail(
        board_->Schedule(), pairing, day, {mouse.x(), mouse.y()},
        {0, 0, area->width(), area->height()}, detailWindow_->CaptionBarHeight());
    detailWindow_->Open(detail, area->mapToGlobal(QPoint(0, 0)));
}

void MainFrame::ClosePairDetail() {
    detailWindow_->hide();
}

void MainFrame::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // Resize events can arrive before CreateToolWindows has run, hence the null check. A visible
    // pairings window keeps its width matched to the viewport.
    if (pairWindow_ != nullptr && pairWindow_->isVisible()) {
        pairWindow_->PlaceUnderHeader(boardWidget_->viewport()->width());
    }
}

}  // namespace tallow
