/*
 * Opens an existing SQLite media file on a second connection and writes rows into it, the way a
 * separate program would while the app has the same file open. exec prepares, binds, steps once
 * and finalizes each statement. begin and commit wrap several statements in one transaction.
 */
#include "support/OtherProgram.h"

#include <QFile>
#include <sqlite3.h>
#include <stdexcept>

namespace corvane::test {

OtherProgram::OtherProgram(const QString& mediaFile)
{
    // Opened read-write without the create flag, so the file must already exist. The five-second
    // busy timeout lets writes wait out another connection's lock.
    if (sqlite3_open_v2(QFile::encodeName(mediaFile).constData(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        throw std::runtime_error("cannot open the media file");
    sqlite3_busy_timeout(db_, 5000);
}

OtherProgram::~OtherProgram()
{
    sqlite3_close(db_);
}

void OtherProgram::exec(const QString& sql, std::initializer_list<QVariant> values)
{
    sqlite3_stmt* stmt = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(db_, text.constData(), -1, &stmt, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db_));
    int i = 1;
    for (const QVariant& value : values) {
        // Null values bind SQL NULL, and strings bind UTF-8 text that SQLite copies, because the
        // buffer dies with each iteration. Anything else binds as a 64-bit integer. Placeholders
        // are numbered from 1.
        if (value.isNull())
            sqlite3_bind_null(stmt, i);
        else if (value.typeId() == QMetaType::QString) {
            const QByteArray bytes = value.toString().toUtf8();
            sqlite3_bind_text(stmt, i, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        } else
            sqlite3_bind_int64(stmt, i, value.toLongLong());
        ++i;
    }
    // There is only one step, so a statement that yields rows is accepted at its first row.
    const int rc = sqlite3_step(stmt);
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw std::runtime_error(sqlite3_errmsg(db_));
}

void OtherProgram::addSong(qint64 SongID, const QString& FilePath, const QString& artist, const QString& title,
                           qint64 PlayCount)
{
    exec(QStringLiteral("INSERT INTO tblSong (SongID, FilePath, artist, title, PlayCount) VALUES (?, ?, ?, ?, ?)"),
         {SongID, FilePath, artist, title, PlayCount});
}

void OtherProgram::addPlayListRow(qint64 PlayListID, const QString& Name, qint64 SongID, const QString& artist,
                                  const QString& title)
{
    exec(QStringLiteral("INSERT INTO tblPlayList (PlayListID, Name, SongID, artist, title) VALUES (?, ?, ?, ?, ?)"),
         {PlayListID, Name, SongID, artist.isNull() ? QVariant() : QVariant(artist),
          title.isNull() ? QVariant() : QVariant(title)});
}

} // namespace corvane::test
