/*
 * Tests DataControl and its RecordSet against temporary copies of the program's database files:
 * which queries a control accepts, how rows added, edited or deleted through one control appear to
 * another, cursor moves and their errors, conversion of written values, and failures on missing or
 * broken files. The fixture's open binds a control to a file in the temporary folder and refreshes
 * it, so a record set is ready; addSong writes one song row through AddNew, SetField and Update;
 * keys walks a record set from its first row and collects one field as integers.
 */
#include "data/DataControl.h"
#include "data/DataError.h"
#include "support/TempProgramFolder.h"

#include <QFile>
#include <QSqlDatabase>
#include <gtest/gtest.h>
#include <limits>

using corvane::data::DataControl;
using corvane::data::DataError;
using corvane::data::RecordSet;

namespace {

class DataControlTest : public ::testing::Test {
protected:
    corvane::test::TempProgramFolder folder;

    DataControl open(const QString& file, const QString& table)
    {
        DataControl dat(folder.file(file), QStringLiteral("SELECT * from ") + table);
        dat.Refresh();
        return dat;
    }

    static void addSong(RecordSet& rs, qint64 id, const QString& path)
    {
        rs.AddNew();
        rs.SetField("SongID", id);
        rs.SetField("FilePath", path);
        rs.SetField("artist", "A");
        rs.SetField("title", "T");
        rs.Update();
    }

