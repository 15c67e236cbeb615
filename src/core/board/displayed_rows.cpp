/*
 * Keeps the board's view toggles consistent and derives the displayed rows from them.
 * PressBoardToggle flips one toggle, first clearing the opposite group so that hide and show-only
 * toggles are never down together. ComputeDisplayedRows walks the employees in index order. It
 * drops a row when a down hide toggle matches it, when show-only toggles are down and none matches
 * it, or when the search toggle is down and the row has no match. It writes the kept indexes to
 * rowOrder and reports whether the rows changed and whether to repaint.
 */
#include "core/board/displayed_rows.h"

#include <algorithm>

#include "core/board/command_table.h"
#include "core/model/schedule.h"

namespace tallow {
namespace {

constexpr std::array kHideToggles{cmd::kHideCompleted, cmd::kHideLeave, cmd::kHideCheckPilots,
                                  cmd::kHideBlockHolders};
constexpr std::array kShowOnlyToggles{cmd::kShowOnlyCheckPilots, cmd::kShowOnlyLtc,
                                      cmd::kShowOnlyBlockholders};

// Check B, Checker, LTC and TP.
constexpr bool IsCheckPilot(int32_t qualification) {
    return qualification >= 2 && qualification <= 4;
}
constexpr int32_t kLineTrainingCaptain = 1;

// There is no range check here; only toggle ids are passed in this file.
bool Down(const std::array<bool, kBoardToggleCount>& down, int id) {
    return down[BoardToggleIndex(id)];
}

template <size_t N>
bool AnyDown(const std::array<bool, kBoardToggleCount>& down, const std::array<int, N>& ids) {
    return std::any_of(ids.begin(), ids.end(), [&](int id) { return Down(down, id); });
}

template <size_t N>
void PopUp(std::array<bool, kBoardToggleCount>& down, const std::array<int, N>& ids) {
    for (int id : ids) {
        down[BoardToggleIndex(id)] = false;
    }
}

// Any single down hide toggle whose test matches is enough to hide the row.
bool Hidden(const TPilot& employee, const std::array<bool, kBoardToggleCount>& down) {
    return (Down(down, cmd::kHideBlockHolders) && IsBlockHolder(employee)) ||
           (Down(down, cmd::kHideCompleted) && employee.blockComplete != 0) ||
           (Down(down, cmd::kHideLeave) && employee.absentWholePeriod != 0) ||
           (Down(down, cmd::kHideCheckPilots) && IsCheckPilot(employee.specialQualification));
}

// A row passes when any down show-only toggle matches it.
bool ShownOnly(const TPilot& employee, const std::array<bool, kBoardToggleCount>& down) {
    return (Down(down, cmd::kShowOnlyBlockholders) && IsBlockHolder(employee)) ||
           (Down(down, cmd::kShowOnlyCheckPilots) && IsCheckPilot(employee.specialQualification)) ||
           (Down(down, cmd::kShowOnlyLtc) && employee.specialQualification == kLineTrainingCaptain);
}

}  // namespace

bool IsBlockHolder(const TPilot& employee) {
    return employee.belowLine == 0 && employee.reserveBidder == 0;
}

bool PressBoardToggle(std::array<bool, kBoardToggleCount>& down, int id) {
    const size_t index = BoardToggleIndex(id);
    // Ids without a toggle slot are rejected before any toggle changes.
    if (index >= kBoardToggleCount) {
        return false;
    }
    // Only the opposite group is cleared, so several hide toggles, or several show-only toggles,
    // can be down at once. The search toggle is in neither group and flips alone.
    if (std::find(kHideToggles.begin(), kHideToggles.end(), id) != kHideToggles.end()) {
        PopUp(down, kShowOnlyToggles);
    } else if (std::find(kShowOnlyToggles.begin(), kShowOnlyToggles.end(), id) !=
               kShowOnlyToggles.end()) {
        PopUp(down, kHideToggles);
    }
    down[index] = !down[index];
    return true;
}

DisplayedRowsChange ComputeDisplayedRows(TSchedule& schedule,
                                         const std::array<bool, kBoardToggleCount>& down,
                                         bool forceRefresh) {
    const int rows = schedule.RowsInUse();
    // Clamped so the old count can never reach past rowOrder's size.
    const int before = std::clamp(schedule.displayedRows, 0, kMaxEmployees);
    // Copied before rowOrder is overwritten so the old order can be compared afterwards. Entries
    // past the new count keep their old values.
    const std::array<int32_t, kMaxEmployees> previous = schedule.rowOrder;
    const bool anyHide = AnyDown(down, kHideToggles);
    const bool anyShowOnly = AnyDown(down, kShowOnlyToggles);
    const bool search = Down(down, cmd::kSearchFilter);

    int shown = 0;
    for (int r = 0; r < rows; ++r) {
        const TPilot& employee = schedule.employees[static_cast<size_t>(r)];
        if ((anyHide && Hidden(employee, down)) || (anyShowOnly && !ShownOnly(employee, down)) ||
            (search && employee.searchMarks.matches == 0)) {
            continue;
        }
        schedule.rowOrder[static_cast<size_t>(shown++)] = r;
    }
    schedule.displayedRows = shown;

    DisplayedRowsChange change;
    // Only the first `shown` entries are compared. With the same count but another order,
    // rowsChanged is still set.
    change.rowsChanged = shown != before || !std::equal(previous.begin(), previous.begin() + shown,
                                                        schedule.rowOrder.begin());
    // Without the search filter the board follows every computation; with it,
    // only a change of the rows (or a forced refresh) is worth a repaint, since
    // the search runs on every keystroke.
    const bool anyToggle = anyHide || anyShowOnly || search;
    // When no toggle is down at all, a repaint happens only on a change or when forced.
    change.repaint = forceRefresh || change.rowsChanged || (anyToggle && !search);
    return change;
}

}  // namespace tallow
