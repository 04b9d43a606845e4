// The running copy's mailbox: later starts hand over their command lines
// through a local socket; only whole, well-formed messages of this user are
// carried out, one after the other, and the sender hears what was not.
#include "platform/instance/CommandSocket.h"
#include "platform/desktop/Dialogs.h"
#include "platform/files/FileNames.h"
#include "support/FakeDialogs.h"
#include "support/MailboxPeer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <future>
#include <thread>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace corvane::platform;

namespace {

// Each test gets a CommandServer listening on a socket file in a temporary folder. Its handler
// records every command it carries out and answers with told, which the sender reads back as
// report.told.
class CommandSocket : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path = dir.filePath("mailbox");
    QList<HandedCommand> carriedOut;
    QString told; // what the server's handler answers
    CommandServer server{[this](const HandedCommand& command) {
        carriedOut << command;
        return told;
    }};

    void SetUp() override { ASSERT_TRUE(server.listen(path)); }

    // Senders run on threads of their own while the server answers on this thread, so waiting goes
    // through the support helper rather than a bare get().
    template <class T>
    T wait(std::future<T>& sender)
    {
        return corvane::test::waitRunningEvents(sender);
    }

    // std::async with launch::async starts a real thread; the items are copied into it, and this
    // is captured only for path.
    std::future<SendReport> send(const QStringList& items)
    {
        return std::async(std::launch::async, [=, this] { return sendCommand(HandedCommand{items}, path, 10'000); });
    }
    // The delay lets a test make one command arrive while another is already being carried out.
    static std::future<SendReport> sendTo(const QString& mailbox, const QStringList& items, int delayMs = 0)
    {
        return std::async(std::launch::async, [=] {
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
            return sendCommand(HandedCommand{items}, mailbox, 10'000);
        });
    }

    // Sends the bytes as given, past every check of sendCommand, and returns the raw reply bytes.
    std::future<QByteArray> sendRaw(const QByteArray& bytes) { return corvane::test::sendRawMessage(path, bytes); }

    // The length is passed apart from the payload, so a frame can announce a size it does not
    // hold.
    static QByteArray framed(const QByteArray& payload, quint32 length)
    {
        return corvane::test::framedMessage(payload, length);
    }
};

// Items must arrive equal and in order, the empty string included. The non-UTF-8 name must give
// back its original bytes, and an empty list still counts as one command.
TEST_F(CommandSocket, EveryItemArrivesAsItWasGiven)
{
    // Quotes, the old separator, a name that is no UTF-8, an empty item.
    const QStringList items = {QString::fromUtf8("/music/Sigur R\xc3\xb3s - Hopp\xc3\xadpolla.mp3"),
                               "/music/Say \"Hi\" - Now.wav", "/music/Xx\" \"Yy - Zz.wav",
                               fileNameFromBytes("/music/Caf\xe9 - Latin.wav"), ""};
    auto sender = send(items);
    const SendReport report = wait(sender);
    EXPECT_EQ(report.result, SendResult::Done);
    EXPECT_EQ(report.told, "");
    ASSERT_EQ(carriedOut.size(), 1);
    EXPECT_EQ(carriedOut[0].items, items);
    EXPECT_EQ(fileNameToBytes(carriedOut[0].items[3]), QByteArray("/music/Caf\xe9 - Latin.wav"));
    EXPECT_EQ(carriedOut[0].refusedItems, 0);

    auto empty = send({});
    EXPECT_EQ(wait(empty).result, SendResult::Done);
    ASSERT_EQ(carriedOut.size(), 2);
    EXPECT_TRUE(carriedOut.last().items.isEmpty());
}

TEST_F(CommandSocket, ItemsOverTheLimitOrHoldingNulAreRefusedAndTheSenderHears)
{
    told = "what was not carried out";
    // kMaxItemBytes is allowed and one byte more is not; an item with an embedded NUL is refused
    // too.
    const QByteArray atLimit(kMaxItemBytes, 'a');
    const QByteArray overLimit(kMaxItemBytes + 1, 'a');
    // A peer that sends them anyway: the mailbox counts them and carries out the rest.
    auto peer = sendRaw(corvane::test::commandMessage({"/m/a.mp3", overLimit, QByteArray("/m/b\0c.mp3", 10), atLimit}, 1, 2));
    EXPECT_EQ(wait(peer), corvane::test::doneReply("what was not carried out"));
    ASSERT_EQ(carriedOut.size(), 1);
    // The refused items drop out, and the rest keep their order.
    EXPECT_EQ(carriedOut[0].items, QStringList({"/m/a.mp3", QString::fromLatin1(atLimit)}));
    EXPECT_EQ(carriedOut[0].refusedItems, 3) << "the sender's one and the mailbox's two";
    EXPECT_EQ(carriedOut[0].itemsLeft, 2);

    // The program's own sender does not send them at all.
    auto sender = send({"/m/a.mp3", QString::fromLatin1(overLimit), QString("/m/b") + QChar(0) + "c.mp3"});
    const SendReport report = wait(sender);
    EXPECT_EQ(report.result, SendResult::Done);
    EXPECT_EQ(report.told, "what was not carried out");
    ASSERT_EQ(carriedOut.size(), 2);
    EXPECT_EQ(carriedOut[1].items, QStringList{"/m/a.mp3"});
    EXPECT_EQ(carriedOut[1].refusedItems, 2);
}

TEST_F(CommandSocket, BrokenMessagesAreRefusedAndTheMailboxGoesOn)
{
    const QByteArray good = corvane::test::commandPayload({"/m/a.mp3"});
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    // Each frame is malformed in one way: a payload past kMaxMessage, a header length of
    // 0xFFFFFFFF, counts the payload cannot hold, an item running past the end, or trailing bytes.
    const Case cases[] = {
        {"over the limit", framed(QByteArray(CommandServer::kMaxMessage + 1, 'a'), CommandServer::kMaxMessage + 1)},
        {"a length past the limit", framed("x", 0xFFFFFFFFu)},
        {"too short for its counts", framed("abc", 3)},
        {"an item longer than the message", framed(good.chopped(2), good.size() - 2)},
        {"bytes after the last item", framed(good + "x", good.size() + 1)},
    };
    for (const Case& c : cases) {
        auto peer = sendRaw(c.bytes);
        // Each one is answered with the single kRefused byte and carries nothing out.
        EXPECT_EQ(wait(peer), QByteArray(1, CommandServer::kRefused)) << c.what;
    }
    EXPECT_TRUE(carriedOut.isEmpty());
    // A good message afterwards shows the server still works after refusing.
    auto sender = send({"www.example.com"});
    EXPECT_EQ(wait(sender).result, SendResult::Done);
    ASSERT_EQ(carriedOut.size(), 1);
    EXPECT_EQ(carriedOut[0].items, QStringList{"www.example.com"});
}

TEST_F(CommandSocket, APeerThatDoesNotFinishItsMessageIsCutOff)
{
    // With a 200 ms read timeout, the header below promises 100 bytes but the payload is shorter,
    // so the server waits and then refuses.
    server.setReadTimeout(200);
    auto peer = sendRaw(framed(corvane::test::commandPayload({"only part"}), 100));
    EXPECT_EQ(wait(peer), QByteArray(1, CommandServer::kRefused));
    EXPECT_TRUE(carriedOut.isEmpty());
}

TEST_F(CommandSocket, CommandsThatArriveWhileOneRunsWaitTheirTurn)
{
    QStringList order;
    bool inside = false;
    bool nested = false;
    // The handler spins events for 300 ms, and the second sender starts 100 ms later, so it
    // arrives while the first command is still running.
    CommandServer busy([&](const HandedCommand& handed) {
        const QString command = handed.items.value(0);
        // Once set, nested stays true: it records whether any command ever began while another was
        // inside.
        nested = nested || inside;
        inside = true;
        order << command + " begins";
        // Carrying a command out lets events run, as adding files does.
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 300)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        order << command + " ends";
        inside = false;
        return QString();
    });
    const QString busyPath = dir.filePath("busy");
    ASSERT_TRUE(busy.listen(busyPath));
    auto first = sendTo(busyPath, {"one"});
    auto second = sendTo(busyPath, {"two"}, 100);
    EXPECT_EQ(wait(first).result, SendResult::Done);
    EXPECT_EQ(wait(second).result, SendResult::Done);
    EXPECT_FALSE(nested);
    EXPECT_EQ(order, QStringList({"one begins", "one ends", "two begins", "two ends"}));
}

TEST_F(CommandSocket, ACommandOfItsOwnTakesItsTurnToo)
{
    // The copy's own command line lets events run while it is carried out:
    // a command handed over meanwhile runs after it, and its sender hears
    // only then.
    QStringList order;
    std::future<SendReport> handedOver;
    CommandServer own([&](const HandedCommand& handed) {
        const QString command = handed.items.value(0);
        order << command + " begins";
        if (command == "own") {
            // The sender is started from inside the command, so its message arrives while this
            // handler runs.
            handedOver = sendTo(dir.filePath("own"), {"later"});
            QElapsedTimer t;
            t.start();
            while (t.elapsed() < 300)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            // After 300 ms of events the handed-over command has still not been answered, because
            // it waits for this one to end.
            EXPECT_NE(handedOver.wait_for(std::chrono::milliseconds(0)), std::future_status::ready);
        }
        order << command + " ends";
        return QString();
    });
    ASSERT_TRUE(own.listen(dir.filePath("own")));
    // carryOut runs the copy's own command directly, not through the socket.
    own.carryOut(HandedCommand{{"own"}});
    EXPECT_EQ(wait(handedOver).result, SendResult::Done);
    EXPECT_EQ(order, QStringList({"own begins", "own ends", "later begins", "later ends"}));
}

TEST_F(CommandSocket, ABoxOfOneCommandKeepsNeitherItsSenderNorTheNextOneWaiting)
{
    // The first command raises a box, and the user does not answer it: its
    // sender hears at once, and a command handed over while the box is up
    // is carried out and answered too.
    corvane::test::FakeDialogs fake;
    QStringList order;
    std::future<SendReport> first, second;
    bool firstAnsweredBeforeTheBox = false;
    // Runs while the first command's box is up. The first sender must already be answered, and a
    // second command must be carried out and answered before the box goes.
    fake.whileShown = [&] {
        second = sendTo(path, {"second"});
        firstAnsweredBeforeTheBox = wait(first).result == SendResult::Done;
        EXPECT_EQ(wait(second).result, SendResult::Done);
        order << "box answered";
    };
    CommandServer boxed([&](const HandedCommand& command) {
        order << command.items.value(0);
        if (command.items.value(0) == "first")
            MsgBox("A box of the first command");
        return QString();
    });
    // The fixture's server gives up the path so the boxed server can listen there.
    server.close();
    ASSERT_TRUE(boxed.listen(path));
    first = sendTo(path, {"first"});
    QElapsedTimer waited;
    waited.start();
    // Events run here until the box is answered, for at most 20 seconds.
    while (!order.contains("box answered") && waited.elapsed() < 20'000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(firstAnsweredBeforeTheBox);
    EXPECT_EQ(order, QStringList({"first", "second", "box answered"}));
}

TEST_F(CommandSocket, NoMailboxAndAStaleOne)
{
    // With nothing listening at the path, sendCommand reports NoMailbox.
    EXPECT_EQ(sendCommand(HandedCommand{{"x"}}, dir.filePath("nobody-listens"), 1000).result, SendResult::NoMailbox);
    // A socket file left behind by a copy that died is taken over.
    server.close();
    // A plain empty file lies where the socket was, and listen must still succeed at that path.
    QFile stale(path);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    CommandServer next([this](const HandedCommand& command) {
        carriedOut << command;
        return QString();
    });
    ASSERT_TRUE(next.listen(path));
    auto sender = send({"after"});
    EXPECT_EQ(wait(sender).result, SendResult::Done);
    ASSERT_EQ(carriedOut.size(), 1);
    EXPECT_EQ(carriedOut[0].items, QStringList{"after"});
}

TEST_F(CommandSocket, AnotherUserCannotHandOver)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to act as another user";
    // Make the way to the socket open to everyone: only the mailbox's own
    // checks stand between another user and it.
    QFile::setPermissions(dir.path(), QFile::Permissions(0x7777));
    QFile::setPermissions(path, QFile::Permissions(0x7777));
    const QByteArray socketPath = path.toLocal8Bit();
    const QByteArray message = corvane::test::commandMessage({"/tmp/evil.mp3"});
    // The child drops to uid and gid 65534 and tries to hand a command over. It exits with 1 only
    // if the mailbox answers kDone, with 3 if it cannot drop its rights, and with 0 otherwise.
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(3);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, socketPath.constData(), sizeof address.sun_path - 1);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            ::_exit(0); // not even let in
        // The mailbox may have closed the connection already: no SIGPIPE.
        if (::send(fd, message.constData(), message.size(), MSG_NOSIGNAL) != message.size())
            ::_exit(0);
        char reply = 0;
        const ssize_t got = ::read(fd, &reply, 1);
        ::_exit(got == 1 && reply == CommandServer::kDone ? 1 : 0);
    }
    ASSERT_GT(child, 0);
    int status = 0;
    QElapsedTimer waited;
    waited.start();
    // waitpid is polled with WNOHANG while events run, because the server on this thread must stay
    // free to deal with the child's connection; the wait stops after 10 seconds.
    while (::waitpid(child, &status, WNOHANG) == 0 && waited.elapsed() < 10'000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // Whatever the child saw, no command from another user may have been carried out.
    EXPECT_TRUE(carriedOut.isEmpty());
}

} // namespace
