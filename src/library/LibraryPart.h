#pragma once

#include "library/MusicLists.h"
#include "library/PlaylistPanel.h"

#include <QString>
#include <functional>
#include <memory>

namespace corvane::library {

class SongWriter;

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

    // Adds one file handed to the program unless the library holds it (then
    // it counts one more play). LibraryChanged tells whether it was new; the
    // caller reloads the lists.
    void AddMediaFromCommand(const QString& filename);
    bool AlreadyInLibrary(const QString& filename);
    bool LibraryChanged = false;

    // The writer of the song table, opened on first use.
    std::shared_ptr<SongWriter> songs();

private:
    std::shared_ptr<SongWriter> songs_;
};

} // namespace corvane::library
