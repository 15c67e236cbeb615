#pragma once
// What the file commands use besides the schedule and its window.

#include "core/app/recent_files.h"
#include "core/app/settings.h"
#include "core/platform/clock.h"
#include "core/platform/desktop.h"
#include "core/platform/file_system.h"

namespace tallow {

struct FileServices {
    Desktop& desktop;
    FileSystem& files;
    Settings& settings;
    RecentFiles& recentFiles;
    const Clock& clock;
};

}  // namespace tallow
