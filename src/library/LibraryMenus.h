#pragma once

class QAction;

namespace corvane::library {

// The library's entries of the window's menus, which the window hands over.
struct LibraryMenus {
    // Music Player > "Just Show Tracks".
    QAction* mnuMusicJustTracks = nullptr;
    // Music Player > "Clean-up Duplicates".
    QAction* mnuCleanUp = nullptr;
};

} // namespace corvane::library
