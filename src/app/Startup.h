#pragma once

#include <QStringList>

namespace corvane::platform {
class InstanceLock;
}

namespace corvane::app {

enum class Start {
    Running,         // the event loop takes over
    AlreadyRunning,  // another copy runs: this one has ended
    DatabaseMissing, // the user has been told; the program has ended
};

// The start of the program, up to its event loop: whether another copy runs,
// the command line, then the splash.
Start startProgram(const QStringList& arguments, platform::InstanceLock& lock);

} // namespace corvane::app
