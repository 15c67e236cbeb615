#pragma once
// The file a printout offers to print to when the printer writes a PDF file.

#include <string>
#include <string_view>

namespace tallow {

class TSchedule;

// Next to the schedule file and named after it and the printout:
// "/data/APR2027.jx2" and "Blocks" give "/data/APR2027-Blocks.pdf". A month
// without a file is named after its month and year, in no folder; a month
// without those by the printout alone.
std::string PrintFileName(const TSchedule& schedule, std::string_view printout);

}  // namespace tallow
