// Later starts of the program hand their command lines to the running
// window through its mailbox: real second starts of the built program
// against a window of this test, which holds the instance lock.
#include "app/startup/App.h"
#include "app/startup/Forms.h"
#include "app/window/frmBrowser.h"
#include "data/Database.h"
#include "data/Schema.h"
#include "library/page/LibraryPart.h"
#include "library/store/LibraryStore.h"
#include "library/import/SongWriter.h"
#include "platform/instance/CommandSocket.h"
#include "platform/instance/InstanceLock.h"
#include "player/Media.h"
#include "player/PlayerPart.h"
#include "platform/files/FileNames.h"
#include "support/FakeDialogs.h"
#include "support/LoginSupport.h"
#include "support/MailboxPeer.h"
#include "support/RawStart.h"
#include "support/QtPrinters.h"
#include "support/RecordingTargets.h"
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

// Each test gets its own program folder, fake dialogs, a media folder and its own runtime folder
// for the mailbox. Members are built in declaration order: runtime exists before runtimeEnv points
// XDG_RUNTIME_DIR at it, and both come before lock is built.
class SecondStart : public ::testing::Test {
protected:
    test::TempProgramFolder folder;
    test::FakeDialogs dialogs;
    QTemporaryDir runtime;
    // The variable takes the folder path in the file system's encoding, from QFile::encodeName.
    test::ScopedEnv runtimeEnv{"XDG_RUNTIME_DIR", QFile::encodeName(runtime.path())};
    QTemporaryDir media;
    platform::InstanceLock lock;

    void SetUp() override
    {
        // With the lock held here, the built program started by a test finds it taken and hands
        // its command line over. If tryLock fails, the ASSERT ends the test before its body runs.
        // setInstanceLockHeld then records for App that this process holds the lock.
        ASSERT_TRUE(lock.tryLock());
        app::App::setInstanceLockHeld(true);
    }
    // Unloads every form after each test, so the next test loads a fresh window with a fresh
    // command.
    void TearDown() override { Forms::unloadAll(); }

    // The running copy's window, loaded with this command line of its own
    // (the window timers' real ticks are held back: the test ticks them).
    app::frmBrowser& runningWindow(const QStringList& command = {})
    {
        // The command must be set before Forms::Browser() loads the window, because the window
        // takes its own command line when it loads. The empty default means the window starts with
        // no command.
        app::App::setCommand(command);
        return Forms::Browser();
    }

    // A second start with arguments as bytes, as a shell passes them.
    static std::unique_ptr<test::RawStart> startRaw(const QList<QByteArray>& arguments,
                                                    const QString& workingFolder = QString())
    {
        // Arguments go as bytes, so a name that is no valid UTF-8 reaches the program unchanged.
        // An empty workingFolder is passed on as it is.
        auto process =
            std::make_unique<test::RawStart>(QStringLiteral(CORVANE_PROGRAM_DIR "/corvane"), arguments, workingFolder);
        // EXPECT rather than ASSERT: a failed start is recorded and the process is still returned
        // to the caller.
        EXPECT_TRUE(process->started());
        return process;
    }

    QString file(const QString& name)
    {
        // Creates or empties the file and returns its full path. A failed open is recorded, but
        // the path is still returned. A name with a subfolder needs that folder to exist already.
        QFile created(media.filePath(name));
        EXPECT_TRUE(created.open(QIODevice::WriteOnly));
        return created.fileName();
    }

