/*
 * Checks that database creation makes four files in an empty folder whose every table opens, with
 * the history file's twenty shipped settings rows in ID order and a login file only its owner can
 * read or write. It then checks that a second run creates only the one missing file and leaves the
 * other files byte-for-byte unchanged.
 */
#include "data/DataControl.h"
#include "data/DataError.h"
#include "data/Schema.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace corvane::data;

namespace {

// Hashes the whole file with SHA-256 so a test can compare a file's content before and after a
// call.
QByteArray digest(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

TEST(Schema, CreatesTheFourFilesWithTheirTablesAndShippedRows)
{
    QTemporaryDir dir;
    const QStringList created = createMissingDatabaseFiles(dir.path());
    EXPECT_EQ(created.size(), 4);

    for (const auto& table : tables()) {
        DataControl dat(dir.filePath(table.file), "SELECT * from " + table.name);
        EXPECT_NO_THROW(dat.Refresh()) << table.name.toStdString();
    }

    DataControl history(dir.filePath("dbHistory.mdb"), "SELECT * from tblHistory");
    history.Refresh();
    auto& rs = history.Recordset();
    int expected = 1;
    // Rows must carry HistoryID 1, 2, 3 and so on, so after twenty rows `expected` has been
    // stepped to 21.
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext(), ++expected) {
        EXPECT_EQ(rs.Fields("HistoryID").toInt(), expected);
        EXPECT_EQ(rs.Fields("HistoryType").toString(), "Settings");
    }
    EXPECT_EQ(expected, 21) << "twenty settings rows, in order";
    // MoveFirst and then two MoveNext calls land on the third row, the one whose HistoryID is 3.
    rs.MoveFirst();
    rs.MoveNext();
    rs.MoveNext();
    EXPECT_EQ(rs.Fields("HistoryText").toString(), "60") << "the auto-refresh period";

    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(dir.filePath("dbLogin.mdb")).constData(), &st), 0);
    // Masking with 0777 keeps only the permission bits and drops the file-type bits, so 0600 means
    // the owner may read and write and the group and others have no access.
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "the users' file is private";
}

TEST(Schema, NeverTouchesAnExistingFile)
{
    QTemporaryDir dir;
    createMissingDatabaseFiles(dir.path());
    {
        // The added row makes the media file differ from a freshly created one, so a rewrite would
        // change its digest; the block ends the DataControl before any hashing.
        DataControl songs(dir.filePath("dbMedia.mdb"), "SELECT * from tblSong");
        songs.Refresh();
        songs.Recordset().AddNew();
        songs.Recordset().SetField("SongID", 1);
        songs.Recordset().SetField("FilePath", "/m/kept.mp3");
        songs.Recordset().Update();
    }
    // Removing the favourites file leaves exactly one file missing, the only one a second run may
    // create.
    QDir(dir.path()).remove("dbFavs.mdb");
    QMap<QString, QByteArray> before;
    for (const auto& f : {kMediaFile, kHistoryFile, kLoginFile})
        before[f] = digest(dir.filePath(f));

    const QStringList created = createMissingDatabaseFiles(dir.path());
    EXPECT_EQ(created, QStringList{dir.filePath(kFavsFile)});
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        EXPECT_EQ(digest(dir.filePath(it.key())), it.value()) << it.key().toStdString();

    // Creating over an existing file must throw, and the digest check below shows the failed call
    // left the file's bytes as they were.
    EXPECT_THROW(createDatabaseFile(dir.filePath(kMediaFile), kMediaFile), DataError);
    EXPECT_EQ(digest(dir.filePath(kMediaFile)), before[kMediaFile]);
}

} // namespace
