// The program as `corvane` runs it, on a program folder with one user who is
// signed in automatically, driven by QTest as a person would use it.
//   PreferencesDriver change OUT-FOLDER
//     opens "Preferences", grabs each page into OUT-FOLDER, unticks "Allow
//     quick Google searching on address bar" and "Allow file open on address
//     bar", presses "Apply", answers the message, and closes the main window
//     as its close box does (the window system's close request).
//   PreferencesDriver check
//     before the start: records 17 and 18 hold "False"; after it: the address
//     bar offers the mode "Web" only, chosen and disabled.
// It prints what it did and ends with 0 when every step held.
#include "DriverSupport.h"
#include "app/preferences/frmInfo.h"
#include "app/startup/Forms.h"
#include "app/startup/Startup.h"
#include "app/window/ShellMenus.h"
#include "app/window/frmBrowser.h"
#include "core/AppPaths.h"
#include "data/DataControl.h"
#include "data/Walk.h"
#include "platform/instance/InstanceLock.h"
#include "web/WebPart.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFrame>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QtGui/qguiapplication_platform.h>
#include <cstdio>
#include <functional>
#include <xcb/xcb.h>

using namespace corvane;
using app::Forms;
using e2e::mainShown;
using e2e::Step;

namespace {

// Opens the history table and walks its rows until one has the given HistoryID; the callback
// returns true to pass over other rows and false once the text is copied, and "(missing)" is
// returned when no row's ID matches.
QString settingsRow(int id)
{
    data::DataControl dat(core::inApplicationFolder(QStringLiteral("dbHistory.mdb")),
                          QStringLiteral("SELECT * from tblHistory"));
    dat.Refresh();
    auto& rs = dat.Recordset();
    QString text = QStringLiteral("(missing)");
    data::walkRows(rs, [&] {
        if (rs.Fields("HistoryID").toInt() != id)
            return true;
        text = rs.Fields("HistoryText").toString();
        return false;
    });
    return text;
}

// What a window manager sends when the user clicks a window's close box.
void askToClose(QWidget& window)
{
    // A null interface means the program is not running on X11 (for example on Wayland or
    // offscreen), so no close request can be sent and the run ends with 1.
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) {
        std::fprintf(stderr, "driver: not on X11\n");
        QCoreApplication::exit(1);
        return;
    }
    xcb_connection_t* connection = x11->connection();
    // Interns an atom by name, creating it if absent (the 0 argument); xcb allocates the reply
    // with malloc, so it is released with free, and XCB_ATOM_NONE is returned when no reply comes.
    const auto atom = [&](const char* name) {
        xcb_intern_atom_reply_t* reply =
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, qstrlen(name), name), nullptr);
        xcb_atom_t value = XCB_ATOM_NONE;
        if (reply)
            value = reply->atom;
        std::free(reply);
        return value;
    };
    // Zero-initialised so the unused data words are 0; format 32 makes the data read as 32-bit
    // words.
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    // The top-level window's native id is the target, since the close request goes to a top-level
    // window.
    message.window = static_cast<xcb_window_t>(window.window()->winId());
    message.type = atom("WM_PROTOCOLS");
    message.data.data32[0] = atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    // With propagation off and an empty event mask, X delivers the event to the client that
    // created the window, the program itself, as a window manager's forwarded close request would
    // arrive.
    xcb_send_event(connection, 0, message.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    // Flushes so the request leaves now instead of waiting in the connection's buffer.
    xcb_flush(connection);
}