    // Returns an empty list for a record set with no rows, without moving the cursor.
    static QList<qint64> keys(RecordSet& rs, const QString& field)
    {
        QList<qint64> out;
        if (rs.RecordCount() == 0)
            return out;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            out << rs.Fields(field).toLongLong();
        return out;
    }
};

TEST_F(DataControlTest, AcceptsOnlyWholeTableQueriesOfTheSixTables)
{
    struct Case {
        const char* query;
        // Only "SELECT * from" one of the six tables with nothing after it is accepted; table
        // names ignore case, as tblPlaylist shows.
        bool accepted;
    } cases[] = {
        {"SELECT * from tblSong", true},
        {"SELECT * from tblPlaylist", true}, // table names match without regard to case
        {"SELECT * from tblFolder", true},
        {"SELECT * from tblFavs", true},
        {"SELECT * from tblHistory", true},
        {"SELECT * from tblLogin", true},
        {"SELECT * from tblSong WHERE 1=1", false},
        {"SELECT * from tblSong; DROP TABLE tblSong", false},
        {"SELECT * from sqlite_master", false},
        {"DELETE from tblSong", false},
        {"", false},
    };
    for (const auto& c : cases) {
        DataControl dat;
        dat.setDatabaseName(folder.file("dbMedia.mdb"));
        // A refused query throws DataError from setRecordSource itself, before any refresh.
        if (c.accepted)
            EXPECT_NO_THROW(dat.setRecordSource(c.query)) << c.query;
        else
            EXPECT_THROW(dat.setRecordSource(c.query), DataError) << c.query;
    }
    // After every refused query, including the one with DROP TABLE, the song table still takes and
    // returns a row.
    auto dat = open("dbMedia.mdb", "tblSong");
    addSong(dat.Recordset(), 1, "/m/a.mp3");
    dat.Refresh();
    EXPECT_EQ(dat.Recordset().RecordCount(), 1) << "a refused query must not have run";
}

TEST_F(DataControlTest, ARowAddedThroughOneControlIsSeenByAnotherOnlyAfterItsRefresh)
{
    auto a = open("dbMedia.mdb", "tblSong");
    auto b = open("dbMedia.mdb", "tblSong");
    addSong(a.Recordset(), 1, "/m/one.mp3");
    addSong(a.Recordset(), 2, "/m/two.mp3");

    // Rows added through a control are in its record set at once; another control sees them only
    // after its own Refresh.
    EXPECT_EQ(a.Recordset().RecordCount(), 2);
    a.Recordset().MoveLast();
    EXPECT_EQ(a.Recordset().Fields("FilePath").toString(), "/m/two.mp3") << "own rows are at the end";
    EXPECT_EQ(b.Recordset().RecordCount(), 0);
    EXPECT_TRUE(b.Recordset().Eof());
    EXPECT_TRUE(b.Recordset().Bof());

    b.setRecordSource("SELECT * from tblSong");
    EXPECT_EQ(b.Recordset().RecordCount(), 0) << "setting the query alone does not refresh";
    b.Refresh();
    EXPECT_EQ(keys(b.Recordset(), "SongID"), (QList<qint64>{1, 2}));
}

TEST_F(DataControlTest, NewKeyIsTheLastKeyPlusOneAndRowsComeInKeyOrder)
{
    auto dat = open("dbMedia.mdb", "tblSong");
    auto& rs = dat.Recordset();
    EXPECT_THROW(rs.MoveLast(), DataError) << "an empty table has no last row";

    // One more than the last row's key, or 1 for an empty set.
    auto nextKey = [&rs] {
        if (rs.RecordCount() == 0)
            return qint64(1);
        rs.MoveLast();
        return rs.Fields("songid").toLongLong() + 1; // field names without regard to case
    };
    EXPECT_EQ(nextKey(), 1);
    addSong(rs, nextKey(), "/m/1.mp3");
    EXPECT_EQ(nextKey(), 2);
    addSong(rs, 10, "/m/10.mp3");
    addSong(rs, 5, "/m/5.mp3");
    // Before the refresh the rows sit as added (1, 10, 5), so the last key is 5 and the next is 6;
    // afterwards they are 1, 5, 10 and the next is 11.
    EXPECT_EQ(nextKey(), 6) << "the refreshed order is by key, but until then added rows are at the end";
    dat.Refresh();
    EXPECT_EQ(keys(dat.Recordset(), "SongID"), (QList<qint64>{1, 5, 10}));
    EXPECT_EQ(nextKey(), 11);
}

TEST_F(DataControlTest, NewRowsTakeColumnDefaults)
{
    auto dat = open("dbMedia.mdb", "tblPlayList");
    auto& rs = dat.Recordset();
    rs.AddNew();
    rs.SetField("PlayListID", 1);
    rs.SetField("Name", "Road trip"); // a header row never writes SongID
    rs.Update();
    rs.MoveLast();
    // Columns a new row never writes take their defaults: 0 for a playlist header's SongID and for
    // a song's PlayCount.
    EXPECT_EQ(rs.Fields("SongID").toLongLong(), 0);

    auto songs = open("dbMedia.mdb", "tblSong");
    addSong(songs.Recordset(), 1, "/m/a.mp3");
    songs.Recordset().MoveLast();
    EXPECT_EQ(songs.Recordset().Fields("PlayCount").toLongLong(), 0);
}

TEST_F(DataControlTest, TextIntoANumericColumnIsConvertedOrRefused)
{
    auto dat = open("dbMedia.mdb", "tblSong");
    auto& rs = dat.Recordset();
    addSong(rs, 1, "/m/a.mp3");

    struct Case {
        QVariant written;
        bool ok;
        // Text is trimmed and parsed, and fractions round halves to even (2.5 to 2, 3.5 to 4);
        // empty text, non-numbers and anything outside the qint64 range, as text, double or
        // quint64, are refused.
        qint64 stored;
    } cases[] = {
        {QString("7"), true, 7},     {QString(" 12 "), true, 12}, {QString("2.5"), true, 2},
        {QString("3.5"), true, 4},   {QString("abc"), false, 0},  {QString(""), false, 0},
        {QString("1e999"), false, 0},
        // The ends of the column's range, and the first numbers past them.
        {QString("9223372036854775807"), true, std::numeric_limits<qint64>::max()},
        {QString("-9223372036854775808"), true, std::numeric_limits<qint64>::min()},
        {QString("9.2e18"), true, 9'200'000'000'000'000'000},
        {QString("9223372036854775808"), false, 0},
        {QString("-9223372036854775809"), false, 0},
        {QString("1e20"), false, 0},
        {QString("-1e20"), false, 0},
        {1e20, false, 0},
        {std::numeric_limits<quint64>::max(), false, 0},
        {qint64(9), true, 9},
    };
    for (const auto& c : cases) {
        rs.MoveFirst();
        const qint64 before = rs.Fields("PlayCount").toLongLong();
        rs.Edit();
        rs.SetField("PlayCount", c.written);
        if (c.ok) {
            rs.Update();
            EXPECT_EQ(rs.Fields("PlayCount").toLongLong(), c.stored) << c.written.toString().toStdString();
        } else {
            // A refused write throws from Update; CancelUpdate then leaves the field at its
            // previous value.
            EXPECT_THROW(rs.Update(), DataError) << c.written.toString().toStdString();
            rs.CancelUpdate();
            EXPECT_EQ(rs.Fields("PlayCount").toLongLong(), before);
        }
    }
    dat.Refresh();
    dat.Recordset().MoveFirst();
    // The last case wrote 9, and the refresh shows it was stored.
    EXPECT_EQ(dat.Recordset().Fields("PlayCount").toLongLong(), 9) << "the last good write is what was stored";
}

TEST_F(DataControlTest, BooleansIntoTextColumnsAreStoredAsTheWordsTheFilesHold)
{
    auto dat = open("dbLogin.mdb", "tblLogin");
    auto& rs = dat.Recordset();
    rs.AddNew();
    rs.SetField("UserName", "Ann");
    rs.SetField("RememberMe", true);
    rs.SetField("AutoLogin", false);
    rs.Update();
    auto other = open("dbLogin.mdb", "tblLogin");
    other.Recordset().MoveFirst();
    // true and false are stored as the words "True" and "False", read back through a second
    // control.
    EXPECT_EQ(other.Recordset().Fields("RememberMe").toString(), "True");
    EXPECT_EQ(other.Recordset().Fields("AutoLogin").toString(), "False");
}

TEST_F(DataControlTest, AnUpdateOfARowAnotherControlDeletedIsAnError)
{
    auto a = open("dbMedia.mdb", "tblSong");
    addSong(a.Recordset(), 1, "/m/1.mp3");
    addSong(a.Recordset(), 2, "/m/2.mp3");
    auto b = open("dbMedia.mdb", "tblSong");
    a.Recordset().MoveFirst();
    a.Recordset().Delete();

    auto& rs = b.Recordset();
    rs.MoveFirst();
    rs.Edit();
    rs.SetField("PlayCount", 5);
    // A's delete removed the first row from the file, so B's update of its stale copy throws,
    // while the next row updates normally.
    EXPECT_THROW(rs.Update(), DataError);
    rs.CancelUpdate();
    rs.MoveNext();
    rs.Edit();
    rs.SetField("PlayCount", 6);
    EXPECT_NO_THROW(rs.Update()) << "the row that is still there";

    b.Refresh();
    EXPECT_EQ(keys(b.Recordset(), "SongID"), (QList<qint64>{2}));
    EXPECT_EQ(keys(b.Recordset(), "PlayCount"), (QList<qint64>{6}));
}

TEST_F(DataControlTest, DeleteThenMoveNextReachesTheRowAfter)
{
    auto dat = open("dbMedia.mdb", "tblSong");
    auto& rs = dat.Recordset();
    for (int id = 1; id <= 4; ++id)
        addSong(rs, id, QString("/m/%1.mp3").arg(id));
    dat.Refresh();

    // Delete every even row in one walk, as the clean-up does.
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        if (rs.Fields("SongID").toLongLong() % 2 == 0) {
            rs.Delete();
            EXPECT_THROW(rs.Fields("SongID"), DataError) << "the deleted row is no current row";
        }
    }
    EXPECT_EQ(keys(rs, "SongID"), (QList<qint64>{1, 3}));
    dat.Refresh();
    EXPECT_EQ(keys(dat.Recordset(), "SongID"), (QList<qint64>{1, 3}));
}

