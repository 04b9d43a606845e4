/*
 * Looks up the system-information programs, in their listed order, on a PATH value and starts the
 * first one found; Started means only that the start was handed off.
 */
#include "platform/desktop/SystemInfo.h"

#include "platform/desktop/ProgramSearch.h"

namespace corvane::platform {

QStringList systemInfoPrograms()
{
    return {QStringLiteral("hardinfo2"),           QStringLiteral("hardinfo"),
            QStringLiteral("kinfocenter"),         QStringLiteral("cpu-x"),
            QStringLiteral("gnome-system-monitor"), QStringLiteral("mate-system-monitor")};
}

SystemInfoStart startSystemInfo(const QByteArray& pathVariable)
{
    const QString program = findProgramOnPath(systemInfoPrograms(), pathVariable);
    if (program.isEmpty())
        return SystemInfoStart::Unavailable;
    // Started with no arguments; a failure from here on is not reported.
    startDetached(program, {});
    return SystemInfoStart::Started;
}

SystemInfoStart startSystemInfo()
{
    // An unset PATH reads as empty, which finds nothing and gives Unavailable.
    return startSystemInfo(qgetenv("PATH"));
}

} // namespace corvane::platform
