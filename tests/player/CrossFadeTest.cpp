// Cross-fades on the real engine: the tick by tick sequence, the real
// timers, mute, fades that must end, the presets and the marker.
#include "support/PlayerFixture.h"

#include "player/Media.h"
#include "player/ThumbMouse.h"

#include <QAction>
#include <QElapsedTimer>
#include <QMenu>
#include <QTest>
#include <QTimer>

using namespace corvane;
using test::PlayerFixture;

namespace {

class CrossFade : public PlayerFixture {
protected:
    // "a" plays `first`, then `second` starts on "b".
    void twoSongs(double seconds = 8.0)
    {
        ASSERT_TRUE(player().PlaySong(media.wav("First.wav", seconds)));
        ASSERT_TRUE(player().PlaySong(media.wav("Second.wav", seconds)));
    }

    double markerLeft() { return player().controls.picSongProgress->scaleLeft(player().controls.lblStartFade); }
    double scale() { return player().controls.picSongProgress->ScaleWidth(); }
};

TEST_F(CrossFade, TheNextSongRisesByTwoATickWhileTheOldOneFallsThenTheOldIsClosed)
{
    twoSongs();
    EXPECT_EQ(player().CurrentAlias, "b");
    EXPECT_TRUE(player().FadeInIsB);
    EXPECT_TRUE(player().tmrFade.isActive());
    EXPECT_EQ(player().tmrFade.interval(), 60) << "Quick";
    EXPECT_EQ(volume("a"), 100);
    EXPECT_EQ(volume("b"), 0);
    EXPECT_EQ(mode("b"), "playing");

    player().tmrPanning.stop();
    for (int tick = 1; tick <= 49; ++tick) {
        player().fade.tmrFade_Timer();
        ASSERT_EQ(volume("a"), 100 - 2 * tick) << "tick " << tick;
        ASSERT_EQ(volume("b"), 2 * tick) << "tick " << tick;
    }
    player().fade.tmrFade_Timer(); // "a" is at 2: closed; "b" reaches 100
    EXPECT_EQ(mode("a"), "ERROR") << "the old song's alias is closed";
    EXPECT_EQ(volume("b"), 100);
    EXPECT_TRUE(player().tmrFade.isActive());
    player().fade.tmrFade_Timer(); // at the target: the fade is over
    EXPECT_FALSE(player().tmrFade.isActive());
    EXPECT_TRUE(player().tmrPanning.isActive());
    EXPECT_EQ(mode("b"), "playing");

    // A third song goes back to "a" and fades in there.
    ASSERT_TRUE(player().PlaySong(media.wav("Third.wav", 4.0)));
    EXPECT_EQ(player().CurrentAlias, "a");
    EXPECT_FALSE(player().FadeInIsB);
    EXPECT_EQ(volume("a"), 0);
}

TEST_F(CrossFade, TheRealTimerClosesTheOldSong)
{
    twoSongs();
    held.release();
    QElapsedTimer clock;
    clock.start();
    while (mode("a") != "ERROR" && clock.elapsed() < 30'000)
        QTest::qWait(20);
    EXPECT_EQ(mode("a"), "ERROR") << "the fade never closed the old song";
    EXPECT_EQ(mode("b"), "playing");
}

TEST_F(CrossFade, TheFadeRisesToTheVolumeBarsVolume)
{
    player().sound.imgVol_MouseDown(1, 714); // 40
    EXPECT_EQ(player().TargetVolume, 40);
    ASSERT_TRUE(player().PlaySong(media.wav("First.wav", 8.0)));
    EXPECT_EQ(volume("a"), 40) << "a song that does not fade in starts at the bar's volume";
    ASSERT_TRUE(player().PlaySong(media.wav("Second.wav", 8.0)));
    for (int tick = 0; tick < 100 && player().tmrFade.isActive(); ++tick)
        player().fade.tmrFade_Timer();
    EXPECT_FALSE(player().tmrFade.isActive());
    EXPECT_EQ(volume("b"), 40);
    EXPECT_EQ(mode("a"), "ERROR");
}

TEST_F(CrossFade, WhileMutedTheFadeWaitsWithoutTickingAndGoesOnWhenTheSoundComesBack)
{
    ASSERT_TRUE(player().PlaySong(media.wav("First.wav", 8.0)));
    player().sound.mnuMusicMute_Click();
    ASSERT_TRUE(player().PlaySong(media.wav("Second.wav", 8.0)));
    EXPECT_EQ(volume("b"), 0);
    EXPECT_EQ(volume("a"), 0) << "muted";
    EXPECT_TRUE(player().tmrFade.isActive());
    player().fade.tmrFade_Timer();
    EXPECT_FALSE(player().tmrFade.isActive()) << "a waiting fade does not tick";
    EXPECT_TRUE(player().fade.waiting());
    EXPECT_EQ(volume("a"), 0) << "nothing moves while muted";
    EXPECT_EQ(mode("a"), "playing");
    EXPECT_EQ(volume("b"), 0);

    // The sound back, the fade goes on from where it waited.
    player().sound.mnuMusicMute_Click();
    EXPECT_TRUE(player().tmrFade.isActive());
    EXPECT_FALSE(player().fade.waiting());
    EXPECT_EQ(volume("b"), 100) << "mute ends with the bar's volume on the song now playing";
    player().fade.tmrFade_Timer();
    EXPECT_FALSE(player().tmrFade.isActive()) << "the song fading in is at the bar's volume: the fade is over";
    EXPECT_EQ(mode("a"), "ERROR");
}

// Both songs end while the fade waits; the next one opens on "a". The fade
// left over must not take the new song for the old one.
TEST_F(CrossFade, AFadeLeftWaitingIsOverWhenNothingPlays)
{
    ASSERT_TRUE(player().PlaySong(media.wav("First.wav", 8.0)));
    player().sound.mnuMusicMute_Click();
    ASSERT_TRUE(player().PlaySong(media.wav("Second.wav", 8.0)));
    player().fade.tmrFade_Timer();
    ASSERT_TRUE(player().fade.waiting());
    Media::MciStop("a");
    Media::MciStop("b");
    ASSERT_TRUE(player().PlaySong(media.wav("Third.wav", 8.0)));
    EXPECT_EQ(player().CurrentAlias, "a");
    EXPECT_FALSE(player().tmrFade.isActive()) << "nothing is left to fade";
    EXPECT_FALSE(player().fade.waiting());
    player().sound.mnuMusicMute_Click();
    EXPECT_FALSE(player().tmrFade.isActive());
    EXPECT_EQ(volume("a"), 100);
    EXPECT_EQ(mode("a"), "playing");
}

// Mute holds for every song that starts, also one that does not fade in
// (nothing played before it, or it replaces the song fading out).
TEST_F(CrossFade, ASongStartedWhileMutedStartsSilent)
{
    const struct Case {
        const char* what;
        int before; // songs playing when the new one starts
        const char* alias;
    } cases[] = {{"nothing plays", 0, "a"}, {"one song plays", 1, "b"}, {"a cross-fade runs", 2, "a"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < c.before; ++i)
            ASSERT_TRUE(player().PlaySong(media.wav(QString("Before%1.wav").arg(i), 8.0)));
        player().sound.mnuMusicMute_Click();
        ASSERT_TRUE(player().PlaySong(media.wav("New.wav", 8.0)));
        EXPECT_EQ(player().CurrentAlias, c.alias);
        EXPECT_EQ(volume(c.alias), 0);
        EXPECT_EQ(mode(c.alias), "playing");
        player().sound.mnuMusicMute_Click();
        player().imgStopOver_Click();
    }
}

// A fade tick inside a song's start (its pending events let timers run)
// waits: the song fading in keeps its volume, and the new song, opened on
// the alias that faded out, is not taken for the song fading out.
TEST_F(CrossFade, ATickInsideASongsStartWaits)
{
    twoSongs();
    for (int tick = 0; tick < 5; ++tick)
        player().fade.tmrFade_Timer();
    ASSERT_EQ(volume("a"), 90);
    ASSERT_EQ(volume("b"), 10);
    bool ticked = false;
    qint32 a = -1, b = -1;
    QTimer::singleShot(0, [&] {
        ticked = player().SongStarting;
        player().fade.tmrFade_Timer();
        a = volume("a");
        b = volume("b");
    });
    ASSERT_TRUE(player().PlaySong(media.wav("Third.wav", 8.0)));
    ASSERT_TRUE(ticked) << "the tick ran inside the start";
    EXPECT_EQ(a, 100) << "the new song as it opened";
    EXPECT_EQ(b, 10);
    EXPECT_TRUE(player().tmrFade.isActive());
}

// The song fading in is gone (closed, or its device broke): the fade ends
// instead of ticking for ever.
TEST_F(CrossFade, AFadeWhoseNewSongIsGoneEnds)
{
    twoSongs();
    player().fade.tmrFade_Timer();
    Media::MciClose("b");
    player().fade.tmrFade_Timer();
    EXPECT_FALSE(player().tmrFade.isActive());
    EXPECT_TRUE(player().tmrPanning.isActive());
}

// A new song while a fade runs replaces the song fading out; it starts at
// its full volume, so the next tick ends the fade and cuts the other off.
TEST_F(CrossFade, ASongDuringAFadeReplacesTheOneFadingOut)
{
    twoSongs();
    for (int tick = 0; tick < 10; ++tick)
        player().fade.tmrFade_Timer();
    ASSERT_TRUE(player().PlaySong(media.wav("Third.wav", 8.0)));
    EXPECT_EQ(player().CurrentAlias, "a");
    EXPECT_FALSE(player().FadeInIsB);
    EXPECT_EQ(volume("a"), 100);
    player().fade.tmrFade_Timer();
    EXPECT_FALSE(player().tmrFade.isActive());
    EXPECT_EQ(mode("b"), "ERROR");
    EXPECT_EQ(mode("a"), "playing");
}

TEST_F(CrossFade, PresetsSetThePaceTheSecondsAndTheMarker)
{
    ASSERT_TRUE(player().PlaySong(media.wav("Long.wav", 45.0)));
    const struct Case {
        QAction* item;
        int interval;
        int seconds;
        bool atEnd;
    } cases[] = {
        {player().menus.mnuMediumFade, 220, 10, false},
        {player().menus.mnuLongFade, 500, 20, false},
        {player().menus.mnuFadeOff, 1, 20, true}, // "Off" keeps the seconds
        {player().menus.mnuQuickFade, 60, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item->text().toStdString());
        c.item->trigger();
        EXPECT_TRUE(c.item->isChecked());
        for (QAction* other : {player().menus.mnuQuickFade, player().menus.mnuMediumFade, player().menus.mnuLongFade,
                               player().menus.mnuFadeOff})
            EXPECT_EQ(other->isChecked(), other == c.item);
        EXPECT_EQ(player().tmrFade.interval(), c.interval);
        EXPECT_EQ(player().CrossfadeSeconds, c.seconds);
        const double width = player::unitsWide(*player().controls.picSongProgress, *player().controls.lblStartFade);
        EXPECT_NEAR(markerLeft(), scale() - (c.atEnd ? width : c.seconds), 1e-9);
        c.item->trigger(); // choosing it again keeps it chosen
        EXPECT_TRUE(c.item->isChecked());
    }
}

// With "Off" a song plays to its end: the next song does not move the
// marker back by the seconds of the preset before.
TEST_F(CrossFade, WithOffTheMarkerOfEverySongStandsAtTheEnd)
{
    player().menus.mnuFadeOff->trigger();
    ASSERT_TRUE(player().PlaySong(media.wav("Song.wav", 12.0)));
    const double width = player::unitsWide(*player().controls.picSongProgress, *player().controls.lblStartFade);
    EXPECT_NEAR(markerLeft(), scale() - width, 1e-9);
    EXPECT_NEAR(player().markerFromEnd(), width, 1e-9);
    EXPECT_EQ(player().CrossfadeSeconds, 5);
}

// The next song starts at the marker, and a song must have faded in (and
// the one before it gone) by then, or the fades overlap and a song is cut
// off, or the marker stands before the song's first moment and every song
// ends at once. So a song too short for the fade-in and the whole
// cross-fade has its cross-fade shortened, and one no longer than its
// fade-in (the fade's 50 ticks at the preset's pace, at the song's speed,
// and at most the cross-fade) plays to its end, as with "Off".
TEST_F(CrossFade, TheMarkerNeverStandsBeforeTheSongHasFadedIn)
{
    const double atEnd = -1;
    const struct Case {
        const char* what;
        QAction* preset;
        double seconds;
        double speedThumb; // the speed is the thumb's place plus 3
        double marker;     // seconds from the start, or atEnd
    } cases[] = {
        {"Quick, 12 s: the whole cross-fade", player().menus.mnuQuickFade, 12.0, 100, 7.0},
        {"Quick, 5.07 s: shortened to what follows the fade-in", player().menus.mnuQuickFade, 5.07, 100, 3.09},
        {"Quick, 5.07 s at 100 %", player().menus.mnuQuickFade, 5.07, 97, 3.0},
        {"Quick, 8 s at 200 %: the fade-in takes 5 s of the song", player().menus.mnuQuickFade, 8.0, 197, 5.0},
        {"Quick, 3 s: no longer than the fade-in", player().menus.mnuQuickFade, 3.0, 100, atEnd},
        {"Medium, 14 s: shortened", player().menus.mnuMediumFade, 14.0, 100, 10.0},
        {"Medium, 25 s: the whole cross-fade", player().menus.mnuMediumFade, 25.0, 100, 15.0},
        {"Long, 45 s: the whole cross-fade", player().menus.mnuLongFade, 45.0, 100, 25.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.preset->trigger();
        player().sound.picSpeed_MouseDown(1, c.speedThumb);
        ASSERT_TRUE(player().PlaySong(media.wav(QString("Song%1.wav").arg(c.seconds), c.seconds)));
        const double width = player::unitsWide(*player().controls.picSongProgress, *player().controls.lblStartFade);
        EXPECT_NEAR(markerLeft(), c.marker == atEnd ? scale() - width : c.marker, 0.01);
        EXPECT_NEAR(player().markerFromEnd(), scale() - markerLeft(), 1e-9) << "the layout places it alike";
    }
    player().sound.mnuNormalSpeed_Click();
}

// A song shorter than the cross-fade takes the preset's seconds back.
TEST_F(CrossFade, ASongShorterThanADraggedCrossFadeTakesThePresetBack)
{
    player().menus.mnuMediumFade->trigger();
    player().CrossfadeSeconds = 12; // dragged
    ASSERT_TRUE(player().PlaySong(media.wav("Short.wav", 4.0)));
    EXPECT_EQ(player().CrossfadeSeconds, 10);
    const double width = player::unitsWide(*player().controls.picSongProgress, *player().controls.lblStartFade);
    EXPECT_GT(markerLeft(), 0);
    EXPECT_NEAR(markerLeft(), scale() - width, 1e-9) << "it plays to its end";
}

TEST_F(CrossFade, DraggingTheMarkerSetsTheSeconds)
{
    ASSERT_TRUE(player().PlaySong(media.wav("Song.wav", 20.0)));
    player::FadeMarker& marker = player().marker;
    ASSERT_NEAR(markerLeft(), scale() - 5, 0.01);

    marker.lblStartFade_MouseMove(0, 0);
    EXPECT_EQ(player().controls.lblStartFade->toolTip(), "Cross fade at: 0:15");

    marker.lblStartFade_MouseDown(1, 0.4);
    EXPECT_TRUE(player().FadeMarkerDragging);
    marker.lblStartFade_MouseMove(1, -6.0); // six seconds back
    EXPECT_NEAR(markerLeft(), scale() - 11, 0.01);
    marker.lblStartFade_MouseMove(1, -100);
    EXPECT_EQ(markerLeft(), 0) << "not before the bar's start";
    marker.lblStartFade_MouseMove(1, 8.0);
    EXPECT_NEAR(markerLeft(), 8, 0.01);
    marker.lblStartFade_MouseUp(1, 8.0);
    EXPECT_FALSE(player().FadeMarkerDragging);
    EXPECT_EQ(player().CrossfadeSeconds, 12);

    // It stays for the next song, also after "Off" was the preset.
    player().menus.mnuFadeOff->trigger();
    marker.lblStartFade_MouseDown(1, 0);
    marker.lblStartFade_MouseMove(1, -3);
    marker.lblStartFade_MouseUp(2, -3); // the right button also opens the preset menu
    EXPECT_TRUE(player().menus.mnuCrossfade->isVisible());
    player().menus.mnuCrossfade->hide();
    const int seconds = player().CrossfadeSeconds;
    EXPECT_GT(seconds, 2);
    ASSERT_TRUE(player().PlaySong(media.wav("Next.wav", 20.0)));
    EXPECT_NEAR(markerLeft(), scale() - seconds, 0.01);
}

} // namespace
