#pragma once

class QAction;

namespace corvane::library {

// The library's entries of the window's menus, which the window hands over.
struct LibraryMenus {
    // Music Player > "Just Show Tracks".
    QAction* mnuMusicJustTracks = nullptr;
};

} // namespace corvane::library
