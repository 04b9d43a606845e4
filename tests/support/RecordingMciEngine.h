#pragma once

#include "platform/media/MciEngine.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <functional>
#include <ostream>

namespace corvane::test {

// Records every command text sent to the multimedia engine and answers from
// a script (by the command with its padding blanks trimmed); any other
// command is carried out with an empty reply. Put in place for its lifetime.
class RecordingMciEngine : public platform::MciEngine {
public:
    struct Sent {
        QByteArray command;
        int replyLength;
        bool operator==(const Sent&) const = default;
        friend void PrintTo(const Sent& s, std::ostream* os)
        {
            *os << "[" << s.command.constData() << "] reply " << s.replyLength;
        }
    };

    RecordingMciEngine() { platform::setMciEngine(this); }
    ~RecordingMciEngine() override { platform::setMciEngine(nullptr); }

    platform::MciReply SendString(const QByteArray& command, int replyLength) override
    {
        sent.append({command, replyLength});
        if (beforeAnswer)
            beforeAnswer(command.trimmed());
        platform::MciReply reply = replies.value(command.trimmed());
        reply.text.truncate(qMax(0, replyLength - 1));
        return reply;
    }

    // The commands sent, padding blanks trimmed.
    QList<QByteArray> commands() const
    {
        QList<QByteArray> out;
        for (const Sent& s : sent)
            out.append(s.command.trimmed());
        return out;
    }

    void answer(const QByteArray& command, const QByteArray& text) { replies[command] = {0, text}; }
    void fail(const QByteArray& command, platform::MciError error) { replies[command] = {quint32(error), {}}; }

    QList<Sent> sent;
    QHash<QByteArray, platform::MciReply> replies;
    // Runs before each answer with the command, padding blanks trimmed; it
    // may raise an error, which the command then lets out to its caller.
    std::function<void(const QByteArray&)> beforeAnswer;
};

} // namespace corvane::test
