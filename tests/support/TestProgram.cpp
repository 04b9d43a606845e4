/*
 * Support code for the test program as a whole. An application-wide event filter swallows the
 * timer events of core::FormTimer objects. A gtest listener unloads the windows and resets App's
 * start-up state after every test. ScopedEnv sets one environment variable and restores it.
 */
#include "support/TestProgram.h"

#include "app/startup/App.h"
#include "app/startup/Forms.h"
#include "core/FormTimer.h"

#include <QApplication>
#include <QEvent>
#include <gtest/gtest.h>

namespace corvane::test {

HeldTimers::HeldTimers()
{
    // Filtering on the application instance sees every object's events; a QCoreApplication must
    // exist before a HeldTimers is made.
    QCoreApplication::instance()->installEventFilter(this);
}

bool HeldTimers::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true drops the event. Only timer events for a FormTimer are dropped; everything
    // else passes.
    return event->type() == QEvent::Timer && qobject_cast<core::FormTimer*>(watched) != nullptr;
}

namespace {
class FreshStart : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        // The windows are unloaded first, then what App knows of its start is set back to its
        // fresh values.
        app::Forms::unloadAll();
        app::App::setCommand({});
        app::App::setPrevInstance(false);
        app::App::setInstanceLockHeld(false);
        app::App::setHandOver(app::App::HandOverResult::Done);
        QApplication::setQuitOnLastWindowClosed(true);
    }
};
} // namespace

void resetProgramAfterEachTest()
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStart); // gtest owns it
}

ScopedEnv::ScopedEnv(const char* name, const QByteArray& value)
    : name_(name), previous_(qgetenv(name)), wasSet_(qEnvironmentVariableIsSet(name))
{
    // Only the pointer is kept, so the name must outlive the guard, as a string literal does.
    qputenv(name_, value);
}

ScopedEnv::~ScopedEnv()
{
    // The was-set flag tells an empty earlier value apart from none at all.
    if (wasSet_)
        qputenv(name_, previous_);
    else
        qunsetenv(name_);
}

} // namespace corvane::test
