#pragma once

#include "library/playlistfiles/PlayListImport.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

namespace corvane::library {

class LibraryPart;

// The playlists of the music page: the add-to-playlist panel (add the
// selected track, delete a playlist), new playlists from the menu and from
// tracks or files dropped on the view chooser, the remove-song button, and
// the import of playlist files with the progress frame. Every write goes
// through the library's store.
class PlayListHandlers : public QObject {
public:
    explicit PlayListHandlers(LibraryPart& library);

    // The add-song button: the panel for the selected track.
    void imgAddSongOver_Click();
    // Edit > "Playlists": the panel without a track.
    void mnuEditPlaylists_Click();
    // Adds the panel's track to the chosen playlist.
    void imgOkOver_Click();
    void imgCancelOver_Click();
    // Deletes the chosen playlist, after asking.
    void imgDeletePlayListOver_Click();
    void lstAddToPlaylist_KeyDown(int KeyCode, int Shift);

    // File > New > "Play list": an empty playlist under the name asked for.
    void mnuNewPlayList_Click();
    // One pass of the name prompt.
    void AddingPlayList();
    // Asks for a name and writes the playlist's header row; false when the
    // prompt was cancelled (nothing written). Reloads no list.
    bool playlistfromole();
    // Appends the media file at `path` to playlist NewPlayListName, adding
    // it to the library when it is not there.
    void AddTracksOLE(const QString& path);
    // A drop on the view chooser: local files (playlist files are imported,
    // media files go into one new playlist), else a text (a dragged track's
    // SongID).
    void lstPlayLists_OLEDragDrop(const QStringList& files, const QString& text);

    // The remove-song button and File > Remove > "Selected Song From Play
    // List": by the view shown, removes the track from the playlist, resets
    // its play count ("[Top 20]") or deletes it from the library.
    void imgRemoveSongOver_Click();
    // Deletes the selected track's song from the library, after asking.
    void DeleteTrackAllMedia();

    // Imports a playlist file; the caller reloads the lists.
    ImportResult AddPlayList(const QString& path);

    // The name the last name prompt accepted, and the prompt's state.
    QString NewPlayListName;
    bool NamePromptDone = false;
    bool NamePromptCancelled = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The name prompt until it is done; false when it was cancelled.
    bool askName();
    // The text selected in the panel's list, or "".
    QString chosenPlayList() const;
    void removeFromPlayList(const QString& view);
    void resetPlayCount();
    // The SongID the selected track's reference names, if it names one.
    std::optional<qint64> selectedSongId();
    void focusAddress();
    void showProgress(const ImportProgress& progress);
    void hourglass(bool on);
    // The first song (in table order) of each lower-cased, trimmed artist
    // followed by its title; made for one drop.
    QHash<QString, qint64>& songKeys();

    LibraryPart& library_;
    PlayListImport import_;
    std::optional<QHash<QString, qint64>> songKeys_;
    bool hourglass_ = false;
};

} // namespace corvane::library
