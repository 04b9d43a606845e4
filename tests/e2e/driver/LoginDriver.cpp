// The program as `corvane` runs it, driven by QTest the way a person would
// use it: create a user with the wizard, log in, log out, log in again, exit.
// tests/e2e/login.sh watches the windows from outside and tells it when to
// go on through files in a folder:
//   LoginDriver MARKS-FOLDER USER PASSWORD SITE-PASSWORD
// It writes MARKS-FOLDER/shown and shown-again when the main window is up,
// and waits for log-out and exit there before it acts.
#include "DriverSupport.h"
#include "app/login/frmLogin.h"
#include "app/startup/Forms.h"
#include "app/startup/Startup.h"
#include "app/startup/frmActivate.h"
#include "app/window/frmBrowser.h"
#include "platform/instance/InstanceLock.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <functional>

using namespace corvane::app;
using corvane::e2e::mainShown;
using corvane::e2e::Step;

namespace {

bool loginShown()
{
    return Forms::isLoginLoaded() && Forms::Login().isVisible();
}

void mark(const QString& folder, const char* name)
{
    QFile file(folder + QLatin1Char('/') + QLatin1String(name));
    file.open(QIODevice::WriteOnly);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvane"));
    if (argc != 5) {
        std::fprintf(stderr, "usage: LoginDriver MARKS-FOLDER USER PASSWORD SITE-PASSWORD\n");
        return 2;
    }
    const QString marks = QString::fromLocal8Bit(argv[1]);
    const QString user = QString::fromLocal8Bit(argv[2]);
    const QString password = QString::fromLocal8Bit(argv[3]);
    const QString sitePassword = QString::fromLocal8Bit(argv[4]);

    corvane::platform::InstanceLock lock;
    if (startProgram({QStringLiteral("corvane")}, lock) != Start::Running) {
        std::fprintf(stderr, "the program did not start\n");
        return 1;
    }

    const QList<Step> steps = {
        {"the log-in form has loaded its users", [] { return loginShown() && !Forms::Login().tmrLoad.isActive(); },
         [] { QTest::mouseClick(Forms::Login().cmdNew, Qt::LeftButton); }},
        {"wizard page 1", [] { return Forms::Login().fraNew->isVisible(); },
         [&] {
             frmLogin& login = Forms::Login();
             QTest::keyClicks(login.txtNewUser, user);
             QTest::keyClicks(login.txtPass1, password);
             QTest::keyClicks(login.txtPass2, password);
             QTest::mouseClick(login.cmdNext, Qt::LeftButton);
         }},
        {"wizard page 2", [] { return Forms::Login().fraSetup->isVisible(); },
         [&] {
             frmLogin& login = Forms::Login();
             QTest::keyClicks(login.txtHotmailE, user + QStringLiteral("@mail.example"));
             QTest::keyClicks(login.txtHotmailP, sitePassword);
             QTest::mouseClick(login.cmdFinish, Qt::LeftButton);
         }},
        {"the new user is preselected",
         [&] { return !Forms::Login().fraSetup->isVisible() && Forms::Login().cmbUser->currentText() == user; },
         [] { QTest::mouseClick(Forms::Login().cmdLogin, Qt::LeftButton); }},
        {"the main window after the log-in", mainShown, [&] { mark(marks, "shown"); }},
        {"the go for logging out", [&] { return QFile::exists(marks + QStringLiteral("/log-out")); },
         [] { Forms::Browser().menus().mnuLogout->trigger(); }},
        {"the log-in form after logging out", [] { return loginShown() && !Forms::Browser().isVisible(); },
         [&] {
             frmLogin& login = Forms::Login();
             login.txtPassword->clear();
             QTest::keyClicks(login.txtPassword, password);
             QTest::keyClick(login.txtPassword, Qt::Key_Return);
         }},
        {"the main window after logging in again", mainShown, [&] { mark(marks, "shown-again"); }},
        {"the go for the exit", [&] { return QFile::exists(marks + QStringLiteral("/exit")); },
         [] { Forms::Browser().menus().mnuExit->trigger(); }},
    };

    qsizetype next = 0;
    QElapsedTimer sinceLastStep;
    sinceLastStep.start();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // No step expects a message box but the empty library's offer to
        // add media: any other means something went wrong.
        if (corvane::e2e::unexpectedMessage(steps[next].what)) {
            QCoreApplication::exit(1);
            return;
        }
        corvane::e2e::pollSteps(steps, next, sinceLastStep);
    });
    poll.start(100);
    const int status = QApplication::exec();
    Forms::unloadAll();
    if (status == 0 && next != steps.size()) {
        std::fprintf(stderr, "driver: the program ended before %s\n", steps[next].what);
        return 1;
    }
    return status;
}
