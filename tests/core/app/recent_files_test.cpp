/*
 * Tests RecentFiles over in-memory settings. The list is newest first, holds at most four distinct
 * paths, and lives in the "Recent File List" section as File1, File2 and so on. A new Settings
 * over the same files reads it back.
 */
#include "core/app/recent_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app/ini_file.h"
#include "support/memory_files.h"

namespace tallow {
namespace {

using Files = std::vector<std::string>;

class RecentFilesTest : public ::testing::Test {
  protected:
    testing::MemoryFiles files;
    Settings settings{"/config/tallow.ini", files, "/home/scheduler"};
    RecentFiles recent{settings};
};

TEST_F(RecentFilesTest, NewestFirstWithoutRepeatsAndAtMostFour) {
    EXPECT_TRUE(recent.Files().empty());
    recent.Add("/a.jx2");
    recent.Add("/b.jx2");
    recent.Add("/c.jx2");
    EXPECT_EQ(recent.Files(), (Files{"/c.jx2", "/b.jx2", "/a.jx2"}));

    // Adding a listed path again moves it to the top instead of repeating it.
    recent.Add("/a.jx2");  // moves to the top
    EXPECT_EQ(recent.Files(), (Files{"/a.jx2", "/c.jx2", "/b.jx2"}));

    recent.Add("/d.jx2");
    recent.Add("/e.jx2");  // the oldest, /b.jx2, drops out
    EXPECT_EQ(recent.Files(), (Files{"/e.jx2", "/d.jx2", "/a.jx2", "/c.jx2"}));

    // After an empty path the list still holds four entries.
    recent.Add("");
    EXPECT_EQ(recent.Files().size(), 4u);
}

TEST_F(RecentFilesTest, KeptInItsSectionOfTheSettingsFileAcrossRuns) {
    recent.Add("/blocks/JUL.jx2");
    recent.Add("/blocks/AUG.jx2");
    const IniFile ini = IniFile::Parse(files.files["/config/tallow.ini"]);
    // File1 holds the newest path.
    EXPECT_EQ(ini.Get("Recent File List", "File1"), "/blocks/AUG.jx2");
    EXPECT_EQ(ini.Get("Recent File List", "File2"), "/blocks/JUL.jx2");

    Settings nextRun{"/config/tallow.ini", files, "/home/scheduler"};
    EXPECT_EQ(RecentFiles(nextRun).Files(), (Files{"/blocks/AUG.jx2", "/blocks/JUL.jx2"}));
}

// An empty entry such as File2= is skipped when the list is read. Rewriting the list leaves other
// sections intact, so Grid in [JX] still reads as set.
TEST_F(RecentFilesTest, GapsLeftByHandEditingAreSkipped) {
    files.files["/config/tallow.ini"] =
        "[Recent File List]\nFile1=/x.jx2\nFile2=\nFile3=/y.jx2\n[JX]\nGrid=1\n";
    EXPECT_EQ(recent.Files(), (Files{"/x.jx2", "/y.jx2"}));
    recent.Add("/y.jx2");
    EXPECT_EQ(recent.Files(), (Files{"/y.jx2", "/x.jx2"}));
    EXPECT_TRUE(settings.Flag(keys::Grid));
}

}  // namespace
}  // namespace tallow
