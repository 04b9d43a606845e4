/*
 * Finds programs on a colon-separated search path and starts them detached through posix_spawn.
 * Each child gets its standard streams on /dev/null, a new session and default SIGPIPE handling. A
 * started child is reaped by a timer that polls waitpid while the Qt event loop runs, or at once
 * if it has already ended.
 */
#include "platform/ProgramSearch.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace corvane::platform {

bool isExecutableFile(const QByteArray& path)
{
    struct stat info {};
    return ::stat(path.constData(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.constData(), X_OK) == 0;
}

QString findProgramOnPath(const QStringList& names, const QByteArray& pathVariable)
{
    const QList<QByteArray> folders = pathVariable.split(':');
    for (const QString& name : names) {
        const QByteArray file = QFile::encodeName(name);
        for (const QByteArray& folder : folders) {
            // Relative and empty entries are skipped, so the current folder is never searched.
            if (!folder.startsWith('/'))
                continue;
            const QByteArray candidate = folder.endsWith('/') ? folder + file : folder + '/' + file;
            if (isExecutableFile(candidate))
                return QFile::decodeName(candidate);
        }
    }
    return QString();
}

namespace {
// Collects a started program once it has ended, so that it leaves no zombie.
void collectWhenEnded(pid_t pid)
{
    QCoreApplication* app = QCoreApplication::instance();
    // A nonzero result means the child was already reaped or waitpid failed. Without an
    // application object no timer can poll, so nothing is collected.
    if (::waitpid(pid, nullptr, WNOHANG) != 0 || !app)
        return;
    auto* poll = new QTimer(app);
    poll->setInterval(250);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, pid] {
        if (::waitpid(pid, nullptr, WNOHANG) != 0)
            poll->deleteLater();
    });
    poll->start();
}
} // namespace

bool startDetached(const QString& program, const QStringList& arguments)
{
    QList<QByteArray> words{QFile::encodeName(program)};
    for (const QString& argument : arguments)
        words.append(QFile::encodeName(argument));
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // Each standard stream is opened on /dev/null: read-only for input, write-only for output and
    // errors.
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_addopen(&files, fd, "/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t mask;
    sigemptyset(&mask);
    // The empty mask unblocks every signal in the child. SIGPIPE is then added to the default set,
    // so it gets its default action whatever this process set for it.
    posix_spawnattr_setsigmask(&attributes, &mask);
    sigaddset(&mask, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &mask);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    pid_t pid = 0;
    // argv.front() is the encoded program path, which posix_spawn takes as given without any PATH
    // search.
    const int failed = ::posix_spawn(&pid, argv.front(), &files, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    if (failed != 0)
        return false;
    collectWhenEnded(pid);
    return true;
}

} // namespace corvane::platform
