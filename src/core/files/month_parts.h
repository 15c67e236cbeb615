#pragma once
// The month cut into the parts the journal records: the schedule file's
// head, each seat, each row and the tail. Joined they are the file's bytes.

#include <optional>
#include <string>
#include <vector>

#include "core/files/journal_format.h"
#include "core/files/schedule_file.h"

namespace tallow {

struct MonthParts {
    std::string head;
    std::vector<std::string> seats;
    std::vector<std::string> rows;
    std::string tail;
};

// None when a text is too long for the file.
std::optional<MonthParts> PartsOf(const TSchedule& schedule, const OpenWindows& windows);
std::string JoinParts(const MonthParts& parts);
// The parts after the edit the record holds.
void ApplyRecord(MonthParts& parts, const JournalRecord& record);

}  // namespace tallow
