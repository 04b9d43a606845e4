// Later starts of the program hand their command lines to the running
// window through its mailbox: real second starts of the built program
// against a window of this test, which holds the instance lock.
#include "app/startup/App.h"
#include "app/startup/Forms.h"
#include "app/window/frmBrowser.h"
#include "data/Database.h"
#include "data/Schema.h"
#include "library/LibraryPart.h"
#include "library/LibraryStore.h"
#include "platform/CommandSocket.h"
#include "platform/InstanceLock.h"
#include "player/Media.h"
#include "player/PlayerPart.h"
#include "support/FakeDialogs.h"
#include "support/LoginSupport.h"
#include "support/MailboxPeer.h"
#include "support/TempProgramFolder.h"
#include "support/TestMedia.h"
#include "support/TestProgram.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <future>
#include <tuple>
#include <gtest/gtest.h>

using namespace corvane;
using app::Forms;

namespace {

class SecondStart : public ::testing::Test {
protected:
    test::TempProgramFolder folder;
    test::FakeDialogs dialogs;
    QTemporaryDir runtime;
    test::ScopedEnv runtimeEnv{"XDG_RUNTIME_DIR", QFile::encodeName(runtime.path())};
    QTemporaryDir media;
    platform::InstanceLock lock;

    void SetUp() override
    {
        ASSERT_TRUE(lock.tryLock());
        app::App::setInstanceLockHeld(true);
    }
    void TearDown() override { Forms::unloadAll(); }

    // The running copy's window, loaded with this command line of its own
    // (the window timers' real ticks are held back: the test ticks them).
    app::frmBrowser& runningWindow(const QString& command = QString())
    {
        app::App::setCommand(command);
        return Forms::Browser();
    }

    QString file(const QString& name)
    {
        QFile created(media.filePath(name));
        EXPECT_TRUE(created.open(QIODevice::WriteOnly));
        return created.fileName();
    }