void grabPages(const QString& out)
{
    app::frmInfo& info = Forms::Info();
    const struct {
        QAbstractButton* button;
        const char* file;
    } pages[] = {{info.cmdHistory, "preferences-history.png"},
                 {info.cmdBackingUp, "preferences-backup.png"},
                 {info.cmdOptions, "preferences-options.png"}};
    // Each click switches the page, and processEvents lets it paint before the grab; a failed save
    // is not reported.
    for (const auto& page : pages) {
        QTest::mouseClick(page.button, Qt::LeftButton);
        QApplication::processEvents();
        const QString file = out + QLatin1Char('/') + QLatin1String(page.file);
        if (info.grab().save(file))
            std::printf("driver: %s\n", qPrintable(file));
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvane"));
    // Missing arguments become empty strings; "check" never reads `out`.
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const QString out = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    if (mode != QLatin1String("change") && mode != QLatin1String("check")) {
        std::fprintf(stderr, "usage: PreferencesDriver change OUT-FOLDER | check\n");
        return 2;
    }
    int failures = 0;
    // Prints ok or FAIL and counts failures without stopping the run; the exit status uses the
    // count.
    const auto expect = [&](bool held, const QString& what) {
        std::printf("%s: %s\n", held ? "ok" : "FAIL", qPrintable(what));
        std::fflush(stdout);
        failures += held ? 0 : 1;
    };

    // Must run before startProgram so the start finds a user to sign in; a folder that already has
    // users is left as it is.
    e2e::addAutomaticUser(QStringLiteral("preferences"));
    if (mode == QLatin1String("check")) {
        // These records are read before this start, so they hold what an earlier "change" run
        // saved.
        expect(settingsRow(17) == QLatin1String("False"), "record 17 holds " + settingsRow(17));
        expect(settingsRow(18) == QLatin1String("False"), "record 18 holds " + settingsRow(18));
    }
    platform::InstanceLock lock;
    if (app::startProgram({QStringLiteral("corvane")}, lock) != app::Start::Running) {
        std::fprintf(stderr, "the program did not start\n");
        return 1;
    }

    QList<Step> steps;
    if (mode == QLatin1String("change")) {
        steps = {
            {"the main window", mainShown, [] { Forms::Browser().menus().mnuPreferences->trigger(); }},
            {"the preferences", [] { return Forms::isInfoLoaded() && Forms::Info().isVisible(); },
             [&] {
                 grabPages(out);
                 app::frmInfo& info = Forms::Info();
                 expect(info.chkGoogle->isChecked() && info.chkFile->isChecked(), "both boxes ticked by the load");
                 QTest::mouseClick(info.chkGoogle, Qt::LeftButton);
                 QTest::mouseClick(info.chkFile, Qt::LeftButton);
                 // Deferred because Apply opens a modal box: clicked here, the nested loop's poll
                 // ticks would find this step still current and ready, since pollSteps advances
                 // only after act returns, and would run it again. Deferred, `next` moves to the
                 // message step first.
                 QTimer::singleShot(0, [&] { QTest::mouseClick(Forms::Info().cmdApply, Qt::LeftButton); });
             }},
            {"the message after Apply",
             [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; },
             [&] {
                 // Non-null, since this step's ready check has just found the box.
                 auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                 expect(box->windowTitle() == QLatin1String("Settings Saved"), "the message " + box->windowTitle());
                 box->button(QMessageBox::Ok)->click();
             }},
            {"the preferences closed", [] { return !Forms::Info().isVisible() && mainShown(); },
             [] { askToClose(Forms::Browser()); }},
        };
    } else {
        steps = {
            {"the main window", mainShown,
             [&] {
                 const QComboBox* modes = Forms::Browser().web().bar.cmbType;
                 QStringList entries;
                 for (int i = 0; i < modes->count(); ++i)
                     entries << modes->itemText(i);
                 expect(entries == QStringList{QStringLiteral("Web")}, "the modes offered: " + entries.join(", "));
                 expect(modes->currentText() == QLatin1String("Web") && !modes->isEnabled(),
                        "\"Web\" chosen, the list disabled");
                 // The Info form's box must load unticked from the saved setting.
                 expect(!Forms::Info().chkGoogle->isChecked(), "the box unticked by the load");
                 // Exiting through the menu ends the event loop once this one step has run.
                 Forms::Browser().menus().mnuExit->trigger();
             }},
        };
    }

    qsizetype next = 0;
    QElapsedTimer sinceLastStep;
    sinceLastStep.start();
    QTimer poll;
    // Every 100 ms tick declines the add-media offer if it is up and skips the steps for that
    // tick.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (e2e::declineAddMedia())
            return;
        e2e::pollSteps(steps, next, sinceLastStep);
    });
    poll.start(100);
    const int status = QApplication::exec();
    Forms::unloadAll();
    // A program that ended before all its steps ran fails, naming the step it was waiting for.
    if (next != steps.size()) {
        std::fprintf(stderr, "driver: the program ended before %s\n", steps[next].what);
        return 1;
    }
    // Exits with 1 if the event loop returned non-zero or any expectation failed.
    return status != 0 || failures ? 1 : 0;
}