TEST_F(DataControlTest, WalksBothWaysAndStopsAtTheEnds)
{
    auto dat = open("dbMedia.mdb", "tblSong");
    auto& rs = dat.Recordset();
    addSong(rs, 1, "/m/1.mp3");
    addSong(rs, 2, "/m/2.mp3");
    // Moving past either end sets Eof or Bof; another move the same way, and any field read there,
    // throw DataError.
    rs.MoveLast();
    rs.MoveNext();
    EXPECT_TRUE(rs.Eof());
    EXPECT_THROW(rs.MoveNext(), DataError);
    EXPECT_THROW(rs.Fields("SongID"), DataError);
    rs.MoveFirst();
    rs.MovePrevious();
    EXPECT_TRUE(rs.Bof());
    EXPECT_THROW(rs.MovePrevious(), DataError);
    rs.MoveNext();
    EXPECT_EQ(rs.Fields("SongID").toLongLong(), 1);
    EXPECT_THROW(rs.SetField("title", "x"), DataError) << "fields are written only between Edit and Update";
    EXPECT_THROW(rs.Update(), DataError);
    EXPECT_THROW(rs.Fields("NoSuchField"), DataError);
}

TEST_F(DataControlTest, LoginRowsKeepInsertionOrderAndEditsPersist)
{
    auto dat = open("dbLogin.mdb", "tblLogin");
    auto& rs = dat.Recordset();
    for (const char* name : {"zoe", "Adam", "mike"}) {
        rs.AddNew();
        rs.SetField("UserName", name);
        rs.SetField("RememberMe", "False");
        rs.Update();
    }
    dat.Refresh();
    QStringList names;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        names << rs.Fields("UserName").toString();
    // Login rows come back in the order they were added, not sorted by name.
    EXPECT_EQ(names, (QStringList{"zoe", "Adam", "mike"}));

    rs.MoveFirst();
    rs.MoveNext();
    rs.Edit();
    rs.SetField("RememberMe", "True");
    rs.Update();
    auto other = open("dbLogin.mdb", "tblLogin");
    other.Recordset().MoveFirst();
    other.Recordset().MoveNext();
    EXPECT_EQ(other.Recordset().Fields("UserName").toString(), "Adam");
    EXPECT_EQ(other.Recordset().Fields("RememberMe").toString(), "True");
}

