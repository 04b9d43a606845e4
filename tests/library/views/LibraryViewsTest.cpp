// The music page's views on a real media file: the view chooser, the
// artists, the tracks, "[Top 20]", the playlists, and the reload.
#include "library/MusicPageFixture.h"

#include "library/store/LibraryStore.h"
#include "library/views/TrackListModel.h"
#include "library/views/TrackText.h"
#include "library/views/ViewIndexes.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QTest>

using namespace corvane;
using library::listItems;

namespace {

// The fixed entries begin with two blanks, so they sort ahead of any name.
const QString kAllMedia = "  [All Media]";
const QString kLast20 = "  [Last 20]";
const QString kTop20 = "  [Top 20]";
const QString kAllArtists = "  [All Artists]";

// SetUp writes the rows with another program. Each test calls Command1 before the music page shows
// them.
class Views : public test::MusicPage {
protected:
    // Songs 1, 9, 10 and 11 played 3 times, song 2 five times; artists equal
    // but for case; two playlists that differ by case, a blank one.
    void SetUp() override
    {
        // SongIDs skip 4 to 8, so the text order and the numeric order of keys differ for 9, 10
        // and 11. Row 6 names SongID 99, which has no song, and row 4 has a blank name.
        test::OtherProgram other(mediaFile());
        other.begin();
        other.addSong(1, "/m/1.mp3", "abba", "One", 3);
        other.addSong(2, "/m/2.mp3", "ABBA", "Two", 5);
        other.addSong(3, "/m/3.mp3", " Blur", "Three ");
        other.addSong(9, "/m/9.mp3", "Abba", "Nine", 3);
        other.addSong(10, "/m/10.mp3", "Cher", "Ten", 3);
        other.addSong(11, "/m/11.mp3", "abba", "Eleven", 3);
        other.addSong(12, "/m/12.mp3", "", "Twelve");
        other.addPlayListRow(1, "Rock", 0);
        other.addPlayListRow(2, "Rock", 10, "Cher", "Ten (as listed)");
        other.addPlayListRow(3, "rock", 0);
        other.addPlayListRow(4, "   ", 0);
        other.addPlayListRow(5, "Rock", 3, " Blur", "Three");
        other.addPlayListRow(6, "Rock", 99, "Gone", "Deleted song");
        other.commit();
    }
};

// Top 20 trace: song 2 has the largest count, then the count-3 songs in descending key text "9",
// "11", "10", "1". Songs 3 and 12 were never played and are not listed.
TEST_F(Views, EachViewListsItsTracksAndArtists)
{
    // The cases run in order on one page. Each chooses its view first, so an artist chosen earlier
    // does not carry over.
    library.Command1();
    struct Case {
        QString view;   // chosen in the view chooser
        QString artist; // then chosen in the artists, or none
        QStringList tracks;
        QStringList refs;
        QStringList artists;
    } cases[] = {
        {kAllMedia, {},
         {"abba - One", "ABBA - Two", "Blur - Three", "Abba - Nine", "Cher - Ten", "abba - Eleven", " - Twelve"},
         {"1", "2", "3", "9", "10", "11", "12"},
         {kAllArtists, " Blur", "ABBA", "Abba", "abba", "Cher"}},
        {kTop20, {},
         {"ABBA - Two", "Abba - Nine", "abba - Eleven", "Cher - Ten", "abba - One"},
         {"2", "9", "11", "10", "1"},
         {kAllArtists, "ABBA", "Abba", "abba", "Cher"}},
        {"Rock", {},
         {"Cher - Ten (as listed)", "Blur - Three", "Gone - Deleted song"},
         {"10", "3", "99"},
         {kAllArtists, " Blur", "Cher", "Gone"}},
        {"rock", {}, {}, {}, {kAllArtists}},
        // An artist is looked for in the whole library, whatever the view.
        {"Rock", "Cher", {"Cher - Ten"}, {"10"}, {kAllArtists, " Blur", "Cher", "Gone"}},
        {"Rock", " Blur", {"Blur - Three"}, {"3"}, {kAllArtists, " Blur", "Cher", "Gone"}},
        {kTop20, "abba", {"abba - One", "abba - Eleven"}, {"1", "11"}, {kAllArtists, "ABBA", "Abba", "abba", "Cher"}},
        // "[All Artists]" shows the chosen view again.
        {kTop20, kAllArtists,
         {"ABBA - Two", "Abba - Nine", "abba - Eleven", "Cher - Ten", "abba - One"},
         {"2", "9", "11", "10", "1"},
         {kAllArtists, "ABBA", "Abba", "abba", "Cher"}},
    };
    // The playlist case shows the rows' own artist and title texts, including SongID 99. When an
    // artist is chosen, the tracks come from library songs in SongID order, such as "Cher - Ten"
    // instead of the listed text.
    for (const Case& c : cases) {
        SCOPED_TRACE((c.view + " / " + c.artist).toStdString());
        choose(library.lists.lstPlayLists, c.view);
        if (!c.artist.isEmpty())
            choose(library.lists.lstArtists, c.artist);
        // Track texts trim the artist and title, so " Blur" and "Three " show as "Blur - Three".
        // An empty artist gives " - Twelve".
        EXPECT_EQ(items(library.lists.lstTracks), c.tracks);
        EXPECT_EQ(library.lstMaybe.items, c.refs);
        // Artists that differ only by case are each listed, while the "[Top 20]" view lists only
        // the artists of its own songs.
        EXPECT_EQ(items(library.lists.lstArtists), c.artists);
        EXPECT_TRUE(ListMaybeChanged);
        EXPECT_FALSE(library.SearchShown);
    }
}

TEST_F(Views, TheViewChooserListsTheFixedViewsAndEachNamedPlaylist)
{
    library.Command1();
    // The blank playlist name is left out, and "Rock" and "rock" are separate entries.
    EXPECT_EQ(items(library.lists.lstPlayLists), QStringList({kAllMedia, kLast20, kTop20, "Rock", "rock"}));
    QStringList added;
    for (int i = 0; i < library.playlists.lstAddToPlaylist->count(); ++i)
        added << library.playlists.lstAddToPlaylist->item(i)->text();
    EXPECT_EQ(added, QStringList({"Rock", "rock"})) << "the names only";

    {
        test::OtherProgram other(mediaFile());
        other.begin();
        // IDs 101 to 220 come after "Rock" (1) and "rock" (3) in table order. The zero padding
        // makes text order match number order.
        for (int i = 1; i <= 120; ++i)
            other.addPlayListRow(100 + i, QStringLiteral("List %1").arg(i, 3, 10, QLatin1Char('0')), 0);
        other.commit();
    }
    library.Command1();
    const QStringList views = items(library.lists.lstPlayLists);
    // The 99 names taken are "Rock", "rock" and "List 001" to "List 097". Sorted without regard to
    // case, "List" comes before "Rock", so the last three rows are "List 097", "Rock" and "rock".
    ASSERT_EQ(views.size(), 3 + 99);
    EXPECT_EQ(views.mid(0, 5), QStringList({kAllMedia, kLast20, kTop20, "List 001", "List 002"}));
    EXPECT_EQ(views.mid(99), QStringList({"List 097", "Rock", "rock"})) << "the first 99 names in table order";
    EXPECT_EQ(library.playlists.lstAddToPlaylist->count(), 99);
}

TEST_F(Views, ADoubleClickTakesTheQueueFromTheViewShown)
{
    library.Command1();
    // Row 1 of "[All Media]" is song 2, and a library song plays as "#" followed by its SongID.
    // The queue takes a copy of the view's refs, with its index at the clicked row.
    doubleClickTrack(1);
    EXPECT_EQ(played, QStringList({"#2"}));
    EXPECT_EQ(player.lstNowPlaying.items, library.lstMaybe.items);
    EXPECT_EQ(player.lstNowPlaying.ListIndex, 1);
    EXPECT_FALSE(ListMaybeChanged);
    EXPECT_TRUE(player.controls.pause.plain->isVisibleTo(fraControls));
    EXPECT_FALSE(player.controls.play.plain->isVisibleTo(fraControls));

    // Browsing elsewhere leaves the queue; a double-click there takes the new view.
    choose(library.lists.lstPlayLists, kTop20);
    // Choosing "[Top 20]" leaves the queue as the seven refs of "[All Media]".
    EXPECT_EQ(player.lstNowPlaying.items.size(), 7);
    doubleClickTrack(0);
    EXPECT_EQ(player.lstNowPlaying.items, QStringList({"2", "9", "11", "10", "1"}));
    // Row 3 of "[Top 20]" is song 10.
    doubleClickTrack(3);
    EXPECT_EQ(played, QStringList({"#2", "#2", "#10"}));

    // Another program adds a song before the others: the reload shows it and
    // a double-click on row 5 plays row 5 of what is shown now.
    test::OtherProgram(mediaFile()).addSong(0, "/m/0.mp3", "Adele", "Zero");
    library.Command1();
    EXPECT_EQ(items(library.lists.lstTracks).value(0), "Adele - Zero");
    EXPECT_TRUE(items(library.lists.lstArtists).contains("Adele"));
    // After the reload, the rows are keys 0, 1, 2, 3, 9, 10, so row 5 is song 10.
    doubleClickTrack(5);
    EXPECT_EQ(played.last(), "#10");
    EXPECT_EQ(player.lstNowPlaying.items.value(0), "0");
}

TEST_F(Views, ADroppedFileInTheViewIsPlayedByItsPath)
{
    // A track list row taken from a file outside the library holds its
    // path; "/a.mp3" is shorter than eight characters and still a path.
    library.Command1();
    // Each ref and its text row are appended together, so the rows stay aligned. The seven library
    // rows are 0 to 6, so the new rows are 7 and 8.
    library.lstMaybe.items << "/a.mp3";
    library::setListItems(library.lists.lstTracks, listItems(library.lists.lstTracks) << "a");
    library.lstMaybe.items << "/m/song 12345678.mp3";
    library::setListItems(library.lists.lstTracks, listItems(library.lists.lstTracks) << "b");
    doubleClickTrack(7);
    doubleClickTrack(8);
    // Row 0 is still library song 1.
    doubleClickTrack(0);
    EXPECT_EQ(played, QStringList({"/a.mp3", "/m/song 12345678.mp3", "#1"}));
}

TEST_F(Views, AnEmptyLibraryGivesEmptyListsAndTheReloadGoesOn)
{
    // Only songs are deleted, so the playlists remain.
    test::OtherProgram(mediaFile()).exec("DELETE FROM tblSong");
    int favourites = 0, associations = 0;
    // Counting calls to the favourites and associations steps shows that the reload still reaches
    // both.
    library.window.LoadFavs = [&] { ++favourites; };
    library.window.cmdAssociate = [&] { ++associations; };
    library.Command1();
    EXPECT_EQ(items(library.lists.lstArtists), QStringList({kAllArtists}));
    EXPECT_TRUE(items(library.lists.lstTracks).isEmpty());
    // Three fixed views plus "Rock" and "rock".
    EXPECT_EQ(items(library.lists.lstPlayLists).size(), 5);
    EXPECT_EQ(favourites, 1);
    EXPECT_EQ(associations, 1);
    for (const QString& view : {kTop20, kAllMedia, QString("Rock")}) {
        choose(library.lists.lstPlayLists, view);
        EXPECT_EQ(items(library.lists.lstArtists).value(0), kAllArtists) << view.toStdString();
    }
    // The last view chosen is "Rock". Its three rows come from the playlist texts, with no songs
    // behind them.
    EXPECT_EQ(items(library.lists.lstTracks).size(), 3) << "a playlist keeps its own copies of the texts";
    choose(library.lists.lstPlayLists, kTop20);
    doubleClickTrack(0);
    EXPECT_TRUE(played.isEmpty());
}

TEST_F(Views, AReloadAskedForDuringAReloadRunsOnceAfterIt)
{
    // The reload lets pending events run: a reload or a click that comes in
    // then waits until the running one has finished.
    library.Command1();
    // depth rises when the library reload starts and falls at cmdAssociate, so deepest shows
    // whether one reload ran inside another.
    int depth = 0, deepest = 0, reloads = 0;
    library.window.showLoading = [&](const QString& caption) {
        if (caption != "Media Library")
            return;
        ++reloads;
        ++depth;
        deepest = std::max(deepest, depth);
        // Only during the first reload are two more reloads and a click asked for.
        if (reloads == 1) {
            library.Command1();
            library.Command1();
            choose(library.lists.lstPlayLists, kTop20);
        }
    };
    library.window.cmdAssociate = [&] { --depth; };
    library.Command1();
    EXPECT_EQ(reloads, 2) << "one more reload, not one per request";
    EXPECT_EQ(deepest, 1) << "never one inside another";
    EXPECT_EQ(library::listText(library.lists.lstPlayLists), kTop20) << "the click came after: its view shows";
    // The five tracks of "[Top 20]".
    EXPECT_EQ(items(library.lists.lstTracks).size(), 5);
}

TEST_F(Views, AReloadAddsOnlyHandedOverFilesTheLibraryLacks)
{
    QStringList captions;
    library.window.showLoading = [&](const QString& caption) { captions << caption; };
    // Of the handed-over files, the first is already song 2 and the second is new.
    player.order.openWith.lstOpenWith.items = {"/m/2.mp3", "/new/Band - Song.mp3"};
    library.Command1();
    // A second reload must not add the new file again.
    library.Command1();
    EXPECT_EQ(captions.mid(0, 3), QStringList({"Media Library", "Favourites", "Initial tracks"}));
    library::LibraryStore check(mediaFile());
    check.refresh();
    EXPECT_EQ(check.song(2)->PlayCount, 5) << "no play counted";
    int copies = 0;
    for (const library::Song& song : check.songs())
        copies += song.FilePath == "/new/Band - Song.mp3";
    EXPECT_EQ(copies, 1) << "added once, not again at the next reload";
    ASSERT_TRUE(check.songByPath("/new/Band - Song.mp3"));
    EXPECT_EQ(check.songByPath("/new/Band - Song.mp3")->PlayCount, 0);
}

TEST_F(Views, TheTrackClickTellsTheAddToPlaylistPanelItsSong)
{
    library.Command1();
    // Row 4 of "[All Media]" is song 10.
    library::setListIndex(library.lists.lstTracks, 4);
    library.lstTracks_Click();
    EXPECT_EQ(library.lstMaybe.ListIndex, 4);
    EXPECT_EQ(library.playlists.lblAddPlayListSongID->text(), "10");
}

TEST_F(Views, KeysChooseAViewAndPlay)
{
    library.Command1();
    // The surface is shown so that key clicks reach the lists and move focus.
    surface.show();
    QList<int> keys;
    library.window.KeyDown = [&](int code, int) { keys << code; };
    // Index 1 is "[Last 20]", so Down moves to "[Top 20]".
    library::setListIndex(library.lists.lstPlayLists, 1);
    QTest::keyClick(library.lists.lstPlayLists, Qt::Key_Down); // a move by the keys is a click
    EXPECT_EQ(library::listText(library.lists.lstPlayLists), kTop20);
    EXPECT_EQ(items(library.lists.lstTracks).size(), 5);
    QTest::keyClick(library.lists.lstPlayLists, Qt::Key_Return);
    EXPECT_EQ(surface.focusWidget(), library.lists.lstTracks) << "Enter goes on to the tracks";

    library::setListIndex(library.lists.lstTracks, 2);
    // Row 2 of "[Top 20]" is song 11.
    QTest::keyClick(library.lists.lstTracks, Qt::Key_Return);
    library.lstArtists_KeyDown(65, 0);
    EXPECT_EQ(played, QStringList({"#11"}));
    // Return reaches the window as 13, once from the view chooser and once from the tracks. Key 65
    // is passed on to the window, but plays nothing.
    EXPECT_EQ(keys, QList<int>({Qt::Key_Down, 13, 13, 65})) << "every key goes on to the window";
}

// An artist's view built every row's text: an artist of 50,000 songs took
// 48 ms. Every view of songs shows them by index in the same lazy model.
TEST_F(Views, EveryViewOfSongsShowsItsSongsByIndexWithoutCopies)
{
    library.Command1();
    // qobject_cast gives null if the list uses another model.
    const auto* model = qobject_cast<const library::TrackListModel*>(library.lists.lstTracks->model());
    ASSERT_TRUE(model);
    struct Case {
        QString view, artist;
        bool songs; // the rows are songs of the store's table
    } cases[] = {{kAllMedia, {}, true}, {kAllMedia, "abba", true}, {kTop20, {}, true}, {"Rock", {}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE((c.view + " / " + c.artist).toStdString());
        choose(library.lists.lstPlayLists, c.view);
        if (!c.artist.isEmpty())
            choose(library.lists.lstArtists, c.artist);
        // A playlist's rows have no song table, which is why its texts are its own.
        EXPECT_EQ(model->songs().table != nullptr, c.songs);
        if (!c.songs)
            continue;
        EXPECT_EQ(model->songs().table, library.views().allSongs().table) << "the store's table itself";
        // The text of row 0 is made on demand from the song through TrackText.
        EXPECT_EQ(model->text(0), library::TrackText(model->songs().at(0).artist, model->songs().at(0).title));
    }
    choose(library.lists.lstPlayLists, kAllMedia);
    choose(library.lists.lstArtists, "abba");
    // rows is pointer-like and is dereferenced elsewhere, so == compares identity, not contents.
    EXPECT_EQ(model->songs().rows, library.views().songsOfArtist("abba").rows) << "the artist's rows, not a copy";
}

TEST_F(Views, TwoSpellingsOfOneArtistAreOneEntryThatListsTheSongsOfBoth)
{
    const QString composed = QString::fromUtf8("\u00c9dith Piaf");
    const QString apart = QString::fromUtf8("E\u0301dith Piaf");
    {
        test::OtherProgram other(mediaFile());
        other.addSong(20, "/m/20.mp3", composed, "Hymne");
        // The leading blank and the decomposed spelling are both stored as given.
        other.addSong(21, "/m/21.mp3", " " + apart, "Milord");
        other.addSong(22, "/m/22.mp3", "Zappa", "Peaches");
    }
    library.Command1();
    const QStringList artists = items(library.lists.lstArtists);
    EXPECT_EQ(artists.count(composed), 1);
    // The listed entry uses the composed spelling but keeps the stored blank.
    EXPECT_EQ(artists.count(" " + composed), 1) << "a leading blank still makes another entry";
    EXPECT_FALSE(artists.contains(apart));
    EXPECT_LT(artists.indexOf(composed), artists.indexOf("Zappa")) << "among the E's, not after the Z";
    choose(library.lists.lstArtists, composed);
    // Choosing either entry filters on the trimmed, composed key, so both songs match. Each track
    // text keeps its own spelling.
    EXPECT_EQ(items(library.lists.lstTracks), QStringList({composed + " - Hymne", apart + " - Milord"}));
    EXPECT_EQ(library.lstMaybe.items, QStringList({"20", "21"}));
}

// Command1 after an added song made every view again (37.6 ms at 100,000
// songs); added songs now join what was made.
TEST_F(Views, AddedSongsJoinTheViewsWithoutMakingThemAgain)
{
    library.Command1();
    library::ViewIndexes& views = library.views();
    // The rows objects are taken before the songs are added, so identity and contents can be
    // compared after the reload.
    const auto cher = views.songsOfArtist("Cher").rows;
    const auto abba = views.songsOfArtist("abba").rows;
    library::LibraryStore& store = library.store();
    // The last key is 12, so these songs get keys 13, 14 and 15.
    store.AddSong("/m/40.mp3", "abba", "Forty");
    store.AddSong("/m/41.mp3", "Blur", "Forty-One");
    store.AddSong("/m/42.mp3", "Zed", "Forty-Two");
    library.Command1();
    EXPECT_EQ(views.songsOfArtist("Cher").rows, cher) << "an artist without new songs keeps its rows";
    // Songs 1 and 11 sit at indices 0 and 5 of the table 1, 2, 3, 9, 10, 11, 12.
    EXPECT_EQ(*abba, (std::vector<qsizetype>{0, 5})) << "a view showing the old rows keeps them";
    // "Blur" without a blank is a new entry beside " Blur".
    EXPECT_EQ(items(library.lists.lstArtists),
              QStringList({kAllArtists, " Blur", "ABBA", "Abba", "abba", "Blur", "Cher", "Zed"}));
    // The "[All Media]" refs after row 6 are song 12 and the three added songs.
    EXPECT_EQ(library.lstMaybe.items.mid(6), QStringList({"12", "13", "14", "15"}));

    // What was added to equals what a fresh read makes, as after a deletion.
    const auto same = [&] {
        library::LibraryStore fresh(mediaFile());
        fresh.refresh();
        library::ViewIndexes anew(fresh);
        EXPECT_EQ(views.allTrackRefs(), anew.allTrackRefs());
        EXPECT_EQ(views.artists(), anew.artists());
        for (const QString& artist : anew.artists()) {
            const library::SongRows mine = views.songsOfArtist(artist);
            const library::SongRows theirs = anew.songsOfArtist(artist);
            ASSERT_EQ(mine.size(), theirs.size()) << artist.toStdString();
            for (std::size_t i = 0; i < mine.size(); ++i)
                EXPECT_EQ(mine.at(i).SongID, theirs.at(i).SongID);
        }
    };
    same();
    // The views must match a fresh read after a deletion too.
    store.DeleteSong(14);
    same();
}

} // namespace
