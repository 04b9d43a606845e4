// The library's store on a real media file: what it reads, what it writes,
// and when it reads the file again.
#include "support/OtherProgram.h"
#include "data/DataControl.h"
#include "data/DataError.h"
#include "data/Schema.h"
#include "library/store/LibraryStore.h"
#include "library/views/ViewIndexes.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>

using namespace corvane;
using library::LibraryStore;
using library::Song;

namespace {

// Each test gets its own temporary directory, so no test sees another's rows. The media file made
// in SetUp is the only file the tests open through file().
class Store : public ::testing::Test {
protected:
    // This runs before every test body. The missing-file test uses a path in a subdirectory that
    // is never created, so it stays outside what is made here.
    void SetUp() override { data::createMissingDatabaseFiles(dir.path()); }

    QString file() const { return dir.filePath(data::kMediaFile); }

    // What the file holds now, read by a store of its own.
    static QStringList contents(LibraryStore& store)
    {
        QStringList out;
        // One line per row: songs first, then playlist rows, each in the order the store holds
        // them. Comparing two such lists checks both values and order. The three-argument arg
        // fills %2 to %4 after %1 is taken, and the last arg fills %5.
        for (const Song& s : store.songs())
            out << QStringLiteral("song %1|%2|%3|%4|%5")
                       .arg(s.SongID)
                       .arg(s.FilePath, s.artist, s.title)
                       .arg(s.PlayCount);
        // A playlist row line holds PlayListID, Name, SongID, artist and title. A header row shows
        // SongID 0.
        for (const library::PlayListRow& r : store.playListRows())
            out << QStringLiteral("list %1|%2|%3|%4|%5").arg(r.PlayListID).arg(r.Name).arg(r.SongID).arg(r.artist, r.title);
        return out;
    }

    QStringList fileContents() const
    {
        // A second store with its own refresh reads only what reached the file. Comparing it with
        // contents(store) shows whether a write changed the file and the memory alike.
        LibraryStore fresh(file());
        fresh.refresh();
        return contents(fresh);
    }

