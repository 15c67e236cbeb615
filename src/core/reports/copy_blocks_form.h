#pragma once
// The "Select Blocks to Copy to the Windows Clipboard" dialog: which
// employees' blocks go on the clipboard as a calendar, and whether the
// day-off requests and the full pairing texts go with them.

#include <cstdint>
#include <string>
#include <vector>

namespace tallow {

class Desktop;
class Settings;
class TSchedule;

class CopyBlocksForm {
  public:
    // Lists every row's name in roster order, nothing selected, and presets
    // the two check boxes from "ClipXes" and "ClipPairs".
    void Load(const TSchedule& schedule, const Settings& settings);

    // OK. With nothing selected nothing happens. Otherwise marks the
    // selected rows clipSelected, stores both check boxes, and puts the
    // calendar text on the clipboard. True when the text reached it.
    bool Ok(TSchedule& schedule, Settings& settings, Desktop& desktop) const;

    std::string title = "Select Blocks to Copy to the Windows Clipboard";
    std::vector<std::string> names;  // one per row
    std::vector<uint8_t> selected;   // parallel to names
    bool includeXes = false;
    bool includePairs = false;
};

}  // namespace tallow
