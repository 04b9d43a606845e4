// The main window as a person sees it after logging in: its controls in
// their regions, the skin's hover images, the clicks that give the keyboard
// back to the address box, the menus, and the layout on the real widgets.
#include "app/startup/Forms.h"
#include "app/window/MainRegions.h"
#include "app/window/MenuTree.h"
#include "app/window/frmBrowser.h"
#include "library/page/LibraryPart.h"
#include "player/PlayerPart.h"
#include "support/FakeDialogs.h"
#include "support/LoginSupport.h"
#include "support/MouseMoves.h"
#include "support/RecordingMciEngine.h"
#include "support/TempProgramFolder.h"
#include "web/WebPart.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <gtest/gtest.h>

using namespace corvane;
using app::Forms;

namespace {

// Each test gets a fresh fixture whose program folder, fake dialogs and in-memory secrets are
// members, so they exist before any form loads and are destroyed only after TearDown has run.
class MainWindowFace : public ::testing::Test {
protected:
    test::TempProgramFolder folder;
    test::FakeDialogs dialogs;
    test::MemorySecrets secrets;

    // Unloading every form after each test keeps a window loaded by one test from reaching the
    // next, since Forms hands out the forms through static accessors.
    void TearDown() override { Forms::unloadAll(); }

    // Logs "Ann" in; the window loaded, still hidden behind the splash.
    app::frmBrowser& loadMainWindow()
    {
        // The user is created first and then logged in with the same name and password, so the
        // login reaches the main window rather than failing.
        app::frmLogin& login = test::startAtLogin();
        test::createUser(login, "Ann", "pa");
        test::logIn(login, "Ann", "pa");
        return Forms::Browser();
    }

    // Takes the window from loaded to shown: the load timer's pass runs before the splash, and
    // runSplash works on whatever Forms::Activate returns.
    app::frmBrowser& showMainWindow()
    {
        app::frmBrowser& main = loadMainWindow();
        test::runLoadTimer(main);
        test::runSplash(Forms::Activate());
        // Handles the events that showing queued, such as resizes and layout, before a test looks
        // at geometry or focus.
        QApplication::processEvents();
        return main;
    }

    static void moveOver(QWidget* control) { test::moveOver(control); }

    // Delivers a press and then a release at the control's centre; for an 80 by 20 control that is
    // (40, 10). The press reports the left button as held and the release reports none, as a real
    // click does. sendEvent is synchronous, so focus can be checked right after the call.
    static void click(QWidget* control)
    {
        const QPointF at(control->width() / 2.0, control->height() / 2.0);
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, control->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(control, &event);
        }
    }

