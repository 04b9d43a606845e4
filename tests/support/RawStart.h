#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <sys/types.h>

namespace corvane::test {

// A start of a program with its arguments as bytes, as a shell hands them
// over (names need not be UTF-8), in a folder of its choice, with this
// process's environment. Its standard error goes to a file of its own.
class RawStart {
public:
    RawStart(const QString& program, const QList<QByteArray>& arguments, const QString& workingFolder = QString());
    ~RawStart();
    RawStart(const RawStart&) = delete;
    RawStart& operator=(const RawStart&) = delete;

    bool started() const { return pid_ > 0; }
    // Whether it has ended (the status is then kept).
    bool ended();
    // Runs this thread's events until it has ended, at most `timeoutMs`.
    bool waitRunningEvents(int timeoutMs = 60'000);
    // Its exit code; -1 while it runs or when a signal ended it.
    int exitCode() const { return exitCode_; }
    QByteArray standardError() const;

private:
    pid_t pid_ = -1;
    int exitCode_ = -1;
    bool ended_ = false;
    QString errorFile_;
};

// Creates an empty file whose name is these bytes (which need not be UTF-8).
bool createFileNamed(const QByteArray& path);

} // namespace corvane::test
