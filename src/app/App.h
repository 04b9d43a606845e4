#pragma once

#include <QString>
#include <QStringList>

// What the program knows about its own start.
namespace corvane::app::App {

// The command line as one text: the arguments joined by single blanks, each
// naming an existing file in double quotes. Empty without arguments.
QString Command();
void setCommand(const QString& command);
QString commandFrom(const QStringList& arguments);

// Another copy of the program was already running when this one started.
bool PrevInstance();
void setPrevInstance(bool running);

} // namespace corvane::app::App
