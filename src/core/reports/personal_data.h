#pragma once
// The crew's personal data, which the copies for the viewer program and for
// the company must not carry: every line's phones, notes, pairing filter,
// bid, locks and day-off requests, and the schedule's undo history.

namespace tallow {

class TSchedule;

enum class FileNotes { Keep, Remove };

// Clears the personal data of the schedule in memory. Locks and requests are
// cleared on board days 0 to `lastDay`.
void StripPersonalData(TSchedule& schedule, int lastDay, FileNotes notes);

}  // namespace tallow
