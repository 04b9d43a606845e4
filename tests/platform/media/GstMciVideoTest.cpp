// Pictures in the window a device was opened with. The native-window case
// needs a real X server: CTest runs it under xvfb-run (test xvfb_video).
#include "platform/media/GstVideoOutput.h"
#include "platform/media/VideoSurface.h"
#include "support/EngineFixture.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

using namespace corvane;
using platform::MciError;
using platform::VideoSurface;

namespace {

bool onX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

bool isRed(QRgb c)
{
    return qRed(c) > 200 && qGreen(c) < 70 && qBlue(c) < 70;
}

bool isBlue(QRgb c)
{
    return qBlue(c) > 200 && qRed(c) < 70;
}

class GstVideo : public test::EngineFixture {
protected:
    GstVideo()
    {
        parent.resize(400, 300);
        parent.setStyleSheet("background: black");
        parent.show();
    }

    VideoSurface* surface() const { return parent.findChild<VideoSurface*>(); }

    // The colour the window shows at a point (in the window's own units,
    // whatever the screen's scale): its own painting offscreen, the
    // screen's pixels under X11 (where the sink draws past Qt).
    QRgb colourAt(QPoint point)
    {
        const QImage shown = onX11() ? QGuiApplication::primaryScreen()->grabWindow(parent.winId()).toImage()
                                     : parent.grab().toImage();
        return shown.pixel((QPointF(point) * shown.devicePixelRatio()).toPoint());
    }

    // Waits until the picture is red (or the colour asked) at a point, at
    // most ten seconds (a loaded machine may drop late frames for a while
    // after the picture's size changes).
    bool redAt(QPoint point, bool (*colour)(QRgb) = isRed)
    {
        for (int i = 0; i < 500; ++i) {
            wait(20);
            if (colour(colourAt(point)))
                return true;
        }
        return false;
    }

    // Places the picture of "a" in the i-th of a run of sizes.
    void placeAt(int i)
    {
        ask("put a window at 0 0 " + QByteArray::number(100 + i * 37 % 300) + ' ' +
            QByteArray::number(80 + i * 53 % 220));
    }

    // "a" plays on, short of its end. A size the stream failed on would
    // have stopped it for good, its position at the end.
    testing::AssertionResult whole()
    {
        const MciError volume = error("setaudio a volume to 1000");
        const qint64 position = number("status a position");
        const qint64 length = number("status a length");
        const QByteArray mode = ask("status a mode");
        if (volume == MciError::None && mode == "playing" && position < length)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << mode.constData() << " at " << position << " of " << length;
    }

    // Long enough for a placed size to reach the stream.
    static constexpr int kSettled = platform::GstVideoOutput::kSettleMs + 60;

    QWidget parent;
};

TEST_F(GstVideo, PicturesGoIntoTheRectangleOfTheParentWindow)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    ASSERT_EQ(open(media.avi("red.avi", 25.0, 0xff0000), "a", parent.winId()), MciError::None);
    ASSERT_NE(surface(), nullptr);
    EXPECT_EQ(surface()->kind(), onX11() ? VideoSurface::Kind::Native : VideoSurface::Kind::Painted);
    EXPECT_EQ(surface()->geometry(), QRect(0, 0, 160, 120)) << "the picture's own size until placed";

    ask("put a window at 100 50 200 150");
    EXPECT_EQ(surface()->geometry(), QRect(100, 50, 200, 150));
    ask("play a");
    EXPECT_TRUE(redAt({200, 125})) << "the middle of the rectangle";
    EXPECT_FALSE(isRed(colourAt({50, 25}))) << "outside the rectangle";

    ask("put a window at 0 0 400 300");
    EXPECT_TRUE(redAt({20, 280})) << "the picture fills the rectangle it was moved to";

    ask("close a");
    EXPECT_EQ(surface(), nullptr);
}

TEST_F(GstVideo, SoundFilesShowNoPicture)
{
    ASSERT_EQ(open(media.wav("tone.wav", 1.0), "a", parent.winId()), MciError::None);
    ask("play a");
    wait(100);
    ASSERT_NE(surface(), nullptr);
    EXPECT_FALSE(surface()->isVisible());
}

TEST_F(GstVideo, TwoDevicesDrawSideBySide)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    ASSERT_EQ(open(media.avi("red.avi", 3.0, 0xff0000), "a", parent.winId()), MciError::None);
    ASSERT_EQ(open(media.avi("blue.avi", 3.0, 0x0000ff), "b", parent.winId()), MciError::None);
    ask("put a window at 0 0 200 300");
    ask("put b window at 200 0 200 300");
    ask("play a");
    ask("play b");
    EXPECT_TRUE(redAt({100, 150}));
    EXPECT_TRUE(redAt({300, 150}, isBlue)) << std::hex << colourAt({300, 150});
    EXPECT_TRUE(isRed(colourAt({100, 150}))) << "each keeps its own half";
}

// The player places the picture right after each play: the stream takes
// the size while it starts.
TEST_F(GstVideo, SongStartsThatPlaceThePictureNeverBreakTheDevice)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    const QString song = media.avi("song.avi", 5.0);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(open(song, "a", parent.winId()), MciError::None) << "start " << i;
        ask("play a");
        placeAt(i);
        wait(kSettled);
        ASSERT_TRUE(whole()) << "start " << i;
        ask("close a");
    }
}

// A window being resized places the picture many times a second: the
// picture takes the newest size once the placing pauses.
TEST_F(GstVideo, RapidPlacementsNeverBreakThePlayingDevice)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    ASSERT_EQ(open(media.avi("long.avi", 30.0), "a", parent.winId()), MciError::None);
    ask("play a");
    for (int i = 0; i < 200; ++i) {
        placeAt(i);
        wait(i % 20 == 19 ? kSettled : 2);
        ASSERT_TRUE(whole()) << "resize " << i;
    }
    ask("put a window at 0 0 400 300");
    EXPECT_TRUE(redAt({390, 290})) << "the picture takes the newest size";
    EXPECT_TRUE(whole());
}

// The player may destroy the window while a device still draws into it:
// the device stops and answers errors, and nothing crashes.
TEST_F(GstVideo, AParentWindowThatGoesStopsItsDevice)
{
    auto* other = new QWidget;
    other->resize(200, 150);
    other->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(other));
    ASSERT_EQ(open(media.avi("red.avi", 3.0), "a", other->winId()), MciError::None);
    ask("play a");
    wait(300);
    delete other;
    wait(100);
    EXPECT_EQ(ask("status a mode"), "stopped");
    for (const QByteArray command : {"play a", "resume a", "set a speed 2000", "setaudio a volume to 500"}) {
        EXPECT_EQ(error(command), MciError::CannotPlay) << command.constData();
    }
    EXPECT_EQ(error("close a"), MciError::None);
}

} // namespace
