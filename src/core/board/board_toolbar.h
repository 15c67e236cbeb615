#pragma once
// The controls the board puts on the frame's tool bar after the frame's own
// buttons: eight view toggles, the search box and four search check boxes.
// The toggles' states and the check boxes are kept in the settings between
// boards.

#include <array>
#include <string_view>

#include "core/app/setting_keys.h"

namespace tallow {

struct BoardToggle {
    int id;
    std::string_view caption;
    int picture;  // tool bar bitmap number
    SettingKey key;
    bool separatorAfter;
};

inline constexpr size_t kBoardToggleCount = 8;

// In tool bar order.
inline constexpr std::array<BoardToggle, kBoardToggleCount> kBoardToggles = {{
    {553, "Hide Leave Blocks", 553, keys::HideLeaveBlocks, false},
    {552, "Hide Completed Blocks", 552, keys::HideCompleted, false},
    {554, "Hide Block Holders", 554, keys::HideBlockHolders, false},
    {551, "Hide Check Pilot Blocks", 551, keys::HideCheckPilots, true},
    {557, "Show Only Blockholders", 554, keys::ShowBlockHolders, false},
    {555, "Show Only Check Pilots", 551, keys::ShowCCP, false},
    {556, "Show Only LTC", 555, keys::ShowLTC, true},
    {550, "Display Only Blocks Matching Search String", 550, keys::FilterSearch, true},
}};

// The search text box follows the toggles, then a separator and the check boxes.
inline constexpr int kSearchBoxId = 595;
inline constexpr int kSearchCheckGroupId = 570;

struct SearchCheck {
    int id;
    std::string_view caption;
    int width;
    SettingKey key;
};

inline constexpr size_t kSearchCheckCount = 4;
inline constexpr size_t kBidsSearchCheck = 3;  // hidden in flight-attendant files

inline constexpr std::array<SearchCheck, kSearchCheckCount> kSearchChecks = {{
    {560, "Names", 65, keys::NameCheck},
    {561, "Emp Nums", 85, keys::EmpNumCheck},
    {562, "Pairs + Abs", 85, keys::PairCheck},
    {563, "Bids", 50, keys::BidCheck},
}};

// Index of the toggle raised by command `id`; kBoardToggleCount when none.
constexpr size_t BoardToggleIndex(int id) {
    for (size_t i = 0; i < kBoardToggleCount; ++i) {
        if (kBoardToggles[i].id == id) {
            return i;
        }
    }
    return kBoardToggleCount;
}

}  // namespace tallow
