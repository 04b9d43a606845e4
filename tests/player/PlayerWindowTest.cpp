// The player in the real main window: its menu entries, a song opened,
// paused, resumed and stopped from the window, the history row and the
// play count in the window's database files, and the layout's marker.
#include "app/startup/Forms.h"
#include "app/startup/frmActivate.h"
#include "app/window/MenuTree.h"
#include "app/window/frmBrowser.h"
#include "data/DataControl.h"
#include "data/Walk.h"
#include "library/page/LibraryPart.h"
#include "library/store/LibraryStore.h"
#include "platform/media/GstMciEngine.h"
#include "player/Media.h"
#include "player/PlayerPart.h"
#include "player/ThumbMouse.h"
#include "support/FakeDialogs.h"
#include "support/LoginSupport.h"
#include "support/PlayerFixture.h"
#include "support/TempProgramFolder.h"
#include "support/TestMedia.h"
#include "web/WebPart.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <gtest/gtest.h>

using namespace corvane;
using app::Forms;

namespace {

// Each test builds the main window on a fresh temporary program folder, with dialogs answered from
// queues, secrets kept in memory and player timers held, and plays generated files through the
// engine member.
class PlayerInWindow : public ::testing::Test {
protected:
    PlayerInWindow()
    {
        // Members are built before this body runs, so the engine exists here. It is installed
        // before the decoders load, so every Media::Mci call of the test reaches it.
        platform::setMciEngine(&engine);
        test::loadDecoders(media);
    }
    // Devices are closed and forms unloaded while the engine is still installed. The engine is
    // cleared last, still in this body, so before any member (the engine among them) is destroyed.
    ~PlayerInWindow() override
    {
        Media::MciCloseAll();
        Forms::unloadAll();
        platform::setMciEngine(nullptr);
    }

    static app::frmBrowser& showMainWindow() { return test::showMainWindowAsAnn(); }

    // Sends a left press and then a release to the control's centre straight through sendEvent, so
    // no event-loop turn is needed; for a 40×20 control the point is (20, 10). The press reports
    // the left button held and the release no button, as a real click does.
    static void click(QWidget* control)
    {
        const QPointF at(control->width() / 2.0, control->height() / 2.0);
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, control->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(control, &event);
        }
    }

    // Every row of tblHistory as the file holds it: ID, kind, text.
    QList<QStringList> historyRows()
    {
        // A new DataControl on the folder's dbHistory.mdb is opened each call, so the rows come
        // from the file the window wrote.
        data::DataControl dat(folder.file("dbHistory.mdb"), "SELECT * from tblHistory");
        dat.Refresh();
        data::RecordSet& rs = dat.Recordset();
        QList<QStringList> rows;
        data::walkRows(rs, [&] {
            // Each field is turned into text, so a test compares the ID as "21" and the path as
            // the song string.
            rows << QStringList{rs.Fields("HistoryID").toString(), rs.Fields("HistoryType").toString(),
                                rs.Fields("HistoryText").toString()};
            return true;
        });
        return rows;
    }

    test::TempProgramFolder folder;
    test::FakeDialogs dialogs;
    test::MemorySecrets secrets;
    test::HeldPlayerTimers held;
    test::TestMedia media;
    // The engine is declared last, so it is the first member destroyed, after the destructor has
    // already uninstalled it.
    platform::GstMciEngine engine;
};

