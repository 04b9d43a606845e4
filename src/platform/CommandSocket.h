#pragma once

#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QString>
#include <functional>

class QLocalServer;
class QLocalSocket;

namespace corvane::platform {

// The running copy's mailbox for the command lines of later starts: a local
// socket in the user's runtime folder that only this user can reach.
//
// A message is the length of the command (4 bytes, big-endian) and the
// command as UTF-8, at most kMaxMessage bytes, all of it within
// kReadTimeoutMs. The reply is one byte: kDone once the command has been
// carried out, kRefused for a message that breaks these rules (it is not
// carried out). Commands are carried out one after the other, in the order
// they came in, even when carrying one out lets events run.
class CommandServer : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(const QString& command)>;
    static constexpr qint64 kMaxMessage = 1 << 20;
    static constexpr int kReadTimeoutMs = 5000;
    static constexpr char kDone = 'K';
    static constexpr char kRefused = 'R';

    explicit CommandServer(Handler handler, QObject* parent = nullptr);
    ~CommandServer() override;

    // Starts listening. Only the copy that holds the instance lock listens,
    // so a socket file left by a copy that died is removed first.
    bool listen(const QString& path = socketPath());
    void close();
    bool isListening() const;

    // Where the mailbox of this user's running copy is.
    static QString socketPath();

    // Carries out a command of this copy's own in the same turn as the ones
    // that arrive: after the one running now, if any, and before any that
    // arrive while it runs. No reply goes anywhere.
    void carryOut(const QString& command);

    // How long a sender may take to send its message (tests shorten it).
    void setReadTimeout(int milliseconds) { readTimeoutMs_ = milliseconds; }

private:
    struct Pending {
        QPointer<QLocalSocket> socket; // a sender may go while the one before runs
        QString command;
    };
    void accept();
    void readFrom(QLocalSocket* socket);
    void refuse(QLocalSocket* socket);
    void runQueue();

    Handler handler_;
    QLocalServer* server_;
    QQueue<Pending> queue_;
    bool running_ = false;
    int readTimeoutMs_ = kReadTimeoutMs;
};

enum class SendResult {
    Done,      // the running copy carried the command out
    NoMailbox, // no copy of this user listens
    Failed,    // refused, or no answer in time
};

// Hands a command line to the running copy and waits until it has been
// carried out (at most `timeoutMs`).
SendResult sendCommand(const QString& command, const QString& path = CommandServer::socketPath(),
                       int timeoutMs = 60'000);

} // namespace corvane::platform
