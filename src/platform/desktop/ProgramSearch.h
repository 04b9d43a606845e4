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
// own, without a shell; it reads and writes nothing of ours. The caller
// waits for nothing: a thread of its own starts the program and collects
// it when it ends (starting a program waits until the system has run it,
// which on a busy machine takes tens of milliseconds).
void startDetached(const QString& program, const QStringList& arguments);

} // namespace corvane::platform
