#include "app/startup/App.h"

#include <QFileInfo>
#include <QUrl>

namespace corvane::app::App {

namespace {
QString command;
bool prevInstance = false;
bool instanceLockHeld = false;
bool handOverFailed = false;

// A path as the running copy can find it, whatever folder it runs in.
QString asHandedOver(const QString& argument)
{
    const QUrl url(argument);
    if (url.isLocalFile())
        return url.toLocalFile();
    const QFileInfo file(argument);
    return file.exists() ? file.absoluteFilePath() : argument;
}
} // namespace

QString Command()
{
    return command;
}

void setCommand(const QString& text)
{
    command = text;
}

QString commandFrom(const QStringList& arguments)
{
    QStringList parts;
    for (const QString& argument : arguments)
        parts << QLatin1Char('"') + asHandedOver(argument) + QLatin1Char('"');
    return parts.join(QLatin1Char(' '));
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

bool HandOverFailed()
{
    return handOverFailed;
}

void setHandOverFailed(bool failed)
{
    handOverFailed = failed;
}

} // namespace corvane::app::App
