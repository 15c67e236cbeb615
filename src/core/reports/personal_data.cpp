/*
 * Clears, in place, the personal fields of each row in use and the undo history; file notes are
 * cleared only for FileNotes::Remove. Nothing is saved here.
 */
#include "core/reports/personal_data.h"

#include <algorithm>

#include "core/model/schedule.h"

namespace tallow {

void StripPersonalData(TSchedule& schedule, int lastDay, FileNotes notes) {
    // lastDay is inclusive, so 30 clears 31 days; the clamp makes a negative lastDay clear none
    // and caps it at kCalendarDays.
    const int days = std::clamp(lastDay + 1, 0, kCalendarDays);
    for (int r = 0; r < schedule.RowsInUse(); ++r) {
        TPilot& employee = schedule.employees[static_cast<size_t>(r)];
        employee.phone1.clear();
        employee.phone2.clear();
        employee.quickNotes.clear();
        employee.pairingFilterText.clear();
        employee.bidText.clear();
        std::fill_n(employee.dayLocked.begin(), days, uint8_t{0});
        std::fill_n(employee.dayOffRequest.begin(), days, uint8_t{0});
    }
    schedule.undoHistory.Clear();
    if (notes == FileNotes::Remove) {
        schedule.fileNotes.clear();
    }
}

}  // namespace tallow
