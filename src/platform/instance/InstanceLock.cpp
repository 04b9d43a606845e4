#include "platform/instance/InstanceLock.h"

#include <QDir>
#include <QStandardPaths>
#include <cstdio>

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
    if (file_.isLocked() || file_.tryLock(0))
        return true;
    if (file_.error() == QLockFile::LockFailedError)
        return false; // another copy holds it
    // The lock cannot be made at all (say, an unwritable runtime folder):
    // nothing tells of another copy, so this one runs.
    std::fprintf(stderr, "Corvane: cannot create the lock file %s; not checking for another copy.\n",
                 qPrintable(path()));
    return true;
}

} // namespace corvane::platform
