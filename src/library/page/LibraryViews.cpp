// The views of the music page: the view chooser with its fixed views and the
// playlists, the artists of the current view, and its tracks.
#include "library/page/LibraryPart.h"

#include "core/ErrorStyle.h"
#include "library/store/LibraryStore.h"
#include "library/views/ListModels.h"
#include "library/views/ListOrder.h"
#include "library/views/TrackText.h"

#include <QCoreApplication>
#include <QListView>
#include <QListWidget>

namespace corvane::library {

namespace {
const QString kAllMedia = QStringLiteral("  [All Media]");
const QString kLast20 = QStringLiteral("  [Last 20]");
const QString kTop20 = QStringLiteral("  [Top 20]");
const QString kAllArtists = QStringLiteral("  [All Artists]");
} // namespace

void LibraryPart::DisplayPlayLists()
{
    QStringList names;
    std::exception_ptr failed;
    try {
        names = views().playListNames();
    } catch (const std::exception&) {
        failed = std::current_exception(); // the lists keep only what was filled
    }
    setListItems(lists.lstPlayLists, sortedDistinct(names, {kAllMedia, kLast20, kTop20}));
    const QStringList sorted = sortedDistinct(names);
    playlists.lstAddToPlaylist->clear();
    playlists.lstAddToPlaylist->addItems(sorted);
    fillEditPlayList(names);
    if (failed)
        std::rethrow_exception(failed);
}

void LibraryPart::DisplayArtists(const QString&)
{
    lstMusicTest.clear();
    QStringList artists = views().artists();
    artists.insert(std::lower_bound(artists.cbegin(), artists.cend(), kAllArtists, listLess), kAllArtists);
    setListItems(lists.lstArtists, artists);
}

void LibraryPart::DisplayTracks(const QString&, const QString& theartist)
{
    lstMusicTest.clear();
    const QString artist = trimBlanks(theartist);
    if (artist.isEmpty() || artist == QLatin1String("[All Artists]"))
        showSongTracks(views().allSongs());
    else
        showSongTracks(views().songsOfArtist(artist));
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

void LibraryPart::showSongTracks(const SongRows& songs)
{
    setTrackItems(lists.lstTracks, songs);
    trackListChanged(views().trackRefs(songs));
}

void LibraryPart::trackListChanged(const QStringList& refs)
{
    lstMaybe.Clear();
    lstMaybe.items = refs;
    ListMaybeChanged = true;
}

void LibraryPart::showSongs(const SongRows& songs)
{
    showSongTracks(songs);
    lstMusicTest = views().artistsOf(songs);
    showArtists(lstMusicTest);
}

// "[All Artists]" and each distinct artist of these, in one reset: a view's
// "clear, add [All Artists], NoDuplicateArtists".
void LibraryPart::showArtists(const QStringList& artists)
{
    setListItems(lists.lstArtists, distinctArtists(artists, {kAllArtists}));
}

void LibraryPart::NoDuplicateArtists()
{
    setListItems(lists.lstArtists, distinctArtists(lstMusicTest, listItems(lists.lstArtists)));
}

void LibraryPart::OpenPlayList()
{
    ListMaybeChanged = true;
    QStringList texts;
    QStringList refs;
    for (const PlayListRow* row : views().playListEntries(trimBlanks(listText(lists.lstPlayLists)))) {
        lstMusicTest.append(row->artist);
        refs.append(QString::number(row->SongID));
        texts.append(TrackText(row->artist, row->title));
    }
    showTracks(texts, refs);
    QCoreApplication::processEvents();
    showArtists(lstMusicTest);
}

// The most played songs, most played first.
void LibraryPart::showTopTwenty()
{
    ListMaybeChanged = true;
    const SongRows all = views().allSongs();
    std::vector<qsizetype> top;
    for (const Song* song : topPlayed(*all.table))
        top.push_back(song - all.table->data());
    const SongRows songs = views().songsAt(std::move(top));
    for (std::size_t i = 0; i < songs.size(); ++i)
        lstMusicTest.append(songs.at(i).artist);
    showSongTracks(songs);
    showArtists(lstMusicTest);
}

void LibraryPart::ShowMusicHistory(const QStringList& newestFirst)
{
    lstMusicTest.clear();
    const SongRows all = views().allSongs(); // the store's table as it is now
    std::vector<qsizetype> played;
    for (const QString& path : newestFirst)
        if (const Song* song = store().songByPath(path)) {
            played.push_back(song - all.table->data());
            lstMusicTest.append(song->artist);
        }
    showSongTracks(views().songsAt(std::move(played)));
    showArtists(lstMusicTest);
}

// A click that has to wait for a rebuild acts on the entry it was made on.
void LibraryPart::lstPlayLists_Click()
{
    rebuild(false, [this, view = listText(lists.lstPlayLists)] {
        reselect(lists.lstPlayLists, view);
        showView();
    });
}

void LibraryPart::reselect(QListView* list, const QString& entry)
{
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
