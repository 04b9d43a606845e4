// Videos: the video window that holds every device's picture, its size
// from the last video, and its picture box moving into another window.
#include "support/PlayerFixture.h"

#include "player/Media.h"
#include "player/frmVideo.h"
#include "skin/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

using namespace corvane;
using test::PlayerFixture;

namespace {

class PlayerVideo : public PlayerFixture {
protected:
    player::frmVideo& video() { return player().playback.video(); }

    // Whether the main window shows red at a point within ten seconds: the
    // screen's pixels under X11 (where the sink draws past Qt), the
    // window's own painting elsewhere.
    bool redAt(QPoint point)
    {
        for (int i = 0; i < 500; ++i) {
            QTest::qWait(20);
            const QImage shown = QGuiApplication::platformName() == QLatin1String("xcb")
                                     ? QGuiApplication::primaryScreen()->grabWindow(surface->winId()).toImage()
                                     : surface->grab().toImage();
            const QRgb c = shown.pixel(point);
            if (qRed(c) > 200 && qGreen(c) < 70 && qBlue(c) < 70)
                return true;
        }
        return false;
    }
};

TEST_F(PlayerVideo, AVideoShowsInTheVideoWindowAtItsLastSize)
{
    player().VideoSize = "10005,3600";
    player().VideoLeft = 1500;
    const QString clip = media.avi("Clip - Live.avi", 3.0);
    ASSERT_TRUE(player().PlaySong(clip));
    EXPECT_TRUE(player().IsVideo);
    EXPECT_FALSE(player().controls.picVideo->isHidden());
    EXPECT_TRUE(video().isVisible());
    EXPECT_EQ(video().windowTitle(), "Clip - Live [Video]");
    EXPECT_EQ(player().controls.lblTrack->text(), "Clip - Live [Video]");
    EXPECT_EQ(video().size(), QSize(skin::toPixels(10005), skin::toPixels(3600)));
    EXPECT_EQ(video().x(), 100);
    EXPECT_EQ(player().FramesPerSecond, 25);
    EXPECT_EQ(player().TotalTimeText, "0:03");
    EXPECT_EQ(sidePanelClicks, 1) << "the closed side panel opens for the video area";

    // A sound file after it: no video area, no video window.
    sidePanelOpen = true;
    ASSERT_TRUE(player().PlaySong(media.wav("Song.wav", 2.0)));
    EXPECT_FALSE(player().IsVideo);
    EXPECT_TRUE(player().controls.picVideo->isHidden());
    EXPECT_FALSE(video().isVisible());
    EXPECT_EQ(sidePanelClicks, 1);
}

// At the end of a video song the window's place and size are kept: the
// next video opens where the user left the window. A sound file's end
// keeps what there was.
TEST_F(PlayerVideo, TheEndOfAVideoKeepsItsWindowsPlaceAndSizeForTheNext)
{
    const QString first = media.avi("First.avi", 3.0), second = media.avi("Second.avi", 3.0);
    const QString song = media.wav("Song.wav", 2.0);
    player().lstNowPlaying.items = {first, second, song, first};
    player().lstNowPlaying.ListIndex = 0;
    ASSERT_TRUE(player().PlaySong(first));
    video().move(120, video().y());
    video().resize(400, 300);
    player().EndOfSongCode();
    EXPECT_EQ(player().controls.lblFileNowPlaying->text(), second);
    EXPECT_EQ(player().VideoLeft, 120 * skin::kTwipsPerPixel);
    EXPECT_EQ(player().VideoSize, QString("%1,%2").arg(400 * skin::kTwipsPerPixel).arg(300 * skin::kTwipsPerPixel));
    EXPECT_EQ(video().size(), QSize(400, 300)) << "the next video at that size";
    EXPECT_EQ(video().x(), 120);

    video().showMaximized();
    player().EndOfSongCode();
    EXPECT_EQ(player().controls.lblFileNowPlaying->text(), song);
    EXPECT_EQ(player().VideoSize, "Max");
    player().EndOfSongCode(); // a sound file's end
    EXPECT_EQ(player().controls.lblFileNowPlaying->text(), first);
    EXPECT_EQ(player().VideoSize, "Max");
    EXPECT_TRUE(video().isMaximized());
}

TEST_F(PlayerVideo, AMaximisedVideoWindowStaysMaximised)
{
    player().VideoSize = "Max";
    ASSERT_TRUE(player().PlaySong(media.avi("Clip.avi", 2.0)));
    EXPECT_TRUE(video().isMaximized());
    EXPECT_EQ(sidePanelClicks, 0);
    player().imgStopOver_Click();
    EXPECT_FALSE(video().isVisible());
    EXPECT_TRUE(player().controls.picVideo->isHidden());
}

// The video window's picture box will be docked in the main window: the
// device whose picture it holds plays on, and draws, in its new parent.
TEST_F(PlayerVideo, ThePictureBoxKeepsItsDeviceWhenItChangesParent)
{
    QWidget* picVid = video().picVid;
    ASSERT_TRUE(picVid->testAttribute(Qt::WA_NativeWindow));
    const WId id = picVid->winId();
    ASSERT_TRUE(player().PlaySong(media.avi("Clip.avi", 20.0, 0xff0000)));

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    picVid->setParent(surface);
    picVid->setGeometry(20, 20, 160, 120);
    picVid->show();
    EXPECT_EQ(picVid->winId(), id);
    qint32 left = 0, top = 0, width = 160, height = 120;
    EXPECT_EQ(Media::MciPutWindow(id, "a", left, top, width, height), "Success");
    EXPECT_TRUE(redAt(QPoint(100, 80))) << "no picture in the new place";
    EXPECT_EQ(mode("a"), "playing");

    // And back into the video window.
    picVid->setParent(&video());
    EXPECT_EQ(picVid->winId(), id);
    EXPECT_EQ(mode("a"), "playing");
}

} // namespace
