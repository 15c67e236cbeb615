#pragma once
// Where the blocks read back from a BAW and LIN file pair go in the month:
// each block to the employee with its number, each pairing entry to the
// seats of its base letter and number that start on the entry's day, each
// toolbox entry to the toolbox code with its crew-tracking code, one item
// per day of a run. Nothing here changes the schedule.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/files/change_group.h"
#include "core/import/baw_lin_blocks.h"

namespace tallow {

class TSchedule;

struct PlannedItem {
    LinEntry::Kind kind = LinEntry::Kind::Pairing;
    int day = -1;            // the period day it goes on
    std::string label;       // "V8101 03/04", "VAC 10/04"
    std::string reason;      // why it cannot be placed; empty when it can
    std::vector<int> seats;  // a pairing: the seats it may take, in seat order
    DayCode code;            // a code: what the day receives
};

struct PlannedBlock {
    int row = -1;  // -1: no employee of the roster has the number
    int32_t employeeNumber = 0;
    int32_t lineNumber = 0;
    LinLineKind kind = LinLineKind::Line;
    std::vector<std::string> entries;  // one label per entry: "V8101 03/04", "VAC 10/04-16/04"
    std::vector<PlannedItem> items;    // in the order of the entries
};

// The j-th block of an employee number goes to the j-th row with that number
// (open-time blocks, numbered 0, to the rows numbered 0 in roster order).
std::vector<PlannedBlock> PlanBawLinImport(const TSchedule& schedule,
                                           const std::vector<ImportedBlock>& blocks);

// Why the blocks of a LIN file with this header cannot go into the schedule
// at all (another month, or pilots' blocks for cabin crew); empty when they
// can. `linName` names the file.
std::string ScheduleMismatch(const TSchedule& schedule, const LinHeaderRecord& header,
                             std::string_view linName);

}  // namespace tallow
