// The program as `corvane` runs it, with one user signed in automatically,
// driven by QTest the way a person imports music: File > Add > "Media to
// Library", the folder chosen, "Get Files In Directory", then "add folder".
//   ImportDriver OUT-FOLDER MUSIC-FOLDER
// Prints what the window listed and every message it showed; saves
// OUT-FOLDER/addmedia-searching.png (the walk asked for),
// OUT-FOLDER/addmedia-listed.png (the window with its list) and
// OUT-FOLDER/addmedia-main.png (the main window afterwards).
#include "DriverSupport.h"
#include "app/startup/Forms.h"
#include "app/startup/Startup.h"
#include "app/window/MenuTree.h"
#include "app/window/frmBrowser.h"
#include "library/addmedia/frmAddMedia.h"
#include "platform/instance/InstanceLock.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <functional>

using namespace corvane;
using app::Forms;

using e2e::Step;

namespace {

library::frmAddMedia* dialog()
{
    return Forms::isAddMediaLoaded() ? &Forms::AddMedia() : nullptr;
}

void settle(int ms)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

void save(QWidget& window, const QString& file)
{
    if (window.grab().save(file))
        std::printf("driver: %s\n", qPrintable(file));
    else
        std::fprintf(stderr, "driver: cannot write %s\n", qPrintable(file));
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvane"));
    if (argc != 3) {
        std::fprintf(stderr, "usage: ImportDriver OUT-FOLDER MUSIC-FOLDER\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QString music = QString::fromLocal8Bit(argv[2]);

    e2e::addAutomaticUser(QStringLiteral("import"));
    platform::InstanceLock lock;
    if (app::startProgram({QStringLiteral("corvane")}, lock) != app::Start::Running) {
        std::fprintf(stderr, "the program did not start\n");
        return 1;
    }

    const QList<Step> steps = {
        {"the main window", [] { return e2e::mainShown(); },
         [] { Forms::Browser().menuTree().action(QStringLiteral("mnuAddToLibrary"))->trigger(); }},
        {"the Add Media window", [] { return dialog() && dialog()->isVisible(); },
         [&] {
             settle(300);
             dialog()->setDir1Path(music);
             settle(500);
             QTest::mouseClick(dialog()->cmdGetFiles, Qt::LeftButton);
             save(*dialog(), out + QStringLiteral("/addmedia-searching.png")); // before the walk's first tick
         }},
        {"the walk's end", [] { return dialog()->cmdGetFiles->isEnabled() && dialog()->fraSearch->isHidden(); },
         [&] {
             std::printf("driver: total files %s\n", qPrintable(dialog()->lblTotalFiles->text()));
             for (const QString& entry : dialog()->files.items())
                 std::printf("driver: listed %s\n", entry.toUtf8().constData());
             QTest::mouseMove(dialog()->addAll.plain);
             settle(300);
             save(*dialog(), out + QStringLiteral("/addmedia-listed.png"));
             QTest::mouseClick(dialog()->addAll.over, Qt::LeftButton);
         }},
        // The lists are reloaded at the main window's load timer's next pass.
        {"back at the main window, its lists reloaded",
         [] { return !dialog()->isVisible() && e2e::mainShown() && !Forms::Browser().tmrLoad().isActive(); },
         [&] {
             settle(500);
             save(Forms::Browser(), out + QStringLiteral("/addmedia-main.png"));
         }},
    };

    qsizetype at = 0;
    QElapsedTimer waited;
    waited.start();
    // A message box: said on standard output and answered with OK. A timer
    // of its own: the steps' timer waits while a step runs the box.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            std::printf("driver: message \"%s\": %s\n", qPrintable(box->windowTitle()),
                        qPrintable(box->text().replace(QLatin1Char('\n'), QLatin1Char(' '))));
            std::fflush(stdout);
            box->accept();
        }
    });
    answer.start(100);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget())
            return;
        if (at == steps.size()) {
            poll.stop();
            QCoreApplication::quit();
            return;
        }
        e2e::pollSteps(steps, at, waited);
    });
    poll.start(100);
    const int status = QApplication::exec();
    std::fflush(stdout);
    // Ends like a killed program would: no exit questions, nothing saved.
    std::_Exit(status);
}
