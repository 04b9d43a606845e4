#include "app/startup/Startup.h"

#include "app/startup/App.h"
#include "app/startup/Forms.h"
#include "app/startup/frmActivate.h"
#include "platform/instance/InstanceLock.h"

#include <QApplication>
#include <QFile>
#include <cstdio>
#include <unistd.h>

namespace corvane::app {

namespace {

// The page engine will not start its sandbox for root and ends the whole
// process instead: as root the pages run without it, and the user hears so.
void pagesWithoutSandboxAsRoot()
{
    if (::geteuid() != 0)
        return;
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    std::fputs("Corvane runs as root: its web pages run without the page engine's sandbox.\n", stderr);
}

} // namespace

Start startProgram(const QStringList& arguments, platform::InstanceLock& lock)
{
    QList<QByteArray> bytes;
    for (const QString& argument : arguments)
        bytes << QFile::encodeName(argument);
    return startProgram(bytes, lock);
}

Start startProgram(const QList<QByteArray>& arguments, platform::InstanceLock& lock)
{
    const bool locked = lock.tryLock();
    if (locked)
        pagesWithoutSandboxAsRoot(); // a later start shows no page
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
    switch (App::HandOver()) {
    case App::HandOverResult::NotHandedOver: return Start::NotHandedOver;
    case App::HandOverResult::InPart: return Start::HandedOverInPart;
    case App::HandOverResult::Done: break;
    }
    return Start::AlreadyRunning;
}

} // namespace corvane::app
