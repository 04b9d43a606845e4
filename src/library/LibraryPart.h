#pragma once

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

    // Rebuilds every library list, the favourites and the file association.
    void Command1();
};

} // namespace corvane::library
