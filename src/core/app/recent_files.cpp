/*
 * Stores the recent-file list in the settings, one path per key in kRecentFileKeys order, and
 * rewrites it from the merged list on each Add.
 */
#include "core/app/recent_files.h"

#include <algorithm>

namespace tallow {

std::vector<std::string> RecentFiles::Files() const {
    std::vector<std::string> files;
    for (const SettingKey& key : kRecentFileKeys) {
        std::string path = settings_.Text(key);
        if (!path.empty()) {
            files.push_back(std::move(path));
        }
    }
    return files;
}

void RecentFiles::Add(const std::string& path) {
    if (path.empty()) {
        return;
    }
    std::vector<std::string> files = Files();
    std::erase(files, path);
    files.insert(files.begin(), path);
    for (size_t i = 0; i < kCapacity; ++i) {
        // The loop stops at kCapacity, so when the new path makes the list one longer than the
        // keys, the oldest is dropped; keys past the list's end get an empty text, and a key is
        // written only when its text changes.
        const std::string entry = i < files.size() ? files[i] : std::string();
        if (settings_.Text(kRecentFileKeys[i]) != entry) {
            settings_.SetText(kRecentFileKeys[i], entry);
        }
    }
}

}  // namespace tallow
