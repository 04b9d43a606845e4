#include "platform/instance/CommandSocket.h"

#include "platform/desktop/Dialogs.h"
#include "platform/files/FileNames.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>
#include <QtEndian>
#include <optional>
#include <sys/socket.h>
#include <unistd.h>

namespace corvane::platform {

namespace {

constexpr int kCountBytes = 4;

// The user at the other end of a connection is this program's user.
bool sameUser(QLocalSocket* socket)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    if (::getsockopt(static_cast<int>(socket->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0)
        return false;
    return peer.uid == ::getuid();
}

void appendCount(QByteArray& out, quint32 count)
{
    uchar bytes[kCountBytes];
    qToBigEndian(count, bytes);
    out.append(reinterpret_cast<const char*>(bytes), kCountBytes);
}

// Reads the message's counts and items from its bytes; nothing when they do
// not add up.
class MessageReader {
public:
    explicit MessageReader(QByteArrayView bytes) : bytes_(bytes) {}

    std::optional<quint32> count()
    {
        if (bytes_.size() - at_ < kCountBytes)
            return std::nullopt;
        const auto value = qFromBigEndian<quint32>(bytes_.data() + at_);
        at_ += kCountBytes;
        return value;
    }
    std::optional<QByteArrayView> item()
    {
        const std::optional<quint32> length = count();
        if (!length || bytes_.size() - at_ < qint64(*length))
            return std::nullopt;
        const QByteArrayView item = bytes_.sliced(at_, *length);
        at_ += *length;
        return item;
    }
    bool atEnd() const { return at_ == bytes_.size(); }

private:
    QByteArrayView bytes_;
    qsizetype at_ = 0;
};

std::optional<HandedCommand> readMessage(QByteArrayView bytes)
{
    MessageReader reader(bytes);
    const std::optional<quint32> refused = reader.count();
    const std::optional<quint32> left = reader.count();
    const std::optional<quint32> items = reader.count();
    if (!refused || !left || !items || *refused > CommandServer::kMaxMessage || *left > CommandServer::kMaxMessage)
        return std::nullopt;
    HandedCommand command;
    command.refusedItems = int(*refused);
    command.itemsLeft = int(*left);
    for (quint32 i = 0; i < *items; ++i) {
        const std::optional<QByteArrayView> item = reader.item();
        if (!item)
            return std::nullopt;
        if (acceptableItem(*item))
            command.items << fileNameFromBytes(*item);
        else
            ++command.refusedItems;
    }
    if (!reader.atEnd())
        return std::nullopt;
    return command;
}

} // namespace

QString HandedCommand::line() const
{
    QStringList quoted;
    for (const QString& item : items)
        quoted << QLatin1Char('"') + item + QLatin1Char('"');
    return quoted.join(QLatin1Char(' '));
}

bool acceptableItem(QByteArrayView bytes)
{
    return bytes.size() <= kMaxItemBytes && !bytes.contains('\0');
}

CommandServer::CommandServer(Handler handler, QObject* parent)
    : QObject(parent), handler_(std::move(handler)), server_(new QLocalServer(this))
{
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &CommandServer::accept);
    waitListener_ = addUserWaitListener([this](bool begins) { userWaits(begins); });
}

CommandServer::~CommandServer()
{
    removeUserWaitListener(waitListener_);
    close();
}

QString CommandServer::socketPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder + QStringLiteral("/corvane.mailbox");
}

bool CommandServer::listen(const QString& path)
{
    QLocalServer::removeServer(path);
    return server_->listen(path);
}

void CommandServer::close()
{
    server_->close();
}

bool CommandServer::isListening() const
{
    return server_->isListening();
}

void CommandServer::accept()
{
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!sameUser(socket)) {
            refuse(socket);
            continue;
        }
        auto* deadline = new QTimer(socket);
        deadline->setSingleShot(true);
        connect(deadline, &QTimer::timeout, socket, [this, socket] { refuse(socket); });
        deadline->start(readTimeoutMs_);
        socket->setProperty("corvaneDeadline", QVariant::fromValue(static_cast<QObject*>(deadline)));
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
        readFrom(socket);
    }
}

void CommandServer::readFrom(QLocalSocket* socket)
{
    if (socket->property("corvaneRead").toBool())
        return; // its message is in; anything after it is ignored
    if (socket->bytesAvailable() < kCountBytes)
        return;
    uchar lengthBytes[kCountBytes];
    socket->peek(reinterpret_cast<char*>(lengthBytes), kCountBytes);
    const quint32 length = qFromBigEndian<quint32>(lengthBytes);
    if (length > kMaxMessage) {
        refuse(socket);
        return;
    }
    if (socket->bytesAvailable() < kCountBytes + qint64(length))
        return; // the rest is on its way
    socket->read(kCountBytes);
    const std::optional<HandedCommand> command = readMessage(socket->read(length));
    if (!command) {
        refuse(socket);
        return;
    }
    socket->setProperty("corvaneRead", true);
    if (auto* deadline = qobject_cast<QTimer*>(socket->property("corvaneDeadline").value<QObject*>()))
        deadline->stop();
    queue_.enqueue({socket, *command});
    runQueue();
}

