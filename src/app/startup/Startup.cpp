#include "app/startup/Startup.h"

#include "app/startup/App.h"
#include "app/startup/Forms.h"
#include "app/startup/frmActivate.h"
#include "platform/InstanceLock.h"

#include <QApplication>

namespace corvane::app {

Start startProgram(const QStringList& arguments, platform::InstanceLock& lock)
{
    const bool locked = lock.tryLock();
    App::setPrevInstance(!locked);
    App::setInstanceLockHeld(locked);
    App::setCommand(App::commandFrom(arguments.mid(1)));
    // Windows are hidden, not closed, while the program runs; it ends only
    // through its own close-down.
    QApplication::setQuitOnLastWindowClosed(false);
    if (!Forms::Activate().Form_Load()) {
        Forms::endProgram();
        return Start::DatabaseMissing;
    }
    if (!Forms::programEnded())
        return Start::Running;
    return App::HandOverFailed() ? Start::NotHandedOver : Start::AlreadyRunning;
}

} // namespace corvane::app
