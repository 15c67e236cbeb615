#pragma once
// The board's search: the tool bar's search text split into search strings,
// and the marks each employee gets for the kinds of match the four check
// boxes ask for (names, employee numbers, pairings and codes, bids).

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/board/board_toolbar.h"

namespace tallow {

class TSchedule;

inline constexpr size_t kSearchTextLimit = 100;
inline constexpr size_t kMaxSearchStrings = 20;
inline constexpr std::string_view kTooManySearchStringsText =
    "Maximun of 20 Search Strings allowed";

struct SearchStrings {
    std::vector<std::string> strings;  // upper case, at most kMaxSearchStrings
    bool limitReached = false;         // the 20th string was reached: say so
};

// The runs of characters between blanks and commas of the text's first 100
// characters, in upper case.
SearchStrings SplitSearchText(std::string_view text);

// Which kinds of match count, in kSearchChecks order.
using SearchKinds = std::array<bool, kSearchCheckCount>;

// Recomputes every employee's search marks. With no strings every employee
// is unsearched and matches. Bids count only in pilot files.
void SearchEmployees(TSchedule& schedule, const std::vector<std::string>& strings,
                     const SearchKinds& kinds);

}  // namespace tallow
