// The volume bar, mute, the speed slider and the balance sweep: what they
// set on the device, and what the sound then does.
#include "support/AudioSamples.h"
#include "support/PlayerFixture.h"
#include "support/RecordingMciEngine.h"

#include "player/Media.h"
#include "player/ThumbMouse.h"
#include "skin/Twips.h"

#include <QAction>
#include <QElapsedTimer>
#include <QTest>
#include <vector>

using namespace corvane;
using test::PlayerFixture;
namespace AudioSamples = test::AudioSamples;

namespace {

// Adds helpers to PlayerFixture. They read and set the volume bar's width in twips, read the speed
// thumb's left edge in the speed bar's scale units, and read one channel's volume on alias "a".
class SoundControls : public PlayerFixture {
protected:
    int barWidth() { return skin::twipRect(player().controls.imgVol).width; }
    // Only the width is replaced; the bar's left, top and height are written back as they were
    // read.
    void setBarWidth(int twips)
    {
        skin::TwipRect bar = skin::twipRect(player().controls.imgVol);
        bar.width = twips;
        skin::setTwipRect(player().controls.imgVol, bar);
    }
    double thumbLeft() { return player().controls.picSpeed->scaleLeft(player().controls.lblSongSpeed); }
    // which is "left", "right" or "all".
    static qint32 channel(const char* which) { return Media::MciGetVolume("a", which); }
};

TEST_F(SoundControls, TheVolumeBarIsTheVolume)
{
    ASSERT_TRUE(player().PlaySong(media.wav("Song.wav", 5.0)));
    player::SoundControls& sound = player().sound;
    // A full bar is 1785 twips for 100, each menu step moves 300 twips, and the volume is
    // width/1785 rounded. So 1000 + 300 = 1300 gives 72.8, i.e. 73; 1700 + 300 clamps to 1785; 200
    // − 300 stops at a width of 1 with volume 0; 0 + 300 gives 16.8, i.e. 17; a press at 892 gives
    // 49.97, i.e. 50.
    const struct Case {
        const char* what;
        int width;
        std::function<void()> act;
        int widthAfter;
        qint32 volume;
    } cases[] = {
        {"increase to the end", 1700, [&] { sound.mnuIncreaseVolume_Click(); }, 1785, 100},
        {"increase", 1000, [&] { sound.mnuIncreaseVolume_Click(); }, 1300, 73},
        {"decrease below 0", 200, [&] { sound.mnuDecreaseVolume_Click(); }, 1, 0},
        {"decrease", 1000, [&] { sound.mnuDecreaseVolume_Click(); }, 700, 39},
        {"a press half way", 300, [&] { sound.imgVol_MouseDown(1, 892); }, 892, 50},
        {"a press past the end", 300, [&] { sound.imgVol_MouseDown(1, 2500); }, 1785, 100},
        {"the menu's increase", 0, [&] { player().menus.mnuIncreaseVolume->trigger(); }, 300, 17},
        {"the menu's decrease", 900, [&] { player().menus.mnuDecreaseVolume->trigger(); }, 600, 34},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setBarWidth(c.width);
        c.act();
        EXPECT_EQ(barWidth(), c.widthAfter);
        EXPECT_EQ(player().TargetVolume, c.volume);
        // The player's target and the device's volume on alias "a" must agree after every step.
        EXPECT_EQ(volume("a"), c.volume);
    }

    // The bar's own clicks, with X from each image's left edge.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(60, 5), QPointF(60, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // A press 60 pixels into lblVol sets the width to 900 twips, which rounds to 50 (900/1785 =
    // 50.4).
    QCoreApplication::sendEvent(player().controls.lblVol, &press);
    EXPECT_EQ(barWidth(), 900);
    EXPECT_EQ(volume("a"), 50);
}

TEST_F(SoundControls, WithNothingPlayingTheVolumeIsStillKept)
{
    // 357/1785 is exactly 20. With no alias open, only TargetVolume holds it.
    player().sound.imgVol_MouseDown(1, 357);
    EXPECT_EQ(player().TargetVolume, 20);
    EXPECT_TRUE(player().CurrentAlias.isEmpty());
}

TEST_F(SoundControls, MuteSilencesTheSongUntilAnyVolumeChange)
{
    ASSERT_TRUE(player().PlaySong(media.wav("Song.wav", 5.0)));
    QAction* mute = player().menus.mnuMusicMute;
    // Mute shows in three places: the menu tick, lblMute and a device volume of 0.
    mute->trigger();
    EXPECT_TRUE(mute->isChecked());
    EXPECT_FALSE(player().controls.lblMute->isHidden());
    EXPECT_EQ(volume("a"), 0);

    mute->trigger();
    EXPECT_FALSE(mute->isChecked());
    EXPECT_TRUE(player().controls.lblMute->isHidden());
    // Unmuting brings the device back to the bar's volume, here the full 100.
    EXPECT_EQ(volume("a"), 100);

    // The label click mutes just as the menu does.
    player().sound.lblMute_Click();
    EXPECT_TRUE(mute->isChecked());
    // The focus count taken here shows that this volume change moves no focus.
    const int focus = addressFocus;
    setBarWidth(1000);
    player().sound.mnuIncreaseVolume_Click();
    EXPECT_FALSE(mute->isChecked()) << "a volume change ends mute";
    EXPECT_TRUE(player().controls.lblMute->isHidden());
    EXPECT_EQ(volume("a"), 73);
    EXPECT_EQ(addressFocus, focus);

    // A new song while muted is silent too.
    player().sound.mnuMusicMute_Click();
    // The second song opens on alias "b" and starts at volume 0 because mute is on.
    ASSERT_TRUE(player().PlaySong(media.wav("Next.wav", 5.0)));
    EXPECT_EQ(volume("b"), 0);
}

TEST_F(SoundControls, TheSpeedThumbAndItsMenus)
{
    player::SoundControls& sound = player().sound;
    // speedPercent is the thumb's left edge plus 3, so the start position 100 reads 103.
    EXPECT_EQ(sound.speedPercent(), 103) << "the start speed";
    const double thumb = player::unitsWide(*player().controls.picSpeed, *player().controls.lblSongSpeed);
    ASSERT_GT(thumb, 0);
    // Increase adds 20 and Decrease takes 20 away, clamped to 0 and to 200 minus the thumb's width
    // (195 + 20 lands at the right end); Normal goes to 100. SpeedPosition and speedPercent round
    // the thumb's position.
    const struct Case {
        double from;
        QAction* item;
        double to;
    } cases[] = {
        {150, player().menus.mnuIncreaseSpeed, 170},  {195, player().menus.mnuIncreaseSpeed, 200 - thumb},
        {100, player().menus.mnuDecreaseSpeed, 80},   {10, player().menus.mnuDecreaseSpeed, 0},
        {37, player().menus.mnuNormalSpeed, 100},
    };
    for (const Case& c : cases) {
        // Captions repeat, so the trace carries the start position too.
        SCOPED_TRACE(c.item->text().toStdString() + " from " + std::to_string(c.from));
        player().controls.picSpeed->setScaleLeft(player().controls.lblSongSpeed, c.from);
        c.item->trigger();
        EXPECT_NEAR(thumbLeft(), c.to, 1e-9);
        EXPECT_EQ(player().SpeedPosition, std::lround(c.to));
        EXPECT_EQ(sound.speedPercent(), std::lround(c.to + 3));
    }

    // What the device gets: ten times the percentage.
    {
        // Checks the commands the device got while the recording engine was in use; afterwards the
        // fixture's engine is set again. Normal gives 103 %, sent as "speed 1030"; 10 − 20 clamps
        // to 0, which is 3 %, sent as "speed 30".
        test::RecordingMciEngine device;
        player().CurrentAlias = "a";
        player().menus.mnuNormalSpeed->trigger();
        player().controls.picSpeed->setScaleLeft(player().controls.lblSongSpeed, 10);
        player().menus.mnuDecreaseSpeed->trigger();
        EXPECT_EQ(device.commands(), (QList<QByteArray>{"set a speed 1030", "set a speed 30"}));
    }
    platform::setMciEngine(&engine);

    // Dragging the thumb: it follows the pointer and stays on the bar.
    player().controls.picSpeed->setScaleLeft(player().controls.lblSongSpeed, 100);
    // A press at 2 and a move to 32 shift the thumb by 30, from 100 to 130. A move far to the left
    // stops at 0.
    sound.lblSongSpeed_MouseDown(1, 2);
    sound.lblSongSpeed_MouseMove(1, 32);
    EXPECT_NEAR(thumbLeft(), 130, 1e-9);
    sound.lblSongSpeed_MouseMove(1, -500);
    EXPECT_EQ(thumbLeft(), 0);
    // The release stores the thumb's position in SpeedPosition and ends the drag.
    sound.lblSongSpeed_MouseUp(1, 0);
    EXPECT_EQ(player().SpeedPosition, 0);
    sound.lblSongSpeed_MouseMove(1, 50);
    EXPECT_EQ(thumbLeft(), 0) << "no drag after the release";
}

TEST_F(SoundControls, InstantPanningJumpsBetweenTheSpeakers)
{
    ASSERT_TRUE(player().PlaySong(media.wav("Song.wav", 5.0)));
    // Instant ticks its entry, unticks Off, starts the 50 ms timer and at once puts the sound
    // fully right.
    player().menus.mnuPanInstant->trigger();
    EXPECT_TRUE(player().menus.mnuPanInstant->isChecked());
    EXPECT_FALSE(player().menus.mnuPanOff->isChecked());
    EXPECT_TRUE(player().tmrPanning.isActive());
    EXPECT_EQ(player().tmrPanning.interval(), 50);
    EXPECT_EQ(channel("left"), 0);
    EXPECT_EQ(channel("right"), 100);
    player::Panning& pan = player().panning;
    // Ticks 1–9 sound left only and 10–18 right only. Tick 19 resets PanCounter without a change,
    // and tick 20 begins left again.
    for (int tick = 1; tick <= 20; ++tick) {
        pan.tmrPanning_Timer();
        SCOPED_TRACE(tick);
        if (tick == 19) {
            EXPECT_EQ(pan.PanCounter, 0);
            EXPECT_EQ(channel("left"), 0) << "no change on the tick that starts again";
        } else if (tick < 10 || tick == 20) {
            EXPECT_EQ(channel("left"), 100);
            EXPECT_EQ(channel("right"), 0);
        } else {
            EXPECT_EQ(channel("left"), 0);
            EXPECT_EQ(channel("right"), 100);
        }
    }
}

TEST_F(SoundControls, ASweepCrossesIn99TicksAndTurns)
{
    ASSERT_TRUE(player().PlaySong(media.wav("Song.wav", 5.0)));
    const struct {
        QAction* item;
        int interval;
    } presets[] = {{player().menus.mnuPanQuick, 10}, {player().menus.mnuPanMedium, 50}, {player().menus.mnuPanLong, 100}};
    for (const auto& p : presets) {
        // Each preset sets the interval: Quick 10 ms, Medium 50 ms, Long 100 ms.
        p.item->trigger();
        EXPECT_EQ(player().tmrPanning.interval(), p.interval);
    }
    player::Panning& pan = player().panning;
    // Tick n sets left to 100 − n and right to n. After 99 ticks the sound is left 1, right 99,
    // the counter is back to 0 and the direction has turned.
    for (int tick = 1; tick <= 99; ++tick) {
        pan.tmrPanning_Timer();
        ASSERT_EQ(channel("left"), 100 - tick) << tick;
        ASSERT_EQ(channel("right"), tick) << tick;
    }
    EXPECT_TRUE(pan.PanDirection);
    EXPECT_EQ(pan.PanCounter, 0);
    // The tick after the turn still leaves left 1 and right 99.
    pan.tmrPanning_Timer();
    EXPECT_EQ(channel("left"), 1);
    EXPECT_EQ(channel("right"), 99);

    // Nothing moves while muted, while a cross-fade runs, or with "Off";
    // the ticks only count.
    const int counter = pan.PanCounter;
    player().sound.mnuMusicMute_Click();
    pan.tmrPanning_Timer();
    player().sound.mnuMusicMute_Click();
    player().tmrFade.start();
    pan.tmrPanning_Timer();
    player().tmrFade.stop();
    EXPECT_EQ(channel("left"), 100) << "unmuting set both channels to the bar's volume";
    EXPECT_EQ(channel("right"), 100);
    EXPECT_EQ(pan.PanCounter, counter + 2);

    // Off stops the timer; a tick after that still changes nothing.
    player().menus.mnuPanOff->trigger();
    EXPECT_FALSE(player().tmrPanning.isActive());
    EXPECT_TRUE(player().menus.mnuPanOff->isChecked());
    pan.tmrPanning_Timer();
    EXPECT_EQ(channel("left"), 100);
    EXPECT_EQ(channel("right"), 100);
}

// What the sink plays: the real sound of the device.
class SoundHeard : public PlayerFixture {
protected:
    // A sink maker is handed to PlayerFixture, so each opened device plays into a sink kept in
    // sinks.made, and the last sink belongs to the current song.
    SoundHeard() : PlayerFixture([this] { return sinks.make(); }) {}

