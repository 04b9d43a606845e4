#include "platform/system/Processes.h"

#include <QByteArray>
#include <QFile>

namespace corvane::platform {

bool processEnded(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (pid <= 0 || !stat.open(QIODevice::ReadOnly))
        return true;
    // "PID (NAME) STATE ...": the name may hold blanks and brackets.
    const QByteArray line = stat.readAll();
    const auto close = line.lastIndexOf(')');
    return close < 0 || line.mid(close + 2, 1) == "Z";
}

} // namespace corvane::platform
