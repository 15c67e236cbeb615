#pragma once
// Which employees the board shows and in which order: the eight view toggles
// of the tool bar (four that hide, three that show only, and the search
// filter) narrow the roster to `rowOrder` and `displayedRows`. Every caller
// that needs the displayed rows recomputed goes through ComputeDisplayedRows.

#include <array>

#include "core/board/board_toolbar.h"

namespace tallow {

class TSchedule;
class TPilot;

// Neither below the block-holder line nor bidding reserve or leave.
bool IsBlockHolder(const TPilot& employee);

// Flips the toggle of command `id` (550..557). Pressing a hide toggle first
// pops up every show-only toggle and the other way round; the search toggle
// stands apart. False for an id that is no toggle.
bool PressBoardToggle(std::array<bool, kBoardToggleCount>& down, int id);

struct DisplayedRowsChange {
    bool rowsChanged = false;  // count or order differs from before
    bool repaint = false;      // the board and the bids window's tabs must follow
};

// Recomputes `rowOrder` and `displayedRows` from the toggles and the
// employees' search marks. `forceRefresh` asks for a repaint even when the
// rows stay the same (after a search).
DisplayedRowsChange ComputeDisplayedRows(TSchedule& schedule,
                                         const std::array<bool, kBoardToggleCount>& down,
                                         bool forceRefresh);

}  // namespace tallow
