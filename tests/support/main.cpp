// One QApplication for the whole test program, on the offscreen platform
// unless the caller chose another, so widget tests run in-process. The
// windows' timers tick only when a test calls their tick, and each test
// starts with the program as at a fresh start.
#include "app/startup/Forms.h"
#include "core/Addresses.h"
#include "support/TestProgram.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <unistd.h>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(corvane::core::kAppTitle);
    ::testing::InitGoogleTest(&argc, argv);
    corvane::test::HeldTimers held;
    corvane::test::resetProgramAfterEachTest();
    const int result = RUN_ALL_TESTS();
    corvane::app::Forms::unloadAll();
    return result;
}
