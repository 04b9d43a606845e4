/*
 * Defines the tables of the four database files and creates any missing file with its tables,
 * indexes and shipped rows. createDatabaseFile first makes the empty file with an exclusive open,
 * so an existing path fails before SQLite touches it. It then opens the file through a private Qt
 * SQLite connection, switches to WAL, and builds the tables, indexes and rows of that one file in
 * a single transaction. createMissingDatabaseFiles calls it for each name from databaseFiles that
 * is absent from the folder.
 */
#include "data/Schema.h"

#include "data/DataError.h"
#include "data/Database.h"
#include "data/SettingsDefaults.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace corvane::data {

const std::vector<TableDef>& tables()
{
    // Built once, on the first call, and never changed, so pointers into it stay valid for the
    // life of the program; tblLogin is the only entry with an empty key column.
    static const std::vector<TableDef> defs = {
        {"tblSong", kMediaFile, "SongID",
         "CREATE TABLE tblSong (SongID INTEGER PRIMARY KEY, FilePath TEXT, artist TEXT, title TEXT,"
         " PlayCount INTEGER NOT NULL DEFAULT 0)",
         {"CREATE INDEX IF NOT EXISTS idxSongFilePath ON tblSong(FilePath)"}},
        {"tblPlayList", kMediaFile, "PlayListID",
         "CREATE TABLE tblPlayList (PlayListID INTEGER PRIMARY KEY, Name TEXT,"
         " SongID INTEGER NOT NULL DEFAULT 0, artist TEXT, title TEXT)",
         {"CREATE INDEX IF NOT EXISTS idxPlayListName ON tblPlayList(Name)"}},
        {"tblFolder", kMediaFile, "FolderID",
         "CREATE TABLE tblFolder (FolderID INTEGER PRIMARY KEY, FolderPath TEXT)", {}},
        {"tblFavs", kFavsFile, "ID",
         "CREATE TABLE tblFavs (ID INTEGER PRIMARY KEY, GroupName TEXT, FriendName TEXT, URL TEXT)", {}},
        {"tblHistory", kHistoryFile, "HistoryID",
         "CREATE TABLE tblHistory (HistoryID INTEGER PRIMARY KEY, HistoryType TEXT, HistoryText TEXT)",
         {"CREATE INDEX idxHistoryType ON tblHistory(HistoryType, HistoryID)"}},
        {"tblLogin", kLoginFile, QString(),
         "CREATE TABLE tblLogin (UserName TEXT, Password TEXT, RememberMe TEXT, AutoLogin TEXT,"
         " MySpaceE TEXT, MySpaceP TEXT, HotmailE TEXT, HotmailP TEXT, FaceBookE TEXT, FaceBookP TEXT)",
         {}},
    };
    return defs;
}

const TableDef* findTable(const QString& name)
{
    // Linear scan in definition order; the first case-insensitive match wins, and the pointer
    // refers into the static vector of tables().
    for (const auto& t : tables())
        if (t.name.compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

QStringList databaseFiles()
{
    // createMissingDatabaseFiles creates the files in this order, so a failure part-way leaves the
    // earlier ones in place.
    return {kFavsFile, kMediaFile, kHistoryFile, kLoginFile};
}

namespace {

void run(QSqlQuery& q, const QString& sql)
{
    // The error text carries the failing SQL and the driver's message, e.g. "CREATE TABLE ...:
    // table tblSong already exists".
    if (!q.exec(sql))
        throw DataError(QStringLiteral("%1: %2").arg(sql, q.lastError().text()));
}

void addShippedRows(QSqlQuery& q, const QString& file)
{
    if (file == kHistoryFile) {
        // Prepared once and executed once per shipped setting, with HistoryType fixed at
        // 'Settings' and the HistoryID taken from the setting's id.
        q.prepare("INSERT INTO tblHistory (HistoryID, HistoryType, HistoryText) VALUES (?, 'Settings', ?)");
        for (const auto& row : shippedSettings()) {
            q.addBindValue(row.id);
            q.addBindValue(row.text);
            if (!q.exec())
                throw DataError(q.lastError().text());
        }
    } else if (file == kFavsFile) {
        // The group whose favourites open at start-up; empty to begin with.
        run(q, "INSERT INTO tblFavs (ID, GroupName, FriendName, URL) VALUES (1, 'Home Pages', ' ', ' ')");
    }
}

} // namespace

void createDatabaseFile(const QString& path, const QString& file)
{
    // Create the file ourselves, exclusively, so an existing file is never
    // touched and the users' file is private from its first byte.
    const int fd = ::open(QFile::encodeName(path).constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC,
                          file == kLoginFile ? 0600 : 0644);
    // With O_EXCL the open fails with EEXIST when the path exists, so an existing file is reported
    // and left unchanged.
    if (fd < 0)
        throw DataError(QStringLiteral("Cannot create '%1': %2").arg(path, QString::fromLocal8Bit(strerror(errno))));
    ::close(fd);
    // A fresh UUID in the connection name keeps this connection apart from any other connection
    // registered with QSqlDatabase.
    const QString name = QStringLiteral("corvane-create-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open())
            throw DataError(db.lastError().text());
        QSqlQuery q(db);
        // Runs before the transaction begins; the tables, indexes and shipped rows that follow are
        // committed together.
        run(q, "PRAGMA journal_mode=WAL");
        db.transaction();
        for (const auto& t : tables()) {
            // Only the tables defined for this file are created; the others belong to the other
            // three files.
            if (t.file != file)
                continue;
            run(q, t.createSql);
            for (const auto& sql : t.indexSql)
                run(q, sql);
        }
        addShippedRows(q, file);
        if (!db.commit())
            throw DataError(db.lastError().text());
        // The query is released and the connection closed inside this scope, so no object still
        // uses the connection when removeDatabase runs.
        q = QSqlQuery();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

} // namespace corvane::data

namespace corvane::data {

QStringList createMissingDatabaseFiles(const QString& folder)
{
    QStringList created;
    for (const QString& file : databaseFiles()) {
        const QString path = folder + QLatin1Char('/') + file;
        // An existing file is skipped without being opened, whatever it holds.
        if (QFile::exists(path))
            continue;
        // A DataError from here ends the loop; files created before it stay on disk, and the
        // exception propagates instead of the list being returned.
        createDatabaseFile(path, file);
        created << path;
    }
    return created;
}

} // namespace corvane::data
