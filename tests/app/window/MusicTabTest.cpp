// The music page in the real window: the library's lists after loading, the
// menu entries of repeat, shuffle and "Just Show Tracks", a double-click on
// a track, typing in the search box then cueing what it found, and closing
// the music tab.
#include "app/startup/Forms.h"
#include "app/window/MainRegions.h"
#include "app/window/MenuTree.h"
#include "app/window/frmBrowser.h"
#include "library/page/LibraryPart.h"
#include "library/views/ListModels.h"
#include "library/addmedia/frmAddMedia.h"
#include "player/PlayerPart.h"
#include "player/frmVideo.h"
#include "skin/Twips.h"
#include "web/WebPart.h"
#include "support/FakeDialogs.h"
#include "support/LoginSupport.h"
#include "support/MediaTree.h"
#include "support/MouseMoves.h"
#include "support/OtherProgram.h"
#include "support/TempProgramFolder.h"
#include "support/TestMedia.h"
#include "web/WebPart.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QComboBox>
#include <QTemporaryDir>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace corvane;
using app::Forms;

namespace {

class MusicTab : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::OtherProgram other(folder.file("dbMedia.mdb"));
        other.addSong(1, "/m/a.mp3", "Abba", "Waterloo", 2);
        other.addSong(2, "/m/b.mp3", "Blur", "Song 2");
        other.addSong(3, "/m/c.mp3", "abba", "SOS", 4);
        other.addPlayListRow(1, "Rock", 0);
        other.addPlayListRow(2, "Rock", 2, "Blur", "Song 2");
    }

    void TearDown() override { Forms::unloadAll(); }

    app::frmBrowser& showMainWindow()
    {
        app::frmBrowser& main = test::showMainWindowAsAnn();
        main.regions().fraMusicTab->show();
        main.Form_Resize();
        QApplication::processEvents();
        return main;
    }

    static skin::TwipRect rect(QWidget* w) { return skin::twipRect(w); }

    test::TempProgramFolder folder;
    test::FakeDialogs dialogs;
    test::MemorySecrets secrets;
};

TEST_F(MusicTab, TheListsShowTheLibraryOnceTheWindowHasLoaded)
{
    app::frmBrowser& main = showMainWindow();
    library::MusicLists& lists = main.library().lists;
    EXPECT_EQ(library::listItems(lists.lstPlayLists),
              QStringList({"  [All Media]", "  [Last 20]", "  [Top 20]", "Rock"}));
    EXPECT_EQ(library::listItems(lists.lstArtists), QStringList({"  [All Artists]", "Abba", "abba", "Blur"}));
    EXPECT_EQ(library::listItems(lists.lstTracks), QStringList({"Abba - Waterloo", "Blur - Song 2", "abba - SOS"}));
    EXPECT_TRUE(main.ListMaybeChanged);
}

TEST_F(MusicTab, ADoubleClickOnATrackPlaysItAndTakesTheQueue)
{
    app::frmBrowser& main = showMainWindow();
    QStringList played;
    main.player().order.GetSongInfo = [&](qint64 id) {
        played << QString::number(id);
        return player::PlayOutcome::Played;
    };
    QListView* tracks = main.library().lists.lstTracks;
    const QPoint row = tracks->visualRect(tracks->model()->index(2, 0)).center();
    QTest::mouseClick(tracks->viewport(), Qt::LeftButton, {}, row);
    QTest::mouseDClick(tracks->viewport(), Qt::LeftButton, {}, row);
    EXPECT_EQ(played, QStringList{"3"});
    EXPECT_EQ(main.player().lstNowPlaying.items, QStringList({"1", "2", "3"}));
    EXPECT_EQ(main.player().lstNowPlaying.ListIndex, 2);
    EXPECT_FALSE(main.ListMaybeChanged);
}

TEST_F(MusicTab, TheMenuEntriesTickOnceAndAct)
{
    app::frmBrowser& main = showMainWindow();
    const app::MenuTree& tree = main.menuTree();
    player::RepeatShuffle& switches = main.player().order.switches;

    QAction* repeat = tree.action("mnuRepeat");
    repeat->trigger();
    EXPECT_TRUE(repeat->isChecked());
    EXPECT_TRUE(switches.repeatOn());
    repeat->trigger();
    EXPECT_FALSE(repeat->isChecked());
    EXPECT_FALSE(switches.repeatOn());

    QAction* shuffle = tree.action("mnuShuffle");
    shuffle->trigger();
    EXPECT_TRUE(shuffle->isChecked());
    EXPECT_TRUE(switches.shuffleOn());

    // Just Show Tracks: the track list takes the upper lists' place, as the
    // layout puts it.
    library::MusicLists& lists = main.library().lists;
    QAction* justTracks = tree.action("mnuMusicJustTracks");
    const int artistsFoot = rect(lists.lstArtists).bottom();
    justTracks->trigger();
    EXPECT_TRUE(justTracks->isChecked());
    EXPECT_TRUE(lists.lstPlayLists->isHidden());
    EXPECT_TRUE(lists.lstArtists->isHidden());
    EXPECT_EQ(rect(lists.lstTracks).top, rect(lists.lstPlayLists).top);
    EXPECT_EQ(rect(lists.lstTracks).height, 2 * rect(lists.lstPlayLists).height - 120);
    justTracks->trigger();
    EXPECT_FALSE(justTracks->isChecked());
    EXPECT_FALSE(lists.lstArtists->isHidden());
    EXPECT_EQ(rect(lists.lstTracks).top, artistsFoot + 120);
}

