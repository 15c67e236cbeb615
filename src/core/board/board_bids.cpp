// The board's bids window and pairing filters window: showing and hiding
// them, and what their buttons ask of the board and the pairings window.

#include "core/board/board_window.h"
#include "core/pairings/pair_window_caption.h"
#include "core/rules/block_credit.h"
#include "core/rules/block_rules.h"
#include "core/rules/day_balance.h"
#include "core/rules/employee_info_form.h"

namespace tallow {

// Returns true for both window commands whatever their outcome and false for any other id; bids
// open only for pilot files and filters only for flight-attendant files, each case refusing with a
// message.
bool BoardWindow::ExecuteBidsWindows(int id) {
    switch (id) {
        case cmd::kBidsWindow:
            if (FlightAttendantFile()) {
                ShowInfo(services_.desktop, "This Feauture is for Pilot use only.", "Tallowbright");
            } else {
                SetBidsWindow(!toolWindows_.bids);
            }
            return true;
        case cmd::kFiltersWindow:
            if (!FlightAttendantFile()) {
                ShowInfo(services_.desktop, "Please Select the Filter Window from the Bids Window",
                         "Tallowbright");
            } else {
                SetToolWindow(ToolWindow::Filters, !view_.filtersVisible);
            }
            return true;
        default:
            return false;
    }
}

void BoardWindow::SetBidsWindow(bool shown) {
    // The shown bid is saved only when a visible window is being hidden, not on a repeated hide.
    if (!shown && toolWindows_.bids) {
        bids_.SaveShownBid();
    }
    if (shown) {
        // Opening refreshes the tabs and applies what the refresh changed before the window is
        // shown.
        ApplyBidsEffect(bids_.RefreshTabs());
    }
    SetToolWindow(ToolWindow::Bids, shown);
}

void BoardWindow::ApplyBidsEffect(const BidsFormEffect& effect) {
    if (effect.pairingsChanged) {
        PairingFiltersChanged();
    }
    // Any row at or above 0 recomputes the day balance of the whole schedule and marks it
    // modified.
    if (effect.repaintRow >= 0) {
        UpdateDayBalance(*schedule_);
        schedule_->modified = 1;
        host_.Repaint();
    }
}

void BoardWindow::PairingFiltersChanged() {
    // Clears the selection and scrolls back to the first lane before the pairings are laid out
    // again under the new filters.
    selection_.Clear();
    pairWindow_.firstLane = 0;
    pairWindow_.caption = ShowAssignedCaption(*schedule_);
    LayOutPairings();
    // The corner icon shows whether the filters are on.
    host_.Repaint();
}

void BoardWindow::ShowBidderInfo() {
    const int row = bids_.SelectedRow();
    // Without a selected bidder or a dialog host nothing opens.
    if (row < 0 || dialogs_ == nullptr) {
        return;
    }
    EmployeeInfoForm form(*schedule_, services_.desktop, row);
    if (!form.Load() || !dialogs_->RunEmployeeInfoDialog(form)) {
        return;
    }
    // After OK the line's credit and rules, and for captains the two-captain pairings, are checked
    // again before the displayed rows are recomputed.
    BlockCredit(*schedule_, services_.desktop, row, false);
    CheckEmployee(*schedule_, row, false);
    if (schedule_->crewGroup == CrewGroup::Captains) {
        CheckTwoCaptainPairings(*schedule_);
    }
    RecomputeDisplayedRows();
    schedule_->modified = 1;
    host_.Repaint();
}

}  // namespace tallow
