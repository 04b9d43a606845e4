/*
 * Reads and writes the media database directly through the connection that data::Database::open
 * gives for the file. Tests can then seed songs and compare whole tables as lists of strings.
 */
#include "support/SongRows.h"

#include "data/DataError.h"
#include "data/Database.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace corvane::test {

void putSong(const QString& mediaFile, qint64 id, const QString& path, const QString& artist, const QString& title)
{
    QSqlQuery& insert = data::Database::open(mediaFile)->prepared(
        QStringLiteral("INSERT INTO tblSong (SongID, FilePath, artist, title) VALUES (?, ?, ?, ?)"));
    // Bound by position, in the order of the INSERT's column list.
    const QVariant values[] = {id, path, artist, title};
    for (int i = 0; i < 4; ++i)
        insert.bindValue(i, values[i]);
    // A failing insert, such as one with a SongID that already exists, is thrown as a DataError
    // carrying the driver's text.
    if (!insert.exec())
        throw data::DataError(insert.lastError().text());
    // Releases the query's result so the prepared statement can run again for the next song.
    insert.finish();
}

namespace {
QStringList tableRows(const QString& mediaFile, const char* table, const char* key, const QStringList& columns)
{
    QSqlQuery query(data::Database::open(mediaFile)->connection());
    // Table, key and column names are built into the statement text. A query that fails leaves
    // next() false and so gives an empty list.
    query.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                   .arg(columns.join(QStringLiteral(", ")), QLatin1String(table), QLatin1String(key)));
    QStringList rows;
    while (query.next()) {
        QStringList row;
        for (int i = 0; i < columns.size(); ++i)
            row << query.value(i).toString();
        // For the columns {"SongID", "artist"}, a row with 7 and A becomes "7|A"; a null value
        // becomes an empty field.
        rows << row.join(QLatin1Char('|'));
    }
    return rows;
}
} // namespace

QStringList songRows(const QString& mediaFile, const QStringList& columns)
{
    return tableRows(mediaFile, "tblSong", "SongID", columns);
}

QStringList playListRows(const QString& mediaFile, const QStringList& columns)
{
    return tableRows(mediaFile, "tblPlayList", "PlayListID", columns);
}

} // namespace corvane::test
