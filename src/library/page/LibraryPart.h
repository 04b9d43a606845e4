#pragma once

#include "core/HiddenList.h"
#include "library/page/CueListHandlers.h"
#include "library/page/LibraryMenus.h"
#include "library/page/LibrarySearch.h"
#include "library/page/LibraryWindow.h"
#include "library/views/MusicLists.h"
#include "library/import/NotAdded.h"
#include "library/page/PlayListHandlers.h"
#include "library/views/PlaylistPanel.h"
#include "library/views/ViewIndexes.h"
#include "player/CueList.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <memory>

class QListView;

namespace corvane::player {
class PlayerPart;
}

namespace corvane::library {

class LibraryMaintenance;
class LibraryStore;
class SongWriter;

// The media library's part of the main window: the music page's lists (the
// views and playlists, the artists of the current view and its tracks),
// the hidden lists behind them, the splitter and "Just Show Tracks", the
// cue list, and the procedures that fill them from the library's store.
// It plays through the player's part and fills the player's links to the
// library (the cue list, a SongID's file, the play counts); it reaches the
// rest of the window through its links (LibraryWindow) and its menu entries
// (LibraryMenus).
class LibraryPart {
public:
    LibraryPart(QWidget* surface, QWidget* fraMusicTab, QWidget* fraSearch, QWidget* fraControls,
                const std::function<void()>& reset, player::PlayerPart& player, bool& ListMaybeChanged,
                LibraryWindow links = {});
    ~LibraryPart();

    MusicLists lists;
    PlaylistPanel playlists;
    player::CueList cue;
    LibraryWindow window;
    // The playlists: the panel's buttons, new playlists, drops on the view
    // chooser, the remove-song button, the import of playlist files.
    PlayListHandlers playListing{*this};
    // The menu entries, once the window has handed them over (connectMenus).
    LibraryMenus menus;
    // The cue list's buttons, keys and drops, and the drops on the lists.
    CueListHandlers cueing{*this};
    // The search box, its mode menu and its delay.
    LibrarySearch search{*this};

    // The track list shows another view than the one the play queue was
    // taken from (the window's public flag).
    bool& ListMaybeChanged;
    // The track list shows search results.
    bool SearchShown = false;
    bool SplitterDragging = false;
    // The track reference of each track list row, at the same index.
    core::HiddenList lstMaybe;
    // The artists of the current view, repeats included: what
    // NoDuplicateArtists takes its artists from.
    QStringList lstMusicTest;

    // The player the library plays through.
    player::PlayerPart& player() { return player_; }

    // The library's tables, opened from the program folder's media file on
    // first use. Raises data::DataError when the file cannot be opened.
    LibraryStore& store();
    // What the views make of the store's rows (the artists, the songs of an
    // artist, the playlists), following its changes.
    ViewIndexes& views();
    // Closes the store: the next use reads the file afresh.
    void closeStore();
    // The clean-up, emptying and resetting of the library.
    LibraryMaintenance& maintenance() { return *maintenance_; }

    // Shows these songs as the track list (one reset), their TrackRefs in
    // lstMaybe and their artists under "[All Artists]" (one reset); the
    // view has changed (ListMaybeChanged). For views made of songs, such as
    // search results.
    void showSongs(const SongRows& songs);

    // Reloads every library list, the favourites and the files handed over
    // on the command line, and registers the file association.
    void Command1();
    void DisplayPlayLists();
    // Empties the views, the artists and the tracks, fixed views and all,
    // until the next reload.
    void clearLists();
    void DisplayArtists(const QString& playlist);
    void DisplayTracks(const QString& playlist, const QString& theartist);
    void OpenPlayList();
    void NoDuplicateArtists();
    void MoveSlider();
    // The "[Last 20]" view from the newest played files, newest first (the
    // history hands them over): each path the library holds shows its song.
    void ShowMusicHistory(const QStringList& newestFirst);

    void lstPlayLists_Click();
    void lstPlayLists_KeyDown(int KeyCode, int Shift);
    void lstArtists_Click();
    void lstArtists_KeyDown(int KeyCode, int Shift);
    void lstTracks_Click();
    void lstTracks_DblClick();
    void lstTracks_KeyDown(int KeyCode, int Shift);
    // Y: the pointer's offset from the splitter's top, in twips.
    void lblSlider_MouseDown();
    void lblSlider_MouseMove(int Y);
    void lblSlider_MouseUp();
    void mnuMusicJustTracks_Click();
    // Keeps the library's menu entries, connects and enables them.
    void connectMenus(const LibraryMenus& entries);

    // The search runs again after its delay.
    void txtSearch_Change();
    // The preferences dialog's playlist list: the names in table order.
    void fillEditPlayList(const QStringList& names);
    // Adds one file handed to the program unless the library holds it (then
    // it counts one more play), and tells what came of it. LibraryChanged
    // tells whether it was new; the caller reloads the lists.
    FileAdded AddMediaFromCommand(const QString& filename);
    bool AlreadyInLibrary(const QString& filename);
    bool LibraryChanged = false;

    // The import's writer of the song table, over this part's store.
    std::shared_ptr<SongWriter> songs();
    // Cues a file: its path and the text the cue list shows; the end of a
    // song plays the cue list first.
    void CueFile(const QString& path, const QString& caption);
    // The cue list's paths, first to last.
    QStringList CuedPaths() const;
    // Imports a playlist file; the caller reloads the lists (Command1).
    void AddPlayList(const QString& path);

private:
    void connectLists();
    // A rebuild of the lists lets pending events run: one that is asked
    // for meanwhile runs after it (a reload once), never inside it.
    void rebuild(bool reload, std::function<void()> work);
    void reloadSteps();
    void showTracks(const QStringList& texts, const QStringList& refs);
    void showSongTracks(const SongRows& songs);
    void trackListChanged(const QStringList& refs);
    void showArtists(const QStringList& artists);
    void showView();
    // Selects the entry of that text again unless it is the selected one.
    static void reselect(QListView* list, const QString& entry);
    void showTopTwenty();
    void addOpenWithFiles();
    void showPlayLook(bool play);

    player::PlayerPart& player_;
    QWidget* fraControls_;
    std::shared_ptr<LibraryStore> store_;
    std::unique_ptr<ViewIndexes> views_;
    std::shared_ptr<SongWriter> songs_;
    // The writer may be held longer than this part (by the "Add Media"
    // window): it reaches the part through this, cleared when it goes.
    std::shared_ptr<LibraryPart*> self_ = std::make_shared<LibraryPart*>(this);
    bool rebuilding_ = false;
    bool reloadAsked_ = false;
    std::deque<std::function<void()>> asked_;
    // Last: it goes first, while the store it may be writing is still there.
    std::unique_ptr<LibraryMaintenance> maintenance_;
};

} // namespace corvane::library
