#pragma once

class QAction;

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
};

} // namespace corvane::library