    // Searches every descendant of the central widget. EXPECT_NE records a missing name but still
    // returns nullptr, so a caller that dereferences the result must check it first, as the region
    // test does with ASSERT_NE.
    static QWidget* named(app::frmBrowser& main, const char* name)
    {
        auto* found = main.centralWidget()->findChild<QWidget*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // The names of the hover images that show now.
    static QStringList shownHovers(app::frmBrowser& main)
    {
        QStringList shown;
        for (QWidget* w : main.centralWidget()->findChildren<QWidget*>())
            if (w->objectName().endsWith(QLatin1String("Over"), Qt::CaseInsensitive) &&
                w->isVisibleTo(main.centralWidget()))
                shown << w->objectName();
        shown.sort();
        return shown;
    }
};

// Checks the direct parent of each control, not just some ancestor. The last expectation confirms
// that the central widget is "WindowSurface", so entries with that container sit directly on the
// window's surface.
TEST_F(MainWindowFace, EveryControlLiesInItsRegion)
{
    app::frmBrowser& main = loadMainWindow();
    const struct {
        const char* control;
        const char* container;
    } cases[] = {
        {"imgFormBG", "WindowSurface"},     {"cmbAddress", "WindowSurface"},    {"txtAddress", "WindowSurface"},
        {"imgCheckChecked", "WindowSurface"}, {"lblRefresh2", "WindowSurface"}, {"txtRefresh", "WindowSurface"},
        {"imgMusicTab", "WindowSurface"},   {"tabtab0", "WindowSurface"},       {"linRight", "WindowSurface"},
        {"Browser0", "WindowSurface"},      {"BrowserBG", "WindowSurface"},     {"fraMusicTab", "WindowSurface"},
        {"fraTask", "WindowSurface"},       {"fraAddToPlaylist", "WindowSurface"}, {"lstFavsAlt", "WindowSurface"},
        {"picVideo", "WindowSurface"},      {"lblCopyright", "WindowSurface"},  {"cmdFavs", "WindowSurface"},
        {"cmdDummy", "WindowSurface"},      {"imgAddOver", "fraFavs"},          {"imgView", "fraFavs"},
        {"lstPlayLists", "fraMusicTab"},    {"lstTracks", "fraMusicTab"},       {"lblSlider", "fraMusicTab"},
        {"fraSearch", "fraMusicTab"},       {"fraControls", "fraMusicTab"},     {"lblMusicBG", "fraMusicTab"},
        {"imgPlayOver", "fraControls"},     {"lstCuedSongs", "fraControls"},    {"picSpeed", "fraControls"},
        {"imgUnCue", "fraControls"},        {"imgNoRepeatOver", "fraControls"}, {"picSongProgress", "fraControls"},
        {"lblSongSpeed", "picSpeed"},       {"lblStartFade", "picSongProgress"}, {"lblTrack", "picTrackTitle"},
        {"txtSearch", "fraSearch"},         {"imgRemoveSongOver", "fraSearch"}, {"imgVol", "fraSearch"},
        {"lblMute", "fraSearch"},           {"lblRunningTime", "picRunningTime"}, {"fraPlayListCenter", "fraAddToPlaylist"},
        {"imgOkOver", "fraPlayListCenter"}, {"lstAddToPlaylist", "fraPlayListCenter"}, {"lblTask", "fraTask"},
    };
    for (const auto& c : cases) {
        QWidget* control = named(main, c.control);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->parentWidget()->objectName(), c.container) << c.control;
    }
    EXPECT_EQ(main.centralWidget()->objectName(), "WindowSurface");
}

// The rects and layout state are taken while the window is still hidden behind the splash. Showing
// the window must then leave both unchanged.
TEST_F(MainWindowFace, TheLayoutBeforeTheFirstShowIsTheLayoutOnTheScreen)
{
    app::frmBrowser& main = loadMainWindow();
    // Guards the premise: if the window were already shown, the "before" values would not be
    // pre-show values.
    ASSERT_FALSE(main.isVisible());
    const app::Rects hidden = main.currentRects();
    const app::LayoutState before = main.layoutState();

    test::runLoadTimer(main);
    test::runSplash(Forms::Activate());
    QApplication::processEvents();
    ASSERT_TRUE(main.isVisible());
    EXPECT_EQ(main.layoutState().Width, before.Width);
    EXPECT_EQ(main.layoutState().Height, before.Height);
    EXPECT_EQ(main.currentRects(), hidden);
    // What the layout keeps in twips is what the screen shows.
    for (const char* name : {"lstTracks", "fraControls", "lstCuedSongs", "txtAddress"})
        EXPECT_EQ(main.control(name)->geometry(), skin::toPixels(main.currentRects().at(name))) << name;
}

// The first resize asks for far less than the minimum; the layout state is expected to hold
// exactly the minimum in twips.
TEST_F(MainWindowFace, TheWindowNeverGetsSmallerThanItsMinimum)
{
    app::frmBrowser& main = showMainWindow();
    main.resize(200, 150);
    QApplication::processEvents();
    const app::LayoutState state = main.layoutState();
    EXPECT_EQ(state.Width, app::kMinimumWidthTwips);
    EXPECT_EQ(state.Height, app::kMinimumHeightTwips);

    // The load closed the side panel: the pages take the width it leaves.
    main.resize(1280, 1000);
    QApplication::processEvents();
    // The central widget's pixel width is turned into twips at 15 a pixel before the layout's side
    // allowance is taken off. With the panel closed that allowance is 595 twips.
    EXPECT_EQ(skin::twipRect(main.control("Browser")).width, (main.centralWidget()->width() + 4) * 15 - 595);
    main.web().cmdFavs_Click();
    // Once cmdFavs_Click opens the favourites panel, the allowance grows to 3275, which leaves the
    // pages 2680 twips narrower.
    EXPECT_EQ(skin::twipRect(main.control("Browser")).width, (main.centralWidget()->width() + 4) * 15 - 3275);
}