TEST_F(PlayerInWindow, ThePlayersMenuEntriesAreConnected)
{
    app::frmBrowser& main = showMainWindow();
    // Object name and caption pairs. Captions repeat across submenus ("Increase", "Quick", "Off"),
    // so each failure message carries the name.
    const struct {
        const char* name;
        const char* caption;
    } entries[] = {
        {"mnuPlay", "Play"},          {"mnuPause", "Pause"},         {"mnuStop", "Stop"},
        {"mnuOpenMediaFile", "Media File"}, {"mnuMusicMute", "Mute"},  {"mnuIncreaseVolume", "Increase"},
        {"mnuDecreaseVolume", "Decrease"},  {"mnuIncreaseSpeed", "Increase"}, {"mnuDecreaseSpeed", "Decrease"},
        {"mnuNormalSpeed", "Normal"}, {"mnuQuickFade", "Quick"},     {"mnuMediumFade", "Medium"},
        {"mnuLongFade", "Long"},      {"mnuFadeOff", "Off"},         {"mnuPanInstant", "Instant"},
        {"mnuPanQuick", "Quick"},     {"mnuPanMedium", "Medium"},    {"mnuPanLong", "Long"},
        {"mnuPanOff", "Off"},
    };
    for (const auto& e : entries) {
        QAction* action = main.menuTree().action(e.name);
        EXPECT_TRUE(action->isEnabled()) << e.name;
        EXPECT_EQ(action->text(), e.caption) << e.name;
    }
    // These checks show the state the window's load leaves: Quick fade and Pan Off ticked, mute
    // not ticked.
    EXPECT_TRUE(main.menuTree().action("mnuQuickFade")->isChecked()) << "the window's load chose Quick";
    EXPECT_TRUE(main.menuTree().action("mnuPanOff")->isChecked());
    EXPECT_FALSE(main.menuTree().action("mnuMusicMute")->isChecked());
}

TEST_F(PlayerInWindow, APersonPlaysPausesResumesAndStopsASong)
{
    const QString song = media.mp3("Abba - Waterloo.mp3", 6.0);
    {
        // The song's row, with play count 7, goes into dbMedia.mdb before the window opens. The
        // block ends the DataControl first.
        data::DataControl dat(folder.file("dbMedia.mdb"), "SELECT * from tblSong");
        dat.Refresh();
        dat.Recordset().AddNew();
        dat.Recordset().SetField("SongID", 1);
        dat.Recordset().SetField("FilePath", song);
        dat.Recordset().SetField("PlayCount", 7);
        dat.Recordset().Update();
    }
    app::frmBrowser& main = showMainWindow();
    player::PlayerPart& player = main.player();

    // The queued path is what the Media File entry receives when it asks for a file.
    dialogs.inputs.enqueue(song);
    main.menuTree().action("mnuOpenMediaFile")->trigger();
    // The first song opened plays on alias "a".
    EXPECT_EQ(Media::MciGetMode("a"), "playing");
    EXPECT_EQ(player.controls.lblTrack->text(), "Abba - Waterloo");
    EXPECT_EQ(historyRows().last(), (QStringList{"21", "Music", song})) << "after the twenty settings rows";
    library::LibraryStore& store = main.library().store();
    // refresh makes the store read the file again, so the count written by the play shows: 7
    // before, 8 after this one play.
    store.refresh();
    ASSERT_TRUE(store.songByPath(song));
    EXPECT_EQ(store.songByPath(song)->PlayCount, 8);

    // Pause and resume are driven by clicking each button's hover image (over), not its plain
    // image.
    click(player.controls.pause.over);
    EXPECT_EQ(Media::MciGetMode("a"), "paused");
    click(player.controls.play.over);
    EXPECT_EQ(Media::MciGetMode("a"), "playing");

    // Mute shows on the device ("all" volume 0), on the menu tick and on the lblMute label.
    main.menuTree().action("mnuMusicMute")->trigger();
    EXPECT_EQ(Media::MciGetVolume("a", "all"), 0);
    EXPECT_TRUE(main.menuTree().action("mnuMusicMute")->isChecked());
    EXPECT_TRUE(player.controls.lblMute->isVisibleTo(&main));

    main.menuTree().action("mnuStop")->trigger();
    // After Stop, the mode query on alias "a" answers "ERROR" instead of a mode.
    EXPECT_EQ(Media::MciGetMode("a"), "ERROR");
    EXPECT_TRUE(player.PlaybackStopped);
    // A resize after Stop must not bring back the playing buttons.
    main.Form_Resize();
    EXPECT_TRUE(player.controls.pause.plain->isHidden()) << "the layout keeps the stopped look";
}

