#include "app/Startup.h"

#include "app/App.h"
#include "app/Forms.h"
#include "app/frmActivate.h"
#include "platform/InstanceLock.h"

#include <QApplication>

namespace corvane::app {

Start startProgram(const QStringList& arguments, platform::InstanceLock& lock)
{
    App::setPrevInstance(!lock.tryLock());
    App::setCommand(App::commandFrom(arguments.mid(1)));
    // Windows are hidden, not closed, while the program runs; it ends only
    // through its own close-down.
    QApplication::setQuitOnLastWindowClosed(false);
    if (!Forms::Activate().Form_Load()) {
        Forms::endProgram();
        return Start::DatabaseMissing;
    }
    return Forms::programEnded() ? Start::AlreadyRunning : Start::Running;
}

} // namespace corvane::app
