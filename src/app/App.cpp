/*
 * Holds two facts about the program's start, the command line text and whether another copy was
 * running. They live in file-scope values that stay empty and false until their setters run.
 */
#include "app/App.h"

#include <QFileInfo>

namespace corvane::app::App {

namespace {
QString command;
bool prevInstance = false;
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
        parts << (QFileInfo(argument).isFile() ? QLatin1Char('"') + argument + QLatin1Char('"') : argument);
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

} // namespace corvane::app::App