TEST_F(MainWindowFace, HoverImagesComeAndGoAsTheMouseMoves)
{
    app::frmBrowser& main = showMainWindow();
    main.web().cmdFavs_Click(); // the side panel with its buttons opens
    // Opening the side panel must not leave any hover image showing, and the failure message lists
    // whatever is showing.
    EXPECT_TRUE(shownHovers(main).isEmpty()) << shownHovers(main).join(' ').toStdString();

    // Show-only buttons keep each other's hover image; a reset-first button
    // clears them; a background clears everything.
    moveOver(named(main, "imgBack"));
    // Back and forward are show-only buttons, so hovering forward keeps back's hover image.
    moveOver(named(main, "imgForward"));
    EXPECT_EQ(shownHovers(main), QStringList({"imgBackOver", "imgForwardOver"}));
    // Play is a reset-first button: hovering it clears the other hover images before showing its
    // own.
    moveOver(named(main, "imgPlay"));
    EXPECT_EQ(shownHovers(main), QStringList({"imgPlayOver"}));
    // Moving on within a shown hover image keeps it: nothing behind it hears.
    moveOver(named(main, "imgPlayOver"));
    EXPECT_EQ(shownHovers(main), QStringList({"imgPlayOver"}));
    // Un-cue and view are show-only, so play's hover image stays alongside theirs.
    moveOver(named(main, "imgUnCue"));
    moveOver(named(main, "imgView"));
    EXPECT_EQ(shownHovers(main), QStringList({"imgPlayOver", "imgUnCueOver", "imgViewOver"}));
    // Stop resets first, so only its own hover image remains.
    moveOver(named(main, "imgStop"));
    EXPECT_EQ(shownHovers(main), QStringList({"imgStopOver"}));

    QWidget* copyright = named(main, "lblCopyright");
    moveOver(copyright);
    EXPECT_TRUE(copyright->font().underline());
    for (const char* background : {"imgBG", "imgFormBG", "imgSearchBG", "lblVol", "lstArtists", "lstTracks",
                                   "picSongProgress", "WindowSurface"}) {
        main.NoMouseOvers();
        moveOver(named(main, "imgAdd"));
        moveOver(named(main, "imgdelete"));
        moveOver(copyright);
        ASSERT_EQ(shownHovers(main).size(), 2) << background;
        // WindowSurface is the central widget itself, and findChild never returns the object it is
        // called on, so named() could not find it.
        moveOver(background == QLatin1String("WindowSurface") ? main.centralWidget() : named(main, background));
        EXPECT_TRUE(shownHovers(main).isEmpty()) << background;
        EXPECT_FALSE(copyright->font().underline()) << background;
    }
}

TEST_F(MainWindowFace, TheRepeatButtonSettlesOnTheLookItsHoverImageTells)
{
    app::frmBrowser& main = showMainWindow();
    player::PlayerControls& p = main.player().controls;
    // At rest after the load: the repeat-off look.
    EXPECT_FALSE(p.repeat.plain->isVisibleTo(&main));
    EXPECT_TRUE(p.noRepeat.plain->isVisibleTo(&main));

    struct Case {
        const char* hoverShown; // nullptr: none
        bool repeatOn, repeatOff;
    };
    // The cases run in order and share state. The third case shows no hover image, so it expects
    // the look that the second case left.
    const Case cases[] = {
        {"imgRepeatOver", true, false},
        {"imgNoRepeatOver", false, true},
        {nullptr, false, true}, // unchanged from the case before
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hoverShown ? c.hoverShown : "none");
        if (c.hoverShown)
            named(main, c.hoverShown)->show();
        // NoMouseOvers is expected to pick the plain image that matches whichever hover image is
        // visible, and to hide both hover images.
        main.NoMouseOvers();
        EXPECT_EQ(p.repeat.plain->isVisibleTo(&main), c.repeatOn);
        EXPECT_EQ(p.noRepeat.plain->isVisibleTo(&main), c.repeatOff);
        EXPECT_FALSE(p.repeat.over->isVisibleTo(&main));
        EXPECT_FALSE(p.noRepeat.over->isVisibleTo(&main));
    }
}

