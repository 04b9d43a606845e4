// The module against the real engine: every procedure's result on real
// files, as the player will see them.
#include "core/Useful.h"
#include "platform/files/FileNames.h"
#include "platform/media/GstMciEngine.h"
#include "platform/media/MciEngine.h"
#include "platform/files/ShortPaths.h"
#include "player/Media.h"
#include "support/MediaExpect.h"
#include "support/TestMedia.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTest>
#include <QWidget>
#include <cstdio>
#include <gtest/gtest.h>

using namespace corvane;

namespace {

// Installs a GstMciEngine as the engine that the Media functions send to, and removes it when each
// test ends.
class MediaOnEngine : public ::testing::Test {
protected:
    MediaOnEngine() { platform::setMciEngine(&engine); }
    // The destructor body runs before members are destroyed, so the engine is uninstalled before
    // it goes away.
    ~MediaOnEngine() override { platform::setMciEngine(nullptr); }

    // Polls Media::MciGetMode every 10 ms until it matches or timeoutMs passes. QTest::qWait keeps
    // the event loop running, so the engine's queued events are handled between polls.
    bool waitForMode(const QString& alias, const QString& mode, int timeoutMs)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            if (Media::MciGetMode(alias) == mode)
                return true;
            QTest::qWait(10);
        }
        return false;
    }

    test::TestMedia media;
    platform::GstMciEngine engine;
};

TEST_F(MediaOnEngine, EveryProcedureOnASoundFile)
{
    const QString wav = media.wav("Artist - Title.wav", 3.0);
    QWidget picture;
    EXPECT_EQ(Media::MciOpen(picture.winId(), "a", wav, "MPEGVideo"), "Success");
    EXPECT_EQ(Media::MciGetMode("a"), "stopped");
    // A sound file counts in hundredths of a second: 3 s gives 3000 ms, 300 frames at a rate of
    // 100.
    EXPECT_EQ(Media::MciGetLengthMs("a"), 3000);
    EXPECT_EQ(Media::MciGetLengthFrames("a"), 300);
    EXPECT_EQ(Media::MciGetFrameRate("a"), 100);

    QString from, to;
    // from and to are filled as out-parameters with the whole range in frames, here 0 to 300.
    EXPECT_EQ(Media::MciPlay("a", from, to), "Success");
    EXPECT_EQ(from, "0");
    EXPECT_EQ(to, "300");
    EXPECT_EQ(Media::MciGetMode("a"), "playing");

    EXPECT_EQ(Media::MciSetVolume("a", "all", 80), "Success");
    // Setting only the left channel to 20 leaves the right at 80, and "all" still reports 80.
    EXPECT_EQ(Media::MciSetVolume("a", "Left", 20), "Success");
    EXPECT_EQ(Media::MciGetVolume("a", "left"), 20);
    EXPECT_EQ(Media::MciGetVolume("a", "right"), 80);
    EXPECT_EQ(Media::MciGetVolume("a", "all"), 80);
    // 101 is past the top of the volume range accepted here.
    EXPECT_EQ(Media::MciSetVolume("a", "all", 101), "out of volume");
    EXPECT_EQ(Media::MciSetSpeed("a", 103), "Success");

    EXPECT_EQ(Media::MciPause("a"), "Success");
    EXPECT_EQ(Media::MciGetMode("a"), "paused");
    EXPECT_EQ(Media::MciResume("a"), "Success");
    EXPECT_EQ(Media::MciGetMode("a"), "playing");
    QElapsedTimer sinceSeek;
    sinceSeek.start();
    EXPECT_EQ(Media::MciSeek("a", 150), "Success");
    EXPECT_EQ(Media::MciGetMode("a"), "playing") << "seek, then play on from there";
    const qint32 position = Media::MciGetPosition("a");
    EXPECT_GE(position, 145);
    // The upper bound allows the hundredths elapsed since the seek plus 5. For example, 40 ms
    // since the seek allows up to 159.
    EXPECT_LE(position, 150 + sinceSeek.elapsed() / 10 + 5) << "in hundredths of a second";
    EXPECT_EQ(Media::MciStop("a"), "Success");
    EXPECT_EQ(Media::MciGetMode("a"), "stopped");

    // The window rectangle is passed by reference.
    qint32 left = 0, top = 0, width = 320, height = 240;
    EXPECT_EQ(Media::MciPutWindow(picture.winId(), "a", left, top, width, height), "Success");
    EXPECT_EQ(Media::MciClose("a"), "Success");

    // Closed: the failure values.
    const QString unknown = QString::fromUtf8(platform::mciErrorText(quint32(platform::MciError::UnknownAlias)));
    test::expectQueriesFail("a");
    EXPECT_EQ(Media::MciSeek("a", 0), unknown);
    from.clear();
    to.clear();
    // On a closed alias, play reports the unknown-alias text rather than a length error, and to
    // becomes "-1".
    EXPECT_EQ(Media::MciPlay("a", from, to), unknown) << "not a complaint about the length it could not read";
    EXPECT_EQ(to, "-1");
    EXPECT_EQ(Media::MciSetVolume("b", "all", 50), unknown) << "an alias that was never opened";
    // Close all succeeds even when nothing is open.
    EXPECT_EQ(Media::MciCloseAll(), "Success");
}

