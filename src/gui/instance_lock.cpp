#include "gui/instance_lock.h"

#include <QDir>
#include <QStandardPaths>

#include "core/app/app_paths.h"
#include "gui/text_codec.h"

namespace tallow {

InstanceLock::InstanceLock(const QString& folder) {
    QDir().mkpath(folder);
    lock_ = std::make_unique<QLockFile>(QDir(folder).filePath(QString::fromLatin1(kFileName)));
    // A lock left by a crashed run is taken over, never waited for.
    lock_->setStaleLockTime(0);
}

bool InstanceLock::Acquire() {
    if (lock_->tryLock(0)) {
        return true;
    }
    heldElsewhere_ = lock_->error() == QLockFile::LockFailedError;
    return false;
}

QString InstanceLock::DefaultFolder() {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? FromPath(ConfigFolder()) : runtime;
}

}  // namespace tallow
