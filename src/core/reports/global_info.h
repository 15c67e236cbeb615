#pragma once
// The Global Information summary: the month's pairing credit, what is still
// open, the last employee who can hold a full block, the completed-block
// averages, carried and toolbox credits and the grand totals, one list line
// per figure. It only reads the schedule.

#include <string>
#include <vector>

namespace tallow {

class Desktop;
class TSchedule;

// The summary's list lines, in order.
std::vector<std::string> GlobalInfoLines(const TSchedule& schedule);

// The "Global Information" dialog.
class GlobalInfoForm {
  public:
    void Load(const TSchedule& schedule);
    // The lines as text on the clipboard, then a word on how that went.
    void CopyToClipboard(Desktop& desktop) const;

    std::string title = "Global Information";
    std::vector<std::string> lines;
};

}  // namespace tallow