    // What the sink of the song that plays now plays of the next 0.5 s of
    // sound, from a quarter of a second into the song past where it stands
    // (what was already on its way to the sink when the last change came
    // is passed over).
    AudioSamples::Heard listen()
    {
        const qint32 at = Media::MciGetPosition(player().CurrentAlias); // hundredths of a second
        // Hundredths × 10 gives milliseconds, and 250 ms more skips sound already queued; 22 050
        // frames make the half second heard.
        const AudioSamples::Heard heard =
            AudioSamples::listenFrom(sinks.made.back(), GstClockTime(at * 10 + 250) * GST_MSECOND, 22'050);
        EXPECT_GE(heard.energy.frames, 22'050) << "the sink played too little";
        return heard;
    }

    AudioSamples::Sinks sinks;
};

// The bar's volume, the balance and the speed act on what is played.
TEST_F(SoundHeard, VolumeBalanceAndSpeedReachTheSound)
{
    ASSERT_TRUE(player().PlaySong(media.wav("Tone.wav", 20.0)));
    const AudioSamples::Energy full = listen().energy;
    // A level above 1000 keeps the later ratios meaningful.
    ASSERT_GT(full.leftLevel(), 1000);

    // 892 twips is volume 50, so each side should carry about half the full left level, within
    // 0.03.
    player().sound.imgVol_MouseDown(1, 892); // 50
    const AudioSamples::Energy half = listen().energy;
    EXPECT_NEAR(half.leftLevel() / full.leftLevel(), 0.5, 0.03);
    EXPECT_NEAR(half.rightLevel() / full.leftLevel(), 0.5, 0.03);

    player().menus.mnuPanInstant->trigger();
    // One tick after Instant leaves only the left speaker; the check looks for a point where the
    // right becomes silent.
    player().panning.tmrPanning_Timer(); // left only
    EXPECT_NE(AudioSamples::rightSilentFrom(sinks.made.back(), 10'000), GST_CLOCK_TIME_NONE)
        << "the right speaker never went silent";
    // Panning is turned off before the speed check so balance plays no part in it.
    player().menus.mnuPanOff->trigger();

    // Half a second of sound holds that much more of the song.
    const double normal = listen().songSeconds;
    // A press at 197 puts the thumb at 197, which is 200 %. Compared with 103 %, that is 2.0 /
    // 1.03 as much song per half second, within 0.25.
    player().sound.picSpeed_MouseDown(1, 197); // 200 %
    const double fast = listen().songSeconds;
    ASSERT_GT(normal, 0.3);
    EXPECT_NEAR(fast / normal, 2.0 / 1.03, 0.25);
}

} // namespace
