// The engine on real files, measured by its own answers. The machine
// running the tests may be slow and busy: a test waits (with a bound) for
// what must come, and bounds from above only what load cannot make larger
// (a device plays no faster than its speed). How fast things happen is a
// figure of the benchmarks.
#include "support/EngineFixture.h"
#include "support/ScriptedSink.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace corvane;
using platform::MciError;

namespace {

class GstEngine : public test::EngineFixture {
protected:
    explicit GstEngine(platform::AudioSinkFactory audioSink = {}) : EngineFixture(std::move(audioSink)) {}
};

// The engine over a sound sink the test can make act as streams sometimes do.
class GstEngineScripted : public GstEngine {
protected:
    GstEngineScripted()
        : GstEngine([this] { return sinks.emplace_back(std::make_unique<test::ScriptedSink>())->element(); })
    {
    }
    ~GstEngineScripted() override { send("close all"); } // before the sinks go

    test::ScriptedSink& sink() { return *sinks.back(); }

    std::vector<std::unique_ptr<test::ScriptedSink>> sinks;
};

TEST_F(GstEngine, PositionMovesWhilePlayingAndHoldsWhilePausedOrStopped)
{
    ASSERT_EQ(open(media.wav("tone.wav", 6.0)), MciError::None);
    EXPECT_EQ(ask("status a mode"), "stopped") << "an opened file waits for play";
    EXPECT_EQ(number("status a position"), 0);

    ask("play a");
    EXPECT_EQ(ask("status a mode"), "playing") << "the mode is the one commanded, at once";
    ASSERT_TRUE(waitForPosition("a", 300)) << "the position moves while it plays";
    const Advance playing = advanceDuring("a", 300);
    EXPECT_LE(playing.moved, playing.elapsed + 60) << "no faster than the clock";

    ask("pause a");
    EXPECT_EQ(ask("status a mode"), "paused");
    EXPECT_LE(std::abs(advanceDuring("a", 300).moved), 5) << "it holds while paused";

    ask("resume a");
    EXPECT_EQ(ask("status a mode"), "playing");
    const qint64 resumedAt = number("status a position");
    ASSERT_TRUE(waitForPosition("a", resumedAt + 100)) << "and moves on after resume";

    const qint64 beforeStop = number("status a position");
    ask("stop a");
    EXPECT_EQ(ask("status a mode"), "stopped");
    EXPECT_GE(number("status a position"), beforeStop) << "stop keeps the place";
    EXPECT_LE(std::abs(advanceDuring("a", 300).moved), 5);
    ask("resume a");
    EXPECT_EQ(ask("status a mode"), "stopped") << "only a paused device resumes";
}

// A seek goes to its place and stays there, stopped, until the next play. (How long a seek takes is a figure of
// BM_SeekLands.)
TEST_F(GstEngine, ASeekGoesToItsPlaceAndWaitsForPlay)
{
    const QString files[] = {media.wav("tone.wav", 4.0), media.mp3("tone.mp3", 4.0), media.ogg("tone.ogg", 4.0)};
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        ASSERT_EQ(open(file), MciError::None);
        ask("play a");
        ASSERT_TRUE(waitForPosition("a", 100));
        ask("seek a to 2500");
        EXPECT_EQ(ask("status a mode"), "stopped");
        // A seek waits for the stream to settle, up to a limit a busy
        // machine may pass: then the place comes a little later.
        EXPECT_TRUE(QTest::qWaitFor([&] { return std::abs(number("status a position") - 2500) <= 50; }, 10'000))
            << number("status a position");
        const qint64 landed = number("status a position");
        wait(300);
        EXPECT_NEAR(number("status a position"), landed, 2) << "a seek does not play on by itself";
        ask("Play a");
        EXPECT_EQ(ask("status a mode"), "playing");
        EXPECT_TRUE(waitForPosition("a", 2600)) << "it plays on from there";

        ask("set a time format frames");
        ask("seek a to 50");
        EXPECT_TRUE(QTest::qWaitFor([&] { return std::abs(number("status a position") - 50) <= 5; }, 10'000))
            << "frames of sound are hundredths of a second";
        ask("close a");
    }
}

// A speed is a seek at the new rate: the song plays that much faster or
// slower, and the speed stays with the device across a new play.
TEST_F(GstEngineScripted, SpeedSetsTheRateTheSongPlaysAt)
{
    ASSERT_EQ(open(media.wav("tone.wav", 10.0)), MciError::None);
    ask("play a");
    const struct Case {
        QByteArray speed;
        double rate;
    } cases[] = {{"2000", 2.0}, {"500", 0.5}, {"1000", 1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed.constData());
        ask("set a speed " + c.speed);
        EXPECT_EQ(ask("status a mode"), "playing");
        EXPECT_TRUE(QTest::qWaitFor([&] { return sink().playedRate == c.rate; }, 10'000)) << sink().playedRate;
        const qint64 at = number("status a position");
        ASSERT_TRUE(waitForPosition("a", at + 100));
        const Advance advance = advanceDuring("a", 300);
        EXPECT_LE(advance.moved, c.rate * double(advance.elapsed) + 60) << "no faster than its speed";
    }
    ask("set a speed 2000");
    ask("play a from 0");
    EXPECT_TRUE(QTest::qWaitFor([&] { return sink().playedRate == 2.0; }, 10'000)) << "the speed stays";
}

// However fast or slow it plays, to its end or not, a file keeps its
// length, and its position never passes it. (At a high speed the sound
// sink reports places past the end of a WAV file.)
TEST_F(GstEngine, SpeedNeverChangesTheLength)
{
    ASSERT_EQ(open(media.wav("tone.wav", 4.0)), MciError::None);
    for (const int speed : {2000, 500, 4000, 30000, 100000, 250, 1000}) {
        SCOPED_TRACE(speed);
        ask("play a from 3600");
        ask("set a speed " + QByteArray::number(speed));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                EXPECT_LE(number("status a position"), 4000);
                return ask("status a mode") != "playing";
            },
            20'000))
            << "the song never ends";
        EXPECT_EQ(number("status a length"), 4000);
        EXPECT_EQ(number("status a position"), 4000);
    }
    ask("set a time format frames");
    EXPECT_EQ(number("status a length"), 400);
}

// MPEG program streams only estimate their length until they have played.
TEST_F(GstEngine, TheEndStopsWithThePositionAtTheLength)
{
    const struct Case {
        QString file;
        qint64 frames;
    } cases[] = {{media.wav("short.wav", 1.0), 100}, {media.mpg("short.mpg", 2.0), 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        ASSERT_EQ(open(c.file), MciError::None);
        ask("set a time format frames");
        ask("play a from 0 to " + ask("status a length"));
        ASSERT_TRUE(waitForMode("a", "stopped", 6000));
        EXPECT_EQ(number("status a length"), c.frames);
        EXPECT_EQ(number("status a position"), c.frames);
        ask("play a");
        EXPECT_EQ(ask("status a mode"), "stopped") << "nothing is left to play";
        ask("play a from 0");
        EXPECT_EQ(ask("status a mode"), "playing") << "a new play starts again";
        ask("close a");
    }
}

// A file that breaks while it plays stops there for good, at its end as far
// as a player waiting for the end can tell.
TEST_F(GstEngine, AFileThatBreaksWhilePlayingEndsThere)
{
    ASSERT_EQ(open(media.brokenMidi("broken.mid")), MciError::None);
    const qint64 length = number("status a length");
    EXPECT_GT(length, 3000);
    QElapsedTimer clock;
    clock.start();
    ask("play a");
    wait(300);
    EXPECT_LE(number("status a position"), clock.elapsed() + 100) << "it plays from its start";
    ASSERT_TRUE(waitForMode("a", "stopped", 8000));
    EXPECT_EQ(number("status a length"), length);
    EXPECT_EQ(number("status a position"), length);
    ask("set a time format frames");
    EXPECT_EQ(number("status a position"), number("status a length"));
    for (const QByteArray command : {"play a from 0", "resume a", "seek a to 0", "set a speed 2000",
                                     "setaudio a volume to 500", "setaudio a left volume to 0"}) {
        EXPECT_EQ(error(command), MciError::CannotPlay) << command.constData();
    }
    EXPECT_EQ(error("close a"), MciError::None);

    // A play from past the break runs into it on the way there.
    ASSERT_EQ(open(media.path("broken.mid")), MciError::None);
    EXPECT_EQ(error("play a from 3500"), MciError::CannotPlay);
    EXPECT_EQ(ask("status a mode"), "stopped");
}

TEST_F(GstEngine, PlayFromToStopsAtTo)
{
    ASSERT_EQ(open(media.wav("tone.wav", 4.0)), MciError::None);
    QElapsedTimer clock;
    clock.start();
    ask("play a from 1000 to 1500");
    const qint64 from = number("status a position");
    EXPECT_GE(from, 980);
    EXPECT_LE(from, 1000 + clock.elapsed() + 30);
    ASSERT_TRUE(waitForMode("a", "stopped", 5000));
    EXPECT_GT(clock.elapsed(), 300);
    EXPECT_EQ(number("status a position"), 1500);
    ask("play a from 3000");
    EXPECT_TRUE(waitForPosition("a", 3100)) << "a later play without to goes on to the end";
}

TEST_F(GstEngine, TimeFormatsAreMillisecondsOrFrames)
{
    ASSERT_EQ(open(media.wav("tone.wav", 3.0)), MciError::None);
    ASSERT_EQ(open(media.avi("clip.avi", 2.0), "v"), MciError::None);
    EXPECT_EQ(number("status a length"), 3000) << "milliseconds after open";
    EXPECT_EQ(number("status v length"), 2000);
    ask("set a time format frames");
    ask("set v time format frames");
    EXPECT_EQ(number("status a length"), 300) << "100 nominal frames a second of sound";
    EXPECT_EQ(number("status v length"), 50) << "the video's own 25 frames a second";
    ask("seek v to 25");
    ask("set v time format ms");
    EXPECT_EQ(number("status v position"), 1000);
}

// The player reads the length right after open and play. An MP3 without a
// header that tells it gets it counted at open; should its parser have seen
// enough by then to guess, the guess may still settle a little.
TEST_F(GstEngine, Mp3HasItsLengthRightAfterOpenWithOrWithoutAHeader)
{
    const struct Case {
        QString file;
        qint64 settles; // how far the length may move after open, ms
    } cases[] = {
        {media.mp3("xing.mp3", 2.0), 0},
        {media.bareMp3("cbr.mp3", 2.0, false), 100},
        {media.bareMp3("vbr.mp3", 2.0, true), 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        ASSERT_EQ(open(c.file), MciError::None);
        const qint64 atOpen = number("status a length");
        EXPECT_NEAR(atOpen, 2000, 100);
        ask("set a time format frames");
        EXPECT_NEAR(number("status a length"), 200, 10);
        ask("set a time format ms");
        ask("play a from 0");
        EXPECT_NEAR(number("status a length"), atOpen, c.settles) << "right after play";
        wait(300);
        EXPECT_NEAR(number("status a length"), atOpen, c.settles) << "while it plays";
        ASSERT_TRUE(waitForMode("a", "stopped", 6000));
        const qint64 length = number("status a length");
        EXPECT_NEAR(length, atOpen, c.settles);
        EXPECT_EQ(number("status a position"), length);
        ask("close a");
    }
}

// The library's file types (and Ogg), each opened, measured and played. An
// MPEG program stream's length is an estimate until it has played.
TEST_F(GstEngine, EveryLibraryFormatPlays)
{
    const QString mpg = media.mpg("clip.mpg", 2.0);
    const QString mpeg = media.path("clip.mpeg");
    ASSERT_TRUE(QFile::copy(mpg, mpeg));
    const struct Case {
        QString file;
        qint64 length;
        qint64 tolerance;
    } cases[] = {
        {media.wav("a.wav", 2.0), 2000, 5},    {media.mp3("a.mp3", 2.0), 2000, 100},
        {media.ogg("a.ogg", 2.0), 2000, 20},   {media.wma("a.wma", 2.0), 2000, 100},
        {media.midi("a.mid"), 2000, 300},      {media.avi("a.avi", 2.0), 2000, 5},
        {media.wmv("a.wmv", 2.0), 2000, 100},  {mpg, 2000, 900},
        {mpeg, 2000, 900},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        ASSERT_EQ(open(c.file), MciError::None);
        EXPECT_NEAR(number("status a length"), c.length, c.tolerance);
        ask("play a from 0");
        EXPECT_TRUE(waitForPosition("a", 100));
        ask("close a");
    }
}

TEST_F(GstEngine, TwoAliasesPlayAtOnce)
{
    ASSERT_EQ(open(media.wav("one.wav", 5.0)), MciError::None);
    ASSERT_EQ(open(media.mp3("two.mp3", 5.0), "b"), MciError::None);
    ask("play a");
    ask("play b");
    // A cross-fade step: one falls while the other rises.
    for (int v = 0; v <= 1000; v += 100) {
        ask("setaudio a Volume to " + QByteArray::number(1000 - v));
        ask("setaudio b Volume to " + QByteArray::number(v));
    }
    EXPECT_TRUE(waitForPosition("a", 300));
    EXPECT_TRUE(waitForPosition("b", 300));
    EXPECT_EQ(number("status a volume"), 0);
    EXPECT_EQ(number("status b volume"), 1000);
    ask("close a");
    EXPECT_EQ(error("status a mode"), MciError::UnknownAlias);
    EXPECT_EQ(ask("status b mode"), "playing");
    ask("close all");
    EXPECT_EQ(error("status b mode"), MciError::UnknownAlias);
    EXPECT_EQ(open(media.path("one.wav")), MciError::None) << "a closed alias can be opened again";
}

// Names that hold blanks, quotes, command words, escapes and line breaks
// open the file they name under the alias the command gives, and nothing
// else happens.
TEST_F(GstEngine, FileNamesCannotChangeTheCommand)
{
    const QString source = media.wav("source.wav", 1.0);
    const QString names[] = {
        "two words.wav",
        "a \"quoted\" name.wav",
        "x.wav\" Alias b parent 1 Style 2",
        "x.wav Alias b",
        "new\nline.wav",
        "per%20cent.wav",
        "\xc3\xbc and $(touch gotcha); `x`.wav",
    };
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QString file = media.path(name);
        ASSERT_TRUE(QFile::copy(source, file));
        ASSERT_EQ(open(file), MciError::None);
        EXPECT_EQ(number("status a length"), 1000);
        EXPECT_EQ(error("status b mode"), MciError::UnknownAlias);
        ask("close a");
    }
    EXPECT_FALSE(QFile::exists(QDir::current().filePath("gotcha")));

    // A name that is not valid text is still one file.
    const QByteArray bytes = QFile::encodeName(media.path("")) + "/raw \x80\xff name.wav";
    ASSERT_EQ(std::rename(QFile::encodeName(source).constData(), bytes.constData()), 0);
    ASSERT_EQ(error("open " + platform::mciFileToken(bytes) + " alias a"), MciError::None);
    EXPECT_EQ(number("status a length"), 1000);
    ask("close a");

    // The quoted form, for names without a double quote.
    EXPECT_EQ(error("open \"" + QFile::encodeName(media.path("two words.wav")) + "\" alias q"), MciError::None);
    EXPECT_EQ(number("status q length"), 1000);
}

TEST_F(GstEngine, BadInputGetsAnErrorAndLeavesTheDeviceAlone)
{
    const QString wav = media.wav("tone.wav", 3.0);
    const QString missing = media.path("missing.mp3");
    const QString vanished = media.wav("vanished.wav", 1.0);
    ASSERT_TRUE(QFile::remove(vanished));
    ASSERT_EQ(open(wav), MciError::None);
    const struct Case {
        QByteArray command;
        MciError error;
    } cases[] = {
        {"open " + token(missing) + " alias b", MciError::FileNotFound},
        {"open " + token(vanished) + " alias b", MciError::FileNotFound},
        {"open " + token(media.text("list.txt")) + " alias b", MciError::CannotPlay},
        {"open " + token(media.text("fake.mp3")) + " alias b", MciError::CannotPlay},
        {"open " + token(media.path("")) + " alias b", MciError::FileNotFound},
        {"open " + token(wav) + " alias a", MciError::AliasInUse},
        {"open " + token(wav) + " type MPEGVideo alias b parent 999999 Style 1", MciError::None},
        {"close b", MciError::None},
        {"status b mode", MciError::UnknownAlias},
        {"play b", MciError::UnknownAlias},
        {"seek b to 0", MciError::UnknownAlias},
        {"setaudio b volume to 5", MciError::UnknownAlias},
        {"play b from 0 to -1", MciError::UnknownAlias},
        {"seek b to x", MciError::UnknownAlias},
        {"status b speed", MciError::UnknownAlias},
        {"close b now", MciError::UnknownAlias},
        {"play a from 0 to -1", MciError::OutOfRange},
        {"play a from 5 to 1", MciError::OutOfRange},
        {"play a from x", MciError::BadNumber},
        {"seek a to 1.5", MciError::BadNumber},
        {"explode a", MciError::UnknownCommand},
        {"status a mode\n", MciError::BadCharacter},
        {"status a position", MciError::None},
        {"seek a to 2147483647", MciError::None},
        {"set a speed 100000", MciError::None},
        {"put a window at 0 0 0 0", MciError::None},
    };
    for (const Case& c : cases) {
        const platform::MciReply reply = send(c.command);
        EXPECT_EQ(MciError(reply.code), c.error) << c.command.constData();
        if (reply.code != 0) {
            EXPECT_TRUE(reply.text.isEmpty()) << c.command.constData();
        }
    }
    EXPECT_EQ(ask("status a mode"), "stopped");
    EXPECT_EQ(number("status a position"), 3000) << "a seek past the end goes to the end";
}

TEST_F(GstEngine, RandomCommandsOnAnOpenDeviceNeverBreakIt)
{
    ASSERT_EQ(open(media.wav("tone.wav", 3.0)), MciError::None);
    const QByteArray commands[] = {
        "play a", "pause a", "stop a", "resume a", "seek a to 1000", "seek a to 0", "play a from 200 to 900",
        "set a speed 3000", "set a speed 250", "set a speed 1000", "setaudio a left volume to 0",
        "setaudio a volume to 700", "set a time format frames", "set a time format ms", "status a position",
        "status a length", "status a mode", "put a window at 0 0 10 10", "play a from 2999",
    };
    std::srand(7);
    for (int i = 0; i < 150; ++i) {
        const QByteArray& command = commands[std::rand() % std::size(commands)];
        EXPECT_EQ(send(command).code, 0u) << command.constData();
        if (i % 10 == 0)
            wait(20);
    }
    const QByteArray mode = ask("status a mode");
    EXPECT_TRUE(mode == "playing" || mode == "paused" || mode == "stopped") << mode.constData();
    ask("set a time format ms");
    EXPECT_LE(number("status a position"), 3000);
    ask("close a");
}

// A stream may announce a new length before it can tell it: the length
// known stays until the stream tells another.
TEST_F(GstEngineScripted, TheLengthStaysUntilTheStreamTellsANewOne)
{
    ASSERT_EQ(open(media.wav("tone.wav", 3.0)), MciError::None);
    ask("play a");
    wait(300);
    EXPECT_EQ(number("status a length"), 3000);
    sink().hideLength = true;
    sink().announceNewLength();
    EXPECT_EQ(number("status a length"), 3000) << "not how far it has played";
    ask("set a time format frames");
    EXPECT_EQ(number("status a length"), 300);
    sink().hideLength = false;
    EXPECT_EQ(number("status a length"), 300);
}

// The sink may report the end just after the engine last read what the
// device reported, and just before a new play seeks: that end is the old
// play's, and the new one plays on to its own.
TEST_F(GstEngineScripted, AnEndReportedBeforeASeekBelongsToThePlayBefore)
{
    ASSERT_EQ(open(media.wav("tone.wav", 2.0)), MciError::None);
    ask("play a");
    wait(300);
    sink().endBeforeNextSeek = true;
    QElapsedTimer clock;
    clock.start();
    ask("play a from 500");
    ASSERT_FALSE(sink().endBeforeNextSeek) << "the play sought";
    EXPECT_EQ(ask("status a mode"), "playing");
    EXPECT_TRUE(waitForPosition("a", 600)) << "it plays on";
    EXPECT_LE(number("status a position"), 500 + clock.elapsed() + 60) << "from where it sought";
    ASSERT_TRUE(waitForMode("a", "stopped", 5000)) << "its own end still stops it";
    EXPECT_EQ(number("status a position"), 2000);
}

// A speed is a seek at the new rate: when the stream cannot seek, the speed
// stays as it was and the command says so.
TEST_F(GstEngineScripted, ASpeedTheStreamCannotTakeIsAnError)
{
    ASSERT_EQ(open(media.wav("tone.wav", 10.0)), MciError::None);
    ask("play a");
    ASSERT_TRUE(waitForPosition("a", 100));
    sink().refuseSeeks = true;
    EXPECT_EQ(error("set a speed 2000"), MciError::CannotPlay);
    EXPECT_EQ(ask("status a mode"), "playing");
    EXPECT_EQ(sink().playedRate, 1.0);
    sink().refuseSeeks = false;
    ask("play a from 0");
    EXPECT_TRUE(waitForPosition("a", 100));
    EXPECT_EQ(sink().playedRate, 1.0) << "the next play does not take the speed up";
    EXPECT_EQ(error("set a speed 2000"), MciError::None);
    EXPECT_TRUE(QTest::qWaitFor([&] { return sink().playedRate == 2.0; }, 10'000));
}

} // namespace
