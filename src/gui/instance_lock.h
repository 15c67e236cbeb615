#pragma once
// The single-instance rule: a lock file held for the whole run. A second
// program finds it held and ends.

#include <QLockFile>
#include <QString>

#include <memory>

namespace tallow {

class InstanceLock {
  public:
    static constexpr const char* kFileName = "tallowbright.lock";

    // The lock file in `folder`, which is created when missing.
    explicit InstanceLock(const QString& folder);

    // True when this program now holds the lock. A lock file that cannot be
    // written does not stop the program: only another live instance does.
    bool Acquire();
    // Another running instance holds the lock.
    bool HeldElsewhere() const { return heldElsewhere_; }

    // The user's runtime folder, else the settings folder.
    static QString DefaultFolder();

  private:
    std::unique_ptr<QLockFile> lock_;
    bool heldElsewhere_ = false;
};

}  // namespace tallow