    // A second start of the built program in `folder`, with these arguments.
    static std::unique_ptr<QProcess> start(const QStringList& arguments, const QString& workingFolder)
    {
        auto process = std::make_unique<QProcess>();
        process->setWorkingDirectory(workingFolder);
        process->start(QStringLiteral(CORVANE_PROGRAM_DIR "/corvane"), arguments);
        EXPECT_TRUE(process->waitForStarted(10'000));
        return process;
    }

    // Lets the window work until every process has ended.
    static void waitFor(const std::vector<QProcess*>& processes)
    {
        QElapsedTimer waited;
        waited.start();
        const auto running = [&] {
            for (QProcess* p : processes)
                if (p->state() != QProcess::NotRunning)
                    return true;
            return false;
        };
        while (running() && waited.elapsed() < 60'000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        for (QProcess* p : processes)
            EXPECT_EQ(p->state(), QProcess::NotRunning);
    }
};

// A raw message's reply from the running window's mailbox.
QByteArray sendRaw(const QByteArray& bytes)
{
    auto peer = test::sendRawMessage(platform::CommandServer::socketPath(), bytes);
    return test::waitRunningEvents(peer);
}

TEST_F(SecondStart, TwoFilesWhileTheFirstRunsAreCuedAndPlayNext)
{
    app::frmBrowser& main = runningWindow();
    test::TestMedia songs;
    const QString ab = songs.mp3("a - b.mp3", 5.0);
    const QString cd = songs.mp3("c - d.mp3", 5.0);
    // The first path relative to the folder the second start runs in.
    auto second = start({"a - b.mp3", "file://" + cd}, QFileInfo(ab).absolutePath());
    waitFor({second.get()});
    EXPECT_EQ(second->exitCode(), 0) << second->readAllStandardError().toStdString();

    const player::CueList& cue = main.library().cue;
    EXPECT_EQ(cue.lstCuedSongsPath.items, QStringList({ab, cd}));
    EXPECT_EQ(cue.lstCuedSongs->count(), 2);
    EXPECT_EQ(cue.lstCuedSongs->item(1)->text(), "c - d");
    EXPECT_EQ(main.player().order.openWith.lstOpenWith.items, QStringList({ab, cd}));
    EXPECT_TRUE(main.player().order.openWith.tmrOpenWith.isActive()) << "the first file plays next";
    EXPECT_TRUE(main.mailbox().Text1.endsWith("Excuted with command: \"" + ab + "\" \"" + cd + "\""))
        << main.mailbox().Text1.toStdString();
    EXPECT_EQ(main.mailbox().cmdDummy->text(), "Ready for command");

    // Both joined the library, artist and title from their names.
    library::LibraryStore& store = main.library().store();
    store.refresh();
    for (const auto& [path, artist, title] : {std::tuple{ab, "A", "B"}, std::tuple{cd, "C", "D"}}) {
        const library::Song* song = store.songByPath(path);
        ASSERT_TRUE(song) << path.toStdString();
        EXPECT_EQ(song->artist, artist);
        EXPECT_EQ(song->title, title);
    }

    // The open-with timer's tenth tick plays the first file: it leaves the
    // cue list, the second stays cued, and the history has the song.
    for (int tick = 0; tick < 10; ++tick)
        main.player().order.openWith.tmrOpenWith_Timer();
    EXPECT_EQ(Media::MciGetMode(main.player().CurrentAlias), "playing");
    EXPECT_EQ(cue.lstCuedSongsPath.items, QStringList{cd});
    EXPECT_EQ(cue.lstCuedSongs->count(), 1);
    QSqlQuery& newest = data::Database::open(folder.file(data::kHistoryFile))
                            ->prepared("SELECT HistoryText FROM tblHistory WHERE HistoryType = 'Music' "
                                       "ORDER BY HistoryID DESC LIMIT 1");
    ASSERT_TRUE(newest.exec());
    ASSERT_TRUE(newest.next()) << "no song in the history";
    EXPECT_EQ(newest.value(0).toString(), ab);
    newest.finish();
    Media::MciCloseAll();
}

TEST_F(SecondStart, TheFirstStartsOwnCommandLineTakesTheSameWay)
{
    const QString ab = file("a - b.mp3");
    const QString cd = file("c - d.mp3");
    app::App::setCommand('"' + ab + "\" \"" + cd + '"');
    app::frmBrowser& main = Forms::Browser();
    EXPECT_EQ(main.library().cue.lstCuedSongsPath.items, QStringList({ab, cd}));
    EXPECT_EQ(main.player().order.openWith.lstOpenWith.items, QStringList({ab, cd}));
    EXPECT_TRUE(main.mailbox().MusicTabFromCommand);
    EXPECT_EQ(main.mailbox().Text1, "Excuted with command: " + app::App::Command());
    EXPECT_TRUE(main.commandServer()->isListening()) << "later starts find the mailbox";
}

TEST_F(SecondStart, TwoSecondStartsAtOnceAreBothCarriedOut)
{
    app::frmBrowser& main = runningWindow();
    const QString ab = file("a - b.mp3");
    const QString cd = file("c - d.mp3");
    auto first = start({ab}, media.path());
    auto second = start({cd}, media.path());
    waitFor({first.get(), second.get()});
    EXPECT_EQ(first->exitCode(), 0);
    EXPECT_EQ(second->exitCode(), 0);
    QStringList cued = main.library().cue.lstCuedSongsPath.items;
    cued.sort();
    EXPECT_EQ(cued, QStringList({ab, cd}));
    EXPECT_EQ(main.library().cue.lstCuedSongs->count(), 2);
}

TEST_F(SecondStart, BrokenMessagesAreRefusedAndTheWindowStillTakesCommands)
{
    app::frmBrowser& main = runningWindow();
    const QByteArray tooLong(2 << 20, 'x');
    EXPECT_EQ(sendRaw(test::framedMessage(tooLong, tooLong.size())), QByteArray(1, platform::CommandServer::kRefused));
    const QByteArray notUtf8("\"/music/\xff\xfe.mp3\"");
    EXPECT_EQ(sendRaw(test::framedMessage(notUtf8, notUtf8.size())), QByteArray(1, platform::CommandServer::kRefused));
    EXPECT_EQ(main.library().cue.ListCount(), 0) << "nothing of them was carried out";

    const QString ab = file("a - b.mp3");
    auto second = start({ab}, media.path());
    waitFor({second.get()});
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_EQ(main.library().cue.lstCuedSongsPath.items, QStringList{ab});
}

TEST_F(SecondStart, WhileTheFirstCopyIsAtItsLogInFormTheCommandIsNotHandedOver)
{
    test::startAtLogin(); // the main window is not loaded: no mailbox
    auto second = start({file("a - b.mp3")}, media.path());
    waitFor({second.get()});
    EXPECT_NE(second->exitCode(), 0);
    EXPECT_TRUE(second->readAllStandardError().contains("the command line was not handed over"));
    EXPECT_FALSE(Forms::isBrowserLoaded());
}

TEST(CommandLine, EachArgumentQuotedAndAsThePathTheRunningCopyFinds)
{
    QTemporaryDir dir;
    QFile(dir.filePath("a - b.mp3")).open(QIODevice::WriteOnly);
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    const QString ab = dir.filePath("a - b.mp3");
    struct Case {
        QStringList arguments;
        QString command;
    } cases[] = {
        {{}, ""},
        {{"a - b.mp3"}, '"' + ab + '"'},
        {{ab, "./a - b.mp3"}, '"' + ab + "\" \"" + ab + '"'},
        {{"file://" + ab}, '"' + ab + '"'},
        {{"http://www.example.com/"}, "\"http://www.example.com/\""},
        {{"missing.mp3"}, "\"missing.mp3\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(app::App::commandFrom(c.arguments), c.command) << c.arguments.join('|').toStdString();
    QDir::setCurrent(previous);
}

} // namespace
