#pragma once

#include "platform/instance/CommandSocket.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// What the program knows about its own start.
namespace corvane::app::App {

// The command line: each argument one item, read as bytes (a name that is no
// UTF-8 keeps them; platform::fileNameFromBytes), a relative path of an
// existing file or folder made absolute against the folder the program was
// started in, a file:// URI made a path. No items without arguments.
const platform::HandedCommand& Command();
void setCommand(const QStringList& items);
QStringList commandFrom(const QList<QByteArray>& arguments);

// Another copy of the program was already running when this one started.
bool PrevInstance();
void setPrevInstance(bool running);

// This copy holds the per-user instance lock: it is the one that runs, and
// the only one that opens the mailbox for later starts.
bool InstanceLockHeld();
void setInstanceLockHeld(bool held);

// How a later start's hand-over went: all of it carried out, not handed
// over at all (no running window took it), or carried out in part (the
// user has been told what was not). Either failure ends the program with a
// failure.
enum class HandOverResult { Done, NotHandedOver, InPart };
HandOverResult HandOver();
void setHandOver(HandOverResult result);

} // namespace corvane::app::App
