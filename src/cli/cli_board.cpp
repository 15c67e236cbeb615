/*
 * Runs Build Blocks for the command line, where nothing is drawn. BuildBlocks does nothing when
 * the board is already built; otherwise it logs a begin and an end line around the shared model
 * steps. Its hooks show failed seats as a list and the clock-change problem as an information
 * message, and they never stop the build. BuildBoard stores the tool windows it is given and
 * builds only while buildWhenOpened is set. The built flag is a field of the schedule, so
 * BoardBuilt and CloseBoard read and write that field.
 */
#include "cli/cli_board.h"

#include "core/import/pairing_import.h"
#include "core/model/pairing_report.h"
#include "core/model/schedule.h"
#include "core/platform/desktop.h"
#include "core/rules/build_blocks_steps.h"

namespace tallow::cli {
namespace {

// What the board shows while it builds, without the dialogs that would let
// the user edit the pairings instead: building always goes on.
class CliBuildHooks final : public BuildBlocksHooks {
  public:
    CliBuildHooks(TSchedule& schedule, Desktop& desktop) : schedule_(schedule), desktop_(desktop) {}

    // The pairing report is listed only when some seat failed (firstInvalid is 0 or more). The
    // hook always returns true, so the build goes on.
    bool SeatsValidated(int firstInvalid) override {
        if (firstInvalid >= 0) {
            desktop_.ShowList(std::string(kPairingReportTitle), PairingReportLines(schedule_));
        }
        return true;
    }
    void ClockChangeMissing() override {
        ShowInfo(desktop_,
                 "Problem occured in Setting up Daylight Savings Time Data. Please contact "
                 "support. You may continue to Build Blocks",
                 "Tallowbright", MessageIcon::Information);
    }

  private:
    TSchedule& schedule_;
    Desktop& desktop_;
};

}  // namespace

void CliBoard::BuildBlocks() {
    if (BoardBuilt()) {
        return;
    }
    schedule_.logFile.Write("BuildBlocksBegin\n");
    CliBuildHooks hooks(schedule_, desktop_);
    RunBuildBlocksSteps(schedule_, desktop_, hooks);
    schedule_.logFile.Write("BuildBlocksEnd\n");
}

bool CliBoard::BoardBuilt() const {
    return schedule_.boardBuilt != 0;
}

void CliBoard::CloseBoard() {
    schedule_.boardBuilt = 0;
}

void CliBoard::BuildBoard(const OpenWindows& windows) {
    windows_ = windows;
    if (buildWhenOpened) {
        BuildBlocks();
    }
}

}  // namespace tallow::cli
