/*
 * Records changed employee rows without duplicates, in first-reported order.
 */
#include "core/board/board_damage.h"

#include <algorithm>

namespace tallow {

void BoardDamage::AddRow(int row) {
    if (std::find(rows.begin(), rows.end(), row) == rows.end()) {
        rows.push_back(row);
    }
}

}  // namespace tallow
