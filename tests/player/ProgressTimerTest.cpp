// The song's progress against the real engine on generated files: the
// thumb and the running time follow the device, the next song starts at the
// cross-fade marker or at the end (once), a click on the bar and a drag of
// the thumb seek. Songs are started through the player's seam the way a
// song starts: on the other alias, its length on the bar, the marker before
// its end.
#include "app/window/MenuTree.h"
#include "app/window/PartMenus.h"
#include "platform/media/GstMciEngine.h"
#include "platform/system/Random.h"
#include "player/Media.h"
#include "player/PlayerPart.h"
#include "player/SongTitle.h"
#include "support/TestMedia.h"

#include <QAction>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMainWindow>
#include <QScopeGuard>
#include <QTest>
#include <gtest/gtest.h>

using namespace corvane;
using player::PlayOutcome;

namespace {

constexpr int kBarPixels = 300;

class Progress : public ::testing::Test {
protected:
    Progress()
    {
        platform::setMciEngine(&engine);
        player.progress.tmrPlay.stop(); // the test ticks
        surface.resize(640, 200);
        c.picSongProgress->parentWidget()->setGeometry(0, 0, 400, 100);
        c.picSongProgress->setGeometry(0, 0, kBarPixels, 17);
        surface.show();
        c.lblTrack->setText("Artist - Title");
        player.progress.TotalTimeText = [this] { return total; };
        player.order.PlaySong = [this](const QString& filename) { return start(filename); };
    }

    ~Progress() override
    {
        Media::MciClose("a");
        Media::MciClose("b");
        platform::setMciEngine(nullptr);
    }

    // Starts the file on the alias not playing, as a song starts.
    PlayOutcome start(const QString& filename)
    {
        const QString alias = player.CurrentAlias == "a" ? "b" : "a";
        if (!player.CurrentAlias.isEmpty())
            positionsAtStart << double(Media::MciGetPosition(player.CurrentAlias)) / player.FramesPerSecond;
        played << filename;
        // A loaded machine can take longer to open a file than the engine
        // waits: these tests are about what follows, so they try again.
        bool opened = false;
        for (int attempt = 0; attempt < 3 && !opened; ++attempt) {
            Media::MciClose(alias);
            opened = Media::MciOpen(picture.winId(), alias, filename, "MPEGVideo") == "Success";
        }
        if (!opened)
            return PlayOutcome::Refused;
        QString from, to;
        Media::MciPlay(alias, from, to);
        player.CurrentAlias = alias;
        player.FramesPerSecond = Media::MciGetFrameRate(alias);
        player.PlaybackStopped = false;
        const double seconds = double(Media::MciGetLengthFrames(alias)) / player.FramesPerSecond;
        c.picSongProgress->setScaleWidth(seconds);
        c.picSongProgress->setScaleLeft(c.lblStartFade, seconds - markerFromEnd);
        return PlayOutcome::Played;
    }

    // Ticks the playback timer until `done` or the time is up.
    bool tickUntil(const std::function<bool()>& done, int timeoutMs)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            QTest::qWait(20);
            player.progress.tmrPlay_Timer();
            if (done())
                return true;
        }
        return false;
    }

    double seconds() const
    {
        return double(Media::MciGetPosition(player.CurrentAlias)) / player.FramesPerSecond;
    }

    // The device plays on from `target`, where a seek put it when `since`
    // was started (a loaded machine may take its time after that).
    void expectPlayingFrom(double target, const QElapsedTimer& since) const
    {
        const double at = seconds();
        EXPECT_GE(at, target - 0.1);
        EXPECT_LE(at, target + since.elapsed() / 1000.0 + 0.15);
    }

    test::TestMedia media;
    platform::GstMciEngine engine;
    QWidget picture;
    QWidget surface;
    QMainWindow menuWindow;
    app::MenuTree menus{menuWindow};
    player::PlayerPart player{&surface, new QWidget(&surface), new QWidget(&surface), [] {},
                              app::playerMenus(menus)};
    player::PlayerControls& c = player.controls;
    QString total = "0:03";
    double markerFromEnd = 0.8;
    QStringList played;
    QList<double> positionsAtStart; // where the song before stood when the next one started
};