TEST_F(MainWindowFace, AClickOnBareBackgroundGivesTheKeyboardBackToTheAddressBox)
{
    app::frmBrowser& main = showMainWindow();
    QLineEdit* address = main.web().txtAddress;
    QWidget* elsewhere = main.library().lists.txtSearch;
    struct Case {
        const char* background;
        bool comboEnabled, boxEnabled;
        bool focused;
    };
    // Each case is one click with one combination of enabled flags. Disabling the combo blocks
    // focus for imgBG but not for imgMusicTabBG. Disabling the box blocks focus for lblMusicBG.
    const Case cases[] = {
        {"imgBG", true, true, true},          {"imgBG", false, true, false},
        {"imgFormBG", true, true, true},      {"imgMusicTabBG", false, true, true},
        {"lblMusicBG", true, false, false},   {"imgSearchBG", true, true, true},
        {"lblRunningTime", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.background << " " << c.comboEnabled << c.boxEnabled);
        main.web().cmbAddress->setEnabled(c.comboEnabled);
        address->setEnabled(c.boxEnabled);
        // Focus is moved away first, so the address box can only gain focus from the click. The
        // ASSERT confirms that setFocus took effect.
        elsewhere->setFocus();
        ASSERT_EQ(main.focusWidget(), elsewhere);
        click(named(main, c.background));
        EXPECT_EQ(main.focusWidget() == address, c.focused);
    }
}

