/*
 * Checks that only one InstanceLock on a runtime path can be acquired at a time, and that the path
 * frees once its holder is destroyed. A path that cannot hold a lock fails to acquire without
 * being reported as held elsewhere.
 */
#include "gui/instance_lock.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/temp_folder.h"

namespace tallow {
namespace {

using testing::TempFolder;

TEST(InstanceLock, ASecondInstanceFindsTheLockHeld) {
    TempFolder folder;
    const QString path = QString::fromStdString(folder / "runtime");
    auto first = std::make_unique<InstanceLock>(path);
    ASSERT_TRUE(first->Acquire());

    InstanceLock second(path);
    EXPECT_FALSE(second.Acquire());
    EXPECT_TRUE(second.HeldElsewhere());

    // Once the first run ends, the next one may start.
    first.reset();
    InstanceLock third(path);
    EXPECT_TRUE(third.Acquire());
}

TEST(InstanceLock, AFolderThatCannotHoldTheLockDoesNotStopTheProgram) {
    TempFolder folder;
    TempFolder::Write(folder / "file", "not a folder");
    // The runtime path lies under a regular file, so no folder can exist there.
    InstanceLock lock(QString::fromStdString(folder / "file/runtime"));
    EXPECT_FALSE(lock.Acquire());
    EXPECT_FALSE(lock.HeldElsewhere());
}

}  // namespace
}  // namespace tallow
