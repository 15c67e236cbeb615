#pragma once
// The records of the LIN file of the crew-tracking export. Every record is
// exactly 1320 characters and a line feed: shorter content is padded with
// blanks, longer content is cut.
//
// Header record:
//   pos len  content
//     0   1  "0"
//     1   2  carrier code "XJ"
//     3   1  blank
//     4   2  last two characters of the schedule year
//     6   2  schedule month, zero-padded
//     8   1  crew letter
//     9   2  series
//
// Block record, one per exported employee:
//   pos len  content
//     0   1  "1"
//     1   1  crew letter
//     2   2  series
//     4   3  line number, zero-padded; "000" for open time
//     7   1  line kind: "P" partial (reserve), "O" open time, "L" line
//     8   4  hard time in minutes, zero-padded
//    12   4  block credit in minutes, zero-padded
//    16  52  crew type, then "01" left-aligned in 50
//    68  38  one entry per pairing or toolbox assignment, in day order
//            (lin_entries.h)

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/reports/export_choice.h"

namespace tallow {

class ScheduleCalendar;

inline constexpr size_t kLinRecordLength = 1320;

enum class LinLineKind : char { Partial = 'P', OpenTime = 'O', Line = 'L' };

// The content padded or cut to the record length, line feed included.
std::string LinRecord(std::string_view content);

std::string LinHeader(const ScheduleCalendar& calendar, const ExportChoice& choice);

// The first 68 characters of a block record. `lineNumber` 0 is written
// "000", the open-time line's number.
std::string LinBlockHead(const ExportChoice& choice, int lineNumber, LinLineKind kind,
                         int64_t hardTime, int32_t blockCredit, std::string_view crewType);

}  // namespace tallow