TEST_F(MainWindowFace, TheMenusCarryEveryEntryUnderItsName)
{
    app::frmBrowser& main = loadMainWindow();
    const app::MenuTree& tree = main.menuTree();
    const struct {
        const char* menu;
        const char* entry;
        const char* caption;
    } cases[] = {
        {"mnuNew", "mnuWebTab", "Web Tab"},
        {"mnuNew", "mnuNewPlayList", "Play list"},
        {"mnuOpen", "mnuOpenMediaFile", "Media File"},
        {"mnuAdd", "mnuAddToFavourites", "Site to Favoruite"},
        {"mnuAdd", "mnuAddToLibrary", "Media to Library"},
        {"mnuClose", "mnuCloseAllTabs", "All Tabs"},
        {"mnuDelete", "mnuHistory", "History"},
        {"mnuRemove", "mnuRemoveCueList", "Song From Cue List"},
        {"mnuFile", "mnuLogout", "Log Out"},
        {"mnuFile", "mnuExit", "Exit"},
        {"mnuEdit", "mnuEditPlaylists", "Playlists"},
        {"mnuView", "mnuFullScreen", "Full Screen"},
        {"mnuOptions", "mnuSetAutoRefresh", "Set Auto Refresh"},
        {"mnuOptions", "mnuPreferences", "Preferences"},
        {"mnuSearch", "mnuLyricSearch", "Current Song Lyrics"},
        {"mnuControls", "mnuPause", "Pause"},
        {"mnuMusicPlayer", "mnuRepeat", "Repeat 1"},
        {"mnuMusicPlayer", "mnuSoundTest", "Sound Test"},
        {"mnuMusicPlayer", "mnuMusicJustTracks", "Just Show Tracks"},
        {"mnuCrossfade", "mnuFadeOff", "Off"},
        {"mnuPanning", "mnuPanInstant", "Instant"},
        {"mnuVisualisations", "mnuMood", "Mood Light"},
        {"mnuHelp", "mnuCheckUpdates", "Check for Updates"},
        {"mnuTab", "mnuMusicTabTab", "Music Tab"},
        {"mnuSongSearch", "mnuSearchBroad", "Broad Search"},
    };
    // Each entry is looked up by its object name. It must carry the expected caption and also be
    // one of its menu's actions, so an entry filed under the wrong menu fails.
    for (const auto& c : cases) {
        QAction* action = tree.action(QLatin1String(c.entry));
        EXPECT_EQ(action->text(), c.caption) << c.entry;
        EXPECT_TRUE(tree.menu(QLatin1String(c.menu))->actions().contains(action)) << c.entry << " in " << c.menu;
    }
    // Ticked at the start: the quick cross-fade, no balance sweep.
    EXPECT_TRUE(tree.action("mnuQuickFade")->isChecked());
    EXPECT_TRUE(tree.action("mnuPanOff")->isChecked());
    EXPECT_FALSE(tree.action("mnuTabTab0")->isVisible());
    // The "Music Player" menu is also the music tab's pop-up: the same menu.
    EXPECT_TRUE(main.menuBar()->actions().contains(tree.menu("mnuMusicPlayer")->menuAction()));
    // Only what is built so far can be chosen.
    QStringList enabled;
    // Collects every enabled action and compares the sorted list with the sorted list below, as
    // sets. An extra enabled entry fails the test, and so does a listed entry that is disabled.
    for (QAction* action : tree.actions())
        if (action->isEnabled())
            enabled << action->objectName();
    enabled.sort();
    QStringList built = {"mnuAbout", "mnuAddToLibrary", "mnuCleanUp", "mnuExit", "mnuFullScreen", "mnuLogout", "mnuPreferences", "mnuHistory", "mnuMusicJustTracks", "mnuRepeat", "mnuShuffle",
                         // the library's
                         "mnuCueSong", "mnuRemoveCueList", "mnuSearchArtist", "mnuSearchTitle", "mnuSearchFilename",
                         "mnuSearchBroad", "mnuNewPlayList", "mnuRemoveSong", "mnuEditPlaylists",
                         // the player's
                         "mnuPlay", "mnuPause", "mnuStop", "mnuOpenMediaFile", "mnuMusicMute", "mnuIncreaseVolume",
                         "mnuDecreaseVolume", "mnuIncreaseSpeed", "mnuDecreaseSpeed", "mnuNormalSpeed",
                         "mnuQuickFade", "mnuMediumFade", "mnuLongFade", "mnuFadeOff", "mnuPanInstant",
                         "mnuPanQuick", "mnuPanMedium", "mnuPanLong", "mnuPanOff", "mnuSoundTest",
                         "mnuStrobe", "mnuParty", "mnuMood", "mnuAnim", "mnuNone",
                         // the browser's
                         "mnuCheckUpdates", "mnuCloseAllTabs", "mnuCloseCurrentTab", "mnuGoBack", "mnuGoForward",
                         "mnuLyricSearch", "mnuMusicTabTab", "mnuNewTabTab", "mnuOnlineHelp", "mnuRefreshAll",
                         "mnuSetAutoRefresh", "mnuViewMusicTab", "mnuWebSearch", "mnuWebTab", "mnuWebsite",
                         // the favourites'
                         "mnuFav", "mnuAddToFavourites", "mnuEditFavs", "mnuRemoveFav", "mnuRemoveFavGroup",
                         "mnuViewFavs"};
    built.sort();
    EXPECT_EQ(enabled, built);
}

// A resize while playback is stopped should restore the stopped look and do nothing else.
TEST_F(MainWindowFace, EveryPassWhileStoppedKeepsTheStoppedLookAndNothingElse)
{
    test::RecordingMciEngine engine;
    app::frmBrowser& main = showMainWindow();
    player::PlayerControls& p = main.player().controls;
    ASSERT_TRUE(main.player().PlaybackStopped);
    // Puts the playing look in place: pause shown, play hidden, video area shown. The resize pass
    // then has to undo it.
    p.pause.plain->show();
    p.play.plain->hide();
    p.picVideo->show();
    // Clears the commands recorded during the load, so the check below sees only what the resize
    // sends.
    engine.sent.clear();
    QWidget* elsewhere = main.library().lists.txtSearch;
    elsewhere->setFocus();

    // A resize of 40 by 30 pixels drives a layout pass through the event loop.
    main.resize(main.width() + 40, main.height() + 30);
    QApplication::processEvents();
    EXPECT_TRUE(p.play.plain->isVisibleTo(&main));
    EXPECT_FALSE(p.pause.plain->isVisibleTo(&main));
    EXPECT_FALSE(p.picVideo->isVisibleTo(&main));
    EXPECT_TRUE(engine.commands().isEmpty()) << "nothing loaded: no device is asked anything";
    // The pass must not move the keyboard away from the search box.
    EXPECT_EQ(main.focusWidget(), elsewhere);
}

} // namespace
