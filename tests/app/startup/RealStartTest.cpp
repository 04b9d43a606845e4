// The built program started as a person starts it, as the first copy, with
// a user who signs in automatically.
#include "app/login/PasswordHash.h"
#include "support/HttpFixture.h"
#include "support/LoginSupport.h"
#include "support/TempProgramFolder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace corvane;

namespace {

class RealStart : public ::testing::Test {
protected:
    test::TempProgramFolder folder;
    QTemporaryDir runtime;
    QTemporaryDir logs;
    QProcess program;

    void SetUp() override
    {
        test::addLoginRow(folder.file("dbLogin.mdb"), {"Ann", app::PasswordHash::hash("pa"), "True", "True"});
    }
    void TearDown() override
    {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(10'000);
        }
    }

    // The program folder's copy of the program, started with these changes
    // to this process's environment; "Ann" signs in at once.
    void start(const QStringList& arguments, const QHash<QString, QString>& set, const QStringList& unset = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_RUNTIME_DIR", runtime.path()); // a first copy of its own
        for (auto it = set.cbegin(); it != set.cend(); ++it)
            environment.insert(it.key(), it.value());
        for (const QString& name : unset)
            environment.remove(name);
        program.setProcessEnvironment(environment);
        program.setStandardOutputFile(logs.filePath("out"));
        program.setStandardErrorFile(logs.filePath("err"));
        program.start(QStringLiteral(CORVANE_PROGRAM_DIR "/corvane"), arguments);
        ASSERT_TRUE(program.waitForStarted(10'000));
    }

    QByteArray said() const
    {
        QFile err(logs.filePath("err"));
        return err.open(QIODevice::ReadOnly) ? err.readAll() : QByteArray();
    }

    // Runs this thread's events until `done` holds or the program has ended.
    bool waitWhileRunning(const std::function<bool()>& done, int timeoutMs = 60'000)
    {
        QElapsedTimer waited;
        waited.start();
        while (!done() && program.state() != QProcess::NotRunning && waited.elapsed() < timeoutMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        return done();
    }

};

TEST_F(RealStart, AsRootThePagesRunWithoutTheSandboxAndTheProgramSaysSo)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root";
    test::HttpFixture site;
    site.page("/page", "A page");
    // Started by hand, without the variable start.sh sets.
    start({site.url("/page")}, {{"QT_QPA_PLATFORM", "offscreen"}}, {"QTWEBENGINE_DISABLE_SANDBOX"});
    EXPECT_TRUE(waitWhileRunning([&] { return site.count("/page") > 0; }))
        << "the page was not asked for: " << said().toStdString();
    EXPECT_EQ(program.state(), QProcess::Running) << said().toStdString();
    program.terminate();
    program.waitForFinished(10'000);
    const QByteArray err = said();
    EXPECT_EQ(err.count("Corvane runs as root: its web pages run without the page engine's sandbox."), 1)
        << err.toStdString();
    EXPECT_FALSE(err.contains("without --no-sandbox is not supported")) << err.toStdString();
}

} // namespace
