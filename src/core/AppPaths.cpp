/*
 * Finds the program's folder, using CORVANE_HOME as an absolute, tidied path when it is set, and
 * joins file names onto that folder with "/".
 */
#include "core/AppPaths.h"

#include <QCoreApplication>
#include <QDir>

namespace corvane::core {

QString applicationFolder()
{
    const QString home = qEnvironmentVariable("CORVANE_HOME");
    if (!home.isEmpty())
        return QDir::cleanPath(QDir(home).absolutePath());
    return QCoreApplication::applicationDirPath();
}

QString inApplicationFolder(const QString& name)
{
    return applicationFolder() + QLatin1Char('/') + name;
}

} // namespace corvane::core