TEST_F(MediaOnEngine, VideoFramesAreTheVideosOwn)
{
    EXPECT_EQ(Media::MciOpen(0, "b", media.avi("Clip - Live.avi", 2.0), "MPEGVideo"), "Success");
    // A video counts frames at its own rate: 2 s at 25 per second gives 50.
    EXPECT_EQ(Media::MciGetFrameRate("b"), 25);
    EXPECT_EQ(Media::MciGetLengthFrames("b"), 50);
}

// The player's frame rate and percentage on MP3s with and without a header
// that tells their length, and on a file that breaks while it plays (it
// ends there, so a player waiting for 100 percent moves on).
TEST_F(MediaOnEngine, PercentageReaches100WhenTheSongEnds)
{
    for (const QString& file :
         {media.mp3("short.mp3", 1.0), media.bareMp3("bare.mp3", 1.0, true), media.brokenMidi("broken.mid")}) {
        SCOPED_TRACE(file.toStdString());
        EXPECT_EQ(Media::MciOpen(0, "a", file, "MPEGVideo"), "Success");
        // The rate is read right after open, before play.
        EXPECT_EQ(Media::MciGetFrameRate("a"), 100) << "right after open";
        QString from, to;
        Media::MciPlay("a", from, to);
        EXPECT_NEAR(to.toInt(), Media::MciGetLengthFrames("a"), 10) << "estimates may settle";
        // Halfway (the engine's own seek stays there until the next play).
        const qint32 half = Media::MciGetLengthFrames("a") / 2;
        // The seek is sent to the engine directly, so the percentage is read while the position
        // stays at the halfway frame.
        engine.SendString("seek a to " + QByteArray::number(half), 0);
        EXPECT_NEAR(Media::MciGetPercent("a"), 50, 5);
        engine.SendString("play a", 0);
        // After the file plays out, the percentage must be exactly 100 and the position must equal
        // the length.
        ASSERT_TRUE(waitForMode("a", "stopped", 8000));
        EXPECT_EQ(Media::MciGetPercent("a"), 100);
        EXPECT_EQ(Media::MciGetPosition("a"), Media::MciGetLengthFrames("a"));
        Media::MciClose("a");
    }
}

TEST_F(MediaOnEngine, FileNamesCannotReachAnotherAlias)
{
    const QString source = media.wav("source.wav", 1.0);
    // Each name tries to slip a second alias, or a second line, into the open command; "b" must
    // stay unopened and report ERROR.
    for (const QString name : {"x.wav\" Alias b parent 1", "x.wav Alias b", "two\nlines.wav"}) {
        const QString file = media.path(name);
        ASSERT_TRUE(QFile::copy(source, file));
        EXPECT_EQ(Media::MciOpen(0, "a", file, "MPEGVideo"), "Success") << name.toStdString();
        EXPECT_EQ(Media::MciGetLengthMs("a"), 1000);
        EXPECT_EQ(Media::MciGetMode("b"), "ERROR");
        Media::MciClose("a");
    }
}

