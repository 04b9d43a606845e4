#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <functional>

class QLocalServer;
class QLocalSocket;

namespace corvane::platform {

// A command line as it travels from a later start to the running copy: its
// items (the arguments), each a name as fileNameFromBytes makes it from the
// item's bytes, so that no character of a name can split an item or change
// it on the way.
struct HandedCommand {
    QStringList items;
    // Items that did not come: refused by the sender or by the mailbox
    // (acceptableItem), and items the sender left out (more than it hands
    // over at once).
    int refusedItems = 0;
    int itemsLeft = 0;

    // The items as one line, each in double quotes, apart by single blanks:
    // the form the running copy logs and shows.
    QString line() const;
};

// What one item may be: at most kMaxItemBytes bytes, none of them NUL.
constexpr qsizetype kMaxItemBytes = 4096;
bool acceptableItem(QByteArrayView bytes);

// The running copy's mailbox for the command lines of later starts: a local
// socket in the user's runtime folder that only this user can reach.
//
// A message is its length (4 bytes, big-endian), then the counts of refused
// items and of items left (4 bytes each), the number of items (4 bytes) and
// each item as its length (4 bytes) and its bytes; at most kMaxMessage bytes,
// all of it within kReadTimeoutMs. An item that is not acceptable is not
// carried out but counted as refused. The reply is kDone, a length (4 bytes)
// and what the sender is told (UTF-8; empty when every item was carried
// out), once the command has been carried out, or as soon as carrying it out
// waits for the user (a box of the program's dialogs); or kRefused alone for
// a message that breaks these rules (nothing of it is carried out).
// Commands are carried out one after the other, in the order they came in,
// even when carrying one out lets events run; while a box of one waits for
// the user, the commands that come meanwhile are carried out.
class CommandServer : public QObject {
    Q_OBJECT
public:
    // Carries a command out; answers what the sender is told.
    using Handler = std::function<QString(const HandedCommand& command)>;
    static constexpr qint64 kMaxItems = 1001;
    static constexpr qint64 kMaxMessage = 12 + kMaxItems * (4 + kMaxItemBytes);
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
    void carryOut(const HandedCommand& command);

    // How long a sender may take to send its message (tests shorten it).
    void setReadTimeout(int milliseconds) { readTimeoutMs_ = milliseconds; }

private:
    struct Pending {
        QPointer<QLocalSocket> socket; // a sender may go while the one before runs
        HandedCommand command;
    };
    struct Running {
        Pending pending;
        bool answered = false;
        int userWaits = 0; // boxes of this command waiting for the user
    };
    void accept();
    void readFrom(QLocalSocket* socket);
    void refuse(QLocalSocket* socket);
    void runQueue();
    bool busy() const;
    void answer(Running& running, const QString& told);
    void userWaits(bool begins);

    Handler handler_;
    QLocalServer* server_;
    QQueue<Pending> queue_;
    QList<Running*> running_; // the command carried out now, and below it those whose box waits
    int readTimeoutMs_ = kReadTimeoutMs;
    int waitListener_ = 0;
};

enum class SendResult {
    Done,      // the running copy carried the command out
    NoMailbox, // no copy of this user listens
    Failed,    // refused, or no answer in time
};

struct SendReport {
    SendResult result = SendResult::Failed;
    QString told; // Done: what the running copy could not carry out; empty when all
};

// Hands a command line to the running copy and waits until it has been
// carried out (at most `timeoutMs`). Items that are not acceptable are not
// sent; they count as refused.
SendReport sendCommand(const HandedCommand& command, const QString& path = CommandServer::socketPath(),
                       int timeoutMs = 60'000);

} // namespace corvane::platform
