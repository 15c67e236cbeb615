#pragma once
// The LIN file of the crew-tracking export: a header record, then one block
// record per row the BAW file listed, in roster order (records in
// lin_record.h, day entries in lin_entries.h).

#include <cstdint>
#include <string>
#include <vector>

#include "core/reports/export_choice.h"

namespace tallow {

class TPilot;
class TSchedule;

// Hard time of the line: the carried-in hard time of the period's first five
// days and every daily hard time of the pairings it starts in the period.
int64_t LineHardTime(const TSchedule& schedule, const TPilot& line);

// The whole file. Rows left out and lines needing attention are noted in
// `summary`. Each line is written from a copy, so the schedule is not changed.
std::string LinFileText(const TSchedule& schedule, const ExportChoice& choice,
                        std::vector<std::string>& summary);

}  // namespace tallow
