// The song table as the import writes it: keys after the last song, the
// live lookup of a path with its index, and one transaction per import that
// keeps what it wrote.
#include "data/Database.h"
#include "data/Schema.h"
#include "library/import/SongWriter.h"
#include "support/SongRows.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <QVariant>
#include <gtest/gtest.h>

using namespace corvane;

namespace {

class SongTable : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString file;
    std::shared_ptr<library::SongWriter> songs;

    void SetUp() override
    {
        data::createMissingDatabaseFiles(dir.path());
        file = dir.filePath(data::kMediaFile);
        songs = library::openSongWriter(file);
    }

    void putSong(qint64 id, const QString& path) { test::putSong(file, id, path); }

    // Runs a query on a connection of its own (another program reading the file).
    QList<QVariant> column(const QString& sql)
    {
        const QString name = QUuid::createUuid().toString();
        QList<QVariant> values;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
            db.setDatabaseName(file);
            db.open();
            QSqlQuery q(db);
            q.exec(sql);
            while (q.next())
                values << q.value(0);
        }
        QSqlDatabase::removeDatabase(name);
        return values;
    }
};

TEST_F(SongTable, NewSongsFollowTheLastOne)
{
    EXPECT_EQ(songs->addSong("/m/1.mp3", "A", "One"), 1); // an empty table starts at 1
    putSong(7, "/m/7.mp3");
    EXPECT_EQ(songs->addSong("/m/8.mp3", "A", "Eight"), 8);
    putSong(3, "/m/3.mp3"); // a lower key added later: the last song in key order counts
    EXPECT_EQ(songs->addSong("/m/9.mp3", "A", "Nine"), 9);

    // Emptied while the writer stays: it goes on after the last key it gave.
    data::Database::open(file)->exec("DELETE FROM tblSong");
    EXPECT_EQ(songs->addSong("/m/10.mp3", "A", "Ten"), 10);
    EXPECT_EQ(library::openSongWriter(file)->addSong("/m/11.mp3", "A", "Eleven"), 11);
}

TEST_F(SongTable, ThePathLookupIsLiveExactAndCountsAPlay)
{
    EXPECT_FALSE(songs->AlreadyInLibrary("/m/a.mp3"));
    putSong(1, "/m/a.mp3"); // added after the writer first looked
    putSong(2, "/m/b.mp3");
    putSong(3, "/m/a.mp3");
    EXPECT_TRUE(songs->AlreadyInLibrary("/m/a.mp3"));
    EXPECT_TRUE(songs->AlreadyInLibrary("/m/a.mp3"));
    EXPECT_FALSE(songs->AlreadyInLibrary("/m/A.mp3"));
    EXPECT_FALSE(songs->AlreadyInLibrary("/m/a.mp3 "));
    EXPECT_FALSE(songs->AlreadyInLibrary("/m/"));
    // The first song with the path in key order counts the plays.
    EXPECT_EQ(column("SELECT PlayCount FROM tblSong ORDER BY SongID"), QList<QVariant>({2, 0, 0}));
}

TEST_F(SongTable, AFileWithoutThePathIndexGetsIt)
{
    songs.reset();
    data::Database::open(file)->exec("DROP INDEX idxSongFilePath");
    songs = library::openSongWriter(file);
    EXPECT_FALSE(songs->AlreadyInLibrary("/m/a.mp3"));
    EXPECT_EQ(column("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = 'tblSong'"),
              QList<QVariant>({"idxSongFilePath"}));
}

TEST_F(SongTable, AnImportIsOneTransactionThatKeepsWhatItWroteWhenItStops)
{
    try {
        library::ImportScope scope(*songs);
        songs->addSong("/m/1.mp3", "A", "One");
        songs->addSong("/m/2.mp3", "A", "Two");
        // Not yet committed: another reader of the file sees nothing.
        EXPECT_EQ(column("SELECT COUNT(*) FROM tblSong"), QList<QVariant>({0}));
        EXPECT_TRUE(songs->AlreadyInLibrary("/m/2.mp3")); // the import itself sees its rows
        throw std::runtime_error("the import stops half-way");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(column("SELECT FilePath FROM tblSong ORDER BY SongID"), QList<QVariant>({"/m/1.mp3", "/m/2.mp3"}));
}

TEST_F(SongTable, AMissingFileIsNoSongAndRefusesWrites)
{
    auto missing = library::openSongWriter(dir.filePath("gone.mdb"));
    EXPECT_FALSE(missing->AlreadyInLibrary("/m/a.mp3"));
    EXPECT_THROW(missing->addSong("/m/a.mp3", "A", "T"), std::exception);
    EXPECT_FALSE(QFile::exists(dir.filePath("gone.mdb")));
}

} // namespace
