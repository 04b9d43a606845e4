#pragma once

#include "support/TestMedia.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QString>
#include <sys/resource.h>
#include <unistd.h>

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

// The processor time each thread of the program has used so far, in
// nanoseconds, by thread id (the scheduler's own count, to the nanosecond).
inline QMap<qint64, qint64> threadCpuNanoseconds()
{
    QMap<qint64, qint64> times;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(tasks.filePath(tid + QStringLiteral("/schedstat")));
        if (stat.open(QIODevice::ReadOnly))
            times[tid.toLongLong()] = stat.readAll().split(' ').value(0).toLongLong();
    }
    return times;
}

// The processor time the program's own thread (the one that runs the event
// loop and every timer of the windows) and all the other threads (the
// media's streaming threads) have used between two counts, in seconds.
struct ThreadShares {
    double mainThread = 0;
    double otherThreads = 0;
};
inline ThreadShares threadSharesBetween(const QMap<qint64, qint64>& before, const QMap<qint64, qint64>& after)
{
    ThreadShares shares;
    const qint64 main = getpid();
    for (auto it = after.begin(); it != after.end(); ++it) {
        const double seconds = double(it.value() - before.value(it.key(), 0)) / 1e9;
        (it.key() == main ? shares.mainThread : shares.otherThreads) += seconds;
    }
    return shares;
}

} // namespace corvane::bench
