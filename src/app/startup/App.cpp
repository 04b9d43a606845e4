/*
 * Keeps this process's start-up state in file-scope variables, each read and changed only through
 * its own getter and setter. commandFrom turns raw argument bytes into command items through
 * asHandedOver, and setCommand stores them.
 */
#include "app/startup/App.h"

#include "platform/files/FileNames.h"

#include <QDir>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane::app::App {

namespace {
platform::HandedCommand command;
bool prevInstance = false;
bool instanceLockHeld = false;
HandOverResult handOver = HandOverResult::Done;

const QByteArray kFileScheme = QByteArrayLiteral("file://");

// A path as the running copy can find it, whatever folder it runs in. The
// bytes are kept as they are: a name need not be UTF-8.
QString asHandedOver(const QByteArray& argument)
{
    if (argument.startsWith(kFileScheme)) {
        const QByteArray path = QByteArray::fromPercentEncoding(argument.mid(kFileScheme.size()));
        if (path.startsWith('/'))
            return platform::fileNameFromBytes(path);
    }
    struct stat info{};
    // Empty, already absolute, or naming nothing stat finds from the current folder: kept as
    // given, so an option stays an option.
    if (argument.isEmpty() || argument.startsWith('/') || ::stat(argument.constData(), &info) != 0)
        return platform::fileNameFromBytes(argument);
    char current[PATH_MAX];
    // Without a readable current folder the argument stays relative.
    if (!::getcwd(current, sizeof current))
        return platform::fileNameFromBytes(argument);
    // For example, folder /home/u and argument ../a/./b give /home/a/b.
    return QDir::cleanPath(platform::fileNameFromBytes(current) + QLatin1Char('/') + platform::fileNameFromBytes(argument));
}
} // namespace

const platform::HandedCommand& Command()
{
    return command;
}

void setCommand(const QStringList& items)
{
    command = platform::HandedCommand{items};
}

QStringList commandFrom(const QList<QByteArray>& arguments)
{
    QStringList items;
    for (const QByteArray& argument : arguments)
        items << asHandedOver(argument);
    return items;
}

bool PrevInstance()
{
    return prevInstance;
}

void setPrevInstance(bool running)
{
    prevInstance = running;
}

bool InstanceLockHeld()
{
    return instanceLockHeld;
}

void setInstanceLockHeld(bool held)
{
    instanceLockHeld = held;
}

HandOverResult HandOver()
{
    return handOver;
}

void setHandOver(HandOverResult result)
{
    handOver = result;
}

} // namespace corvane::app::App
