// The program as `corvane` runs it, with one user signed in automatically:
// once the main window is up, the address of a page of a loopback server is
// typed into the address box and Enter pressed, as a person would. When the
// window's caption carries the page's title, the window is grabbed from the
// screen.
//   WebTabDriver MARKS-FOLDER SHOT.png
// Writes MARKS-FOLDER/titled then, and ends when MARKS-FOLDER/exit appears.
#include "DriverSupport.h"

#include "app/startup/Forms.h"
#include "app/startup/Startup.h"
#include "app/window/frmBrowser.h"
#include "platform/instance/InstanceLock.h"
#include "support/HttpFixture.h"
#include "web/WebPart.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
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
    if (argc != 3) {
        std::fprintf(stderr, "usage: WebTabDriver MARKS-FOLDER SHOT.png\n");
        return 2;
    }
    const QString marks = QString::fromLocal8Bit(argv[1]);
    const QString shot = QString::fromLocal8Bit(argv[2]);

    test::HttpFixture server;
    server.page("/fixture", "Fixture Page",
                "<h1 style='font-family:sans-serif'>A page from the test's own server</h1>"
                "<p style='font-family:sans-serif'>Opened from the address box, in a tab of its own.</p>");
    e2e::addAutomaticUser(QStringLiteral("web"));
    platform::InstanceLock lock;
    if (app::startProgram({QStringLiteral("corvane")}, lock) != app::Start::Running) {
        std::fprintf(stderr, "the program did not start\n");
        return 1;
    }

    enum class Step { WaitForWindow, WaitForCaption, WaitForExit } step = Step::WaitForWindow;
    int status = 0;
    QElapsedTimer waited;
    waited.start();
    // The loop is left with exit(), not quit(): quit() closes the windows
    // first, and closing the main window asks about its open tab.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (e2e::unexpectedMessage("the page's title in the caption")) {
            status = 1;
            QCoreApplication::exit(status);
            return;
        }
        if (waited.elapsed() > 90'000) {
            std::fprintf(stderr, "driver: gave up (step %d, caption \"%s\")\n", static_cast<int>(step),
                         Forms::isBrowserLoaded() ? qPrintable(Forms::Browser().windowTitle()) : "");
            status = 1;
            QCoreApplication::exit(status);
            return;
        }
        switch (step) {
        case Step::WaitForWindow: {
            if (!mainShown())
                return;
            QLineEdit* address = Forms::Browser().web().txtAddress;
            address->setFocus();
            QTest::keyClicks(address, server.url(QStringLiteral("/fixture")));
            QTest::keyClick(address, Qt::Key_Return);
            std::printf("driver: typed the address and pressed Enter\n");
            step = Step::WaitForCaption;
            return;
        }
        case Step::WaitForCaption: {
            app::frmBrowser& window = Forms::Browser();
            if (window.windowTitle() != QLatin1String("Corvane - Fixture Page"))
                return;
            // Let the page paint before the window is grabbed.
            QElapsedTimer settle;
            settle.start();
            while (settle.elapsed() < 1500)
                QApplication::processEvents(QEventLoop::AllEvents, 50);
            window.screen()->grabWindow(window.winId()).save(shot);
            QFile(marks + QStringLiteral("/titled")).open(QIODevice::WriteOnly);
            std::printf("driver: the caption is \"%s\"\n", qPrintable(window.windowTitle()));
            step = Step::WaitForExit;
            return;
        }
        case Step::WaitForExit:
            if (QFile::exists(marks + QStringLiteral("/exit")))
                QCoreApplication::exit(status);
            return;
        }
    });
    poll.start(100);
    QApplication::exec();
    std::fflush(stdout);
    // Ends like a killed program would: no exit questions, nothing saved.
    std::_Exit(status);
}
