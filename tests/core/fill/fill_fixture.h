#pragma once
// Small months for the fill tests: the assignment tests' months with a
// block-credit setup that keeps every line above the block-holder line, and
// the steps of Build Blocks that the fill reads (valid seats, every line's
// rules and credit, the block-holder line).

#include <string>
#include <vector>

#include "core/fill/fill_assistant.h"
#include "core/rules/assignment_fixture.h"
#include "core/rules/block_credit.h"
#include "core/rules/block_holder_line.h"
#include "core/rules/block_rules.h"

namespace tallow::testing {

struct FillMonth : AssignmentMonth {
    explicit FillMonth(CrewGroup group = CrewGroup::Captains) : AssignmentMonth(group) {
        schedule.setup[kMinBlockCredit] = 0;
        schedule.setup[kAvgBlockCredit] = 1200;
        schedule.setup[kMaxBlockCredit] = 2400;
    }

    // A one-day seat reporting at 08:00 for ten hours on `day`.
    int AddTrip(int32_t number, int day, int32_t credit = 300) {
        return AddSeat(number, 480, 600, 1, credit, {day});
    }

    void Ready() {
        for (int s = 0; s <= schedule.lastPairing; ++s) {
            Seat(s).valid = 1;
        }
        for (int r = 0; r < schedule.employeeCount; ++r) {
            CheckEmployee(schedule, r, false);
            BlockCredit(schedule, desktop, r, false);
        }
        UpdateBlockHolderLine(schedule);
    }

    FillResult Fill() { return ProposeFill(schedule, WholeMonth(schedule)); }

    // The rows the proposals give each seat-day to, as "row seat day".
    static std::vector<std::string> Given(const FillResult& result) {
        std::vector<std::string> given;
        for (const FillProposal& proposal : result.proposals) {
            given.push_back(Format("%d %d %d", proposal.row, proposal.seat, proposal.day));
        }
        return given;
    }
};

}  // namespace tallow::testing
