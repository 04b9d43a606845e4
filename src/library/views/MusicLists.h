#pragma once

#include "library/views/ListBox.h"
#include "skin/SkinButton.h"

#include <functional>

class QLineEdit;
class QListWidget;
class QPushButton;
class QStringListModel;

namespace corvane::library {

// The media library's controls on the music page: the views and playlists,
// the artists and the tracks with the splitter between them, the search box
// with the cue, add-to-playlist and remove buttons, and the cue list.
class MusicLists {
public:
    MusicLists(QWidget* fraMusicTab, QWidget* fraSearch, QWidget* fraControls, const std::function<void()>& reset);

    ListBox* lstPlayLists;
    ListBox* lstArtists;
    ListBox* lstTracks;
    skin::SkinImage* lblSlider;
    QLineEdit* txtSearch;
    QPushButton* cmdSearchOptions;
    skin::SkinButton cueSong;    // imgCueSong / imgCueSongOver
    skin::SkinButton addSong;    // imgAddSong / imgAddSongOver
    skin::SkinButton removeSong; // imgRemoveSong / imgRemoveSongOver
    QListWidget* lstCuedSongs;
    QLabel* lblCuedLabel;
    skin::SkinButton unCue; // imgUnCue / imgUnCueOver
};

} // namespace corvane::library