// The layout places the cross-fade marker as the player does: with "Off" at
// the very end of the bar.
TEST_F(PlayerInWindow, TheLayoutKeepsTheMarkerWhereThePresetPutsIt)
{
    app::frmBrowser& main = showMainWindow();
    player::PlayerPart& player = main.player();
    ASSERT_TRUE(player.PlaySong(media.wav("Song.wav", 12.0)));
    player::PlayerControls& c = player.controls;
    main.Form_Resize();
    // With the preset the window loaded, the marker's left edge stands 5 scale units before the
    // bar's end, within 0.01.
    EXPECT_NEAR(c.picSongProgress->scaleLeft(c.lblStartFade), c.picSongProgress->ScaleWidth() - 5, 0.01);
    // With Off, the marker stands its own width before the end, so its right edge meets the bar's
    // end. unitsWide measures that width in the bar's scale units.
    main.menuTree().action("mnuFadeOff")->trigger();
    main.Form_Resize();
    const double width = player::unitsWide(*c.picSongProgress, *c.lblStartFade);
    EXPECT_NEAR(c.picSongProgress->scaleLeft(c.lblStartFade), c.picSongProgress->ScaleWidth() - width, 0.01);
}

// Repeat turned on by its button and off with "Repeat 1": the window's
// hover reset settles the button on one look, the one the tick tells.
TEST_F(PlayerInWindow, RepeatFromTheButtonThenTheMenuShowsOneState)
{
    app::frmBrowser& main = showMainWindow();
    player::PlayerControls& c = main.player().controls;
    QAction* mnuRepeat = main.menuTree().action("mnuRepeat");
    // Hover state is reset first, so the click starts from the plain looks.
    main.NoMouseOvers();
    click(c.noRepeat.over); // its hover image "on" stays up under the mouse
    ASSERT_TRUE(mnuRepeat->isChecked());
    ASSERT_TRUE(main.player().order.switches.repeatOn());
    // The menu turns repeat off while the button's hover image is still up.
    mnuRepeat->trigger();
    main.NoMouseOvers(); // the mouse moves on over the background
    EXPECT_FALSE(mnuRepeat->isChecked());
    EXPECT_FALSE(main.player().order.switches.repeatOn());
    EXPECT_FALSE(c.repeat.plain->isVisibleTo(&main)) << "the \"on\" look does not come back";
    EXPECT_TRUE(c.noRepeat.plain->isVisibleTo(&main));
}

// The playback tick's first step: on the music tab an address box still
// showing the address the browser last wrote is emptied; what the user
// typed stays, and so does the address while a web page is in front.
TEST_F(PlayerInWindow, ThePlaybackTickEmptiesTheAddressLeftOnTheMusicTab)
{
    app::frmBrowser& main = showMainWindow();
    web::WebPart& web = main.web();
    // Only the text is compared, so no page needs to load from this address.
    const QString shown = "http://127.0.0.1:1/page.html";
    const struct Case {
        const char* what;
        bool musicTab;
        QString text;
        QString after;
    } cases[] = {
        {"the last address shown, on the music tab", true, shown, ""},
        {"typed by the user", true, "my typing", "my typing"},
        {"a web page in front", false, shown, shown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case sets the tab and the last written address afresh, so no case depends on the
        // one before.
        web.tabs.MusicTabActive = c.musicTab;
        web.tabs.LastShownAddress = shown;
        web.txtAddress->setText(c.text);
        // The tick is called directly, because the fixture holds the player timers.
        main.player().progress.tmrPlay_Timer();
        EXPECT_EQ(web.txtAddress->text(), c.after);
    }
    // The last case left a web page in front, so the music tab is put back.
    web.tabs.MusicTabActive = true;
}

} // namespace
