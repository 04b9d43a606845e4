/*
 * Finds programs in PATH-style folder lists and starts them without a shell: startDetached copies
 * its arguments and environment, then a detached thread spawns the program in a new session with
 * its standard streams on /dev/null and waits for it to end.
 */
#include "platform/desktop/ProgramSearch.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <string>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace corvane::platform {

bool isExecutableFile(const QByteArray& path)
{
    struct stat info {};
    // stat follows links and S_ISREG rules out folders; access then checks execute permission with
    // the real user and group ids.
    return ::stat(path.constData(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.constData(), X_OK) == 0;
}

QString findProgramOnPath(const QStringList& names, const QByteArray& pathVariable)
{
    // An empty entry (from "::" or a leading ":") fails the '/' test below, so it never stands for
    // the current folder.
    const QList<QByteArray> folders = pathVariable.split(':');
    for (const QString& name : names) {
        const QByteArray file = QFile::encodeName(name);
        for (const QByteArray& folder : folders) {
            if (!folder.startsWith('/'))
                continue;
            // "/usr/bin" and "/usr/bin/" both give "/usr/bin/" + name.
            const QByteArray candidate = folder.endsWith('/') ? folder + file : folder + '/' + file;
            if (isExecutableFile(candidate))
                return QFile::decodeName(candidate);
        }
    }
    return QString();
}

void startDetached(const QString& program, const QStringList& arguments)
{
    // Copied here: the environment may change on this thread meanwhile.
    std::vector<std::string> words{QFile::encodeName(program).toStdString()};
    for (const QString& argument : arguments)
        words.push_back(QFile::encodeName(argument).toStdString());
    std::vector<std::string> environment;
    // Copied on the calling thread, before the new thread starts.
    for (char** variable = environ; *variable; ++variable)
        environment.emplace_back(*variable);

    // The lambda owns the strings; argv and envp point into them and stay valid while it runs.
    auto run = [words = std::move(words), environment = std::move(environment)]() mutable {
        std::vector<char*> argv;
        for (std::string& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (std::string& variable : environment)
            envp.push_back(variable.data());
        envp.push_back(nullptr);

        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        // All three standard streams open /dev/null, stdin for reading and the others for writing.
        for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
            posix_spawn_file_actions_addopen(&files, fd, "/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY, 0);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        // The child starts with no signal blocked, and SIGPIPE at its default action whatever this
        // process set for it.
        sigset_t mask;
        sigemptyset(&mask);
        posix_spawnattr_setsigmask(&attributes, &mask);
        sigaddset(&mask, SIGPIPE);
        posix_spawnattr_setsigdefault(&attributes, &mask);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

        pid_t pid = 0;
        // posix_spawn, not posix_spawnp: argv[0] is taken as the path and PATH is not searched.
        const int failed = ::posix_spawn(&pid, argv.front(), &files, &attributes, argv.data(), envp.data());
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&files);
        // Retried on EINTR; reaping the child keeps it from staying a zombie. The thread lives
        // until the program ends.
        if (failed == 0)
            while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
            }
    };
    // The std::thread constructor throws std::system_error when no thread can be started.
    try {
        std::thread(std::move(run)).detach();
    } catch (const std::system_error&) {
        // No thread to be had: the program is not started, as when it fails.
    }
}

} // namespace corvane::platform
