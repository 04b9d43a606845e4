// The program as `corvane` runs it, on a program folder with one user who
// is signed in automatically: once the main window is up, it is grabbed at
// each size asked for and saved as a PNG; then Help > About shows the about
// box, which is saved too.
//   ScreenshotDriver OUT-FOLDER WIDTHxHEIGHT|min ...
// Writes OUT-FOLDER/main-WIDTHxHEIGHT.png (main-min.png at the minimum) and
// OUT-FOLDER/about.png.
#include "DriverSupport.h"
#include "app/about/frmAbout.h"
#include "app/startup/Forms.h"
#include "app/startup/Startup.h"
#include "app/window/ShellMenus.h"
#include "app/window/frmBrowser.h"
#include "platform/instance/InstanceLock.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QTimer>
#include <cstdio>

using namespace corvane;
using app::Forms;
using e2e::mainShown;

int main(int argc, char* argv[])
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvane"));
    if (argc < 3) {
        std::fprintf(stderr, "usage: ScreenshotDriver OUT-FOLDER WIDTHxHEIGHT|min ...\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QStringList sizes;
    for (int i = 2; i < argc; ++i)
        sizes << QString::fromLocal8Bit(argv[i]);

    e2e::addAutomaticUser(QStringLiteral("screenshot"));
    platform::InstanceLock lock;
    if (app::startProgram({QStringLiteral("corvane")}, lock) != app::Start::Running) {
        std::fprintf(stderr, "the program did not start\n");
        return 1;
    }

    int status = 0;
    QElapsedTimer waited;
    waited.start();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (e2e::unexpectedMessage("the main window")) {
            status = 1;
            QCoreApplication::quit();
            return;
        }
        if (!e2e::mainShown()) {
            if (waited.elapsed() > 60'000) {
                std::fprintf(stderr, "driver: no main window after the automatic log-in\n");
                status = 1;
                QCoreApplication::quit();
            }
            return;
        }
        poll.stop();
        const auto save = [&](QWidget& shown, const QString& name) {
            // Let the resize and the repaint through.
            QElapsedTimer settle;
            settle.start();
            while (settle.elapsed() < 700)
                QApplication::processEvents(QEventLoop::AllEvents, 50);
            const QString file = out + QLatin1Char('/') + name + QStringLiteral(".png");
            if (!shown.grab().save(file)) {
                std::fprintf(stderr, "driver: cannot write %s\n", qPrintable(file));
                status = 1;
            } else {
                std::printf("driver: %s (%dx%d)\n", qPrintable(file), shown.width(), shown.height());
            }
        };
        app::frmBrowser& window = Forms::Browser();
        for (const QString& size : sizes) {
            if (size == QLatin1String("min")) {
                window.resize(window.minimumSize());
            } else {
                const QStringList wh = size.split(QLatin1Char('x'));
                window.resize(wh.value(0).toInt(), wh.value(1).toInt());
            }
            save(window, QStringLiteral("main-") + size);
        }
        window.menus().mnuAbout->trigger();
        save(Forms::About(), QStringLiteral("about"));
        QCoreApplication::quit();
    });
    poll.start(100);
    QApplication::exec();
    std::fflush(stdout);
    // Ends like a killed program would: no exit questions, nothing saved.
    std::_Exit(status);
}
