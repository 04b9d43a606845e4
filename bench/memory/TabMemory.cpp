// Memory of the program and its page processes with 1, 10 and 30 web tabs
// open, and after 29 of them are closed again (their page processes must
// end and the program must give their memory back). The program runs as
// `corvane` does, on a throwaway program folder with one user signed in
// automatically, its pages served by a loopback server.
//   corvane_tab_memory          on both platforms, one after the other: the
//                               offscreen platform, then an X server (the
//                               one of DISPLAY, else one of xvfb-run's)
//   corvane_tab_memory --here   on this process's platform only
// Under an X server the 29 tabs closed must leave the program and its page
// processes under 300 MiB (PSS); the program fails when they do not, or
// when a closed tab's page process is left.
#include "e2e/driver/DriverSupport.h"

#include "app/startup/Forms.h"
#include "app/startup/Startup.h"
#include "app/window/frmBrowser.h"
#include "platform/instance/InstanceLock.h"
#include "support/HttpFixture.h"
#include "support/TempProgramFolder.h"
#include "web/WebPart.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <cstdio>
#include <cstring>
#include <map>

using namespace corvane;
using app::Forms;

namespace {

constexpr double kClosedTargetMiB = 300; // PSS, under an X server

struct Usage {
    double rssMiB = 0;     // resident, every process counted in full
    double pssMiB = 0;     // resident, shared pages divided among their users
    double privateMiB = 0; // resident and used by no other process
    int renderers = 0;     // page processes
    int processes = 0;     // the program and every process below it
};

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A field of /proc/PID/status or smaps_rollup, in kB.
double kB(const QByteArray& text, const QByteArray& field)
{
    for (const QByteArray& line : text.split('\n'))
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toDouble();
    return 0;
}

// This process and every process below it.
Usage usage()
{
    std::map<qint64, qint64> parent;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number)
            continue;
        const QByteArray stat = readFile(QStringLiteral("/proc/%1/stat").arg(pid));
        const auto close = stat.lastIndexOf(')');
        if (close < 0 || stat.mid(close + 2, 1) == "Z")
            continue;
        parent[pid] = stat.mid(close + 2).split(' ').value(1).toLongLong();
    }
    const qint64 self = QCoreApplication::applicationPid();
    Usage total;
    for (const auto& [pid, up] : parent) {
        qint64 p = pid;
        while (p > 1 && p != self)
            p = parent.count(p) ? parent[p] : 0;
        if (p != self)
            continue;
        const QString dir = QStringLiteral("/proc/%1/").arg(pid);
        const QByteArray rollup = readFile(dir + "smaps_rollup");
        total.rssMiB += kB(readFile(dir + "status"), "VmRSS") / 1024;
        total.pssMiB += kB(rollup, "Pss") / 1024;
        total.privateMiB += (kB(rollup, "Private_Clean") + kB(rollup, "Private_Dirty")) / 1024;
        // The engine's zygotes are the program's children; each renderer is
        // a child of a zygote.
        total.renderers += pid != self && up != self ? 1 : 0;
        ++total.processes;
    }
    return total;
}

bool waitFor(const std::function<bool()>& ready, int ms)
{
    return QTest::qWaitFor(ready, ms);
}

