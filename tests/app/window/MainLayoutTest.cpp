// The main window's layout worked out from sizes and shown regions, as
// tables of window sizes (outer size, twips) and the rectangles they give.
#include "app/window/MainLayout.h"

#include <gtest/gtest.h>

using namespace corvane;
using app::computeLayout;
using app::designRects;
using app::Layout;
using app::LayoutState;
using skin::TwipRect;

namespace {

LayoutState sized(int width, int height)
{
    LayoutState state;
    state.Width = width;
    state.Height = height;
    return state;
}

Layout layOut(const LayoutState& state)
{
    return computeLayout(state, designRects());
}

TEST(MainLayout, TheMinimumAndALargeWindow)
{
    struct Case {
        int width, height;
        TwipRect browser, address, check, playLists, artists, search, tracks, slider, controls, volume, cued, copyright,
            favs, favsButtons;
        int refresh1, refresh2, refreshBox;
        bool speedLabels;
    };
    const Case cases[] = {
        // The minimum: the cue list shrinks between the transport buttons and
        // the un-cue button, and "Speed:" and "Cued:" go.
        {9225, 7590, {3000, 1440, 5950, 5250}, {2880, 120, 1845, 360}, {4845, 0, 615, 585},
         {120, 120, 1647, 1717}, {1887, 120, 1647, 1717}, {3654, 120, 2175, 3314}, {120, 1957, 3414, 1597},
         {120, 1822, 3414, 135}, {120, 3435, 5710, 1695}, {120, 1709, 1980, 975}, {1515, 120, 1824, 300},
         {480, 6190, 2115, 195}, {120, 1800, 2535, 3160}, {120, 5215, 2535, 735}, 5460, 5980, 7380, false},
        // A client area of 1280 x 1024 pixels: the cue list at its full width.
        {19260, 16170, {3000, 1440, 15985, 13830}, {2880, 120, 11880, 360}, {14880, 0, 615, 585},
         {120, 120, 6665, 6007}, {6905, 120, 6665, 6007}, {13690, 120, 2175, 11894}, {120, 6247, 13450, 5887},
         {120, 6112, 13450, 135}, {120, 12015, 15745, 1695}, {120, 10289, 1980, 975}, {7960, 120, 5295, 300},
         {480, 14770, 2115, 195}, {120, 1800, 2535, 11740}, {120, 13795, 2535, 735}, 15495, 16015, 17415, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        const Layout layout = layOut(sized(c.width, c.height));
        const auto& r = layout.rects;
        EXPECT_EQ(r.at("Browser"), c.browser);
        for (const char* sameAsBrowser : {"fraMusicTab", "fraTask", "BrowserBG", "fraAddToPlaylist"})
            EXPECT_EQ(r.at(sameAsBrowser), c.browser) << sameAsBrowser;
        EXPECT_EQ(r.at("cmbAddress"), c.address);
        EXPECT_EQ(r.at("txtAddress"), (TwipRect{2905, 145, c.address.width - 320, 310}));
        EXPECT_EQ(r.at("imgCheck"), c.check);
        EXPECT_EQ(r.at("imgCheckChecked"), c.check);
        EXPECT_EQ(r.at("lblRefresh1").left, c.refresh1);
        EXPECT_EQ(r.at("lblRefresh2").left, c.refresh2);
        EXPECT_EQ(r.at("txtRefresh").left, c.refreshBox);
        EXPECT_EQ(r.at("lstPlayLists"), c.playLists);
        EXPECT_EQ(r.at("lstArtists"), c.artists);
        EXPECT_EQ(r.at("fraSearch"), c.search);
        EXPECT_EQ(r.at("imgSearchBG"), (TwipRect{0, 0, c.search.width, c.search.height}));
        EXPECT_EQ(r.at("lstTracks"), c.tracks);
        EXPECT_EQ(r.at("lblSlider"), c.slider);
        EXPECT_EQ(r.at("fraControls"), c.controls);
        EXPECT_EQ(r.at("picSongProgress"), (TwipRect{0, 1440, c.controls.width, 255}));
        EXPECT_EQ(r.at("lblVol"), c.volume);
        EXPECT_EQ(r.at("imgVol").top, c.volume.top);
        EXPECT_EQ(r.at("lblMute"), (TwipRect{c.volume.left, c.volume.top + 60, 1980, 375}));
        EXPECT_EQ(r.at("picRunningTime").top, c.search.height - 750);
        EXPECT_EQ(r.at("imgCueSong").top, c.volume.top - 795);
        EXPECT_EQ(r.at("imgRemoveSongOver").top, c.volume.top - 795);
        EXPECT_EQ(r.at("imgUnCue").left, c.tracks.right() - 195);
        EXPECT_EQ(r.at("lstCuedSongs"), c.cued);
        EXPECT_EQ(r.at("picSpeed"), (TwipRect{c.cued.left, 600, c.cued.width, 255}));
        EXPECT_EQ(r.at("imgNoRepeatOver").left, c.search.left);
        EXPECT_EQ(layout.speedLabelsShown, c.speedLabels);
        EXPECT_EQ(layout.linCenterX, c.cued.left + c.cued.width / 2);
        EXPECT_EQ(layout.linRightX2, c.width);
        EXPECT_EQ(r.at("lblCopyright"), c.copyright);
        EXPECT_EQ(r.at("lstFavs"), c.favs);
        EXPECT_EQ(r.at("lstFavsAlt"), c.favs);
        EXPECT_EQ(r.at("fraFavs"), c.favsButtons);
        EXPECT_EQ(r.at("imgFormBG"), (TwipRect{0, 0, c.width, c.height}));
        EXPECT_EQ(r.at("imgBG"), (TwipRect{0, 1320, c.width, c.height - 1320}));
        EXPECT_EQ(r.at("fraPlayListCenter"), (TwipRect{c.browser.width / 2 - 3975 / 2, 0, 3975, 4455}));
    }
}

// Where the cue list shrinks and where the labels left of it go: around
// the widths at which the list's full 5295 twips and then the labels' 855
// twips no longer fit right of the transport buttons (right edge 1395).
TEST(MainLayout, TheCueListAndItsLabelsAtTheirThresholds)
{
    struct Case {
        int width;
        TwipRect cued;
        bool labels;
    };
    const Case cases[] = {
        {12694, {1515, 120, 5294, 300}, false}, // shrunk between the buttons
        {12696, {1396, 120, 5295, 300}, false}, // full width, no room for the labels
        {13548, {2248, 120, 5295, 300}, false},
        {13552, {2252, 120, 5295, 300}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        const Layout layout = layOut(sized(c.width, 9000));
        EXPECT_EQ(layout.rects.at("lstCuedSongs"), c.cued);
        EXPECT_EQ(layout.rects.at("picSpeed").left, c.cued.left);
        EXPECT_EQ(layout.rects.at("picSpeed").width, c.cued.width);
        EXPECT_EQ(layout.speedLabelsShown, c.labels);
        EXPECT_EQ(layout.rects.at("lblSpeedLabel").left, c.cued.left - 855);
        EXPECT_EQ(layout.rects.at("lblCuedLabel").left, c.cued.left - 855);
    }
}

TEST(MainLayout, AShrunkCueListGrowsBackWhenTheWindowWidens)
{
    const Layout narrow = layOut(sized(9225, 7590));
    ASSERT_EQ(narrow.rects.at("lstCuedSongs").width, 1824);
    const Layout wide = computeLayout(sized(19260, 16170), narrow.rects);
    EXPECT_EQ(wide.rects.at("lstCuedSongs"), (TwipRect{7960, 120, 5295, 300}));
    // And back: the same narrow rectangles again, nothing drifts.
    EXPECT_EQ(computeLayout(sized(9225, 7590), wide.rects).rects, narrow.rects);
}

TEST(MainLayout, RegionsShownAndHidden)
{
    // The side panel closed: every page starts at 375 and is wider.
    LayoutState closed = sized(19260, 16170);
    closed.sidePanelOpen = false;
    const Layout panelClosed = layOut(closed);
    EXPECT_EQ(panelClosed.rects.at("Browser"), (TwipRect{375, 1440, 18665, 13830}));
    EXPECT_EQ(panelClosed.rects.at("fraMusicTab"), panelClosed.rects.at("Browser"));

    // The music page hidden: none of its controls moves, the rest is laid out.
    LayoutState noMusic = sized(19260, 16170);
    noMusic.musicTabVisible = false;
    noMusic.songSeconds = 185;
    const Layout musicHidden = layOut(noMusic);
    EXPECT_FALSE(musicHidden.musicPage);
    for (const char* untouched : {"fraMusicTab", "lstPlayLists", "lstTracks", "lstCuedSongs", "fraControls",
                                  "picSongProgress", "fraSearch", "fraAddToPlaylist", "picVideo"})
        EXPECT_EQ(musicHidden.rects.at(untouched), designRects().at(untouched)) << untouched;
    EXPECT_EQ(musicHidden.progressScale, 1);
    EXPECT_EQ(musicHidden.rects.at("Browser"), (TwipRect{3000, 1440, 15985, 13830}));
    EXPECT_EQ(musicHidden.rects.at("fraFavs").top, 13795);

    // "Just Show Tracks": the track list takes the upper lists' place too;
    // the splitter stays where it was worked out.
    LayoutState justTracks = sized(19260, 16170);
    justTracks.playListsHidden = true;
    const Layout tracksOnly = layOut(justTracks);
    EXPECT_EQ(tracksOnly.rects.at("lstTracks"), (TwipRect{120, 120, 13450, 2 * 6007 - 120}));
    EXPECT_EQ(tracksOnly.rects.at("lblSlider").top, 6247 - 135);

    // A docked video: the favourites list halves, the video area below the
    // favourites buttons.
    LayoutState video = sized(19260, 16170);
    video.videoDocked = true;
    const Layout docked = layOut(video);
    EXPECT_EQ(docked.rects.at("lstFavs").height, 12015 / 2);
    EXPECT_EQ(docked.rects.at("fraFavs").top, 1800 + 6007 + 120);
    EXPECT_EQ(docked.rects.at("picVideo"), (TwipRect{120, 1800 + 6007 + 120 + 735 + 120, 2535, 1935}));
}

TEST(MainLayout, MinimisedOnlySizesTheBackground)
{
    LayoutState state = sized(19260, 16170);
    state.minimised = true;
    const Layout layout = layOut(state);
    EXPECT_FALSE(layout.laidOut);
    app::Rects expected = designRects();
    expected.at("imgFormBG") = {0, 0, 19260, 16170};
    EXPECT_EQ(layout.rects, expected);
}

TEST(MainLayout, AWindowBelowTheMinimumIsLaidOutAtTheMinimum)
{
    EXPECT_EQ(layOut(sized(3000, 2000)).rects, layOut(sized(9225, 7590)).rects);
}

TEST(MainLayout, TheProgressBarScaleComesOnlyFromASongWithALength)
{
    struct Case {
        std::optional<double> songSeconds;
        double scaleBefore, markerFromEnd, scale, marker;
    };
    const Case cases[] = {
        {185.0, 1, 5, 185, 180},    // a song of 3:05, quick cross-fade
        {std::nullopt, 90, 10, 90, 80}, // nothing loaded: the last scale stays
        {0.0, 90, 5, 90, 85},       // no length: no new scale
    };
    for (const Case& c : cases) {
        LayoutState state = sized(19260, 16170);
        state.songSeconds = c.songSeconds;
        state.progressScale = c.scaleBefore;
        state.markerFromEnd = c.markerFromEnd;
        state.SpeedPosition = 37;
        const Layout layout = layOut(state);
        EXPECT_EQ(layout.progressScale, c.scale);
        EXPECT_EQ(layout.startFadeLeft, c.marker);
        EXPECT_EQ(layout.speedScale, 200);
        EXPECT_EQ(layout.speedThumbLeft, 37);
    }
}

} // namespace
