// Songs one after another through the real order of play, the progress
// tick and the cross-fade, ticked at their real timers' pace on the real
// engine: songs a little longer than the default cross-fade, and a tick
// that comes in while a song is being started.
#include "support/PlayerFixture.h"

#include "player/CueList.h"
#include "player/Media.h"

#include <QElapsedTimer>
#include <QListWidget>
#include <QTest>
#include <QTimer>

using namespace corvane;
using player::PlayOutcome;
using test::PlayerFixture;

namespace {

class PlayThrough : public PlayerFixture {
protected:
    // Ticks tmrPlay every 50 ms, and tmrFade at its interval while it runs,
    // as their real timers would, until `done` or the time is up.
    bool runUntil(const std::function<bool()>& done, int timeoutMs)
    {
        QElapsedTimer clock;
        clock.start();
        qint64 nextPlay = 50, nextFade = 0;
        while (!done()) {
            if (clock.elapsed() > timeoutMs)
                return false;
            QTest::qWait(5);
            const qint64 now = clock.elapsed();
            if (now >= nextPlay) {
                player().progress.tmrPlay_Timer();
                nextPlay = now + 50;
            }
            if (!player().tmrFade.isActive()) {
                nextFade = now + player().tmrFade.interval();
            } else if (now >= nextFade) {
                player().fade.tmrFade_Timer();
                nextFade = now + player().tmrFade.interval();
            }
        }
        return true;
    }

    double seconds() const
    {
        return double(Media::MciGetPosition(part->CurrentAlias)) / part->FramesPerSecond;
    }

    // Every file the order of play starts, with where the song before it
    // stood then and where that song's cross-fade marker stood.
    struct Start {
        QString file;
        double before = -1;
        double marker = -1;
    };
    QList<Start> starts;

    void recordStarts()
    {
        const auto play = player().order.PlaySong;
        player().order.PlaySong = [this, play](const QString& filename) {
            Start start{filename};
            player::PlayerControls& c = player().controls;
            if (!player().CurrentAlias.isEmpty() && player().FramesPerSecond > 0) {
                start.before = seconds();
                start.marker = c.picSongProgress->scaleLeft(c.lblStartFade);
            }
            starts << start;
            return play(filename);
        };
    }
};

// With "Quick" (a cross-fade of 5 s) and songs of 5.07 s the marker would
// stand 0.07 s into each song: every song ended at once, the fades
// overlapped and the music stopped. Each song plays to its marker, which
// stands after its fade-in, and the next one starts.
TEST_F(PlayThrough, SongsALittleLongerThanTheCrossFadePlayOneAfterAnother)
{
    ASSERT_TRUE(player().menus.mnuQuickFade->isChecked());
    const QStringList songs = {media.mp3("A - One.mp3", 5.07), media.mp3("B - Two.mp3", 5.07),
                               media.mp3("C - Three.mp3", 5.07)};
    for (const QString& song : songs) {
        addSong(song);
        player().lstNowPlaying.AddItem(song);
    }
    player().lstNowPlaying.ListIndex = 0;
    recordStarts();
    ASSERT_EQ(player().order.PlayChosen(songs[0]), PlayOutcome::Played);
    // The third song plays on: its time moves on the next second.
    const auto thirdPlaysOn = [&] {
        return starts.size() >= 3 && player().controls.lblRunningTime->text() == QLatin1String("0:01/0:05");
    };
    ASSERT_TRUE(runUntil(thirdPlaysOn, 30'000)) << starts.size() << " songs started";

    QStringList started;
    for (const Start& start : starts)
        started << start.file;
    EXPECT_EQ(started, songs) << "none skipped, none twice";
    for (int i = 1; i < starts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GT(starts[i].marker, 3.0) << "after the song before had faded in";
        EXPECT_LT(starts[i].marker, 5.07);
        EXPECT_GE(starts[i].before, starts[i].marker - 0.1) << "the song before played to its marker";
    }
    EXPECT_EQ(musicHistory(), songs);
    for (const QString& song : songs)
        EXPECT_EQ(playCount(song), 1);
    EXPECT_EQ(player().controls.lblFileNowPlaying->text(), songs[2]);
    EXPECT_EQ(mode(player().CurrentAlias), "playing");
    EXPECT_TRUE(player().controls.lblNoFile->isHidden());
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

// A tick inside a song's start (the start lets timers run) found the song
// before at its marker and took the cue list's head, or moved on in the
// queue, for a start that then refused it as busy: that file never played.
// It chooses nothing there; the file plays at the end of the new song.
TEST_F(PlayThrough, ATickInsideASongsStartTakesNothingFromTheOrderOfPlay)
{
    const QString before = media.wav("Before.wav", 8.0);
    const QString opened = media.wav("Opened.wav", 8.0);
    const QString next = media.wav("Next.wav", 8.0);
    player::CueList cue;
    QListWidget cuedTexts;
    cue.lstCuedSongs = &cuedTexts;
    player().order.cue = &cue;
    const struct Case {
        const char* what;
        bool cued;
    } cases[] = {{"the cue list's head", true}, {"the queue's next entry", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player().imgStopOver_Click();
        player().lstNowPlaying.items = {before, next};
        player().lstNowPlaying.ListIndex = 0;
        if (c.cued)
            cue.AddFile(next, "Next");
        ASSERT_TRUE(player().PlaySong(before));
        Media::MciSeek(player().CurrentAlias, 6 * player().FramesPerSecond); // past its marker

        bool inside = false;
        QTimer::singleShot(0, [&] {
            inside = player().SongStarting;
            player().progress.tmrPlay_Timer();
        });
        ASSERT_TRUE(player().PlaySong(opened)); // a file the user opened
        ASSERT_TRUE(inside) << "the tick ran inside the start";
        EXPECT_EQ(player().controls.lblFileNowPlaying->text(), opened);
        EXPECT_EQ(cue.ListCount(), c.cued ? 1 : 0);
        EXPECT_EQ(player().lstNowPlaying.ListIndex, 0);

        player().EndOfSongCode();
        EXPECT_EQ(player().controls.lblFileNowPlaying->text(), next);
        EXPECT_EQ(cue.ListCount(), 0);
    }
    player().order.cue = nullptr;
}

} // namespace
