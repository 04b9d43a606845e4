#pragma once

// A peer of the program's mailbox that keeps no rules: raw bytes in, the
// reply out; and the waiting for it while this thread's events run.
#include <QByteArray>
#include <QList>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QString>
#include <QtEndian>
#include <chrono>
#include <future>

namespace corvane::test {

// A message as the mailbox reads it: a length (big-endian, 4 bytes), then
// the payload; the length need not be the payload's.
inline QByteArray framedMessage(const QByteArray& payload, quint32 length)
{
    uchar prefix[4];
    qToBigEndian(length, prefix);
    return QByteArray(reinterpret_cast<const char*>(prefix), 4) + payload;
}

// A command's payload as the mailbox reads it: the refused and left counts,
// the number of items, then each item's length and bytes.
inline QByteArray commandPayload(const QList<QByteArray>& items, quint32 refused = 0, quint32 left = 0)
{
    const auto count = [](quint32 value) {
        uchar bytes[4];
        qToBigEndian(value, bytes);
        return QByteArray(reinterpret_cast<const char*>(bytes), 4);
    };
    QByteArray payload = count(refused) + count(left) + count(quint32(items.size()));
    for (const QByteArray& item : items)
        payload += count(quint32(item.size())) + item;
    return payload;
}

// The whole message of a command: framed with its true length.
inline QByteArray commandMessage(const QList<QByteArray>& items, quint32 refused = 0, quint32 left = 0)
{
    const QByteArray payload = commandPayload(items, refused, left);
    return framedMessage(payload, quint32(payload.size()));
}

// The reply that says the command was carried out and tells `told`.
inline QByteArray doneReply(const QByteArray& told = QByteArray())
{
    uchar length[4];
    qToBigEndian(quint32(told.size()), length);
    return QByteArray(1, 'K') + QByteArray(reinterpret_cast<const char*>(length), 4) + told;
}

// Sends the bytes from a thread of its own; the future holds the reply.
inline std::future<QByteArray> sendRawMessage(const QString& mailbox, const QByteArray& bytes)
{
    return std::async(std::launch::async, [mailbox, bytes] {
        QLocalSocket socket;
        socket.connectToServer(mailbox);
        if (!socket.waitForConnected(2000))
            return QByteArray("no connection");
        socket.write(bytes);
        socket.waitForBytesWritten(5000);
        socket.waitForReadyRead(10'000);
        QByteArray reply = socket.readAll();
        while (socket.waitForReadyRead(200)) // the rest of a longer reply
            reply += socket.readAll();
        return reply + socket.readAll();
    });
}

// Runs this thread's events (the mailbox's side) until the sender is done.
template <class T>
T waitRunningEvents(std::future<T>& sender)
{
    QElapsedTimer waited;
    waited.start();
    while (sender.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready && waited.elapsed() < 20'000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return sender.get();
}

} // namespace corvane::test
