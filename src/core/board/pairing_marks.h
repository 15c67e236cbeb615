#pragma once
// What the board and the pairings window draw alike for a pairing: the
// colours of training days, the number as shown and the layover stations.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/model/text_format.h"
#include "core/platform/canvas.h"

namespace tallow {

inline constexpr Color kLineIndocColor{102, 178, 255};
inline constexpr Color kLineCheckColor{255, 51, 153};
inline constexpr Color kRecurrentCheckColor{196, 255, 128};

// The colour of a training day: dayType 1 Line Indoc, 2 Line Check, 3
// Recurrent LCK; none for an ordinary day.
constexpr std::optional<Color> TrainingDayColor(int32_t dayType) {
    switch (dayType) {
        case 1:
            return kLineIndocColor;
        case 2:
            return kLineCheckColor;
        case 3:
            return kRecurrentCheckColor;
        default:
            return std::nullopt;
    }
}

// "%04d" of the number; only its last three digits unless `fullNumber`.
inline std::string PairingNumberText(int32_t number, bool fullNumber) {
    std::string text = Format("%04d", number);
    if (!fullNumber && text.size() > 3) {
        text.erase(0, text.size() - 3);
    }
    return text;
}

inline constexpr size_t kStationLength = 3;

// The layover stations in a route, three letters each.
inline size_t StationCount(std::string_view route) {
    return route.size() / kStationLength;
}

// Station `index` of the route: all three letters, or only the last two.
inline std::string_view StationLabel(std::string_view route, size_t index, bool fullName) {
    const std::string_view station = route.substr(index * kStationLength, kStationLength);
    return fullName ? station : station.substr(1);
}

}  // namespace tallow
