#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace corvane::platform {

// A regular file (links followed) that this process may execute.
bool isExecutableFile(const QByteArray& path);

// The first of `names` found as an executable file in a folder of
// `pathVariable` (folders separated by ":"): the names in their order, each
// looked for in the folders in theirs. Only absolute folders count, so
// nothing is started from wherever the program happens to run. Empty when
// none is there.
QString findProgramOnPath(const QStringList& names, const QByteArray& pathVariable);

// Starts `program` (an absolute path) with `arguments` in a session of its
// own, without a shell and without waiting for it; it reads and writes
// nothing of ours. False when it could not be started. Costs about a
// millisecond however large this process is (QProcess::startDetached copies
// the process twice and waits for the program's start: tens of
// milliseconds with the web engine loaded). The program's end is collected
// while the event loop runs.
bool startDetached(const QString& program, const QStringList& arguments);

} // namespace corvane::platform