TEST_F(Progress, TheThumbAndTheRunningTimeFollowTheSong)
{
    total = "0:30";
    ASSERT_EQ(start(media.wav("thirty.wav", 30.0)), PlayOutcome::Played);
    ASSERT_TRUE(QTest::qWaitFor([&] { return seconds() > 0.3; }, 10'000));
    const double before = seconds();
    player.progress.tmrPlay_Timer();
    const double after = seconds();
    const double centre = player.progress.thumbLeft() + player.progress.thumbWidth() / 2;
    EXPECT_GE(centre, before - 0.011) << "the thumb's centre at the second the tick read";
    EXPECT_LE(centre, after + 0.011);
    EXPECT_GT(centre, 0);
    EXPECT_EQ(c.lblRunningTime->text(), player::minutesSeconds(centre) + "/0:30");
    EXPECT_EQ(played.size(), 1) << "not at the marker";

    // No length text: the time reads 0:00/0:00.
    total.clear();
    player.progress.tmrPlay_Timer();
    EXPECT_EQ(c.lblRunningTime->text(), "0:00/0:00");

    // A frame rate of 0 moves nothing and divides by nothing.
    const double left = player.progress.thumbLeft();
    player.FramesPerSecond = 0;
    c.lblRunningTime->setText("0:01/0:03");
    QTest::qWait(100);
    player.progress.tmrPlay_Timer();
    EXPECT_EQ(player.progress.thumbLeft(), left);
    EXPECT_EQ(c.lblRunningTime->text(), "0:01/0:03");

    // Stopped: the tick leaves everything.
    player.FramesPerSecond = 100;
    player.PlaybackStopped = true;
    player.progress.tmrPlay_Timer();
    EXPECT_EQ(player.progress.thumbLeft(), left);
}

TEST_F(Progress, RunningTimesAsMinutesAndSeconds)
{
    const std::pair<double, const char*> cases[] = {{0, "0:00"}, {59.4, "0:59"}, {59.6, "1:00"}, {185, "3:05"},
                                                    {3600, "60:00"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(player::minutesSeconds(seconds), text) << seconds;
}

TEST_F(Progress, TheNextSongStartsAtTheMarkerInEachOrderOfPlay)
{
    const QString f1 = media.wav("one.wav", 1.6), f2 = media.wav("two.wav", 1.6), f3 = media.wav("three.wav", 1.6);
    player::CueList cue;
    QListWidget cuedTexts;
    cue.lstCuedSongs = &cuedTexts;
    player.order.cue = &cue;
    player.order.GetSongPath = [&](qint64 id) { return id == 7 ? f3 : QString(); };
    player.order.FileNowPlaying = [&] { return played.last(); };
    QAction shuffle;
    shuffle.setCheckable(true);
    player.order.switches.mnuShuffle = &shuffle;

    struct Case {
        const char* what;
        std::function<void()> set;
        QStringList next; // what follows f1, in order
    };
    class FixedRandom : public platform::Random {
        double fraction() override { return 0.9; } // of 2: entry 2
    } random;
    // The program's random numbers are its own again however the test ends.
    const auto ownRandom = qScopeGuard([] { platform::setRandom(nullptr); });
    const Case cases[] = {
        {"the queue in order", [] {}, {f2, f3, f1}},
        {"shuffle", [&] { shuffle.setChecked(true); platform::setRandom(&random); }, {f3}},
        {"repeat", [&] { c.repeat.plain->show(); c.noRepeat.plain->hide(); }, {f1, f1}},
        {"a cued path, then a cued SongID",
         [&] {
             cue.lstCuedSongsPath.items = {"\"" + f2 + "\"", "7"};
             cue.CueHeadIsPath = true;
         },
         {f2, f3, f2}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Media::MciClose("a");
        Media::MciClose("b");
        player.CurrentAlias.clear();
        played.clear();
        positionsAtStart.clear();
        player.lstNowPlaying.items = {f1, f2, f3};
        player.lstNowPlaying.ListIndex = 0;
        k.set();
        player.order.PlayChosen(f1);
        ASSERT_TRUE(tickUntil([&] { return played.size() == 1 + k.next.size(); }, 10000 * int(k.next.size())));
        EXPECT_EQ(played.mid(1), k.next);
        for (const double at : positionsAtStart)
            EXPECT_GE(at, 1.6 - markerFromEnd - 0.05) << "started at the marker, not before";
        shuffle.setChecked(false);
        platform::setRandom(nullptr);
        c.repeat.plain->hide();
        c.noRepeat.plain->show();
        cue.CueHeadIsPath = cue.CuePending = false;
    }
    player.order.cue = nullptr;
}

TEST_F(Progress, ASongAtItsEndEndsOnceUntilItIsPlayedAgain)
{
    markerFromEnd = -5; // the marker beyond the end: only the end ends the song
    ASSERT_EQ(start(media.wav("short.wav", 1.0)), PlayOutcome::Played);
    QStringList asked;
    player.lstNowPlaying.items = {"/m/next.mp3"};
    player.order.PlaySong = [&](const QString& f) { asked << f; return PlayOutcome::Played; }; // nothing starts
    ASSERT_TRUE(tickUntil([&] { return !asked.isEmpty(); }, 10000));
    EXPECT_EQ(Media::MciGetPercent(player.CurrentAlias), 100);
    tickUntil([] { return false; }, 300);
    EXPECT_EQ(asked.size(), 1) << "at 100 % tick after tick: once";

    player.progress.picSongProgress_MouseDown(1, 0, 0.2, 0); // back to the start: it plays again
    ASSERT_TRUE(tickUntil([&] { return asked.size() == 2; }, 10000));
}

TEST_F(Progress, AClickOnTheBarSeeksThere)
{
    ASSERT_EQ(start(media.wav("ten.wav", 10.0)), PlayOutcome::Played);
    QElapsedTimer since;
    since.start();
    player.progress.picSongProgress_MouseDown(1, 0, 6.0, 0);
    expectPlayingFrom(6.0, since);
    EXPECT_EQ(Media::MciGetMode(player.CurrentAlias), "playing");

    // The mouse on the bar: 90 of 300 pixels of a 10-second scale.
    since.start();
    QTest::mousePress(c.picSongProgress, Qt::LeftButton, {}, QPoint(90, 5));
    expectPlayingFrom(3.0, since);
    int focused = 0;
    player.progress.focusAddress = [&] { ++focused; };
    QTest::mouseRelease(c.picSongProgress, Qt::LeftButton, {}, QPoint(90, 5));
    EXPECT_EQ(focused, 1);

    // Nothing while the marker is dragged or nothing is loaded.
    bool markerDragged = true;
    player.progress.FadeMarkerDragging = [&] { return markerDragged; };
    player.progress.picSongProgress_MouseDown(1, 0, 8.0, 0);
    expectPlayingFrom(3.0, since);
    markerDragged = false;
    c.lblTrack->clear();
    player.progress.picSongProgress_MouseDown(1, 0, 8.0, 0);
    expectPlayingFrom(3.0, since);
}

TEST_F(Progress, DraggingTheThumbMovesItWithThePointerAndSeeks)
{
    QElapsedTimer since;
    since.start();
    ASSERT_EQ(start(media.wav("thirty.wav", 30.0)), PlayOutcome::Played); // 10 pixels a second
    const double width = player.progress.thumbWidth();
    EXPECT_NEAR(width, 1.0, 1e-9);
    c.picSongProgress->setScaleLeft(c.lblProgress, 5);

    QTest::mousePress(c.lblProgress, Qt::LeftButton, {}, QPoint(0, 5));
    EXPECT_TRUE(player.progress.ProgressDragging);
    expectPlayingFrom(0, since); // pressing the thumb does not seek
    since.start();
    QTest::mouseMove(c.lblProgress, QPoint(100, 5)); // 10 seconds to the right
    EXPECT_NEAR(player.progress.thumbLeft(), 15, 1e-9);
    expectPlayingFrom(15, since);

    since.start();
    QTest::mouseMove(c.lblProgress, QPoint(1000, 5));
    EXPECT_NEAR(player.progress.thumbLeft(), 30 - width, 1e-9) << "stops at the bar's end";
    expectPlayingFrom(29, since);
    QTest::mouseMove(c.lblProgress, QPoint(-1000, 5));
    EXPECT_EQ(player.progress.thumbLeft(), 0);

    int focused = 0;
    player.progress.focusAddress = [&] { ++focused; };
    QTest::mouseRelease(c.lblProgress, Qt::LeftButton, {}, QPoint(0, 5));
    EXPECT_FALSE(player.progress.ProgressDragging);
    EXPECT_EQ(focused, 1);
    player.progress.lblProgress_MouseMove(1, 0, 10, 0);
    EXPECT_EQ(player.progress.thumbLeft(), 0) << "no drag after the release";
}

} // namespace
