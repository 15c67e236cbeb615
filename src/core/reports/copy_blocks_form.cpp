/*
 * Backs the copy-blocks dialog. Load fills the name list and check boxes from the schedule and
 * settings. Ok writes the choices back: it marks the rows, stores the flags, notes the copy in the
 * log when one is open, and builds the calendar text with BlocksCalendarText, passing it the log
 * as well.
 */
#include "core/reports/copy_blocks_form.h"

#include <algorithm>

#include "core/app/settings.h"
#include "core/model/schedule.h"
#include "core/platform/desktop.h"
#include "core/reports/blocks_calendar_text.h"

namespace tallow {

void CopyBlocksForm::Load(const TSchedule& schedule, const Settings& settings) {
    names.clear();
    for (int r = 0; r < schedule.RowsInUse(); ++r) {
        names.push_back(schedule.employees[static_cast<size_t>(r)].name);
    }
    selected.assign(names.size(), 0);
    includeXes = settings.Flag(keys::ClipXes);
    includePairs = settings.Flag(keys::ClipPairs);
}

bool CopyBlocksForm::Ok(TSchedule& schedule, Settings& settings, Desktop& desktop) const {
    // With nothing selected, Ok returns before anything in the schedule or the settings is
    // changed.
    if (std::none_of(selected.begin(), selected.end(), [](uint8_t on) { return on != 0; })) {
        return false;
    }
    for (int r = 0; r < schedule.RowsInUse(); ++r) {
        const auto row = static_cast<size_t>(r);
        // Every row's flag is rewritten, and rows past the end of selected are cleared.
        schedule.employees[row].clipSelected = row < selected.size() && selected[row] != 0 ? 1 : 0;
    }
    settings.SetFlag(keys::ClipXes, includeXes);
    settings.SetFlag(keys::ClipPairs, includePairs);

    if (schedule.logFile.IsOpen()) {
        schedule.logFile.Write("Copying Blocks To Clipboard\n");
    }
    const std::string text =
        BlocksCalendarText(schedule, {includeXes, includePairs}, &schedule.logFile);
    return desktop.SetClipboardText(text);
}

}  // namespace tallow
