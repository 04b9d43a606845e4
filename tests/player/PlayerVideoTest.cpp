// Videos: the picture docked in the video area, undocked by its caption
// bar, maximised and docked again, the window closed; what the screen shows
// at the middle of the video area in each state (under X11 the sink draws
// into native windows past Qt: the CTest entry xvfb_player_video).
#include "support/PlayerFixture.h"

#include "player/Media.h"
#include "player/frmVideo.h"
#include "skin/Twips.h"

#include <QAction>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

using namespace corvane;
using test::PlayerFixture;

namespace {

class PlayerVideo : public PlayerFixture {
protected:
    PlayerVideo()
    {
        skin::setTwipRect(player().controls.picVideo, {120, 120, 2535, 1935});
        window.move(40, 40);
    }

    player::frmVideo& video() { return player().video.video(); }
    QWidget* picVideo() { return player().controls.picVideo; }

    void showWindow()
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // The colour the screen shows at a point of the window's surface: the
    // screen's pixels under X11 (where the sink draws past Qt), the
    // window's own painting elsewhere.
    static QRgb shownAt(QWidget* widget, QPoint point)
    {
        if (QGuiApplication::platformName() == QLatin1String("xcb")) {
            const QPoint at = widget->mapToGlobal(point);
            return QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), 1, 1).toImage().pixel(0, 0);
        }
        return widget->window()->grab().toImage().pixel(widget->mapTo(widget->window(), point));
    }
    static bool isRed(QRgb c) { return qRed(c) > 200 && qGreen(c) < 70 && qBlue(c) < 70; }

    // Whether the point turns red (or stops being red) within ten seconds.
    static bool becomes(bool red, QWidget* widget, QPoint point)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 10'000) {
            QTest::qWait(20);
            if (isRed(shownAt(widget, point)) == red)
                return true;
        }
        return false;
    }
    bool middleTurns(bool red) { return becomes(red, picVideo(), picVideo()->rect().center()); }

    // A drag as the window system hands it to the program: every event to
    // the window the press was made in (it holds the pointer until the
    // release), wherever the pointer goes.
    void dragCaption(QPoint by)
    {
        QLabel* caption = video().lblVideoCaption;
        QWindow* pressed = caption->window()->windowHandle();
        const QPoint from = caption->mapTo(caption->window(), QPoint(20, 8));
        QTest::mousePress(pressed, Qt::LeftButton, {}, from);
        QTest::mouseMove(pressed, from + by);
        QTest::mouseRelease(pressed, Qt::LeftButton, {}, from + by);
    }
};

