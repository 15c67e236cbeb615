#pragma once
// Applying the fill's proposals to the month through the ordinary
// assignment, as one step of the undo history, and taking them back again.

#include <string_view>
#include <vector>

#include "core/fill/fill_assistant.h"
#include "core/rules/assignment_context.h"
#include "core/rules/undo.h"

namespace tallow {

struct ChangeGroup;

// What the history dialog names a fill by; followed by the count placed.
inline constexpr std::string_view kFillSource = "Fill Open Pairings";

struct FillApplied {
    int placed = 0;
    // Proposals the month no longer takes as proposed: refused by the
    // assignment, or taken back because a line's exceptions changed.
    std::vector<FillProposal> refused;
};

// Assigns each proposal in order with AssignPairing and its checks. Should
// a line's exceptions differ afterwards, its proposals are taken back,
// newest first, until they are as before. The placements enter the history
// as one entry, which one Undo takes back whole.
FillApplied ApplyFill(EditContext& context, const std::vector<FillProposal>& proposals);

bool IsFillGroup(const ChangeGroup& group);
// Whether the newest entry of the history is a fill whose steps are known.
bool FillIsNewest(const TSchedule& month);
// "Undo Fill": Undo of the newest entry when it is a fill; Empty otherwise.
UndoResult UndoFill(EditContext& context);

}  // namespace tallow
