#pragma once

#include "library/HiddenList.h"
#include "library/MusicLists.h"
#include "library/PlaylistPanel.h"

#include <functional>

namespace corvane::library {

// The media library's part of the main window: its controls and the
// procedures the shell reaches. They do nothing until the library is built.
class LibraryPart {
public:
    LibraryPart(QWidget* surface, QWidget* fraMusicTab, QWidget* fraSearch, QWidget* fraControls,
                const std::function<void()>& reset);

    MusicLists lists;
    PlaylistPanel playlists;

    // The track list's hidden companion (each row's SongID or path) and the
    // artist of each row of the view, duplicates kept.
    HiddenList lstMaybe;
    HiddenList lstMusicTest;

    // Rebuilds every library list, the favourites and the file association.
    void Command1();
    // Adds each distinct artist of lstMusicTest to lstArtists (not done yet).
    void NoDuplicateArtists();
};

} // namespace corvane::library
