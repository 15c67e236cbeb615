#pragma once
// The lines of the import dialog's list: before the import, each block read
// with the employee it goes to, its pairings and codes and what cannot go
// on the line as it is; after it, what was placed and what was not.

#include <string>
#include <vector>

#include "core/import/baw_lin_placement.h"
#include "core/import/baw_lin_plan.h"

namespace tallow {

std::vector<std::string> PlanListing(const TSchedule& schedule,
                                     const std::vector<PlannedBlock>& plan,
                                     const std::string& source);

std::vector<std::string> PlacementListing(const PlacementResult& result, const std::string& source);

}  // namespace tallow