void CommandServer::carryOut(const HandedCommand& command)
{
    queue_.enqueue({nullptr, command});
    runQueue();
}

void CommandServer::refuse(QLocalSocket* socket)
{
    if (socket->property("corvaneRefused").toBool())
        return;
    socket->setProperty("corvaneRefused", true);
    socket->setProperty("corvaneRead", true);
    if (auto* deadline = qobject_cast<QTimer*>(socket->property("corvaneDeadline").value<QObject*>()))
        deadline->stop();
    socket->write(&kRefused, 1);
    socket->flush();
    // The peer may still be writing (a message over the limit): what it sends
    // is read and dropped until it closes, so it hears the refusal instead of
    // a broken connection. One that does not close is cut off in time.
    socket->readAll();
    connect(socket, &QLocalSocket::readyRead, socket, [socket] { socket->readAll(); });
    QTimer::singleShot(readTimeoutMs_, socket, [socket] { socket->abort(); });
}

// A command runs unless another one does, one whose box waits for the user
// excepted.
bool CommandServer::busy() const
{
    return !running_.isEmpty() && running_.last()->userWaits == 0;
}

void CommandServer::runQueue()
{
    // A command that lets events run may see the next one arrive: it waits
    // its turn here rather than running inside the first.
    while (!busy() && !queue_.isEmpty()) {
        Running running{queue_.dequeue()};
        running_.append(&running);
        QString told;
        try {
            told = handler_(running.pending.command);
        } catch (...) {
            // The command went as far as it could; the sender still hears.
        }
        running_.removeLast();
        answer(running, told);
    }
}

void CommandServer::answer(Running& running, const QString& told)
{
    if (running.answered)
        return;
    running.answered = true;
    QLocalSocket* socket = running.pending.socket; // none for a command of its own
    if (!socket)
        return;
    const QByteArray text = told.toUtf8();
    QByteArray reply(1, kDone);
    appendCount(reply, quint32(text.size()));
    reply += text;
    socket->write(reply);
    socket->flush();
    socket->disconnectFromServer();
}

// A box of the command carried out now waits for the user: its sender hears
// now, and the commands that come meanwhile (or came before) run while the
// box is up.
void CommandServer::userWaits(bool begins)
{
    if (running_.isEmpty())
        return;
    Running& running = *running_.last();
    if (begins) {
        ++running.userWaits;
        answer(running, QString());
        QTimer::singleShot(0, this, [this] { runQueue(); });
    } else if (running.userWaits > 0) {
        --running.userWaits;
    }
}

SendReport sendCommand(const HandedCommand& command, const QString& path, int timeoutMs)
{
    SendReport report;
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(2000)) {
        report.result = SendResult::NoMailbox;
        return report;
    }
    // The command holds the user's file names: only a mailbox of this user's
    // own copy gets it.
    if (!sameUser(&socket)) {
        report.result = SendResult::NoMailbox;
        return report;
    }
    QList<QByteArray> items;
    int refused = command.refusedItems;
    for (const QString& item : command.items) {
        const QByteArray bytes = fileNameToBytes(item);
        if (acceptableItem(bytes))
            items << bytes;
        else
            ++refused;
    }
    QByteArray message;
    appendCount(message, quint32(refused));
    appendCount(message, quint32(command.itemsLeft));
    appendCount(message, quint32(items.size()));
    for (const QByteArray& item : std::as_const(items)) {
        appendCount(message, quint32(item.size()));
        message += item;
    }
    QByteArray framed;
    appendCount(framed, quint32(message.size()));
    framed += message;
    socket.write(framed);
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(timeoutMs))
            return report;
    // The reply: its first byte, then for kDone the length and the text.
    QByteArray reply;
    const auto readAtLeast = [&](qsizetype size) {
        while (reply.size() < size) {
            if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(timeoutMs))
                return false;
            reply += socket.read(size - reply.size());
        }
        return true;
    };
    if (!readAtLeast(1) || reply.at(0) != CommandServer::kDone || !readAtLeast(1 + kCountBytes))
        return report;
    const quint32 length = qFromBigEndian<quint32>(reply.constData() + 1);
    if (length > CommandServer::kMaxMessage || !readAtLeast(1 + kCountBytes + qsizetype(length)))
        return report;
    report.result = SendResult::Done;
    report.told = QString::fromUtf8(reply.mid(1 + kCountBytes));
    return report;
}

} // namespace corvane::platform
