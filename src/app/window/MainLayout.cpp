/*
 * Computes the main window's layout in twips from its state and the current rectangles, kept by
 * control name. Each step reads rectangles that earlier steps have set. The form background comes
 * first, and a minimised window stops there. The browser and address bar follow. The music page's
 * widths come before the side panel and its heights after it, so a docked video can override the
 * favourites heights. Besides rectangles, the result carries the progress, speed and fade values
 * and whether the speed labels fit.
 */
#include "app/window/MainLayout.h"

#include <algorithm>

namespace corvane::app {

namespace {

using skin::TwipRect;

// Copies the position and size of `from`.
void take(Rects& r, const QString& to, const QString& from)
{
    // Replaces the whole rectangle, position included.
    r.at(to) = r.at(from);
}

// Copies only width and height; left and top stay.
void takeSize(Rects& r, const QString& to, const QString& from)
{
    r.at(to).width = r.at(from).width;
    r.at(to).height = r.at(from).height;
}

// The music page's first pass: widths.
void musicPageWidths(Rects& r, const LayoutState& s, Layout& out)
{
    take(r, "fraMusicTab", "Browser");
    takeSize(r, "imgMusicTabBG", "fraMusicTab");
    takeSize(r, "lblMusicBG", "fraMusicTab");
    TwipRect& playLists = r.at("lstPlayLists");
    TwipRect& artists = r.at("lstArtists");
    TwipRect& search = r.at("fraSearch");
    // The two upper lists share what the search frame and the gaps leave. For example, tab width
    // 12000 and search width 3000 give (12000 - 3480) / 2 = 4260 each, and the track list spans
    // 4260 + 120 + 4260 = 8640.
    playLists.width = (r.at("fraMusicTab").width - (search.width + 480)) / 2;
    artists.width = playLists.width;
    artists.left = playLists.right() + 120;
    search.left = artists.right() + 120;
    r.at("lstTracks").width = playLists.width + 120 + artists.width;

    TwipRect& controls = r.at("fraControls");
    controls.width = r.at("fraMusicTab").width - 240;
    takeSize(r, "imgControlsBG", "fraControls");
    r.at("picTrackTitle").width = controls.width;
    r.at("picSongProgress").width = controls.width;
    // Only a song with a length gives the progress bar its scale.
    if (s.songSeconds && *s.songSeconds > 0)
        out.progressScale = *s.songSeconds;
}

// The side panel: the maker line at the foot, the favourites buttons above
// it, the favourites lists down to them.
void sidePanel(Rects& r, int H)
{
    TwipRect& copyright = r.at("lblCopyright");
    // For example, H = 9000 puts the maker line at 7600. The favourites buttons end 240 above it,
    // and the lists fill from 240 below their heading down to those buttons.
    copyright.top = H - 1400;
    copyright.left = 480;
    TwipRect& favs = r.at("fraFavs");
    favs.top = copyright.top - (favs.height + 240);
    const TwipRect& heading = r.at("lblFavs");
    r.at("lstFavs").height = favs.top - (heading.top + heading.height + 240);
    r.at("lstFavsAlt").height = r.at("lstFavs").height;
}

void cueListAndSpeed(Rects& r, Layout& out)
{
    const TwipRect& stop = r.at("imgStop");
    const int R = stop.right(); // right edge of the transport buttons
    const TwipRect& unCue = r.at("imgUnCue");
    TwipRect& cued = r.at("lstCuedSongs");
    auto shrink = [&] {
        cued.width = unCue.left - (R + 120);
        cued.left = R + 120;
    };
    // First the cued list keeps its width, ending 120 left of imgUnCue. If that overlaps the
    // transport buttons, it fills the gap from R + 120 instead. Otherwise its width resets to 5295
    // and is tested again. For example, R = 3000 and unCue.left = 7000 give left 1585, which
    // overlaps, so width becomes 3880 at left 3120.
    cued.left = unCue.left - (cued.width + 120);
    if (R > cued.left) {
        shrink();
    } else {
        cued.width = 5295;
        cued.left = unCue.left - (5295 + 120);
        if (R > cued.left)
            shrink();
    }
    for (const char* name : {"imgRepeatOver", "imgRepeat", "imgNoRepeat", "imgNoRepeatOver"})
        r.at(name).left = r.at("fraSearch").left;

    TwipRect& speed = r.at("picSpeed");
    speed.left = cued.left;
    speed.width = cued.width;
    TwipRect& speedLabel = r.at("lblSpeedLabel");
    speedLabel.left = speed.left - speedLabel.width;
    r.at("lblCuedLabel").left = speedLabel.left;
    // The speed and cue labels show only when the speed label starts at or right of R.
    out.speedLabelsShown = !(R > speedLabel.left);
}

// The music page's second pass: heights, the search frame and the controls.
void musicPageHeights(Rects& r, const LayoutState& s, Layout& out)
{
    TwipRect& controls = r.at("fraControls");
    controls.top = r.at("fraMusicTab").height - (controls.height + 120);

    TwipRect& playLists = r.at("lstPlayLists");
    TwipRect& artists = r.at("lstArtists");
    TwipRect& tracks = r.at("lstTracks");
    // For example, controls.top = 6000 gives both upper lists 3000, and the track list starts 3120
    // below the artists' top, 2880 high.
    playLists.height = controls.top / 2;
    artists.height = playLists.height;
    tracks.top = artists.top + artists.height + 120;
    tracks.height = playLists.height - 120;

    // A docked video overrides the favourites heights sidePanel set and stacks the buttons and the
    // video below the lists.
    if (s.videoDocked) {
        TwipRect& favs = r.at("lstFavs");
        favs.height = controls.top / 2;
        r.at("lstFavsAlt").height = favs.height;
        TwipRect& buttons = r.at("fraFavs");
        buttons.top = favs.top + favs.height + 120;
        r.at("picVideo").top = buttons.top + buttons.height + 120;
    }

    TwipRect& slider = r.at("lblSlider");
    slider.width = tracks.width;
    slider.top = tracks.top - slider.height;

    TwipRect& search = r.at("fraSearch");
    search.height = 2 * tracks.height + 120;
    takeSize(r, "imgSearchBG", "fraSearch");
    TwipRect& runningTime = r.at("picRunningTime");
    // These tops are inside the search frame: the running time two of its heights above the foot,
    // then the volume bar, then the song buttons 120 above it.
    runningTime.top = search.height - 2 * runningTime.height;
    TwipRect& volumeBar = r.at("lblVol");
    volumeBar.top = runningTime.top - volumeBar.height + 120;
    r.at("imgVol").top = volumeBar.top;
    const int buttonsTop = volumeBar.top - (r.at("imgCueSongOver").height + 120);
    for (const char* name :
         {"imgCueSongOver", "imgCueSong", "imgAddSong", "imgAddSongOver", "imgRemoveSongOver", "imgRemoveSong"})
        r.at(name).top = buttonsTop;

    TwipRect& unCue = r.at("imgUnCue");
    unCue.left = tracks.left + tracks.width - unCue.width;
    r.at("imgUnCueOver").left = unCue.left;

    // Runs only after imgUnCue's left is set, because it reads it.
    cueListAndSpeed(r, out);

    TwipRect& mute = r.at("lblMute");
    mute.left = volumeBar.left;
    mute.top = volumeBar.top + 60;

    // Set last, so the slider, search frame and buttons keep the places worked out from the normal
    // track list. For example, 3000-high lists give tracks 5880 from the play lists' top.
    if (s.playListsHidden) {
        tracks.height = 2 * playLists.height - 120;
        tracks.top = playLists.top;
    }

    const TwipRect& speed = r.at("picSpeed");
    out.linCenterX = speed.left + speed.width / 2;
    out.speedScale = 200;
    out.speedThumbLeft = s.SpeedPosition;

    take(r, "fraAddToPlaylist", "fraMusicTab");
    TwipRect& center = r.at("fraPlayListCenter");
    center.top = 0;
    center.left = r.at("fraAddToPlaylist").width / 2 - center.width / 2;
    takeSize(r, "imgBG2", "fraAddToPlaylist");

    // Uses the progressScale the music page may have set: for example, 240 and a marker 10 from
    // the end give 230.
    out.startFadeLeft = out.progressScale - s.markerFromEnd;
}

} // namespace

Layout computeLayout(const LayoutState& s, Rects current)
{
    Layout out;
    // Every rectangle starts as it is, and only those named below change.
    out.rects = std::move(current);
    out.progressScale = s.progressScale;
    out.startFadeLeft = s.progressScale - s.markerFromEnd;
    out.speedThumbLeft = s.SpeedPosition;
    out.musicPage = s.musicTabVisible;
    Rects& r = out.rects;

    // The window never gets smaller than its minimum (Qt keeps it so).
    const int W = std::max(s.Width, kMinimumWidthTwips);
    const int H = std::max(s.Height, kMinimumHeightTwips);
    r.at("imgFormBG").width = W;
    r.at("imgFormBG").height = H;
    // Minimised: only the form background follows the size, and laidOut is false.
    if (s.minimised) {
        out.laidOut = false;
        return out;
    }

    r.at("imgBG").width = W;
    r.at("imgBG").height = H - r.at("imgBG").top;
    TwipRect& favsButton = r.at("cmdFavs");
    favsButton.height = H - (favsButton.top + 900);

    TwipRect& browser = r.at("Browser");
    // With the panel open, the browser starts at 3000 and ends 275 from the right edge; closed, it
    // starts at 375 and ends 220 from it.
    browser.left = s.sidePanelOpen ? 3000 : 375;
    browser.width = s.sidePanelOpen ? W - 3275 : W - 595;
    browser.height = favsButton.height;

    TwipRect& address = r.at("cmbAddress");
    address.width = W - (4500 + address.left);
    TwipRect& check = r.at("imgCheck");
    check.left = address.left + address.width + 120;
    r.at("imgCheckChecked").left = check.left;
    TwipRect& refreshCaption = r.at("lblRefresh1");
    refreshCaption.left = check.left + check.width;
    r.at("lblRefresh2").left = refreshCaption.left + 520;
    r.at("txtRefresh").left = refreshCaption.left + 1920;

    out.linRightX2 = W;

    // Widths before sidePanel and heights after it, since musicPageHeights may override the
    // favourites heights sidePanel sets.
    if (s.musicTabVisible)
        musicPageWidths(r, s, out);
    sidePanel(r, H);
    if (s.musicTabVisible)
        musicPageHeights(r, s, out);

    // These take the browser's final rectangle.
    for (const char* name : {"fraTask", "BrowserBG"})
        take(r, name, "Browser");

    TwipRect& box = r.at("txtAddress");
    box.top = address.top + 25;
    box.height = address.height - 50;
    box.left = address.left + 25;
    // Inset 25 on the top, left and bottom, and 295 on the right.
    box.width = address.width - 320;
    return out;
}

} // namespace corvane::app
