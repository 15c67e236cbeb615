#pragma once
// A change that undo takes back as one step, such as reading blocks back
// from the crew-tracking files: every placement and removal it made, in
// order. The history stores only a marker for it in the schedule file; the
// steps are known while the program runs.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/model/absence.h"

namespace tallow {

// What a toolbox day held: enough to put it back.
struct DayCode {
    std::string code;
    std::string crewCode;
    std::array<int32_t, kDayDetailSlots> detail{};

    friend bool operator==(const DayCode&, const DayCode&) = default;
};

enum class GroupStepKind : uint8_t { PairingAssigned, PairingRemoved, CodePlaced, CodeCleared };

struct GroupStep {
    GroupStepKind kind = GroupStepKind::PairingAssigned;
    int32_t row = 0;
    int32_t day = 0;
    int32_t pairing = -1;  // the seat of a pairing step
    DayCode code;          // the day of a code step

    friend bool operator==(const GroupStep&, const GroupStep&) = default;
};

struct ChangeGroup {
    std::string source;  // what the history dialog names, such as the file read
    std::vector<GroupStep> steps;

    friend bool operator==(const ChangeGroup&, const ChangeGroup&) = default;
};

}  // namespace tallow
