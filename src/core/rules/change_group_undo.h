#pragma once
// Undo of an import marker: takes back the import's steps, newest first,
// through the inverse operations.

#include "core/rules/undo.h"

namespace tallow {

// The front entry of the history is an import marker. Its steps are taken
// back and the marker leaves the history; steps that no longer apply (the
// day was changed since) are left, and the usual "Unable to UNDO that
// Transaction" says so. A marker whose steps are not known (a history read
// from a file) is refused with that message and dropped.
UndoResult UndoChangeGroup(EditContext& context);

}  // namespace tallow