    QTemporaryDir dir;
};

TEST_F(Store, ReadsBothTablesInKeyOrderWithTheirListForms)
{
    {
        // The block ends this writer before the store opens the file. Rows go in out of key order,
        // so the assertions below show that the store sorts by key.
        test::OtherProgram other(file());
        other.addSong(3, "/m/c.mp3", " Cher ", "Believe ", 2);
        other.addSong(1, "/m/a.mp3", "Abba", "Waterloo");
        // Songs 1 and 2 share a path, so songByPath has a tie to settle.
        other.addSong(2, "/m/a.mp3", "Abba", "Waterloo (copy)", 7);
        // Row 4 sets only its key and path. The store reads the columns left unset as an empty
        // title and a count of 0.
        other.exec("INSERT INTO tblSong (SongID, FilePath) VALUES (4, '/m/bare.mp3')");
        other.addPlayListRow(2, "Rock", 3, "Cher", "Believe");
        // SongID 0 marks the list's header row, which playListEntries leaves out.
        other.addPlayListRow(1, "Rock", 0);
    }
    LibraryStore store(file());
    // The first read finds rows, so refresh reports a change.
    EXPECT_TRUE(store.refresh());
    ASSERT_EQ(store.songs().size(), 4u);
    EXPECT_EQ(store.songs()[0].SongID, 1);
    library::ViewIndexes views(store);
    EXPECT_EQ(views.allTrackRefs(), QStringList({"1", "2", "3", "4"}));
    // Index 2 holds SongID 3 because rows are sorted by key. The blanks of the stored artist are
    // kept here, while the artist filter trims them.
    EXPECT_EQ(store.songs()[2].artist, " Cher ");
    EXPECT_EQ(store.songs()[3].title, "");
    EXPECT_EQ(store.songs()[3].PlayCount, 0);
    EXPECT_EQ(views.songsOfArtist("Cher").size(), 1u) << "the filter compares the trimmed artist";
    // No song has key 5.
    EXPECT_EQ(store.song(5), nullptr);
    EXPECT_EQ(store.songByPath("/m/a.mp3")->SongID, 1) << "the first of two rows with one path";
    EXPECT_EQ(store.songByPath("/m/A.mp3"), nullptr) << "paths compare exactly";
    ASSERT_EQ(store.playListRows().size(), 2u);
    EXPECT_EQ(store.playListRows()[0].PlayListID, 1);
    EXPECT_EQ(views.playListEntries("Rock").size(), 1u) << "the header row is no entry";
    // Read this way: " Cher " sorts before "Abba" because of its leading blank.
    EXPECT_EQ(views.artists(), QStringList({" Cher ", "Abba"})) << "distinct, blank first as the list sorts";
    EXPECT_FALSE(store.refresh()) << "nothing changed";
}

TEST_F(Store, EachWriteReachesTheFileAndTheRowsInMemoryAlike)
{
    LibraryStore store(file());
    store.refresh();
    // The steps run in order against one store, and later steps rely on earlier ones. Header
    // "Rock" gets PlayListID 1, its entry gets 2 and "Pop" gets 3, so DeletePlayListRow(2) removes
    // the entry and DeletePlayList("Rock") removes row 1.
    struct Step {
        const char* what;
        std::function<void()> write;
    };
    qint64 first = 0;
    const Step steps[] = {
        {"first song gets SongID 1", [&] { first = store.AddSong("/m/a.mp3", "Abba", "Waterloo"); }},
        {"next song", [&] { store.AddSong("/m/b.mp3", "Blur", "Song 2"); }},
        {"same path again", [&] { store.AddSong("/m/a.mp3", "Abba", "Again"); }},
        {"a play", [&] { store.AddPlayCount("/m/a.mp3"); }},
        {"a play of a path not held", [&] { store.AddPlayCount("/m/none.mp3"); }},
        {"count set", [&] { store.SetPlayCount(2, 41); }},
        {"header", [&] { store.AddPlayListHeader("Rock"); }},
        {"entry", [&] { store.AddPlayListEntry("Rock", 2, "Blur", "Song 2"); }},
        {"second list", [&] { store.AddPlayListHeader("Pop"); }},
        {"entry removed", [&] { store.DeletePlayListRow(2); }},
        {"first song deleted", [&] { store.DeleteSong(1); }},
        {"list deleted", [&] { store.DeletePlayList("Rock"); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.write();
        // After every step, the memory must match a separate read of the file. This includes the
        // play of a path not held, which must change neither.
        EXPECT_EQ(contents(store), fileContents());
        EXPECT_FALSE(store.refresh()) << "its own write is not read again";
    }
    EXPECT_EQ(first, 1);
    EXPECT_EQ(store.songByPath("/m/a.mp3")->SongID, 3) << "with song 1 gone the next row of the path is found";
    EXPECT_EQ(store.song(2)->PlayCount, 41);
    // Keys 2 and 3 remain after song 1 is deleted, so the next key is 3 + 1. A freed key 1 is not
    // used again.
    EXPECT_EQ(store.AddSong("/m/c.mp3", "Cher", "Believe"), 4) << "the last key + 1";
    ASSERT_EQ(store.playListRows().size(), 1u);
    EXPECT_EQ(store.playListRows()[0].Name, "Pop");
    // PlayListIDs 1 and 2 are gone and 3 remains, so the new header gets 4.
    EXPECT_EQ(store.AddPlayListHeader("Jazz"), 4) << "after the last PlayListID";
}

TEST_F(Store, APlayAddsOneToTheCountInTheFile)
{
    {
        test::OtherProgram other(file());
        other.addSong(1, "/m/a.mp3", "Abba", "Waterloo", 5);
    }
    LibraryStore store(file());
    store.refresh();
    // The store read a count of 5. This temporary writer changes the file to 9 behind the store's
    // back.
    test::OtherProgram(file()).exec("UPDATE tblSong SET PlayCount = 9 WHERE SongID = 1");
    store.AddPlayCount("/m/a.mp3");
    // 9 + 1 = 10. Adding to the count held in memory would have given 6.
    EXPECT_EQ(store.song(1)->PlayCount, 10) << "counted on what the file holds, not on the count read before";
}

TEST_F(Store, ReadsAgainAfterAnyOtherWriterOnly)
{
    LibraryStore store(file());
    store.refresh();
    test::OtherProgram(file()).addSong(1, "/m/a.mp3", "Abba", "Waterloo");
    // The temporary writer is gone when its statement ends, and its row is read on the next
    // refresh.
    EXPECT_TRUE(store.refresh()) << "another program's row";
    EXPECT_EQ(store.songs().size(), 1u);

    // A write through a data control shares the store's connection.
    data::DataControl datSong(file(), "SELECT * from tblSong");
    // The order is Refresh, MoveFirst, Edit, SetField, Update. Update writes the first record's
    // edited title to the file.
    datSong.Refresh();
    auto& rs = datSong.Recordset();
    rs.MoveFirst();
    rs.Edit();
    rs.SetField("title", "Waterloo!");
    rs.Update();
    // Although the data control shares the connection, its write counts as another writer's and is
    // read again.
    EXPECT_TRUE(store.refresh());
    EXPECT_EQ(store.song(1)->title, "Waterloo!");

    store.AddSong("/m/b.mp3", "Blur", "Song 2");
    EXPECT_FALSE(store.refresh());
    // This header row is written after the store's last read, and nothing calls refresh before the
    // next write.
    test::OtherProgram(file()).addPlayListRow(1, "Rock", 0);
    store.AddSong("/m/c.mp3", "Cher", "Believe");
    EXPECT_EQ(store.playListRows().size(), 1u) << "a write first reads what others wrote";
}

TEST_F(Store, AnOlderFileGetsItsLookupIndexesAndKeepsItsRows)
{
    {
        test::OtherProgram other(file());
        // Dropping both lookup indexes makes the file look like one made without them.
        other.exec("DROP INDEX idxSongFilePath");
        other.exec("DROP INDEX idxPlayListName");
        other.addSong(1, "/m/a.mp3", "Abba", "Waterloo", 3);
        other.addPlayListRow(1, "Rock", 1, "Abba", "Waterloo");
    }
    // A connection of its own inspects the file directly, apart from any store.
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "older");
    db.setDatabaseName(file());
    ASSERT_TRUE(db.open());
    // Each result row becomes its cells joined by '|'. The query must succeed.
    const auto query = [&](const QString& sql) {
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(sql));
        QStringList rows;
        while (q.next()) {
            QStringList cells;
            for (int i = 0; i < q.record().count(); ++i)
                cells << q.value(i).toString();
            rows << cells.join('|');
        }
        return rows;
    };
    const QString indexes = "SELECT name FROM sqlite_master WHERE type = 'index' ORDER BY name";
    // The rows are taken before the store opens the file, so they can be compared afterwards.
    const QStringList rows = query("SELECT * FROM tblSong") + query("SELECT * FROM tblPlayList");
    EXPECT_TRUE(query(indexes).isEmpty());
    {
        // Constructing the store, with no refresh, is enough to add the indexes.
        LibraryStore store(file());
    }
    EXPECT_EQ(query(indexes), QStringList({"idxPlayListName", "idxSongFilePath"}));
    EXPECT_EQ(query("SELECT * FROM tblSong") + query("SELECT * FROM tblPlayList"), rows);
    // Qt wants no QSqlDatabase handle alive when a connection name is removed. Hence the order:
    // close, drop the handle, then remove.
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase("older");
}

TEST_F(Store, ListsTheFirst99DistinctPlaylistNames)
{
    {
        test::OtherProgram other(file());
        // One transaction holds the 120-plus inserts.
        other.begin();
        qint64 id = 0;
        // A name of blanks only is not listed.
        other.addPlayListRow(++id, "  ", 0);
        other.addPlayListRow(++id, "Rock", 0);
        other.addPlayListRow(++id, "rock", 0);
        // A second "Rock" row with SongID 1 is an entry of the list already named, not a new name.
        other.addPlayListRow(++id, "Rock", 1, "Abba", "Waterloo");
        for (int i = 1; i <= 120; ++i)
            other.addPlayListRow(++id, QStringLiteral("List %1").arg(i), 0);
        // This row has id 125 and no header. It lies past the 99 names taken, yet its entries are
        // still found.
        other.addPlayListRow(++id, "List 200 ", 5, "Cher", "Believe");
        other.commit();
    }
    LibraryStore store(file());
    store.refresh();
    library::ViewIndexes views(store);
    const QStringList names = views.playListNames();
    // In PlayListID order the names are "Rock", "rock" and "List 1" onward. 2 + 97 = 99, so the
    // list ends at "List 97".
    ASSERT_EQ(names.size(), 99);
    EXPECT_EQ(names.mid(0, 3), QStringList({"Rock", "rock", "List 1"})) << "no blank name; case makes another name";
    EXPECT_EQ(names.last(), "List 97");
    EXPECT_EQ(views.playListEntries("List 200").size(), 1u) << "a name is matched trimmed";
    EXPECT_EQ(views.playListEntries("Rock").size(), 1u);
}

// Another program wrote the largest 64-bit key: the next one would wrap.
TEST_F(Store, TheLargestKeyHasNoNextAndNothingIsWritten)
{
    constexpr qint64 kLargest = std::numeric_limits<qint64>::max();
    {
        test::OtherProgram other(file());
        // Both tables hold the largest key, so both have no next key.
        other.addSong(kLargest, "/m/last.mp3", "Other", "Program");
        other.addPlayListRow(kLargest, "Theirs", 0);
    }
    LibraryStore store(file());
    store.refresh();
    const QStringList before = fileContents();
    // Each add needs a new key: a song key, or a PlayListID for the header and for the entry. Each
    // one throws before anything is written.
    EXPECT_THROW(store.AddSong("/m/new.mp3", "New", "Song"), data::DataError);
    EXPECT_THROW(store.AddPlayListHeader("Mine"), data::DataError);
    EXPECT_THROW(store.AddPlayListEntry("Theirs", kLargest, "Other", "Program"), data::DataError);
    // Neither the file nor the memory changed from the snapshot taken before the failed writes.
    EXPECT_EQ(fileContents(), before);
    EXPECT_EQ(contents(store), before);
}

TEST_F(Store, AnEmptyArtistIsStoredAsNull)
{
    LibraryStore store(file());
    store.refresh();
    store.AddSong("/m/ - Title Only.mp3", "", "Title Only");
    store.AddSong("/m/A - B.mp3", "A", "B");
    QStringList nulls;
    {
        // The connection and the query live in an inner block, so no handle is alive when
        // removeDatabase runs below.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "nulls");
        db.setDatabaseName(file());
        ASSERT_TRUE(db.open());
        // SQLite gives 1 or 0 for IS NULL, read here as the texts "1" and "0".
        QSqlQuery q("SELECT artist IS NULL FROM tblSong ORDER BY SongID", db);
        while (q.next())
            nulls << q.value(0).toString();
    }
    QSqlDatabase::removeDatabase("nulls");
    EXPECT_EQ(nulls, QStringList({"1", "0"}));
    // The NULL artist reads back as an empty string, and the contents line shows it as an empty
    // field between two bars.
    EXPECT_EQ(store.song(1)->artist, "");
    EXPECT_EQ(fileContents().first(), "song 1|/m/ - Title Only.mp3||Title Only|0");
}

TEST_F(Store, AMissingFileIsAnErrorAndNeverCreated)
{
    // The "none" subdirectory is never made.
    const QString missing = dir.filePath("none/dbMedia.mdb");
    EXPECT_THROW(LibraryStore store(missing), data::DataError);
    // The failed constructor left no file behind.
    EXPECT_FALSE(QFile::exists(missing));
}

} // namespace
