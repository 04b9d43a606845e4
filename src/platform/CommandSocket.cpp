#include "platform/CommandSocket.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTimer>
#include <QPointer>
#include <QtEndian>
#include <optional>
#include <sys/socket.h>
#include <unistd.h>

namespace corvane::platform {

namespace {

constexpr int kLengthBytes = 4;

// The user at the other end of a connection is this program's user.
bool sameUser(QLocalSocket* socket)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    if (::getsockopt(static_cast<int>(socket->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0)
        return false;
    return peer.uid == ::getuid();
}

std::optional<QString> decodeUtf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace

CommandServer::CommandServer(Handler handler, QObject* parent)
    : QObject(parent), handler_(std::move(handler)), server_(new QLocalServer(this))
{
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &CommandServer::accept);
}

CommandServer::~CommandServer()
{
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
    if (socket->bytesAvailable() < kLengthBytes)
        return;
    uchar lengthBytes[kLengthBytes];
    socket->peek(reinterpret_cast<char*>(lengthBytes), kLengthBytes);
    const quint32 length = qFromBigEndian<quint32>(lengthBytes);
    if (length > kMaxMessage) {
        refuse(socket);
        return;
    }
    if (socket->bytesAvailable() < kLengthBytes + qint64(length))
        return; // the rest is on its way
    socket->read(kLengthBytes);
    const std::optional<QString> command = decodeUtf8(socket->read(length));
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

void CommandServer::carryOut(const QString& command)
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

void CommandServer::runQueue()
{
    // A command that lets events run may see the next one arrive: it waits
    // its turn here rather than running inside the first.
    if (running_)
        return;
    running_ = true;
    while (!queue_.isEmpty()) {
        const Pending next = queue_.dequeue();
        const QPointer<QLocalSocket>& socket = next.socket; // none for a command of its own
        try {
            handler_(next.command);
        } catch (...) {
            // The command went as far as it could; the sender still hears.
        }
        if (socket) {
            socket->write(&kDone, 1);
            socket->flush();
            socket->disconnectFromServer();
        }
    }
    running_ = false;
}

SendResult sendCommand(const QString& command, const QString& path, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(2000))
        return SendResult::NoMailbox;
    // The command holds the user's file names: only a mailbox of this user's
    // own copy gets it.
    if (!sameUser(&socket))
        return SendResult::NoMailbox;
    const QByteArray bytes = command.toUtf8();
    uchar length[kLengthBytes];
    qToBigEndian<quint32>(static_cast<quint32>(bytes.size()), length);
    socket.write(reinterpret_cast<const char*>(length), kLengthBytes);
    socket.write(bytes);
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(timeoutMs))
            return SendResult::Failed;
    if (!socket.waitForReadyRead(timeoutMs))
        return SendResult::Failed;
    char reply = 0;
    socket.read(&reply, 1);
    return reply == CommandServer::kDone ? SendResult::Done : SendResult::Failed;
}

} // namespace corvane::platform
