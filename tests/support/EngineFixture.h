#pragma once

#include "platform/media/GstMciEngine.h"
#include "platform/media/MciTokens.h"
#include "support/TestMedia.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

namespace corvane::test {

// The real engine with media files of its own; commands are sent as text.
class EngineFixture : public ::testing::Test {
protected:
    explicit EngineFixture(platform::AudioSinkFactory audioSink = {}) : engine(nullptr, std::move(audioSink)) {}

    platform::MciReply send(const QByteArray& command) { return engine.SendString(command, 128); }

    platform::MciError error(const QByteArray& command)
    {
        return static_cast<platform::MciError>(send(command).code);
    }

    // The reply of a command that must succeed.
    QByteArray ask(const QByteArray& command)
    {
        const platform::MciReply reply = send(command);
        EXPECT_EQ(reply.code, 0u) << command.constData() << ": " << platform::mciErrorText(reply.code).constData();
        return reply.text;
    }

    qint64 number(const QByteArray& command) { return ask(command).toLongLong(); }

    static QByteArray token(const QString& file) { return platform::mciFileToken(QFile::encodeName(file)); }

    platform::MciError open(const QString& file, const QByteArray& alias = "a", quint64 parent = 0)
    {
        return error("open " + token(file) + " type MPEGVideo Alias " + alias + " parent " +
                     QByteArray::number(parent) + " Style 1073741824");
    }

    // Lets the event loop run (the engine's timer, pictures) for a while.
    static void wait(int ms) { QTest::qWait(ms); }

    // Waits until the alias's position (in its time format) is past
    // `beyond`, at most timeoutMs: it plays on.
    bool waitForPosition(const QByteArray& alias, qint64 beyond, int timeoutMs = 10'000)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            if (number("status " + alias + " position") > beyond)
                return true;
            wait(10);
        }
        return false;
    }

    // How far the position moved while the test waited `ms`, and how long
    // that wait really took (a busy machine makes it longer): a device plays
    // no faster than its speed allows, and one that does not play holds
    // its place, whatever the load.
    struct Advance {
        qint64 moved = 0;
        qint64 elapsed = 0;
    };
    Advance advanceDuring(const QByteArray& alias, int ms)
    {
        QElapsedTimer clock;
        clock.start();
        const qint64 before = number("status " + alias + " position");
        wait(ms);
        const qint64 after = number("status " + alias + " position");
        return {after - before, clock.elapsed()};
    }

    // Waits until the alias reports the mode, at most timeoutMs.
    bool waitForMode(const QByteArray& alias, const QByteArray& mode, int timeoutMs)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            if (send("status " + alias + " mode").text == mode)
                return true;
            wait(10);
        }
        return false;
    }

    TestMedia media;
    platform::GstMciEngine engine;
};

} // namespace corvane::test
