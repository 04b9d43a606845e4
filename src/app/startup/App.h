#pragma once

#include <QString>
#include <QStringList>

// What the program knows about its own start.
namespace corvane::app::App {

// The command line as one text: each argument in double quotes, joined by
// single blanks; a relative path of an existing file or folder made
// absolute against the folder the program was started in, a file:// URI
// made a path. Empty without arguments.
QString Command();
void setCommand(const QString& command);
QString commandFrom(const QStringList& arguments);

// Another copy of the program was already running when this one started.
bool PrevInstance();
void setPrevInstance(bool running);

// This copy holds the per-user instance lock: it is the one that runs, and
// the only one that opens the mailbox for later starts.
bool InstanceLockHeld();
void setInstanceLockHeld(bool held);

// A later start could not hand its command line over (no running window
// took it): the program ends with a failure.
bool HandOverFailed();
void setHandOverFailed(bool failed);

} // namespace corvane::app::App
