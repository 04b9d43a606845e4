#include "platform/InstanceLock.h"

#include <QDir>
#include <QStandardPaths>

namespace corvane::platform {

QString InstanceLock::path()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder + QStringLiteral("/corvane.lock");
}

InstanceLock::InstanceLock() : file_(path())
{
    // A running owner keeps the lock however old it is; only a lock whose
    // process is gone counts as stale.
    file_.setStaleLockTime(0);
}

bool InstanceLock::tryLock()
{
    return file_.isLocked() || file_.tryLock(0);
}

} // namespace corvane::platform