TEST_F(PlayerVideo, AVideoPlaysDockedInTheVideoArea)
{
    player().VideoSize = "10005,3600";
    player().VideoLeft = 1500;
    const QString clip = media.avi("Clip - Live.avi", 3.0);
    ASSERT_TRUE(player().PlaySong(clip));
    EXPECT_TRUE(player().IsVideo);
    EXPECT_FALSE(picVideo()->isHidden());
    EXPECT_TRUE(video().shown());
    EXPECT_TRUE(video().docked());
    EXPECT_EQ(video().picVid->parentWidget(), picVideo());
    EXPECT_FALSE(video().isVisible()) << "no window of its own while docked";
    EXPECT_EQ(video().lblVideoCaption->text(), "Clip - Live [Video]");
    EXPECT_EQ(player().controls.lblTrack->text(), "Clip - Live [Video]");
    EXPECT_EQ(video().size(), QSize(skin::toPixels(10005), skin::toPixels(3600))) << "kept for when it floats";
    EXPECT_EQ(video().x(), 100);
    EXPECT_EQ(sidePanelClicks, 1) << "the closed side panel opens for the video area";
    EXPECT_TRUE(player().controls.cmdAttachVid->isHidden());
    EXPECT_EQ(player().video.hole, player::MakeHole(picVideo()->geometry()));

    // A sound file after it: no video area, no video window.
    sidePanelOpen = true;
    ASSERT_TRUE(player().PlaySong(media.wav("Song.wav", 2.0)));
    EXPECT_FALSE(player().IsVideo);
    EXPECT_TRUE(picVideo()->isHidden());
    EXPECT_FALSE(video().shown());
    EXPECT_TRUE(player().video.hole.isEmpty());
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

TEST_F(PlayerVideo, AStoredMaximisedWindowStaysMaximised)
{
    player().VideoSize = "Max";
    ASSERT_TRUE(player().PlaySong(media.avi("Clip.avi", 2.0)));
    EXPECT_TRUE(video().isMaximized());
    EXPECT_TRUE(video().isVisible());
    EXPECT_FALSE(video().docked());
    EXPECT_EQ(video().cmdMax->text(), "v");
    EXPECT_EQ(sidePanelClicks, 0);
    player().imgStopOver_Click();
    EXPECT_FALSE(video().shown());
    EXPECT_FALSE(video().isVisible());
    EXPECT_TRUE(picVideo()->isHidden());
}

// Each state as a person sees it: the middle of the video area shows the
// red clip exactly while the picture is docked there.
TEST_F(PlayerVideo, TheWindowsStatesAndWhatTheVideoAreaShows)
{
    showWindow();
    const WId picture = video().picVid->winId();
    ASSERT_TRUE(player().PlaySong(media.avi("Red.avi", 30.0, 0xff0000)));
    int layoutPasses = 0;
    struct Step {
        const char* what;
        std::function<void()> act;
        bool docked;
        bool ownWindow; // the frameless window of its own shows
        bool maximised;
    };
    const Step steps[] = {
        {"a video starts", [] {}, true, false, false},
        {"the layout moves and resizes the video area; the track list's theresize",
         [&] {
             for (const skin::TwipRect& place : {skin::TwipRect{120, 600, 2535, 1935}, {300, 900, 3000, 2200}}) {
                 skin::setTwipRect(picVideo(), place);
                 ++layoutPasses;
             }
             video().theresize();
             video().theresize();
         },
         true, false, false},
        {"the caption bar dragged by (200, 100)",
         [&] {
             const QPoint docked = picVideo()->mapToGlobal(QPoint(0, 0));
             dragCaption({200, 100});
             EXPECT_EQ(video().pos() - docked, QPoint(200, 100));
         },
         false, true, false},
        {"the user resizes the floating window twice",
         [&] {
             video().resize(video().width() + 40, video().height() + 30);
             video().resize(video().width() + 40, video().height() + 30);
         },
         false, true, false},
        {"\"^\"", [&] { QTest::mouseClick(video().cmdMax, Qt::LeftButton); }, false, true, true},
        {"\"v\"", [&] { QTest::mouseClick(video().cmdMax, Qt::LeftButton); }, true, false, false},
        {"dragged off again", [&] { dragCaption({250, 40}); }, false, true, false},
        {"\"Re-attach Video\"", [&] { QTest::mouseClick(player().controls.cmdAttachVid, Qt::LeftButton); }, true,
         false, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(video().docked(), step.docked);
        if (!step.maximised) {
            EXPECT_EQ(video().resized, !step.docked);
        }
        EXPECT_EQ(video().isVisible(), step.ownWindow);
        EXPECT_EQ(video().isMaximized(), step.maximised);
        EXPECT_EQ(video().cmdMax->text(), step.maximised ? "v" : "^");
        EXPECT_EQ(player().controls.cmdAttachVid->isHidden(), step.docked);
        EXPECT_EQ(player().video.hole.isEmpty(), !step.docked);
        // (A maximised window may or may not cover it: the desktop decides.)
        if (!step.maximised) {
            EXPECT_TRUE(middleTurns(step.docked)) << "the middle of the video area";
        }
        EXPECT_EQ(video().picVid->winId(), picture);
        EXPECT_EQ(mode("a"), "playing");
    }
    EXPECT_EQ(layoutPasses, 2);

    // Closed as the window manager closes it: hidden with the video area,
    // "None" ticked; the device's window lives on and the song plays on.
    dragCaption({200, 100});
    video().close();
    EXPECT_FALSE(video().shown());
    EXPECT_FALSE(video().isVisible());
    EXPECT_TRUE(picVideo()->isHidden());
    EXPECT_TRUE(player().menus.mnuNone->isChecked());
    EXPECT_FALSE(player().VisualisationShown);
    EXPECT_EQ(QWidget::find(picture), video().picVid);
    EXPECT_EQ(mode("a"), "playing");
    // The next video docks again.
    ASSERT_TRUE(player().PlaySong(media.avi("Red2.avi", 30.0, 0xff0000)));
    EXPECT_TRUE(video().docked());
    EXPECT_TRUE(middleTurns(true));
}

// The device's picture takes picVid's size, in the engine's pixels (the
// engine gives the sink device pixels itself).
TEST_F(PlayerVideo, ThePictureFillsThePictureBox)
{
    showWindow();
    ASSERT_TRUE(player().PlaySong(media.avi("Red.avi", 30.0, 0xff0000)));
    const auto surfaceRect = [&] {
        const QList<QWidget*> children = video().picVid->findChildren<QWidget*>();
        for (QWidget* child : children)
            if (child->inherits("corvane::platform::VideoSurface") && child->isVisible())
                return child->geometry();
        return QRect();
    };
    EXPECT_EQ(surfaceRect(), video().picVid->rect());
    skin::setTwipRect(picVideo(), {120, 120, 4000, 3000});
    EXPECT_EQ(surfaceRect(), video().picVid->rect()) << "after the layout's resize";
    QTest::mouseClick(video().cmdMax, Qt::LeftButton);
    EXPECT_EQ(surfaceRect(), video().picVid->rect()) << "maximised";
    // Near the corners too: the picture fills the box.
    EXPECT_TRUE(becomes(true, video().picVid, QPoint(5, 5)));
    EXPECT_TRUE(becomes(true, video().picVid, video().picVid->rect().bottomRight() - QPoint(5, 5)));
}

} // namespace