    // A second start of the built program in `folder`, with these arguments.
    static std::unique_ptr<QProcess> start(const QStringList& arguments, const QString& workingFolder)
    {
        auto process = std::make_unique<QProcess>();
        // The working folder is set before start, so relative arguments are resolved against it by
        // the started program.
        process->setWorkingDirectory(workingFolder);
        process->start(QStringLiteral(CORVANE_PROGRAM_DIR "/corvane"), arguments);
        EXPECT_TRUE(process->waitForStarted(10'000));
        return process;
    }

    // Lets the window work until every process has ended.
    static void waitFor(const std::vector<QProcess*>& processes)
    {
        // The window runs in this thread and answers its mailbox only while events are processed.
        // The loop therefore processes events in rounds of at most 20 ms until every process has
        // ended or 60 seconds have passed.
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
        // A process still running after the timeout only fails this expectation; it is not killed.
        for (QProcess* p : processes)
            EXPECT_EQ(p->state(), QProcess::NotRunning);
    }
};

// A raw message's reply from the running window's mailbox.
QByteArray sendRaw(const QByteArray& bytes)
{
    // The reply is collected by test::waitRunningEvents, which lets this process's window read and
    // answer the bytes.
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
    // The cue keeps full paths, while lstCuedSongs shows names without folder or extension, so the
    // second row reads "c - d".
    EXPECT_EQ(cue.lstCuedSongsPath.items, QStringList({ab, cd}));
    EXPECT_EQ(cue.lstCuedSongs->count(), 2);
    EXPECT_EQ(cue.lstCuedSongs->item(1)->text(), "c - d");
    EXPECT_EQ(main.player().order.openWith.lstOpenWith.items, QStringList({ab, cd}));
    // An active timer means the first file is waiting to play, not playing yet.
    EXPECT_TRUE(main.player().order.openWith.tmrOpenWith.isActive()) << "the first file plays next";
    EXPECT_TRUE(main.mailbox().Text1.endsWith("Excuted with command: \"" + ab + "\" \"" + cd + "\""))
        << main.mailbox().Text1.toStdString();
    EXPECT_EQ(main.mailbox().cmdDummy->text(), "Ready for command");

    // Both joined the library, artist and title from their names.
    library::LibraryStore& store = main.library().store();
    store.refresh();
    // The expected artist and title are the two parts of each file name on either side of " - ".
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
    // Reads the newest Music row, by the highest HistoryID, from the history file in the test's
    // program folder.
    QSqlQuery& newest = data::Database::open(folder.file(data::kHistoryFile))
                            ->prepared("SELECT HistoryText FROM tblHistory WHERE HistoryType = 'Music' "
                                       "ORDER BY HistoryID DESC LIMIT 1");
    ASSERT_TRUE(newest.exec());
    ASSERT_TRUE(newest.next()) << "no song in the history";
    EXPECT_EQ(newest.value(0).toString(), ab);
    // Ends the query so no statement stays active on the history database after the check.
    newest.finish();
    Media::MciCloseAll();
}

TEST_F(SecondStart, TheFirstStartsOwnCommandLineTakesTheSameWay)
{
    const QString ab = file("a - b.mp3");
    const QString cd = file("c - d.mp3");
    // The window is not loaded yet, so these paths become the first start's own command line when
    // Forms::Browser() loads it.
    app::App::setCommand({ab, cd});
    app::frmBrowser& main = Forms::Browser();
    EXPECT_EQ(main.library().cue.lstCuedSongsPath.items, QStringList({ab, cd}));
    EXPECT_EQ(main.player().order.openWith.lstOpenWith.items, QStringList({ab, cd}));
    EXPECT_TRUE(main.mailbox().MusicTabFromCommand);
    EXPECT_EQ(main.mailbox().Text1, "Excuted with command: \"" + ab + "\" \"" + cd + '"');
    EXPECT_TRUE(main.commandServer()->isListening()) << "later starts find the mailbox";
}

TEST_F(SecondStart, TwoSecondStartsAtOnceAreBothCarriedOut)
{
    app::frmBrowser& main = runningWindow();
    const QString ab = file("a - b.mp3");
    const QString cd = file("c - d.mp3");
    // Both starts run before any waiting, so their messages can reach the mailbox together. Their
    // order is not fixed, hence the sort before comparing.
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
    // One byte over kMaxMessage, framed with its true length, is answered with the single byte
    // kRefused.
    const QByteArray tooLong(platform::CommandServer::kMaxMessage + 1, 'x');
    EXPECT_EQ(sendRaw(test::framedMessage(tooLong, tooLong.size())), QByteArray(1, platform::CommandServer::kRefused));
    // chopped(1) drops the payload's last byte: the frame length matches the bytes sent, but the
    // payload itself ends short.
    const QByteArray broken = test::commandPayload({"/music/a - b.mp3"}).chopped(1);
    EXPECT_EQ(sendRaw(test::framedMessage(broken, broken.size())), QByteArray(1, platform::CommandServer::kRefused));
    EXPECT_EQ(main.library().cue.ListCount(), 0) << "nothing of them was carried out";

    // A proper start after both refusals shows the mailbox still takes commands.
    const QString ab = file("a - b.mp3");
    auto second = start({ab}, media.path());
    waitFor({second.get()});
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_EQ(main.library().cue.lstCuedSongsPath.items, QStringList{ab});
}

TEST_F(SecondStart, ABatchOfOddNamesArrivesWholeAndUnchanged)
{
    // A quote, the old separator and an address's marks in names, a name
    // that is no UTF-8, some of them relative to the folder of the start.
    app::frmBrowser& main = runningWindow();
    QList<QByteArray> arguments;
    QStringList paths;
    // Forty-two plain names, passed as absolute paths, fill paths[0] to paths[41]. The odd names
    // follow from paths[42].
    for (int i = 0; i < 42; ++i) {
        paths << file(QString("Artist %1 - Song %1.mp3").arg(i));
        arguments << QFile::encodeName(paths.last());
    }
    paths << file("Quote \"Me\" - Song's End.mp3") << file("Www.Hits.Com - Single.mp3") << file("Xx\" \"Yy - Zz.wav");
    // paths[42] is passed absolute. The next two names are passed relative to the media folder,
    // one of them with a leading "./".
    arguments << QFile::encodeName(paths[42]) << "Www.Hits.Com - Single.mp3" << "./Xx\" \"Yy - Zz.wav";
    // A lone 0xE9 byte is no valid UTF-8, so this file is created from its bytes.
    const QByteArray latin = QFile::encodeName(media.path()) + "/Caf\xe9 - Latin.wav";
    ASSERT_TRUE(test::createFileNamed(latin));
    // The expected entry is the QString the program's own conversion gives for those bytes.
    paths << platform::fileNameFromBytes(latin);
    arguments << "Caf\xe9 - Latin.wav";

    auto second = startRaw(arguments, media.path());
    ASSERT_TRUE(second->waitRunningEvents());
    EXPECT_EQ(second->exitCode(), 0) << second->standardError().toStdString();
    EXPECT_EQ(main.library().cue.lstCuedSongsPath.items, paths);
    EXPECT_EQ(main.player().order.openWith.lstOpenWith.items, paths);

    library::LibraryStore& store = main.library().store();
    store.refresh();
    // Equal counts show that no name was split into several songs at a quote or a separator.
    EXPECT_EQ(store.songs().size(), paths.size()) << "one song per file, none split off";
    for (const QString& path : paths)
        EXPECT_TRUE(store.songByPath(path)) << path.toStdString();
    // "Add Media" reads the same name byte for byte: the same song.
    EXPECT_TRUE(main.library().songs()->AlreadyInLibrary(platform::fileNameFromBytes(latin)));
    EXPECT_EQ(store.songs().size(), paths.size());
}

TEST_F(SecondStart, WhatIsNotCarriedOutIsSaidAndTheStartFails)
{
    app::frmBrowser& main = runningWindow();
    // A path the library refuses (over 255 characters), then 1,002 files:
    // the first 1,001 items go.
    QString longPath = media.filePath(QString(120, 'f')) + '/' + QString(120, 'g') + "/Artist - Title.mp3";
    QDir().mkpath(QFileInfo(longPath).path());
    QFile(longPath).open(QIODevice::WriteOnly);
    QList<QByteArray> arguments{QFile::encodeName(longPath)};
    QDir().mkdir(media.filePath("many"));
    // That long path plus 1,002 files makes 1,003 items. The first 1,001 are cued and the last 2
    // are left out. The long path is cued but not added to the library.
    for (int i = 0; i < 1002; ++i)
        arguments << QFile::encodeName(file(QString("many/%1 - Song.mp3").arg(i, 4, 10, QChar('0'))));

    auto second = startRaw(arguments);
    ASSERT_TRUE(second->waitRunningEvents());
    // Exit code 3 reports items that were not carried out; the fully carried-out starts above end
    // with 0.
    EXPECT_EQ(second->exitCode(), 3);
    const QByteArray said = second->standardError();
    EXPECT_TRUE(said.contains("2 files were left out")) << said.toStdString();
    EXPECT_TRUE(said.contains("1 file was not added: the path is longer than 255 characters")) << said.toStdString();
    EXPECT_EQ(main.library().cue.ListCount(), 1001);

    // Items over 4,096 bytes or holding a NUL byte are not taken, and said.
    main.library().cue.lstCuedSongsPath.Clear();
    main.library().cue.lstCuedSongs->clear();
    const QString ab = file("a - b.mp3");
    // The 5,000 bytes of x are over the 4,096-byte limit, and the URL escapes a NUL byte. Both are
    // refused, so only ab is cued.
    auto refused = startRaw({QByteArray(5000, 'x'), "file:///tmp/a%00b.mp3", QFile::encodeName(ab)});
    ASSERT_TRUE(refused->waitRunningEvents());
    EXPECT_EQ(refused->exitCode(), 3);
    EXPECT_TRUE(refused->standardError().contains("2 items were not taken")) << refused->standardError().toStdString();
    EXPECT_EQ(main.library().cue.lstCuedSongsPath.items, QStringList{ab});
}

TEST_F(SecondStart, OnlyACommandOfOneItemThatIsNoFileIsAnAddress)
{
    app::frmBrowser& main = runningWindow();
    test::RecordingTargets targets;
    // The recorder takes the window's commands as text, such as "open <address>" or "add <path>",
    // instead of carrying them out. It is removed again at the end.
    main.setCommandTargets(&targets);
    const QString hits = file("Www.Hits.Com - Single.mp3");
    struct Case {
        const char* what;
        QList<QByteArray> arguments;
        QString call;
    } cases[] = {
        {"a scheme and none of the marks", {"https://example.de/page"}, "open https://example.de/page"},
        {"a file whose name has the marks", {QFile::encodeName(hits)}, "add " + hits},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, so contains() sees only that start's calls.
        targets.calls.clear();
        auto second = startRaw(c.arguments);
        ASSERT_TRUE(second->waitRunningEvents());
        EXPECT_EQ(second->exitCode(), 0) << second->standardError().toStdString();
        EXPECT_TRUE(targets.calls.contains(c.call)) << targets.calls.join(" | ").toStdString();
    }
    main.setCommandTargets(nullptr);
}

TEST_F(SecondStart, ABoxOfAHandedOverCommandKeepsNoLaterStartWaiting)
{
    // The user leaves a box of the first command unanswered: that start
    // ends, and so does one that comes while the box is up.
    app::frmBrowser& main = runningWindow();
    // After recording an address, a message box is shown, which FakeDialogs answers by running
    // whileShown.
    struct BoxingTargets : test::RecordingTargets {
        void openAddress(const QString& address) override
        {
            RecordingTargets::openAddress(address);
            platform::MsgBox("Every track in this playlist is missing!");
        }
    } targets;
    main.setCommandTargets(&targets);
    const QString cd = file("c - d.mp3");
    std::unique_ptr<test::RawStart> first, later;
    bool answered = false;
    // This runs while the box is up. It starts the later start, waits for both starts to end, and
    // checks that the later file was added. answered records that it ran.
    dialogs.whileShown = [&] {
        later = startRaw({QFile::encodeName(cd)});
        EXPECT_TRUE(first->waitRunningEvents(20'000)) << "the first start still waits";
        EXPECT_EQ(first->exitCode(), 0);
        EXPECT_TRUE(later->waitRunningEvents(20'000)) << "the later start still waits";
        EXPECT_EQ(later->exitCode(), 0);
        EXPECT_TRUE(targets.calls.contains("add " + cd)) << "carried out while the box is up";
        answered = true;
    };
    // first is assigned before any box can show, because whileShown reads it.
    first = startRaw({"www.example.com"});
    // The result is not checked here: the checks are made inside whileShown.
    first->waitRunningEvents();
    EXPECT_TRUE(answered);
    main.setCommandTargets(nullptr);
}

TEST_F(SecondStart, AfterAHandedOverSongStartsThePlayPauseKeyPauses)
{
    app::frmBrowser& main = runningWindow();
    test::TestMedia songs;
    const QString ab = songs.mp3("a - b.mp3", 5.0);
    auto second = startRaw({QFile::encodeName(ab)});
    ASSERT_TRUE(second->waitRunningEvents());
    for (int tick = 0; tick < 10; ++tick)
        main.player().order.openWith.tmrOpenWith_Timer();
    ASSERT_EQ(Media::MciGetMode(main.player().CurrentAlias), "playing");
    // A single KeyDown call with this code and no shift state must turn the playing song to
    // paused.
    main.KeyDown(179, 0);
    EXPECT_EQ(Media::MciGetMode(main.player().CurrentAlias), "paused") << "the first press pauses";
    // Closes all open media, so no song keeps playing after the test.
    Media::MciCloseAll();
}

TEST_F(SecondStart, WhileTheFirstCopyIsAtItsLogInFormTheCommandIsNotHandedOver)
{
    // Only the log-in form is up; the program does not go past it while the second start runs.
    test::startAtLogin(); // the main window is not loaded: no mailbox
    auto second = start({file("a - b.mp3")}, media.path());
    waitFor({second.get()});
    EXPECT_NE(second->exitCode(), 0);
    EXPECT_TRUE(second->readAllStandardError().contains("the command line was not handed over"));
    EXPECT_FALSE(Forms::isBrowserLoaded());
}

TEST(CommandLine, EachArgumentAnItemAndAsThePathTheRunningCopyFinds)
{
    // commandFrom resolves against this process's current folder, so the test moves into dir and
    // moves back at the end.
    QTemporaryDir dir;
    QFile(dir.filePath("a - b.mp3")).open(QIODevice::WriteOnly);
    const QByteArray latin = QFile::encodeName(dir.path()) + "/Caf\xe9 - Latin.wav";
    ASSERT_TRUE(test::createFileNamed(latin));
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    const QString ab = dir.filePath("a - b.mp3");
    const QString cafe = platform::fileNameFromBytes(latin);
    struct Case {
        QList<QByteArray> arguments;
        QStringList items;
    } cases[] = {
        {{}, {}},
        {{"a - b.mp3"}, {ab}},
        {{QFile::encodeName(ab), "./a - b.mp3"}, {ab, ab}},
        {{"file://" + QFile::encodeName(ab)}, {ab}},
        {{"file://" + QFile::encodeName(dir.path()) + "/Caf%E9%20-%20Latin.wav"}, {cafe}},
        {{"Caf\xe9 - Latin.wav"}, {cafe}},
        {{"http://www.example.com/"}, {"http://www.example.com/"}},
        {{"missing.mp3"}, {"missing.mp3"}},
        {{"Say \"Hi\" - Now.wav"}, {"Say \"Hi\" - Now.wav"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(app::App::commandFrom(c.arguments), c.items) << c.arguments.join('|').toStdString();
    QDir::setCurrent(previous);
}

} // namespace
