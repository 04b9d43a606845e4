#pragma once

#include "library/MusicLists.h"
#include "library/PlaylistPanel.h"

#include <QStringList>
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

    // A file really went into the library (AddMediaFromCommand sets it).
    bool LibraryChanged = false;
    // Imports a playlist file (not built yet).
    void AddPlayList(const QString& path);
    // Adds a file to the library unless it is there (not built yet).
    void AddMediaFromCommand(const QString& path);
    // Cues a file: its path and the text the cue list shows (not built yet).
    void CueFile(const QString& path, const QString& caption);
    // The cue list's paths, first to last (not built yet: none).
    QStringList CuedPaths() const;
    // Shows the import window frmAddMedia (not built yet).
    void ShowAddMedia();
};

} // namespace corvane::library
