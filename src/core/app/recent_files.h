#pragma once
// The recently-used file list: the last four schedule files opened or saved,
// newest first, kept in the settings file so that it survives the run.

#include <string>
#include <vector>

#include "core/app/settings.h"

namespace tallow {

class RecentFiles {
  public:
    static constexpr size_t kCapacity = kRecentFileKeys.size();

    // `settings` is the file named by RecentFilesPath().
    explicit RecentFiles(Settings& settings) : settings_(settings) {}

    // The files listed, newest first; empty entries are skipped.
    std::vector<std::string> Files() const;
    // Puts `path` at the top, removing an older entry of the same path and
    // dropping the oldest when the list is full.
    void Add(const std::string& path);

  private:
    Settings& settings_;
};

}  // namespace tallow
