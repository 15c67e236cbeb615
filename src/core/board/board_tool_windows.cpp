// The board's tool windows: showing and hiding the pairings window and the
// toolbox, the open-only switch of the pairings window, and laying the
// pairings window out again after an edit.

#include "core/board/board_window.h"

namespace tallow {

bool BoardWindow::ExecuteToolWindow(int id) {
    switch (id) {
        case cmd::kPairingsWindow:
            SetToolWindow(ToolWindow::Pairings, !toolWindows_.pairings);
            return true;
        case cmd::kToolbox:
            SetToolWindow(ToolWindow::Toolbox, !toolWindows_.toolbox);
            return true;
        case cmd::kOnlyOpenPairings:
            if (toolWindows_.pairings) {
                ToggleShowAssigned(*schedule_, lanes_, selection_, pairWindow_);
                host_.PairingsChanged();
            }
            return true;
        default:
            return false;
    }
}

void BoardWindow::SetToolWindow(ToolWindow window, bool shown) {
    switch (window) {
        case ToolWindow::Pairings:
            toolWindows_.pairings = shown;
            view_.pairingsVisible = shown;
            break;
        case ToolWindow::Toolbox:
            toolWindows_.toolbox = shown;
            view_.toolboxVisible = shown;
            break;
        case ToolWindow::Bids:
            toolWindows_.bids = shown;
            view_.bidsVisible = shown;
            break;
        case ToolWindow::Filters:
            view_.filtersVisible = shown;
            break;
    }
    host_.ShowToolWindow(window, shown);
    // The corner icons show which windows are open.
    host_.Repaint();
}

void BoardWindow::ShowToolWindows(bool pairings, bool toolbox) {
    SetToolWindow(ToolWindow::Pairings, pairings);
    SetToolWindow(ToolWindow::Toolbox, toolbox);
}

void BoardWindow::LayOutPairings() {
    RebuildPairLanes(*schedule_, lanes_, selection_);
    host_.PairingsChanged();
}

}  // namespace tallow
