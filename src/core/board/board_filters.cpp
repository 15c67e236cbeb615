// The board's view toggles and search: which employees the board shows.

#include "core/board/board_search.h"
#include "core/board/board_window.h"
#include "core/board/displayed_rows.h"

namespace tallow {

// Takes the forced-refresh flag for one computation only and then clears it. If fewer rows remain
// than the first visible row, the view scrolls back to the top so that it never starts past the
// end.
void BoardWindow::RecomputeDisplayedRows() {
    const DisplayedRowsChange change =
        ComputeDisplayedRows(*schedule_, togglesDown_, forceRowsRefresh_);
    forceRowsRefresh_ = false;
    if (schedule_->displayedRows < view_.firstRow) {
        view_.firstRow = 0;
    }
    if (change.repaint) {
        host_.Relayout();
        if (toolWindows_.bids) {
            ApplyBidsEffect(bids_.RefreshTabs());
            host_.DisplayedRowsChanged();
        }
    }
}

// Returns false when the id is not a board toggle. The search filter's down state is copied to the
// schedule as 0 or 1 and to the view as a bool.
bool BoardWindow::ExecuteBoardToggle(int id) {
    if (!PressBoardToggle(togglesDown_, id)) {
        return false;
    }
    const bool search = togglesDown_[BoardToggleIndex(cmd::kSearchFilter)];
    schedule_->searchActive = search ? 1 : 0;
    view_.searchActive = search;
    RecomputeDisplayedRows();
    host_.Repaint();
    return true;
}

void BoardWindow::SearchTextEdited(const std::string& text) {
    view_.searchText = text;
    if (view_.boardBuilt) {
        RunSearch(true);
    }
}

void BoardWindow::SetSearchCheck(size_t index, bool checked) {
    // An index past the check boxes is ignored.
    if (index >= kSearchCheckCount) {
        return;
    }
    searchChecks_[index] = checked;
    if (view_.boardBuilt) {
        RunSearch(true);
    }
}

void BoardWindow::RunSearch(bool sayLimit) {
    const SearchStrings search = SplitSearchText(view_.searchText);
    if (search.limitReached && sayLimit) {
        ShowInfo(services_.desktop, std::string(kTooManySearchStringsText), "Tallowbright");
    }
    SearchEmployees(*schedule_, search.strings, searchChecks_);
    // Forces the recount, since a search leaves the toggles as they were.
    forceRowsRefresh_ = true;
    RecomputeDisplayedRows();
    host_.Repaint();
}

}  // namespace tallow
