#pragma once
// "Print Pairing Report to Clipboard": a line per pairing seat with its
// credit, hard time, starts and the running credit of the month, a table of
// how many pairings of each length start on each day, and the segment
// summary of the pairing file.

#include <string>

namespace tallow {

class Desktop;
class TSchedule;

// The whole clipboard text: the report with CR LF line ends, two line feeds,
// then the schedule's segment summary.
std::string PairingReportText(const TSchedule& schedule);

// Puts the text on the clipboard and tells the user how to view it; a
// clipboard that cannot be written is left alone without a message. True
// when the text reached the clipboard.
bool PairingReportToClipboard(const TSchedule& schedule, Desktop& desktop);

}  // namespace tallow