// One run on this process's platform; 0 when it met what it must.
int measure(int argc, char* argv[])
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvane"));
    test::TempProgramFolder folder;
    test::HttpFixture server;
    for (int i = 1; i <= 30; ++i)
        server.page("/page" + QByteArray::number(i), "Page " + QByteArray::number(i),
                    "<h1>Page " + QByteArray::number(i) + "</h1><p>" + QByteArray(2000, 'x') + "</p>");
    e2e::addAutomaticUser(QStringLiteral("memory"));
    platform::InstanceLock lock;
    if (app::startProgram({QStringLiteral("corvane")}, lock) != app::Start::Running) {
        std::fprintf(stderr, "the program did not start\n");
        return 1;
    }
    // The offer to add media comes up as a modal box: a timer answers it.
    QTimer decline;
    QObject::connect(&decline, &QTimer::timeout, [] { (void)e2e::unexpectedMessage("the main window"); });
    decline.start(100);
    const bool shown = waitFor([] {
        return Forms::isBrowserLoaded() && Forms::Browser().isVisible() && Forms::Browser().isEnabled();
    }, 120'000);
    if (!shown) {
        std::fprintf(stderr, "no main window\n");
        return 1;
    }
    web::WebPart& web = Forms::Browser().web();

    int loaded = 0;
    const auto openTabs = [&](int upTo) {
        const int from = loaded + 1;
        for (int i = from; i <= upTo; ++i) {
            web.cmbAddress->setEditText(server.url(QStringLiteral("/page%1").arg(i)));
            web.cmdGo();
        }
        (void)waitFor([&] {
            for (int i = from; i <= upTo; ++i)
                if (web.tabs.LocationName(i) != QStringLiteral("Page %1").arg(i))
                    return false;
            return true;
        }, 120'000);
        loaded = upTo;
        QTest::qWait(3000); // let the processes settle
    };
    const auto report = [](const char* what) {
        const Usage u = usage();
        std::printf("%-28s %6.0f MiB RSS %6.0f MiB PSS %6.0f MiB private  %2d renderers  %2d processes\n", what,
                    u.rssMiB, u.pssMiB, u.privateMiB, u.renderers, u.processes);
        std::fflush(stdout);
        return u;
    };

    QTest::qWait(3000);
    report("no web tab");
    openTabs(1);
    report("1 tab");
    openTabs(10);
    report("10 tabs");
    openTabs(30);
    report("30 tabs");
    for (int i = 2; i <= 30; ++i)
        web.tabs.tabClose_Click(i);
    (void)waitFor([] { return usage().renderers <= 1; }, 30'000);
    QTest::qWait(3000); // the program gives the memory back once their processes have ended
    const Usage closed = report("29 of the 30 closed again");
    Forms::unloadAll();

    bool met = closed.renderers <= 1;
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        const bool under = closed.pssMiB < kClosedTargetMiB;
        std::printf("29 of 30 closed under %.0f MiB PSS: %s\n", kClosedTargetMiB, under ? "yes" : "NO");
        met = met && under;
    }
    return met ? 0 : 1;
}

// Runs this program with --here (through `program`, itself or xvfb-run) on
// a platform and passes its figures on; true when the run met what it must.
bool runOn(const char* platform, const QString& program, const QStringList& arguments,
           const QProcessEnvironment& environment)
{
    std::printf("== %s\n", platform);
    std::fflush(stdout);
    QProcess run;
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::SeparateChannels);
    run.start(program, arguments);
    if (!run.waitForStarted()) {
        std::printf("could not start %s\n", qPrintable(program));
        return false;
    }
    while (run.state() != QProcess::NotRunning) {
        run.waitForReadyRead(1000);
        const QByteArray out = run.readAllStandardOutput();
        std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
        std::fflush(stdout);
    }
    const QByteArray rest = run.readAllStandardOutput();
    std::fwrite(rest.constData(), 1, size_t(rest.size()), stdout);
    const bool met = run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0;
    if (!met) { // the end of what the run said on the way tells why
        const QByteArray why = run.readAllStandardError().right(4000);
        std::fwrite(why.constData(), 1, size_t(why.size()), stdout);
    }
    std::fflush(stdout);
    return met;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc > 1 && std::strcmp(argv[1], "--here") == 0)
        return measure(argc, argv);

    QCoreApplication app(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    QProcessEnvironment offscreen = QProcessEnvironment::systemEnvironment();
    offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    bool met = runOn("offscreen", self, {QStringLiteral("--here")}, offscreen);

    QProcessEnvironment x = QProcessEnvironment::systemEnvironment();
    x.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    if (!x.value(QStringLiteral("DISPLAY")).isEmpty()) {
        met = runOn("X server (DISPLAY)", self, {QStringLiteral("--here")}, x) && met;
    } else if (!xvfb.isEmpty()) {
        met = runOn("X server (xvfb-run)", xvfb, {QStringLiteral("-a"), self, QStringLiteral("--here")}, x) && met;
    } else {
        std::printf("== X server: none (no DISPLAY, no xvfb-run)\n");
        met = false;
    }
    return met ? 0 : 1;
}
