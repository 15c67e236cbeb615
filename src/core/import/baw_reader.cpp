/*
 * Checks each BAW line in turn (its length, then every field, then its sequence number) before
 * taking the employee number, crew letter, series and crew type from it; the first fault ends the
 * read.
 */
#include "core/import/baw_reader.h"

#include "core/import/extract_line_reader.h"
#include "core/model/text_format.h"

namespace tallow {
namespace {

// A fresh result, so lines read before the fault are dropped with it.
BawRead Damaged(int line, std::string message) {
    BawRead read;
    read.damage = ReadDamage{line, std::move(message)};
    return read;
}

}  // namespace

BawRead ReadBaw(std::string_view text, std::string_view fileName) {
    using namespace baw_file;
    const std::string name(fileName);
    BawRead read;
    ExtractLineReader reader(text, text.size());
    std::string_view line;
    while (reader.Next(line) == LineStatus::Line) {
        const int number = reader.LineNumber();
        // Checked first, so every column read below lies inside the line.
        if (line.size() != kLineLength) {
            return Damaged(number, Format("Line %d of %s has %zu characters; a BAW line has %zu.",
                                          number, name.c_str(), line.size(), kLineLength));
        }
        const std::string fault = FieldFault(line, kFields);
        if (!fault.empty()) {
            return Damaged(number,
                           Format("Line %d of %s: %s.", number, name.c_str(), fault.c_str()));
        }
        // The field already passed the Digits rule, so the value is there. The third line must
        // carry 003; a line out of place is damage.
        const int32_t sequence = *DigitsValue(ColumnText(line, kSequence));
        if (sequence != number) {
            return Damaged(
                number, Format("Line %d of %s carries the sequence number %03d, not %03d.", number,
                               name.c_str(), sequence, number));
        }
        BawLine entry;
        entry.employeeNumber = *DigitsValue(ColumnText(line, kEmployeeNumber));
        entry.crewLetter = line[kCrewLetter.start];
        entry.series = std::string(ColumnText(line, kSeries));
        entry.crewType = std::string(ColumnText(line, kCrewType));
        read.lines.push_back(std::move(entry));
    }
    if (read.lines.empty()) {
        return Damaged(0, Format("%s lists no employees.", name.c_str()));
    }
    return read;
}

}  // namespace tallow
