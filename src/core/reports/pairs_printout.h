#pragma once
// The Visual Pairings quick reference: the pairings window's lanes on one
// page, each pairing's number with stars for its credit per day and its
// layover stations. Blank until the blocks are built.
//
// Page coordinates are logical units that include the page's origin (5, 30):
// day d's column starts at x = 5 + 30d and row r at y = 30 + 20r; lane k is
// row 6 + k.

#include <string>

#include "core/platform/desktop.h"
#include "core/platform/printout.h"

namespace tallow {

struct PairLanes;
class TSchedule;

class TPairsOut final : public Printout {
  public:
    TPairsOut(const TSchedule& schedule, const PairLanes& lanes);

    std::string JobName() const override;
    std::string PrintFileName() const override;
    int PageCount() const override;
    LogicalPage Page() const override;
    void DrawPage(int page, Canvas& canvas) override;

  private:
    void DrawHeader(int page, Canvas& canvas) const;
    void DrawPairing(int seatIndex, int day, int top, Canvas& canvas) const;

    const TSchedule& schedule_;
    const PairLanes& lanes_;
};

// The Print Pairings command: prints the lanes as they are laid out now.
PrintResult PrintPairings(const TSchedule& schedule, const PairLanes& lanes, Desktop& desktop);

}  // namespace tallow
