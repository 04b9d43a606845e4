// The running copy's mailbox: later starts hand over their command lines
// through a local socket; only whole, well-formed messages of this user are
// carried out, one after the other.
#include "platform/CommandSocket.h"
#include "support/MailboxPeer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <future>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace corvane::platform;

namespace {

class CommandSocket : public ::testing::Test {
protected:
    // Declared before path, which is built from it: members are set up in declaration order, so
    // moving dir below path would build the path from a directory not yet made.
    QTemporaryDir dir;
    QString path = dir.filePath("mailbox");
    QStringList carriedOut;
    // Every command the fixture's own server carries out is appended here in arrival order, which
    // is what the tests compare against.
    CommandServer server{[this](const QString& command) { carriedOut << command; }};

    // A failed listen ends the test at once, before any sender could wait on a mailbox that is not
    // there.
    void SetUp() override { ASSERT_TRUE(server.listen(path)); }

    // Senders run on other threads while the server lives on this one, so waiting goes through the
    // helper rather than a plain get() on the future.
    template <class T>
    T wait(std::future<T>& sender)
    {
        return corvane::test::waitRunningEvents(sender);
    }

    std::future<SendResult> send(const QString& command)
    {
        // A separate thread per send; the command is captured by value, so the caller's string may
        // go away, and the sender gives up after 10 000 ms.
        return std::async(std::launch::async, [=, this] { return sendCommand(command, path, 10'000); });
    }

    std::future<QByteArray> sendRaw(const QByteArray& bytes) { return corvane::test::sendRawMessage(path, bytes); }

    static QByteArray framed(const QByteArray& payload, quint32 length)
    {
        return corvane::test::framedMessage(payload, length);
    }
};

TEST_F(CommandSocket, ACommandArrivesWhole)
{
    const QString command = QString::fromUtf8("\"/music/Sigur R\xc3\xb3s - Hopp\xc3\xadpolla.mp3\" \"/music/a - b.mp3\"");
    auto sender = send(command);
    EXPECT_EQ(wait(sender), SendResult::Done);
    EXPECT_EQ(carriedOut, QStringList{command});
    auto empty = send(QString());
    EXPECT_EQ(wait(empty), SendResult::Done);
    EXPECT_EQ(carriedOut.size(), 2);
    EXPECT_EQ(carriedOut.last(), QString());
}

TEST_F(CommandSocket, BrokenMessagesAreRefusedAndTheMailboxGoesOn)
{
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    // The third case declares 11, which is exactly the payload's byte count, so only its encoding
    // is at fault; the first declares and sends 2 << 20 bytes, twice a MiB.
    const Case cases[] = {
        {"over 1 MiB", framed(QByteArray(2 << 20, 'a'), 2 << 20)},
        {"a length past the limit", framed("x", 0xFFFFFFFFu)},
        {"invalid UTF-8", framed("\"/a/\xff\xfe.mp3\"", 11)},
    };
    for (const Case& c : cases) {
        auto peer = sendRaw(c.bytes);
        // Each broken message gets a single refusal byte back rather than a dropped connection.
        EXPECT_EQ(wait(peer), QByteArray(1, CommandServer::kRefused)) << c.what;
    }
    EXPECT_TRUE(carriedOut.isEmpty());
    // After three refusals the same server still takes a well-formed command, so a bad peer does
    // not end the mailbox.
    auto sender = send("www.example.com");
    EXPECT_EQ(wait(sender), SendResult::Done);
    EXPECT_EQ(carriedOut, QStringList{"www.example.com"});
}

TEST_F(CommandSocket, APeerThatDoesNotFinishItsMessageIsCutOff)
{
    // The frame promises 100 bytes but carries the 9 of "only part"; after 200 ms without the rest
    // the server answers with a refusal.
    server.setReadTimeout(200);
    auto peer = sendRaw(framed("only part", 100));
    EXPECT_EQ(wait(peer), QByteArray(1, CommandServer::kRefused));
    EXPECT_TRUE(carriedOut.isEmpty());
}

TEST_F(CommandSocket, CommandsThatArriveWhileOneRunsWaitTheirTurn)
{
    QStringList order;
    bool inside = false;
    bool nested = false;
    CommandServer busy([&](const QString& command) {
        // Becomes true if the handler is entered while an earlier call has not yet returned, which
        // the event processing inside it would allow.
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
    });
    const QString busyPath = dir.filePath("busy");
    ASSERT_TRUE(busy.listen(busyPath));
    auto first = std::async(std::launch::async, [&] { return sendCommand("one", busyPath, 10'000); });
    // Starts 100 ms after the first, well inside the first command's 300 ms run, so it arrives
    // while that command is being carried out.
    auto second = std::async(std::launch::async, [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return sendCommand("two", busyPath, 10'000);
    });
    EXPECT_EQ(wait(first), SendResult::Done);
    EXPECT_EQ(wait(second), SendResult::Done);
    EXPECT_FALSE(nested);
    // "two" begins only after "one" ends, although events kept running during "one".
    EXPECT_EQ(order, QStringList({"one begins", "one ends", "two begins", "two ends"}));
}

TEST_F(CommandSocket, ACommandOfItsOwnTakesItsTurnToo)
{
    // The copy's own command line lets events run while it is carried out:
    // a command handed over meanwhile runs after it, and its sender hears
    // only then.
    QStringList order;
    std::future<SendResult> handedOver;
    CommandServer own([&](const QString& command) {
        order << command + " begins";
        if (command == "own") {
            // The sender starts from inside the local command, so its message arrives while that
            // command still runs.
            handedOver = std::async(std::launch::async, [&] { return sendCommand("later", dir.filePath("own"), 10'000); });
            QElapsedTimer t;
            t.start();
            while (t.elapsed() < 300)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            // After 300 ms of running events the handed-over command must still be waiting: its
            // sender hears back only once it has been carried out.
            EXPECT_NE(handedOver.wait_for(std::chrono::milliseconds(0)), std::future_status::ready);
        }
        order << command + " ends";
    });
    ASSERT_TRUE(own.listen(dir.filePath("own")));
    // Carried out directly, not through the socket, yet it is queued the same way as handed-over
    // commands.
    own.carryOut("own");
    EXPECT_EQ(wait(handedOver), SendResult::Done);
    EXPECT_EQ(order, QStringList({"own begins", "own ends", "later begins", "later ends"}));
}

TEST_F(CommandSocket, NoMailboxAndAStaleOne)
{
    // Nothing listens at that path, and the answer comes within the 1000 ms given rather than as a
    // timeout.
    EXPECT_EQ(sendCommand("x", dir.filePath("nobody-listens"), 1000), SendResult::NoMailbox);
    // A socket file left behind by a copy that died is taken over.
    server.close();
    // Opening for writing leaves an ordinary empty file at the mailbox path, in place of a socket.
    QFile stale(path);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    CommandServer next([this](const QString& command) { carriedOut << command; });
    ASSERT_TRUE(next.listen(path));
    auto sender = std::async(std::launch::async, [this] { return sendCommand("after", path, 10'000); });
    EXPECT_EQ(wait(sender), SendResult::Done);
    EXPECT_EQ(carriedOut, QStringList{"after"});
}

TEST_F(CommandSocket, AnotherUserCannotHandOver)
{
    // Only root can change to another user's ids in the child below.
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to act as another user";
    // Make the way to the socket open to everyone: only the mailbox's own
    // checks stand between another user and it.
    QFile::setPermissions(dir.path(), QFile::Permissions(0x7777));
    QFile::setPermissions(path, QFile::Permissions(0x7777));
    const QByteArray socketPath = path.toLocal8Bit();
    // The declared 15 matches the payload's 15 bytes, so the frame itself is well formed.
    const QByteArray message = framed("\"/tmp/evil.mp3\"", 15);
    const pid_t child = ::fork();
    // In the child, the exit code is the verdict: 3 if it could not change user, 1 only if the
    // mailbox answered with kDone, and 0 for every refusal, failed connect or failed send.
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
    // The parent keeps processing events while it polls, since the server must run on this thread
    // to answer the child, for at most 10 s.
    while (::waitpid(child, &status, WNOHANG) == 0 && waited.elapsed() < 10'000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(WIFEXITED(status));
    // An exit code of 0 means the other user was refused somewhere along the way.
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // Whatever the child saw, its command must never have reached the handler.
    EXPECT_TRUE(carriedOut.isEmpty());
}

} // namespace
