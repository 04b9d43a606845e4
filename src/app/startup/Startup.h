#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

namespace corvane::platform {
class InstanceLock;
}

namespace corvane::app {

enum class Start {
    Running,         // the event loop takes over
    AlreadyRunning,  // another copy runs and has carried out the command line
    NotHandedOver,   // another copy runs but took no command line; the user has been told
    HandedOverInPart, // another copy runs and carried out part of the command line; the user has been told
    DatabaseMissing, // the user has been told; the program has ended
};

// The start of the program, up to its event loop: whether another copy runs,
// the command line (the arguments as given, the program's name first), then
// the splash.
Start startProgram(const QList<QByteArray>& arguments, platform::InstanceLock& lock);
// The same with arguments in the file names' local encoding.
Start startProgram(const QStringList& arguments, platform::InstanceLock& lock);

} // namespace corvane::app
