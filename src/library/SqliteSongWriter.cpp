// The song writer over the media database file: prepared statements on the
// file's shared connection, and an index on FilePath for the lookup.
#include "library/SongWriter.h"

#include "data/DataError.h"
#include "data/Database.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <vector>

namespace corvane::library {

namespace {

// Writes songs to one database file that is opened at the first statement, and keeps import
// transactions on a stack.
class SqliteSongWriter : public SongWriter {
public:
    explicit SqliteSongWriter(const QString& mediaFile) : mediaFile_(mediaFile) {}

    bool AlreadyInLibrary(const QString& path) override
    {
        qint64 songId = 0;
        // Finding the song and counting the play are separate try blocks. A failed lookup reports
        // the path as absent, while a failed count still reports it present.
        try {
            QSqlQuery& find = run(QStringLiteral("SELECT SongID FROM tblSong WHERE FilePath = ? ORDER BY SongID LIMIT 1"),
                                  {path});
            const bool found = find.next();
            if (found)
                songId = find.value(0).toLongLong();
            // finish() ends the result set before the same prepared statement can run again.
            find.finish();
            if (!found)
                return false;
        } catch (const data::DataError&) {
            return false;
        }
        try {
            // Finding the path counts as one more play; COALESCE turns a NULL PlayCount into 0
            // before adding 1.
            run(QStringLiteral("UPDATE tblSong SET PlayCount = COALESCE(PlayCount, 0) + 1 WHERE SongID = ?"), {songId})
                .finish();
        } catch (const data::DataError&) {
        }
        return true;
    }

    qint64 addSong(const QString& path, const QString& artist, const QString& title) override
    {
        // The highest id is read again on every add. When MAX is NULL (an empty table),
        // lastSongId_ keeps its value: 0 at first, so the first song gets 1. With MAX 41 the new
        // song gets 42.
        QSqlQuery& last = run(QStringLiteral("SELECT MAX(SongID) FROM tblSong"), {});
        if (last.next() && !last.value(0).isNull())
            lastSongId_ = last.value(0).toLongLong();
        last.finish();
        const qint64 songId = lastSongId_ + 1;
        // A failed insert throws DataError from run(), and lastSongId_ stays unchanged.
        run(QStringLiteral("INSERT INTO tblSong (SongID, FilePath, artist, title) VALUES (?, ?, ?, ?)"),
            {songId, path, artist, title})
            .finish();
        lastSongId_ = songId;
        return songId;
    }

    // Each call pushes one more transaction; commitImport closes them last-first.
    void beginImport() override { open_.push_back(std::make_unique<data::Transaction>(db())); }

    void commitImport() override
    {
        // A commit with no open import does nothing.
        if (open_.empty())
            return;
        std::unique_ptr<data::Transaction> transaction = std::move(open_.back());
        // The transaction is popped before commit, so the stack shrinks even if commit throws.
        open_.pop_back();
        transaction->commit();
    }

private:
    // The file, opened at the first statement.
    data::Database& db()
    {
        if (!db_) {
            auto db = data::Database::open(mediaFile_);
            // Files made before the index existed get it here.
            db->exec(QStringLiteral("CREATE INDEX IF NOT EXISTS idxSongFilePath ON tblSong(FilePath)"));
            // db_ is set only after the index statement, so if opening or indexing throws, the
            // next call tries both again.
            db_ = std::move(db);
        }
        return *db_;
    }

    QSqlQuery& run(const QString& sql, std::initializer_list<QVariant> values)
    {
        QSqlQuery& query = db().prepared(sql);
        int at = 0;
        // Values bind by position in the order given.
        for (const QVariant& value : values)
            query.bindValue(at++, value);
        // On failure the error text is read before finish() and thrown as DataError. On success
        // the caller reads the returned query and finishes it.
        if (!query.exec()) {
            const QString why = query.lastError().text();
            query.finish();
            throw data::DataError(why);
        }
        return query;
    }

    QString mediaFile_;
    std::shared_ptr<data::Database> db_;
    std::vector<std::unique_ptr<data::Transaction>> open_;
    // Starts at 0, so an empty table gives the first song id 1.
    qint64 lastSongId_ = 0;
};

} // namespace

std::shared_ptr<SongWriter> openSongWriter(const QString& mediaFile)
{
    return std::make_shared<SqliteSongWriter>(mediaFile);
}

} // namespace corvane::library
