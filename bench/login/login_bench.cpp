// From "Login" to the main window shown and loaded: the real log-in form and
// main window, offscreen, their timers running as in the program. Every log-in
// is the first of a fresh process, as a user meets it: the benchmark starts
// this program again for each one (--log-in-once) and reads its figure.
//
// Two libraries: 33 songs, and the generated library of 100,000 songs with
// 100,000 history rows. And ./scripts/start.sh run again with nothing to
// build, to the log-in form on the screen.
#include "GeneratedLibrary.h"
#include "app/login/PasswordHash.h"
#include "app/login/frmLogin.h"
#include "app/startup/Forms.h"
#include "app/startup/Startup.h"
#include "app/startup/frmActivate.h"
#include "app/window/frmBrowser.h"
#include "data/Schema.h"
#include "platform/instance/InstanceLock.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sqlite3.h>
#include <unistd.h>
#include <xcb/xcb.h>

using namespace corvane;

namespace {

const char* const kOnce = "--log-in-once";
constexpr int kHistoryRows = 100000;

void run(sqlite3* db, const char* sql)
{
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// The user "Ann" (password "pa") in a program folder.
void addAnn(const QString& folder)
{
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(folder + QLatin1Char('/') + data::kLoginFile).constData(), &db);
    sqlite3_stmt* row = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO tblLogin VALUES ('Ann', ?, 'True', 'False', ' ', ' ', ' ', ' ', ' ', ' ')", -1,
                       &row, nullptr);
    const QByteArray hash = app::PasswordHash::hash(QStringLiteral("pa")).toUtf8();
    sqlite3_bind_text(row, 1, hash.constData(), -1, SQLITE_TRANSIENT);
    sqlite3_step(row);
    sqlite3_finalize(row);
    sqlite3_close(db);
}

// History entries after the settings rows: pages and the songs played.
void addHistory(const QString& folder, int rows)
{
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(folder + QLatin1Char('/') + data::kHistoryFile).constData(), &db);
    run(db, "BEGIN");
    sqlite3_stmt* row = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO tblHistory VALUES (?, ?, ?)", -1, &row, nullptr);
    for (int i = 0; i < rows; ++i) {
        const bool music = i % 2 == 0;
        const QByteArray text = music ? QByteArray("/home/user/Music/Artist ") + QByteArray::number(i % 5000) +
                                            "/Artist - Title " + QByteArray::number(i) + ".mp3"
                                      : QByteArray("http://www.example.com/page/") + QByteArray::number(i);
        sqlite3_bind_int64(row, 1, 21 + i);
        sqlite3_bind_text(row, 2, music ? "Music" : "Web", -1, SQLITE_STATIC);
        sqlite3_bind_text(row, 3, text.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(row);
        sqlite3_reset(row);
    }
    sqlite3_finalize(row);
    run(db, "COMMIT");
    sqlite3_close(db);
}

// 33 songs.
void addSongs(const QString& folder, int songs)
{
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(folder + QLatin1Char('/') + data::kMediaFile).constData(), &db);
    run(db, "BEGIN");
    sqlite3_stmt* row = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO tblSong VALUES (?, ?, ?, ?, 0)", -1, &row, nullptr);
    for (int id = 1; id <= songs; ++id) {
        const QByteArray artist = "Artist " + QByteArray::number(id % 7);
        const QByteArray path = "/home/user/Music/" + artist + " - Title " + QByteArray::number(id) + ".mp3";
        const QByteArray title = "Title " + QByteArray::number(id);
        sqlite3_bind_int64(row, 1, id);
        sqlite3_bind_text(row, 2, path.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(row, 3, artist.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(row, 4, title.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(row);
        sqlite3_reset(row);
    }
    sqlite3_finalize(row);
    run(db, "COMMIT");
    sqlite3_close(db);
}

// The program folders, made once per run.
struct Folders {
    QTemporaryDir small;
    std::unique_ptr<bench::GeneratedLibrary> large;
    Folders()
    {
        data::createMissingDatabaseFiles(small.path());
        addSongs(small.path(), 33);
        addAnn(small.path());
        large = std::make_unique<bench::GeneratedLibrary>(bench::LibraryShape{.asProgramFolder = false});
        addHistory(large->dir.path(), kHistoryRows);
        addAnn(large->dir.path());
    }
};

Folders& folders()
{
    static Folders made;
    return made;
}

// One log-in in a fresh process: the milliseconds it took, or -1.
double logInOnce(const QString& folder)
{
    QTemporaryDir runtime, data;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("CORVANE_HOME"), folder);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
    if (::geteuid() == 0)
        environment.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    QProcess child;
    child.setProcessEnvironment(environment);
    // Its messages are shown when asked for (CORVANE_BENCH_VERBOSE).
    if (qEnvironmentVariableIsEmpty("CORVANE_BENCH_VERBOSE"))
        child.setStandardErrorFile(QProcess::nullDevice());
    else
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kOnce)});
    if (!child.waitForFinished(120'000) || child.exitCode() != 0)
        return -1;
    const QList<QByteArray> lines = child.readAllStandardOutput().trimmed().split('\n');
    std::fprintf(stderr, "%s\n", lines.join(" | ").constData());
    bool ok = false;
    const double ms = lines.last().toDouble(&ok);
    return ok ? ms : -1;
}

void BM_LogInToMainWindow(benchmark::State& state)
{
    const QString folder = state.range(0) == 33 ? folders().small.path() : folders().large->dir.path();
    for (auto _ : state) {
        const double ms = logInOnce(folder);
        if (ms < 0) {
            state.SkipWithError("the log-in did not end with the window shown");
            return;
        }
        state.SetIterationTime(ms / 1000.0);
    }
}
BENCHMARK(BM_LogInToMainWindow)->Arg(33)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// ./scripts/start.sh run again with nothing to build: from its start to the
// log-in form "Login" on the screen of an X server of its own (Xvfb), with no
// window manager. A first run, not timed, builds what may be missing.
class XServer {
public:
    XServer()
    {
        server_.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                               QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        QByteArray number;
        while (!number.contains('\n') && server_.waitForReadyRead(10'000))
            number += server_.readAllStandardOutput();
        display_ = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
        connection_ = number.contains('\n') ? xcb_connect(display_.toLatin1().constData(), nullptr) : nullptr;
    }
    ~XServer()
    {
        if (connection_)
            xcb_disconnect(connection_);
        server_.kill();
        server_.waitForFinished(10'000);
    }
    bool ready() const { return connection_ && !xcb_connection_has_error(connection_); }
    QString display() const { return display_; }

    // A window titled `title` is on the screen.
    bool shows(const QByteArray& title)
    {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root), nullptr);
        if (!tree)
            return false;
        bool found = false;
        const xcb_window_t* children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree) && !found; ++i) {
            xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
                connection_, xcb_get_window_attributes(connection_, children[i]), nullptr);
            const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
            std::free(attributes);
            if (!viewable)
                continue;
            xcb_get_property_reply_t* name = xcb_get_property_reply(
                connection_,
                xcb_get_property(connection_, 0, children[i], XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 64),
                nullptr);
            if (name)
                found = QByteArray(static_cast<const char*>(xcb_get_property_value(name)),
                                   xcb_get_property_value_length(name)) == title;
            std::free(name);
        }
        std::free(tree);
        return found;
    }

