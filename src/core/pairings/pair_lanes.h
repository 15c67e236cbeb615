#pragma once
// The pairings window's lane layout: for every day, the pairings that start
// that day stacked in lanes, grouped by length with an empty lane between
// groups. The window and the Visual Pairings printout both draw from it.

#include <cstdint>
#include <string_view>
#include <vector>

namespace tallow {

class TSchedule;
struct PairingSelection;

inline constexpr int kLaneDays = 36;  // the month and the days its trips run into
inline constexpr int kMaxLanes = 6000;
inline constexpr int32_t kLaneFree = -1;
inline constexpr int32_t kLaneCovered = -2;  // a later day of a pairing placed earlier

struct PairLanes {
    // laneGrid[day * kMaxLanes + lane]: the seat whose box starts in the
    // cell, kLaneCovered or kLaneFree.
    std::vector<int32_t> laneGrid = std::vector<int32_t>(kLaneDays * kMaxLanes, kLaneFree);
    int laneCount = 0;  // lanes in use

    // kLaneFree outside the grid.
    int32_t At(int day, int lane) const;
    // Ignored outside the grid.
    void Set(int day, int lane, int32_t value);
};

// Recomputes the credit classes and the pairing order, lays out every
// operating seat the window shows, and finds the lane the selected pairing
// now sits in. Laying out the window and repainting it are the caller's.
void RebuildPairLanes(TSchedule& schedule, PairLanes& lanes, PairingSelection& selection);

// "*" to "****" for credit classes 0 to 3; empty for anything else.
std::string_view CreditStars(int creditClass);

}  // namespace tallow
