// "Sound Test": the song playing on the left, the right or both speakers,
// as the sound card would get it; and what closing the dialog gives back.
#include "support/AudioSamples.h"
#include "support/PlayerFixture.h"

#include "player/Media.h"
#include "player/frmSpeakerTest.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace corvane;
namespace AudioSamples = test::AudioSamples;

namespace {

class SpeakerTest : public test::PlayerFixture {
protected:
    SpeakerTest() : PlayerFixture([this] { return sinks.make(); }) {}

    player::frmSpeakerTest& dialog() { return player().speakerTest(); }
    // What the speakers play from now on: 0.4 s of it, counted in samples.
    AudioSamples::Energy heard()
    {
        AudioSamples::drain(sinks.made.back());
        return AudioSamples::listenFrom(sinks.made.back(), 0, 17'640).energy;
    }
    qint32 channel(const char* which) { return Media::MciGetVolume(player().CurrentAlias, which); }

    AudioSamples::Sinks sinks;
};

TEST_F(SpeakerTest, TheButtonsSendTheSongToTheirSpeakers)
{
    ASSERT_TRUE(player().PlaySong(media.wav("Abba - Waterloo.wav", 30.0)));
    player().menus.mnuPanInstant->trigger();
    player().sound.imgVol_MouseDown(1, 892); // the bar at half
    window.show();
    player().mnuSoundTest_Click();
    EXPECT_TRUE(dialog().isVisible());
    EXPECT_EQ(dialog().windowTitle(), "Speaker Test");
    EXPECT_EQ(dialog().lblTrack->text(), "Abba - Waterloo");
    EXPECT_FALSE(window.isEnabled()) << "the main window waits for the dialog";
    EXPECT_TRUE(player().menus.mnuPanOff->isChecked()) << "no balance sweep meanwhile";
    EXPECT_FALSE(player().tmrPanning.isActive());

    struct Case {
        QPushButton* button;
        qint32 left, right;
    } cases[] = {{dialog().cmdLeft, 100, 0}, {dialog().cmdRight, 0, 100}, {dialog().cmdBoth, 100, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button->text().toStdString());
        QTest::mouseClick(c.button, Qt::LeftButton);
        EXPECT_EQ(channel("left"), c.left);
        EXPECT_EQ(channel("right"), c.right);
        QTest::qWait(150);
        const AudioSamples::Energy e = heard();
        EXPECT_EQ(e.leftLevel() > 1000, c.left > 0) << e.leftLevel();
        EXPECT_EQ(e.rightLevel() > 1000, c.right > 0) << e.rightLevel();
    }

    QTest::mouseClick(dialog().cmdLeft, Qt::LeftButton);
    dialog().close();
    EXPECT_TRUE(window.isEnabled());
    EXPECT_EQ(channel("left"), 50) << "the bar's volume on both speakers again";
    EXPECT_EQ(channel("right"), 50);
}

// The cross-fade timer goes on after the dialog only when the dialog held
// it up: one started with no fade running would fade the song out.
TEST_F(SpeakerTest, ClosingRestartsTheFadeOnlyWhenItRan)
{
    for (const bool ran : {true, false}) {
        SCOPED_TRACE(ran ? "a fade ran" : "no fade ran");
        if (ran)
            player().tmrFade.start();
        else
            player().tmrFade.stop();
        player().mnuSoundTest_Click();
        EXPECT_FALSE(player().tmrFade.isActive());
        dialog().close();
        EXPECT_EQ(player().tmrFade.isActive(), ran);
    }
}

// Escape and the close button end the dialog the same way, once.
TEST_F(SpeakerTest, EscapeClosesOnceLikeTheCloseButton)
{
    player().tmrFade.start();
    player().mnuSoundTest_Click();
    QTest::keyClick(&dialog(), Qt::Key_Escape);
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_TRUE(player().tmrFade.isActive());
    player().tmrFade.stop(); // the fade ends
    dialog().close();        // a second close does nothing more
    EXPECT_FALSE(player().tmrFade.isActive());
}

} // namespace