private:
    QProcess server_;
    QString display_;
    xcb_connection_t* connection_ = nullptr;
};

// Starts start.sh and waits for "Login": the milliseconds, or -1.
double startScriptToLogIn(XServer& x)
{
    QTemporaryDir runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), x.display());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path()); // a first copy of its own
    environment.remove(QStringLiteral("CORVANE_HOME"));
    QProcess script; // start.sh becomes the program (exec)
    script.setProcessEnvironment(environment);
    script.setStandardOutputFile(QProcess::nullDevice());
    script.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    script.start(QStringLiteral(CORVANE_SOURCE_DIR "/scripts/start.sh"), {});
    bool shown = false;
    while (!shown && clock.elapsed() < 600'000 && script.state() != QProcess::NotRunning) {
        shown = x.shows("Login");
        if (!shown)
            script.waitForFinished(10);
    }
    const double ms = double(clock.elapsed());
    script.kill();
    script.waitForFinished(10'000);
    return shown ? ms : -1;
}

void BM_StartScriptAgainToLogInForm(benchmark::State& state)
{
    XServer x;
    if (!x.ready()) {
        state.SkipWithError("no X server (Xvfb)");
        return;
    }
    if (startScriptToLogIn(x) < 0) { // builds what is missing
        state.SkipWithError("start.sh did not show the log-in form");
        return;
    }
    for (auto _ : state) {
        const double ms = startScriptToLogIn(x);
        if (ms < 0) {
            state.SkipWithError("start.sh did not show the log-in form");
            return;
        }
        state.SetIterationTime(ms / 1000.0);
    }
}
BENCHMARK(BM_StartScriptAgainToLogInForm)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The child: the program's start up to its log-in form with its users, then
// "Login" clicked and the time until the window is shown and its first load
// pass has ended. Prints the moments on the way, the total last.
int logInOnceHere()
{
    platform::InstanceLock lock;
    if (app::startProgram(QStringList{QStringLiteral("corvane")}, lock) != app::Start::Running)
        return 1;
    app::frmLogin& login = app::Forms::Login();
    QElapsedTimer waited;
    waited.start();
    while (login.tmrLoad.isActive() && waited.elapsed() < 10'000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    login.cmbUser->setEditText(QStringLiteral("Ann"));
    login.txtPassword->setText(QStringLiteral("pa"));

    QElapsedTimer clock;
    QList<QPair<QByteArray, qint64>> marks;
    const auto mark = [&](const char* what) { marks.append({what, clock.elapsed()}); };
    bool windowShown = false, passDone = false;
    clock.start();
    login.cmdLogin->click();
    mark("log-in handled");
    if (!app::Forms::isBrowserLoaded())
        return 1;
    app::frmBrowser& main = app::Forms::Browser();
    app::frmActivate& splash = app::Forms::Activate();
    while (clock.elapsed() < 60'000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        if (!passDone && !main.tmrLoad().isActive()) {
            passDone = true;
            mark("first load pass ended");
        }
        if (!windowShown && main.isVisible() && !splash.Timer1.isActive()) {
            windowShown = true;
            mark("window shown");
        }
        if (passDone && windowShown)
            break;
    }
    for (const auto& [what, at] : marks)
        std::printf("%s at %lld ms\n", what.constData(), static_cast<long long>(at));
    std::printf("%lld\n", static_cast<long long>(clock.elapsed()));
    std::fflush(stdout);
    const bool done = passDone && windowShown;
    std::_Exit(done ? 0 : 1); // the measure is taken: no close-down
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvane"));
    if (argc > 1 && qstrcmp(argv[1], kOnce) == 0)
        return logInOnceHere();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
