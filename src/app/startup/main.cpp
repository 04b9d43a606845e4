#include "app/startup/Forms.h"
#include "app/startup/Startup.h"
#include "core/Addresses.h"
#include "platform/instance/InstanceLock.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // Web views and the rest of the window share one OpenGL context.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(corvane::core::kAppTitle);
    // The arguments Qt has not taken for itself, as bytes: a file name need
    // not be in any encoding.
    QList<QByteArray> arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QByteArray(argv[i]);

    corvane::platform::InstanceLock lock;
    using corvane::app::Start;
    int status = 0;
    switch (corvane::app::startProgram(arguments, lock)) {
    case Start::Running: status = QApplication::exec(); break;
    case Start::AlreadyRunning: break;
    case Start::NotHandedOver: status = 2; break;
    case Start::HandedOverInPart: status = 3; break;
    case Start::DatabaseMissing: status = 1; break;
    }
    corvane::app::Forms::unloadAll();
    return status;
}