// "Just Show Tracks" lays the window out again when it is ticked too: the
// track list twice the height of the upper lists, as they were, would reach
// into the player's controls once the splitter had been dragged down.
TEST_F(MusicTab, JustShowTracksAfterTheSplitterWasDraggedKeepsTheTracksAboveTheControls)
{
    app::frmBrowser& main = showMainWindow();
    library::LibraryPart& library = main.library();
    library.lblSlider_MouseDown();
    for (int i = 0; i < 20; ++i)
        library.lblSlider_MouseMove(3000);
    library.lblSlider_MouseUp();
    main.menuTree().action("mnuMusicJustTracks")->trigger();
    EXPECT_TRUE(library.lists.lstPlayLists->isHidden());
    EXPECT_LE(rect(library.lists.lstTracks).bottom(), rect(main.regions().fraControls).top);
    EXPECT_EQ(rect(library.lists.lstTracks).top, rect(library.lists.lstPlayLists).top);
}

// "add folder" and "cancel" have the main window's load timer reload the
// lists (and the address bar's history) at its next pass; the close box only
// hides the dialog. A later pass opens no page.
TEST_F(MusicTab, AddingMediaReloadsTheListsAtTheLoadTimersNextPass)
{
    app::frmBrowser& main = showMainWindow();
    QTemporaryDir music;
    test::touchFile(music.path(), "Cher - Believe.mp3");
    main.web().cmbAddress->setEditText(QStringLiteral("www.example.com"));
    library::frmAddMedia& add = Forms::AddMedia();
    add.setDir1Path(music.path());
    add.cmdGetFiles_Click();
    add.tmrSearch.stop();
    for (int tick = 1; tick <= 5; ++tick)
        add.tmrSearch_Timer();
    add.imgAddAllOver_Click();
    library::MusicLists& lists = main.library().lists;
    EXPECT_TRUE(main.tmrLoad().isActive());
    EXPECT_FALSE(library::listItems(lists.lstTracks).contains("Cher - Believe")) << "not before the pass";
    test::runLoadTimer(main);
    EXPECT_TRUE(library::listItems(lists.lstTracks).contains("Cher - Believe"));
    EXPECT_FALSE(main.web().tabs.isOpen(1)) << "no page opened";

    add.show();
    add.imgBackOver_Click(); // cancel
    EXPECT_TRUE(main.tmrLoad().isActive());
    test::runLoadTimer(main);

    add.show();
    EXPECT_FALSE(add.close()); // the close box with nothing added: hidden only
    EXPECT_FALSE(main.tmrLoad().isActive());
}

// Keys typed in the search box filter the lists once the delay after the
// last one has run out; the cue button cues the selected result.
TEST_F(MusicTab, TypingInTheSearchBoxFiltersTheListsAndTheCueButtonCues)
{
    app::frmBrowser& main = showMainWindow();
    library::MusicLists& lists = main.library().lists;
    main.menuTree().action("mnuSearchArtist")->trigger();
    QTest::keyClicks(lists.txtSearch, "AB-ba");
    library::LibrarySearch& search = main.library().search;
    ASSERT_TRUE(search.tmrSearch.isActive());
    for (int tick = 1; tick < 20; ++tick)
        search.tmrSearch_Timer();
    EXPECT_EQ(library::listItems(lists.lstTracks).size(), 3);
    search.tmrSearch_Timer();
    EXPECT_EQ(library::listItems(lists.lstTracks), QStringList({"Abba - Waterloo", "abba - SOS"}));
    EXPECT_EQ(library::listItems(lists.lstArtists), QStringList({"  [All Artists]", "Abba", "abba"}));
    EXPECT_FALSE(main.library().search.tmrSearch.isActive());

    QListView* tracks = lists.lstTracks;
    QTest::mouseClick(tracks->viewport(), Qt::LeftButton, {}, tracks->visualRect(tracks->model()->index(1, 0)).center());
    test::moveOver(lists.cueSong.plain);
    ASSERT_TRUE(lists.cueSong.over->isVisible());
    QTest::mouseClick(lists.cueSong.over, Qt::LeftButton);
    ASSERT_EQ(main.library().cue.lstCuedSongs->count(), 1);
    EXPECT_EQ(main.library().cue.lstCuedSongs->item(0)->text(), "abba - SOS");
    EXPECT_EQ(main.library().cue.lstCuedSongsPath.items, QStringList{"3"});
    EXPECT_TRUE(main.library().cue.CuePending);
}

TEST_F(MusicTab, ClosingTheMusicTabHidesTheVideoWindow)
{
    app::frmBrowser& main = showMainWindow();
    test::TestMedia media;
    ASSERT_TRUE(main.player().PlaySong(media.avi("Clip - Live.avi", 3.0)));
    player::frmVideo& video = main.player().video.video();
    ASSERT_TRUE(video.shown()); // docked in the video area
    main.web().tabMusicClose_Click();
    EXPECT_FALSE(video.shown());
    EXPECT_TRUE(main.player().PlaybackStopped);
}

} // namespace
