#include "app/Addresses.h"
#include "app/Forms.h"
#include "app/frmActivate.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // Web views and the rest of the window share one OpenGL context.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(corvane::app::kAppTitle);

    if (!corvane::app::Forms::Activate().Form_Load()) {
        corvane::app::Forms::unloadAll();
        return 1;
    }
    const int status = QApplication::exec();
    corvane::app::Forms::unloadAll();
    return status;
}