// Refresh on a missing file throws without creating it, and no record set exists afterwards.
TEST_F(DataControlTest, MissingFileIsAnErrorAndIsNeverCreated)
{
    folder.remove("dbFavs.mdb");
    DataControl dat(folder.file("dbFavs.mdb"), "SELECT * from tblFavs");
    EXPECT_THROW(dat.Refresh(), DataError);
    EXPECT_FALSE(QFile::exists(folder.file("dbFavs.mdb")));
    EXPECT_THROW(dat.Recordset(), DataError) << "no record set was opened";
}

TEST_F(DataControlTest, AFileThatIsNotADatabaseIsAnErrorAndLeavesNoConnectionOpen)
{
    QFile file(folder.file("dbFavs.mdb"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray("These are not the favourites you are looking for.\n").repeated(100));
    file.close();
    const auto connections = QSqlDatabase::connectionNames().size();
    DataControl dat(folder.file("dbFavs.mdb"), "SELECT * from tblFavs");
    // Each of three attempts throws, and the number of open connections is the same afterwards.
    for (int attempt = 0; attempt < 3; ++attempt)
        EXPECT_THROW(dat.Refresh(), DataError);
    EXPECT_EQ(QSqlDatabase::connectionNames().size(), connections);
}

TEST_F(DataControlTest, ValuesAreBoundNotSpliced)
{
    auto dat = open("dbMedia.mdb", "tblSong");
    // A path with quotes, a semicolon and SQL words is stored and read back unchanged.
    const QString nasty = QStringLiteral("/m/it's \"a\"; DROP TABLE tblSong; --.mp3");
    addSong(dat.Recordset(), 1, nasty);
    dat.Refresh();
    dat.Recordset().MoveFirst();
    EXPECT_EQ(dat.Recordset().Fields("FilePath").toString(), nasty);
}

} // namespace
