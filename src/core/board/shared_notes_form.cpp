/*
 * Copies the schedule's file notes into the edit box, at most kMaxLength characters, and writes
 * the box back into the schedule on OK only when it changed.
 */
#include "core/board/shared_notes_form.h"

#include "core/model/schedule.h"

namespace tallow {

SharedNotesForm::SharedNotesForm(TSchedule& schedule)
    : text(schedule.fileNotes.substr(0, kMaxLength)), schedule_(schedule) {}

void SharedNotesForm::Ok() {
    std::string notes = text.substr(0, kMaxLength);
    if (notes != schedule_.fileNotes) {
        schedule_.fileNotes = std::move(notes);
        schedule_.modified = 1;
    }
}

}  // namespace tallow