// The open command holds 255 characters; a library path may hold a
// thousand bytes, non-ASCII letters and double quotes. The file goes under
// its short stand-in and plays.
TEST_F(MediaOnEngine, AFileUnderALongPathOpensAndPlaysUnderItsShortPath)
{
    QString folder = media.path("");
    // Adds folder levels with quotes and non-ASCII letters until the encoded path reaches at least
    // 1000 bytes.
    for (int i = 0; QFile::encodeName(folder).size() < 1000; ++i)
        folder += QStringLiteral("/Die \"Ärzte\" – Jubiläums-Ausgabe %1").arg(i);
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = folder + "/Bela B. - \"Tag mit Schutzumschlag\".wav";
    ASSERT_TRUE(QFile::copy(media.wav("song.wav", 1.0), file));

    EXPECT_EQ(Media::MciOpen(0, "a", file, "MPEGVideo"), "Success");
    EXPECT_EQ(Media::MciGetLengthMs("a"), 1000);
    QString from, to;
    EXPECT_EQ(Media::MciPlay("a", from, to), "Success");
    ASSERT_TRUE(waitForMode("a", "stopped", 5000));
    EXPECT_EQ(Media::MciGetPercent("a"), 100) << "played to its end";
    Media::MciClose("a");

    // The short path must be under 120 bytes, and GetRealPath must map it back to the full name.
    const QString stand = platform::shortPathFor(file);
    EXPECT_LT(QFile::encodeName(stand).size(), 120);
    EXPECT_EQ(Useful::GetRealPath(stand), file) << "the long form of the short path";
    EXPECT_EQ(Media::MciOpen(0, "b", stand, "MPEGVideo"), "Success") << "the player may open the short path itself";
}

// A name in another encoding, kept byte for byte as the import stores it,
// is found and plays.
TEST_F(MediaOnEngine, AFileNamedInAnotherEncodingOpensAndPlays)
{
    // ::rename is given raw bytes, so the name on disk keeps exactly these bytes, and
    // fileNameFromBytes gives the QString the player passes to Media.
    const QByteArray bytes = QFile::encodeName(media.path("")) + "/Caf\xe9 - Cr\xe8me.wav";
    ASSERT_EQ(::rename(QFile::encodeName(media.wav("plain.wav", 1.0)).constData(), bytes.constData()), 0);
    const QString file = platform::fileNameFromBytes(bytes);
    EXPECT_TRUE(Useful::FileExists(file));
    EXPECT_EQ(Media::MciOpen(0, "a", file, "MPEGVideo"), "Success");
    EXPECT_EQ(Media::MciGetLengthMs("a"), 1000);
    Media::MciClose("a");
}

// A still picture named like a song has nothing to play: refused at open,
// so the player never reads a length of 0 from it.
TEST_F(MediaOnEngine, AStillPictureIsRefusedAtOpen)
{
    // Picture files named like songs must fail at open with the CannotPlay text, and every query
    // afterwards fails as it does for an unopened alias.
    const QString cannotPlay = QString::fromUtf8(platform::mciErrorText(quint32(platform::MciError::CannotPlay)));
    for (const QString& file : {media.still("cover.mp3", "jpegenc"), media.still("front.mp3", "pngenc")}) {
        SCOPED_TRACE(file.toStdString());
        EXPECT_EQ(Media::MciOpen(0, "a", file, "MPEGVideo"), cannotPlay);
        test::expectQueriesFail("a");
    }
    // A video with no sound is accepted, because it has a length.
    EXPECT_EQ(Media::MciOpen(0, "a", media.avi("silent.avi", 1.0), "MPEGVideo"), "Success")
        << "pictures without sound but with a length play";
}

} // namespace
