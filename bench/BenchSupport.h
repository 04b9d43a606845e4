#pragma once

#include "support/TestMedia.h"

#include <QMap>
#include <QString>
#include <sys/resource.h>

namespace corvane::bench {

// MP3s made once per run (a 440 Hz tone with a length header), by name.
inline const QString& mp3(const char* name, double seconds = 20.0)
{
    static test::TestMedia files;
    static QMap<QString, QString> made;
    if (!made.contains(name))
        made[name] = files.mp3(name, seconds);
    return made[name];
}

// The processor time the whole program has used, in seconds.
inline double processCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

} // namespace corvane::bench
