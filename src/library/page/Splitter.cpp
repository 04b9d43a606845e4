// The splitter between the two upper lists and the track list, and "Just
// Show Tracks". Every value is in twips.
#include "library/page/LibraryPart.h"

#include "skin/Twips.h"

#include <QAction>
#include <QListView>
#include <cmath>

namespace corvane::library {

void LibraryPart::lblSlider_MouseDown()
{
    SplitterDragging = true;
}

// The splitter follows a third of each movement of the pointer.
void LibraryPart::lblSlider_MouseMove(int Y)
{
    if (!SplitterDragging)
        return;
    skin::TwipRect slider = skin::twipRect(lists.lblSlider);
    slider.top += static_cast<int>(std::lround(Y / 3.0));
    skin::setTwipRect(lists.lblSlider, slider);
    MoveSlider();
}

void LibraryPart::lblSlider_MouseUp()
{
    SplitterDragging = false;
}

// Lays the lists out around the splitter; the track list's bottom edge
// stays. A list grown too small is only given its height back.
void LibraryPart::MoveSlider()
{
    skin::TwipRect tracks = skin::twipRect(lists.lstTracks);
    skin::TwipRect artists = skin::twipRect(lists.lstArtists);
    if (tracks.height < 540) {
        tracks.height = 540;
        skin::setTwipRect(lists.lstTracks, tracks);
        return;
    }
    if (artists.height < 300) {
        artists.height = 300;
        skin::setTwipRect(lists.lstArtists, artists);
        return;
    }
    skin::TwipRect slider = skin::twipRect(lists.lblSlider);
    const int controlsTop = skin::twipRect(fraControls_).top;
    if (slider.top <= 400)
        slider.top = 400;
    else if (controlsTop - 360 <= slider.top + slider.height)
        slider.top = controlsTop - (500 + slider.height);
    skin::setTwipRect(lists.lblSlider, slider);

    artists.height = slider.top - artists.top;
    skin::setTwipRect(lists.lstArtists, artists);
    skin::TwipRect playLists = skin::twipRect(lists.lstPlayLists);
    playLists.height = artists.height;
    skin::setTwipRect(lists.lstPlayLists, playLists);
    tracks.top = slider.top + slider.height;
    tracks.height = controlsTop - (artists.height + 360);
    skin::setTwipRect(lists.lstTracks, tracks);
}

void LibraryPart::mnuMusicJustTracks_Click()
{
    const bool ticked = menus.mnuMusicJustTracks && menus.mnuMusicJustTracks->isChecked();
    skin::TwipRect tracks = skin::twipRect(lists.lstTracks);
    const skin::TwipRect playLists = skin::twipRect(lists.lstPlayLists);
    if (ticked) {
        lists.lstArtists->show();
        lists.lstPlayLists->show();
        tracks.height /= 2;
    } else {
        lists.lstArtists->hide();
        lists.lstPlayLists->hide();
        tracks.height = 2 * playLists.height;
        tracks.top = playLists.top;
    }
    skin::setTwipRect(lists.lstTracks, tracks);
    if (menus.mnuMusicJustTracks)
        menus.mnuMusicJustTracks->setChecked(!ticked);
    // Both ways the window lays the lists out again at once: the track list
    // at twice the upper lists' height would reach into the player's
    // controls once the splitter had been dragged down.
    core::call(window.Form_Resize);
}

} // namespace corvane::library
