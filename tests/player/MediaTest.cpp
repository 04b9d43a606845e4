// The texts the module sends and what it makes of the replies, against an
// engine that records and answers from a script.
#include "platform/media/MciTokens.h"
#include "player/Media.h"
#include "support/MediaExpect.h"
#include "support/RecordingMciEngine.h"
#include "support/ScriptedShortPaths.h"

#include <QFile>
#include <QWidget>
#include <gtest/gtest.h>

using namespace corvane;
using platform::MciError;
using Sent = test::RecordingMciEngine::Sent;

namespace {

// The module's buffer form of a command is its text followed by spaces up to the buffer length,
// e.g. padded("Stop a", 10) is "Stop a" plus four spaces. leftJustified does not cut by default,
// so text already longer than length comes back whole.
QByteArray padded(const QByteArray& command, int length)
{
    return command.leftJustified(length, ' ');
}

// The expected result of a failed command comes from the same platform error table that
// mciErrorText reads, so these checks follow that wording instead of copying it.
QString errorText(MciError error)
{
    return QString::fromUtf8(platform::mciErrorText(quint32(error)));
}

// Each case pairs one Media call with every command it must send and the reply length each
// carries: 128 where a reply is read, 0 where none is. The numbers show the scaling: speed 103
// goes out as 1030, volume 37 as 370 and 100 as 1000.
TEST(Media, CommandsAndTheirTexts)
{
    test::RecordingMciEngine engine;
    const struct Case {
        const char* what;
        std::function<QString()> call;
        QList<Sent> sent;
    } cases[] = {
        {"close", [] { return Media::MciClose("a"); }, {{"Close a", 0}}},
        {"close all", [] { return Media::MciCloseAll(); }, {{"Close All", 0}}},
        {"pause", [] { return Media::MciPause("b"); }, {{"Pause b", 0}}},
        {"stop", [] { return Media::MciStop("a"); }, {{"Stop a", 0}}},
        {"resume", [] { return Media::MciResume("a"); }, {{"Resume a", 0}}},
        {"seek", [] { return Media::MciSeek("a", 1234); }, {{"seek a to 1234", 0}, {"Play a", 0}}},
        {"speed", [] { return Media::MciSetSpeed("a", 103); }, {{padded("set a speed 1030", 128), 0}}},
        {"volume all", [] { return Media::MciSetVolume("b", "all", 37); },
         {{padded("setaudio b Volume to 370", 128), 0}}},
        {"volume Left", [] { return Media::MciSetVolume("a", "Left", 50); },
         {{padded("setaudio a Left Volume to 500", 128), 0}}},
        {"volume RIGHT", [] { return Media::MciSetVolume("a", "RIGHT", 0); },
         {{padded("setaudio a RIGHT Volume to 0", 128), 0}}},
        {"volume 100", [] { return Media::MciSetVolume("a", "both", 100); },
         {{padded("setaudio a Volume to 1000", 128), 0}}},
        {"mode", [] { return Media::MciGetMode("a"); }, {{"status a mode", 128}}},
        {"length frames", [] { return QString::number(Media::MciGetLengthFrames("a")); },
         {{"set a time format frames", 0}, {"status a length", 128}}},
        {"length ms", [] { return QString::number(Media::MciGetLengthMs("a")); },
         {{"set a time format ms", 0}, {"status a length", 128}, {"set a time format frames", 0}}},
        {"position", [] { return QString::number(Media::MciGetPosition("a")); }, {{"status a position", 128}}},
        {"volume query", [] { return QString::number(Media::MciGetVolume("a", "all")); },
         {{padded("status a Volume", 128), 128}}},
        {"left volume query", [] { return QString::number(Media::MciGetVolume("a", "left")); },
         {{padded("status a left Volume", 128), 128}}},
    };
    // Clearing the record before each call means each case is compared only with its own commands.
    for (const Case& c : cases) {
        engine.sent.clear();
        const QString result = c.call();
        EXPECT_EQ(engine.sent, c.sent) << c.what;
        // Nothing is scripted here, so every reply is empty: numeric queries give "0", the mode
        // query gives empty text and plain commands give "Success".
        if (QByteArray(c.what).contains("query") || QByteArray(c.what).contains("length") ||
            QByteArray(c.what) == "position") {
            EXPECT_EQ(result, "0") << c.what << ": an empty reply reads as 0";
        } else if (QByteArray(c.what) == "mode") {
            EXPECT_EQ(result, "") << c.what;
        } else {
            EXPECT_EQ(result, "Success") << c.what;
        }
    }
}

// The file name goes out as a file URL with spaces as %20 and double quotes as %22. The quote and
// the words " Alias b" inside the name therefore stay part of that one word and cannot add an
// alias of their own.
TEST(Media, OpenSendsTheFileAsOneEscapedWordInItsBuffer)
{
    test::RecordingMciEngine engine;
    const QString file = "/music/The \"Best\" Of.mp3\" Alias b";
    EXPECT_EQ(Media::MciOpen(1234, "a", file, "MPEGVideo"), "Success");
    ASSERT_EQ(engine.sent.size(), 1);
    // Open is padded to 255, not the 128 the other commands use, and reads no reply.
    EXPECT_EQ(engine.sent[0].command,
              padded("open file:///music/The%20%22Best%22%20Of.mp3%22%20Alias%20b type MPEGVideo Alias a "
                     "parent 1234 Style 1073741824",
                     255));
    EXPECT_EQ(engine.sent[0].replyLength, 0);

    // No file name: the word is empty and the engine turns the command down.
    engine.sent.clear();
    // An empty name leaves two spaces after "open". The engine is scripted to turn that exact text
    // down, and the module hands back that error's text.
    engine.fail("open  type MPEGVideo Alias a parent 0 Style 1073741824", MciError::BadFileName);
    EXPECT_EQ(Media::MciOpen(0, "a", "", "MPEGVideo"), errorText(MciError::BadFileName));
    // The command is still sent once; refusing it is left to the engine.
    EXPECT_EQ(engine.commands(), QList<QByteArray>{"open  type MPEGVideo Alias a parent 0 Style 1073741824"});
}

// The file goes under the short path the short-path service gives it.
TEST(Media, OpenSendsTheFilesShortPath)
{
    // A 300-character directory makes the path long. The scripted short-path service maps it to a
    // shorter one, which is sent in double quotes rather than as a file URL.
    test::RecordingMciEngine engine;
    test::ScriptedShortPaths paths;
    const QString file = "/music/" + QString(300, 'x') + "/song.mp3";
    paths.standIns[file] = "/run/user/1000/corvane-Ab12Cd/0a1b2c3d.mp3";
    EXPECT_EQ(Media::MciOpen(1234, "a", file, "MPEGVideo"), "Success");
    EXPECT_EQ(engine.commands(), QList<QByteArray>{"open \"/run/user/1000/corvane-Ab12Cd/0a1b2c3d.mp3\" type "
                                                   "MPEGVideo Alias a parent 1234 Style 1073741824"});
}

// A command that does not fit its buffer is not sent at all: cut, it could
// name another file or lose its alias.
TEST(Media, ACommandLongerThanItsBufferIsRefusedNotCut)
{
    // The quoted form "open \"name\"" plus rest must fit in 255. Rest is 49 characters and the
    // quotes with "open " take 7, so room is 255 - 7 - 49 = 199. The name fits has exactly 199
    // characters and fills the buffer, and tooLong has one more.
    test::RecordingMciEngine engine;
    const QByteArray rest = " type MPEGVideo Alias a parent 0 Style 1073741824";
    const int room = 255 - int(QByteArray("open \"\"").size() + rest.size());
    const QString fits = "/" + QString(room - 1, 'x');
    const QString tooLong = fits + "y";
    EXPECT_EQ(Media::MciOpen(0, "a", fits, "MPEGVideo"), "Success");
    ASSERT_EQ(engine.sent.size(), 1);
    EXPECT_EQ(engine.sent[0].command.size(), 255);
    EXPECT_TRUE(engine.sent[0].command.endsWith(rest));

    engine.sent.clear();
    EXPECT_EQ(Media::MciOpen(0, "a", tooLong, "MPEGVideo"), errorText(MciError::CommandTooLong));
    EXPECT_EQ(Media::MciOpen(0, "a", fits.left(200) + "\"", "MPEGVideo"), errorText(MciError::CommandTooLong))
        << "a name with a double quote goes escaped, which takes more room";
    // A 120-character alias pushes "set <alias> speed 1000" past its 128-character buffer.
    // Commands report this with the error text, while the volume query reports it as -1.
    EXPECT_EQ(Media::MciSetSpeed(QString(120, 'a'), 100), errorText(MciError::CommandTooLong));
    EXPECT_EQ(Media::MciGetVolume(QString(120, 'a'), "all"), -1);
    // None of the refused commands reached the engine.
    EXPECT_TRUE(engine.sent.isEmpty());
}

// With empty positions, play starts at "0" and asks for the length in frames to end there. Both
// values are written back into the caller's strings: 4321 here.
TEST(Media, PlayFillsInEmptyPositionsAndWritesThemBack)
{
    test::RecordingMciEngine engine;
    engine.answer("status a length", "4321");
    QString from, to;
    EXPECT_EQ(Media::MciPlay("a", from, to), "Success");
    EXPECT_EQ(from, "0");
    EXPECT_EQ(to, "4321");
    EXPECT_EQ(engine.commands(),
              (QList<QByteArray>{"set a time format frames", "status a length", "play a from 0 to 4321"}));
    // The play command is padded to 128 like the other short commands.
    EXPECT_EQ(engine.sent.last().command.size(), 128);

    // Given positions are sent as they are, with no length query.
    engine.sent.clear();
    from = "10";
    to = "20";
    Media::MciPlay("a", from, to);
    EXPECT_EQ(engine.commands(), QList<QByteArray>{"play a from 10 to 20"});
}

// 0 and 100 are sent in the table above, so the accepted range is 0 to 100 inclusive. Anything
// outside it returns "out of volume" before anything is sent.
TEST(Media, VolumeOutOfRangeSendsNothing)
{
    test::RecordingMciEngine engine;
    EXPECT_EQ(Media::MciSetVolume("a", "all", 101), "out of volume");
    EXPECT_EQ(Media::MciSetVolume("a", "left", -1), "out of volume");
    EXPECT_TRUE(engine.sent.isEmpty());
}

// Every status query and the close on "a" are scripted to fail with UnknownAlias.
// expectQueriesFail then checks the failure values of the queries.
TEST(Media, FailuresGiveErrorTextsMinusOneAndERROR)
{
    test::RecordingMciEngine engine;
    for (const char* command : {"status a mode", "status a length", "status a position", "status a Volume",
                                "status a left Volume", "seek a to 5", "Close a"})
        engine.fail(command, MciError::UnknownAlias);
    const QString unknown = errorText(MciError::UnknownAlias);
    test::expectQueriesFail("a");
    EXPECT_EQ(Media::MciClose("a"), unknown);

    engine.sent.clear();
    // A failed seek is still followed by the play command, and the call returns the seek's error
    // text.
    EXPECT_EQ(Media::MciSeek("a", 5), unknown);
    EXPECT_EQ(engine.commands(), (QList<QByteArray>{"seek a to 5", "Play a"})) << "play is sent all the same";

    // A failed time-format command does not make a length query fail.
    engine.fail("set a time format frames", MciError::UnknownCommand);
    engine.answer("status b length", "77");
    EXPECT_EQ(Media::MciGetLengthFrames("b"), 77);
}

// The reply is read like a number: leading spaces are skipped and reading stops at the first
// non-digit. "12abc" gives 12 and "abc" gives 0. Position rounds halves to even ("2.5" gives 2,
// "3.5" gives 4). Volume is the reply over ten with the same rounding: 505 gives 50.5, then 50;
// 515 gives 51.5, then 52; -7 gives -0.7, then -1. A reply past the 32-bit range gives -1 for
// both.
TEST(Media, RepliesAreReadLikeNumbers)
{
    test::RecordingMciEngine engine;
    const struct Case {
        QByteArray reply;
        qint32 position;
        qint32 volume;
    } cases[] = {
        {"1500", 1500, 150}, {"  42", 42, 4},   {"12abc", 12, 1},   {"2.5", 2, 0},       {"3.5", 4, 0},
        {"", 0, 0},          {"abc", 0, 0},     {"-7", -7, -1},     {"505", 505, 50},    {"515", 515, 52},
        {"1000", 1000, 100}, {"5", 5, 0},       {"15", 15, 2},      {"99999999999", -1, -1},
    };
    for (const Case& c : cases) {
        engine.answer("status a position", c.reply);
        engine.answer("status a Volume", c.reply);
        EXPECT_EQ(Media::MciGetPosition("a"), c.position) << c.reply.constData();
        EXPECT_EQ(Media::MciGetVolume("a", "all"), c.volume) << c.reply.constData() << " (halves go to even)";
    }
}

// The percent is position × 100 / length with halves to even: 995 of 1000 is 99.5, then 100; 5 of
// 200 is 2.5, then 2; 3 of 200 is 1.5, then 2. A zero length gives 0. 30000000 × 100 is beyond the
// 32-bit range, and that case also gives 0.
TEST(Media, PercentageRoundsHalvesToEvenAndTrapsArithmetic)
{
    test::RecordingMciEngine engine;
    const struct Case {
        QByteArray length, position;
        qint32 percent;
    } cases[] = {
        {"1000", "995", 100}, {"1000", "994", 99}, {"1000", "0", 0},  {"1000", "1000", 100},
        {"200", "1", 0},      {"200", "3", 2},     {"200", "5", 2},   {"0", "0", 0},
        {"0", "50", 0},       {"100000000", "30000000", 0},           {"3", "1", 33},
    };
    for (const Case& c : cases) {
        engine.answer("status a length", c.length);
        engine.answer("status a position", c.position);
        EXPECT_EQ(Media::MciGetPercent("a"), c.percent) << c.position.constData() << " of " << c.length.constData();
    }
    // The frames format is set once, then length and position are read in that order.
    engine.sent.clear();
    Media::MciGetPercent("a");
    EXPECT_EQ(engine.commands(),
              (QList<QByteArray>{"set a time format frames", "status a length", "status a position"}));
}

// The rate is frames per second of length. The plain engine answers 2000 to both the frames and
// the ms query, which is 2000 frames in 2 s, so 1000.
TEST(Media, FrameRateFromTheTwoLengths)
{
    test::RecordingMciEngine engine;
    engine.answer("status a length", "2000");
    EXPECT_EQ(Media::MciGetFrameRate("a"), 1000) << "2000 frames in 2 seconds";

    // Each length query asks in its own format; answer by the order asked.
    struct Scripted : test::RecordingMciEngine {
        QList<QByteArray> lengths;
        platform::MciReply SendString(const QByteArray& command, int replyLength) override
        {
            if (command.trimmed() == "status a length" && !lengths.isEmpty())
                replies["status a length"] = {0, lengths.takeFirst()};
            return RecordingMciEngine::SendString(command, replyLength);
        }
    };
    Scripted scripted;
    scripted.lengths = {"2000", "50"};
    EXPECT_EQ(Media::MciGetFrameRate("a"), 25);
    scripted.lengths = {"3000", "300"};
    EXPECT_EQ(Media::MciGetFrameRate("a"), 100);
    scripted.lengths = {"1000", "25"};
    EXPECT_EQ(Media::MciGetFrameRate("a"), 25);
    scripted.lengths = {"0", "0"};
    // Zero lengths make the call throw MediaError instead of returning a value.
    EXPECT_THROW(Media::MciGetFrameRate("a"), Media::MediaError) << "the caller's error handling decides";
}

// A zero width makes both sizes come from the window, so the given height 300 is replaced by the
// window's 360. The filled-in sizes are written back to the caller.
TEST(Media, PutWindowTakesAMissingSizeFromTheWindow)
{
    test::RecordingMciEngine engine;
    QWidget form;
    QWidget window(&form); // a picture box: its outer size is its size
    window.setGeometry(10, 10, 640, 360);
    qint32 left = 0, top = 0, width = 0, height = 300;
    EXPECT_EQ(Media::MciPutWindow(window.winId(), "a", left, top, width, height), "Success");
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 360);
    EXPECT_EQ(engine.commands(), QList<QByteArray>{"put a window at 0 0 640 360"});

    // With both sizes non-zero they are sent unchanged, and left and top pass straight through.
    engine.sent.clear();
    width = 100;
    height = 50;
    left = 5;
    Media::MciPutWindow(window.winId(), "b", left, top, width, height);
    EXPECT_EQ(engine.commands(), QList<QByteArray>{"put b window at 5 0 100 50"});
    EXPECT_EQ(width, 100);
}

} // namespace
