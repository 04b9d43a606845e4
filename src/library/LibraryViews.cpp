// The views of the music page: the view chooser with its fixed views and the
// playlists, the artists of the current view, and its tracks.
#include "library/LibraryPart.h"

#include "core/ErrorStyle.h"
#include "library/LibraryStore.h"
#include "library/ListModels.h"
#include "library/ListOrder.h"
#include "library/TrackText.h"

#include <QCoreApplication>
#include <QListView>
#include <QListWidget>

namespace corvane::library {

namespace {
// The fixed views carry two leading spaces; the code compares the trimmed text, e.g. "  [All
// Media]" against "[All Media]".
const QString kAllMedia = QStringLiteral("  [All Media]");
const QString kLast20 = QStringLiteral("  [Last 20]");
const QString kTop20 = QStringLiteral("  [Top 20]");
const QString kAllArtists = QStringLiteral("  [All Artists]");
} // namespace

void LibraryPart::DisplayPlayLists()
{
    QStringList names;
    // A failure while reading the names is held back until every list has been refilled, and only
    // then rethrown.
    std::exception_ptr failed;
    try {
        names = store().playListNames();
    } catch (const std::exception&) {
        failed = std::current_exception(); // the lists keep only what was filled
    }
    setListItems(lists.lstPlayLists, sortedDistinct(names, {kAllMedia, kLast20, kTop20}));
    QStringList sorted = names;
    std::sort(sorted.begin(), sorted.end(), listLess);
    playlists.lstAddToPlaylist->clear();
    // The add-to-playlist list gets the names sorted by listLess, without the fixed views.
    playlists.lstAddToPlaylist->addItems(sorted);
    fillEditPlayList(names);
    if (failed)
        std::rethrow_exception(failed);
}

void LibraryPart::DisplayArtists(const QString&)
{
    lstMusicTest.clear();
    QStringList artists = store().allArtists();
    // lower_bound needs the artists already in listLess order; "[All Artists]" then goes in at its
    // sorted place.
    artists.insert(std::lower_bound(artists.cbegin(), artists.cend(), kAllArtists, listLess), kAllArtists);
    setListItems(lists.lstArtists, artists);
}

void LibraryPart::DisplayTracks(const QString&, const QString& theartist)
{
    lstMusicTest.clear();
    const QString artist = trimBlanks(theartist);
    LibraryStore& songs = store();
    // An empty artist or "[All Artists]" shows the whole song table; any other name shows only
    // that artist's songs.
    if (artist.isEmpty() || artist == QLatin1String("[All Artists]")) {
        setTrackItems(lists.lstTracks, songs.songTable());
        trackListChanged(songs.allTrackRefs());
        return;
    }
    QStringList texts;
    QStringList refs;
    for (const Song* song : songs.songsOfArtist(artist)) {
        texts.append(TrackText(song->artist, song->title));
        // refs holds each song's SongID as text, at the same index as its entry in texts.
        refs.append(QString::number(song->SongID));
    }
    showTracks(texts, refs);
}

// Every rebuild of the track list is a view the play queue was not taken
// from: the next double-click takes the queue from it.
void LibraryPart::clearLists()
{
    setListItems(lists.lstPlayLists, {});
    setListItems(lists.lstArtists, {});
    showTracks({}, {});
}

void LibraryPart::showTracks(const QStringList& texts, const QStringList& refs)
{
    setListItems(lists.lstTracks, texts);
    trackListChanged(refs);
}

void LibraryPart::trackListChanged(const QStringList& refs)
{
    lstMaybe.Clear();
    lstMaybe.items = refs;
    ListMaybeChanged = true;
}

void LibraryPart::NoDuplicateArtists()
{
    setListItems(lists.lstArtists, sortedDistinct(lstMusicTest, listItems(lists.lstArtists)));
}

void LibraryPart::OpenPlayList()
{
    ListMaybeChanged = true;
    QStringList texts;
    QStringList refs;
    // The chooser's text is trimmed of its padding before the lookup; lstMusicTest is not cleared
    // here, so the caller clears it first.
    for (const PlayListRow* row : store().playListEntries(trimBlanks(listText(lists.lstPlayLists)))) {
        lstMusicTest.append(row->artist);
        refs.append(QString::number(row->SongID));
        texts.append(TrackText(row->artist, row->title));
    }
    showTracks(texts, refs);
    // Pending events are handled once the tracks are shown, before the artist list is built.
    QCoreApplication::processEvents();
    setListItems(lists.lstArtists, sortedDistinct(lstMusicTest, {kAllArtists}));
}

// The most played songs, most played first.
void LibraryPart::showTopTwenty()
{
    ListMaybeChanged = true;
    QStringList texts;
    QStringList refs;
    // Also fills lstMusicTest, which here supplies the artists for the artist list.
    for (const Song* song : topPlayed(store().songs())) {
        texts.append(TrackText(song->artist, song->title));
        refs.append(QString::number(song->SongID));
        lstMusicTest.append(song->artist);
    }
    showTracks(texts, refs);
    setListItems(lists.lstArtists, sortedDistinct(lstMusicTest, {kAllArtists}));
}

void LibraryPart::ShowMusicHistory(const QStringList& newestFirst)
{
    lstMusicTest.clear();
    QStringList texts;
    QStringList refs;
    LibraryStore& songs = store();
    // Paths with no song in the library are passed over, so fewer entries than given may show.
    for (const QString& path : newestFirst)
        if (const Song* song = songs.songByPath(path)) {
            texts.append(TrackText(song->artist, song->title));
            refs.append(QString::number(song->SongID));
            lstMusicTest.append(song->artist);
        }
    showTracks(texts, refs);
    setListItems(lists.lstArtists, sortedDistinct(lstMusicTest, {kAllArtists}));
}

// A click that has to wait for a rebuild acts on the entry it was made on.
void LibraryPart::lstPlayLists_Click()
{
    // The view is captured at click time, so the rebuild shows that view even if the selection has
    // moved since.
    rebuild(false, [this, view = listText(lists.lstPlayLists)] {
        reselect(lists.lstPlayLists, view);
        showView();
    });
}

void LibraryPart::reselect(QListView* list, const QString& entry)
{
    // The index is set only when the selection differs from the captured entry.
    if (listText(list) != entry)
        setListIndex(list, static_cast<int>(listItems(list).indexOf(entry)));
}

// The view chosen in the view chooser; a failing step is passed over.
void LibraryPart::showView()
{
    lstMusicTest.clear();
    lstMaybe.Clear();
    SearchShown = false;
    const QString view = trimBlanks(listText(lists.lstPlayLists));
    if (view.isEmpty() || view == QLatin1String("[All Media]")) {
        ListMaybeChanged = true;
        core::skipOnError([&] { DisplayArtists(QString()); });
        core::skipOnError([&] { DisplayTracks(QString(), QString()); });
    } else if (view == QLatin1String("[Last 20]")) {
        ListMaybeChanged = true;
        // "[Last 20]" shows anything only when the window supplied PopulateHistory.
        if (window.PopulateHistory)
            core::skipOnError([&] { window.PopulateHistory(QStringLiteral("Music")); });
    } else if (view == QLatin1String("[Top 20]")) {
        core::skipOnError([&] { showTopTwenty(); });
    } else {
        core::skipOnError([&] { OpenPlayList(); });
    }
}

void LibraryPart::lstArtists_Click()
{
    rebuild(false, [this, artist = listText(lists.lstArtists)] {
        reselect(lists.lstArtists, artist);
        if (trimBlanks(artist) != QLatin1String("[All Artists]")) {
            ListMaybeChanged = true;
            DisplayTracks(QString(), artist); // over the whole library, whatever the view
        } else if (SearchShown) {
            txtSearch_Change();
        } else {
            showView();
        }
    });
}

} // namespace corvane::library
