// The video area, the title and the speaker test in the real main window:
// its layout moving a docked picture, the title's scrolling kept at exit,
// and the "Music Player" menu's entries.
#include "app/startup/Forms.h"
#include "app/window/MenuTree.h"
#include "app/window/frmBrowser.h"
#include "platform/media/GstMciEngine.h"
#include "player/Media.h"
#include "player/PlayerPart.h"
#include "player/frmSpeakerTest.h"
#include "player/frmVideo.h"
#include "support/FakeDialogs.h"
#include "support/HistoryRows.h"
#include "support/LoginSupport.h"
#include "support/PlayerFixture.h"
#include "support/TempProgramFolder.h"
#include "support/TestMedia.h"

#include <QAction>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

using namespace corvane;
using app::Forms;

namespace {

// Fixture with the GStreamer MCI engine and the whole main window; its fake dialogs, stored
// secrets, held timers and temporary program folder live as members for the test's length.
class PlayerVideoInWindow : public ::testing::Test {
protected:
    PlayerVideoInWindow()
    {
        platform::setMciEngine(&engine);
        test::loadDecoders(media);
    }
    // Devices close and forms unload while the engine is still set, and only then is it cleared;
    // the engine member itself is destroyed after this body.
    ~PlayerVideoInWindow() override
    {
        Media::MciCloseAll();
        Forms::unloadAll();
        platform::setMciEngine(nullptr);
    }

    // Whether the middle of the video area shows red within ten seconds.
    static bool redInTheMiddle(QWidget* area)
    {
        QElapsedTimer clock;
        clock.start();
        // Polls every 20 ms for up to ten seconds, since the first frames may take a while to
        // appear.
        while (clock.elapsed() < 10'000) {
            QTest::qWait(20);
            const QPoint middle = area->rect().center();
            QRgb c;
            // Under xcb the pixel is read from the screen at the area's global middle; elsewhere
            // it comes from a grab of the top-level window at the middle mapped into it.
            if (QGuiApplication::platformName() == QLatin1String("xcb")) {
                const QPoint at = area->mapToGlobal(middle);
                c = QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), 1, 1).toImage().pixel(0, 0);
            } else {
                c = area->window()->grab().toImage().pixel(area->mapTo(area->window(), middle));
            }
            // A loose test for red: red above 200, green and blue below 70, so a colour altered
            // slightly on the way to the screen still counts.
            if (qRed(c) > 200 && qGreen(c) < 70 && qBlue(c) < 70)
                return true;
        }
        return false;
    }

    test::TempProgramFolder folder;
    test::FakeDialogs dialogs;
    test::MemorySecrets secrets;
    test::HeldPlayerTimers held;
    test::TestMedia media;
    platform::GstMciEngine engine;
};

TEST_F(PlayerVideoInWindow, ADockedVideoStaysInTheVideoAreaThroughTwentyResizes)
{
    app::frmBrowser& main = test::showMainWindowAsAnn();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    player::PlayerPart& player = main.player();
    ASSERT_TRUE(player.PlaySong(media.avi("Red.avi", 60.0, 0xff0000)));
    QWidget* area = player.controls.picVideo;
    ASSERT_FALSE(area->isHidden());
    EXPECT_TRUE(player.video.video().docked());
    EXPECT_TRUE(redInTheMiddle(area));
    const QSize start = main.size();
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        // Growth cycles through (i mod 5) × 37 by (i mod 4) × 29; with 5 and 4 coprime the twenty
        // resizes give twenty different sizes, i = 7 adding 74 by 87.
        main.resize(start + QSize((i % 5) * 37, (i % 4) * 29));
        QTest::qWait(10);
        EXPECT_TRUE(player.video.video().docked());
        EXPECT_FALSE(player.video.video().resized);
        // After each resize the hole must again match the video area's current geometry.
        EXPECT_EQ(player.video.hole, player::MakeHole(area->geometry()));
        EXPECT_TRUE(redInTheMiddle(area));
    }
}

TEST_F(PlayerVideoInWindow, TheMenusEntriesAndTheTitlesScrollingKeptAtExit)
{
    app::frmBrowser& main = test::showMainWindowAsAnn();
    for (const char* name : {"mnuStrobe", "mnuParty", "mnuMood", "mnuAnim", "mnuNone", "mnuSoundTest"})
        EXPECT_TRUE(main.menuTree().action(name)->isEnabled()) << name;

    player::PlayerPart& player = main.player();
    // Opening the speaker test disables the main window until the dialog is closed.
    main.menuTree().action("mnuSoundTest")->trigger();
    EXPECT_TRUE(player.speakerTest().isVisible());
    EXPECT_FALSE(main.isEnabled());
    player.speakerTest().close();
    EXPECT_TRUE(main.isEnabled());

    // Stopping the title's scrolling here is what closing the window must store: the history
    // database then holds the "Settings" row with "False".
    QTest::mouseClick(player.controls.picTrackTitle, Qt::LeftButton);
    EXPECT_FALSE(player.ScrollTitle);
    main.close();
    EXPECT_EQ(test::historyRows(folder.file("dbHistory.mdb"))[8], (test::HistoryRow{"Settings", "False"}));
}

} // namespace
