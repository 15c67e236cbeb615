#pragma once
// The BAW file of the crew-tracking export: one 18-character line per
// exported employee, in roster order.
//
//   pos len  content
//     0   9  employee number, zero-padded
//     9   1  blank
//    10   1  crew letter, "P" or "F"
//    11   2  series (base code and equipment code), right-aligned
//    13   3  sequence number from 001, zero-padded
//    16   2  crew type ("CA", "FO", "PU"), right-aligned
//    18   1  line feed

#include <cstdint>
#include <string>

#include "core/reports/export_choice.h"

namespace tallow {

class TPilot;
class TSchedule;

// Whether the row is exported: every row with an employee number of 0 or
// more, or, when the export is limited to reserve lines, only those with a
// reserve day, a reserve bid, a place below the block-holder line or the
// "RB" qualification.
bool IsExported(const TPilot& employee, int32_t dayCount, bool reserveOnly);

// One line, line feed included.
std::string BawLine(int32_t employeeNumber, const ExportChoice& choice, int sequence);

// The whole file. Sets exportSelected on every row it lists and clears it on
// every other row in use, which is what the LIN file then follows.
std::string BawFileText(TSchedule& schedule, const ExportChoice& choice, bool reserveOnly);

}  // namespace tallow
