#pragma once

class QAction;
class QMenu;

namespace corvane::library {

// The library's entries of the window's menus, which the window hands over.
struct LibraryMenus {
    // Music Player > "Just Show Tracks".
    QAction* mnuMusicJustTracks = nullptr;
    // File > New > "Play list", File > Remove > "Selected Song From Play
    // List", Edit > "Playlists".
    QAction* mnuNewPlayList = nullptr;
    QAction* mnuRemoveSong = nullptr;
    QAction* mnuEditPlaylists = nullptr;
    // Music Player > "Clean-up Duplicates".
    QAction* mnuCleanUp = nullptr;
    // Music Player > "Cue Song" and File > Remove > "Song From Cue List".
    QAction* mnuCueSong = nullptr;
    QAction* mnuRemoveCueList = nullptr;
    // The search box's pop-up menu "Song Search" and its modes.
    QMenu* mnuSongSearch = nullptr;
    QAction* mnuSearchArtist = nullptr;
    QAction* mnuSearchTitle = nullptr;
    QAction* mnuSearchFilename = nullptr;
    QAction* mnuSearchBroad = nullptr;
};

} // namespace corvane::library
