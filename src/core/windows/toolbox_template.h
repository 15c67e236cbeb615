#pragma once
// What one toolbox button places on a board day: a request (X1..XM) or a
// toolbox code with its times, credit and flags.

#include <array>
#include <cstdint>
#include <string>

#include "core/model/absence.h"

namespace tallow {

struct ToolboxTemplate {
    std::string code;      // placed as dayCode
    std::string caption;   // shown in the toolbox's caption bar when pressed
    std::string crewCode;  // placed as dayCrewCode
    int32_t credit = 0;    // negative: a request of type -credit (1..12)
    int32_t start = 0;
    int32_t timeAtWork = 0;
    int32_t hardTime = 0;
    bool reserve = false;
    bool duty = false;
    bool excludeCredit = false;
    bool carsDuty = false;

    bool IsRequest() const { return credit < 0; }
    int RequestType() const { return -credit; }
    friend bool operator==(const ToolboxTemplate&, const ToolboxTemplate&) = default;
};

// The dayDetail values a placement of `value` gives a day; the unused slots are 0.
std::array<int32_t, kDayDetailSlots> ToolboxDayDetail(const ToolboxTemplate& value);

}  // namespace tallow
