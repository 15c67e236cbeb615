#pragma once
// Opening a month whose journal holds edits: the program or the machine
// stopped before they were saved. The user chooses to recover them (replayed
// onto the saved month, which is then modified) or to keep the journal aside
// under a dated name and open the saved month.

#include <optional>
#include <string>
#include <vector>

#include "core/files/file_services.h"
#include "core/files/journal_format.h"
#include "core/files/month_journal.h"

namespace tallow {

// The saved month's bytes after the journal's records, in order; none when
// the month cannot be cut into parts.
std::optional<std::string> ReplayedBytes(const TSchedule& saved, const OpenWindows& windows,
                                         const std::vector<JournalRecord>& records);

// Where a journal that is not recovered is kept: "NAME.jx2 2025-07-03 1405.journal".
std::string AsideJournalName(const std::string& monthFile, const DateTime& now);

// After `path` was loaded into `schedule` (`loaded` says how): offers to
// recover the journal's edits and starts the month's journal. Returns how
// the month now stands, which is `loaded` unless edits were recovered.
LoadResult OpenJournal(TSchedule& schedule, const std::string& path, const LoadResult& loaded,
                       MonthJournal& journal, const FileServices& services);

}  // namespace tallow
