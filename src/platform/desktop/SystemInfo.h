#pragma once

#include <QByteArray>
#include <QStringList>

namespace corvane::platform {

// The desktop's system-information programs, looked for in this order: the
// system profilers first (hardinfo2 and its older name hardinfo, KDE's Info
// Center, CPU-X), then the system monitors of GNOME and MATE, which show the
// system's summary too.
QStringList systemInfoPrograms();

enum class SystemInfoStart {
    Started,     // the first program found is started
    Unavailable, // none is on PATH: "System Information Is Unavailable At This Time"
};

// Starts the first system-information program found on `pathVariable`
// (absolute folders only), without a shell and without waiting for it. Like
// any start that goes wrong, one that fails past that point tells nothing.
SystemInfoStart startSystemInfo(const QByteArray& pathVariable);

// The same on the program's own PATH.
SystemInfoStart startSystemInfo();

} // namespace corvane::platform
