/*
 * Starts a child with posix_spawn from raw byte arguments, with its standard error sent to a fresh
 * temporary file, and tracks it by pid. ended reaps the child without blocking and keeps the exit
 * code. The destructor kills and reaps a child still running and deletes the error file.
 */
#include "support/RawStart.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace corvane::test {

RawStart::RawStart(const QString& program, const QList<QByteArray>& arguments, const QString& workingFolder)
{
    char name[] = "/tmp/corvane-stderr-XXXXXX";
    // The temporary name is only reserved here; the child reopens it, truncated, as its descriptor
    // 2. If no name can be made, pid_ stays -1 and started() is false.
    const int fd = ::mkstemp(name);
    if (fd < 0)
        return;
    ::close(fd);
    errorFile_ = QFile::decodeName(name);
    const QByteArray path = QFile::encodeName(program);
    // argv[0] is the program path. The pointers stay valid through the spawn because path and
    // arguments outlive it.
    std::vector<char*> argv{const_cast<char*>(path.constData())};
    for (const QByteArray& argument : arguments)
        argv.push_back(const_cast<char*>(argument.constData()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, name, O_WRONLY | O_TRUNC, 0600);
    const QByteArray folder = QFile::encodeName(workingFolder);
    if (!folder.isEmpty())
        posix_spawn_file_actions_addchdir_np(&actions, folder.constData());
    if (::posix_spawn(&pid_, path.constData(), &actions, nullptr, argv.data(), environ) != 0)
        pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
}

RawStart::~RawStart()
{
    if (pid_ > 0 && !ended()) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    if (!errorFile_.isEmpty())
        QFile::remove(errorFile_);
}

bool RawStart::ended()
{
    if (ended_ || pid_ <= 0)
        return true;
    int status = 0;
    // With WNOHANG, waitpid returns 0 while the child still runs, so this reports false then.
    if (::waitpid(pid_, &status, WNOHANG) != pid_)
        return false;
    ended_ = true;
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return true;
}

bool RawStart::waitRunningEvents(int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    while (!ended() && waited.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return ended();
}

QByteArray RawStart::standardError() const
{
    QFile file(errorFile_);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool createFileNamed(const QByteArray& path)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

} // namespace corvane::test
