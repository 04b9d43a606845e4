/*
 * Reads and writes tblFavs through prepared statements held by the shared data::Database, and
 * turns every refused statement into data::DataError. Reads bind their values, step through the
 * result into FavouriteRow values and finish the query so the prepared statement can run again.
 * Each write runs inside a data::Transaction that is committed only after its statement succeeded;
 * when execute throws, commit is never reached.
 */
#include "web/FavouritesTable.h"

#include "data/DataError.h"

#include <QSqlError>
#include <QSqlQuery>
#include <initializer_list>

namespace corvane::web {

namespace {
// Runs a prepared statement with its values; a refusal raises DataError.
QSqlQuery& execute(QSqlQuery& q, std::initializer_list<QVariant> values)
{
    // Values bind by position in the order given: the first to the first "?", and so on. An empty
    // list binds nothing.
    int i = 0;
    for (const QVariant& value : values)
        q.bindValue(i++, value);
    if (!q.exec()) {
        const QString why = q.lastError().text();
        // The query is finished before the throw, so the failed statement does not stay active on
        // the shared connection.
        q.finish();
        throw data::DataError(why);
    }
    return q;
}

FavouriteRow rowOf(const QSqlQuery& q)
{
    // Columns are read by position, so every SELECT passed here must list ID, GroupName,
    // FriendName and URL in that order.
    return {q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString()};
}
} // namespace

FavouritesTable::FavouritesTable(const QString& favouritesFile) : db_(data::Database::open(favouritesFile)) {}

const QString& FavouritesTable::file() const
{
    return db_->path();
}

QList<FavouriteRow> FavouritesTable::rows()
{
    QSqlQuery& q =
        execute(db_->prepared(QStringLiteral("SELECT ID, GroupName, FriendName, URL FROM tblFavs ORDER BY ID")), {});
    QList<FavouriteRow> rows;
    while (q.next())
        rows << rowOf(q);
    q.finish();
    return rows;
}

std::optional<FavouriteRow> FavouritesTable::row(qint64 ID)
{
    QSqlQuery& q =
        execute(db_->prepared(QStringLiteral("SELECT ID, GroupName, FriendName, URL FROM tblFavs WHERE ID = ?")), {ID});
    std::optional<FavouriteRow> found;
    if (q.next())
        found = rowOf(q);
    q.finish();
    return found;
}

qint64 FavouritesTable::add(const QString& GroupName, const QString& FriendName, const QString& URL)
{
    data::Transaction transaction(*db_);
    // The key is worked out inside the same statement: with keys 1, 2 and 5 the new row gets 6,
    // and in an empty table coalesce(NULL, 0) + 1 gives 1.
    QSqlQuery& insert = execute(db_->prepared(QStringLiteral(
                                    "INSERT INTO tblFavs (ID, GroupName, FriendName, URL) "
                                    "SELECT coalesce(max(ID), 0) + 1, ?, ?, ? FROM tblFavs")),
                                {GroupName, FriendName, URL});
    const qint64 key = insert.lastInsertId().toLongLong();
    insert.finish();
    transaction.commit();
    return key;
}

void FavouritesTable::remove(qint64 ID)
{
    data::Transaction transaction(*db_);
    execute(db_->prepared(QStringLiteral("DELETE FROM tblFavs WHERE ID = ?")), {ID}).finish();
    transaction.commit();
}

void FavouritesTable::removeGroup(const QString& GroupName)
{
    data::Transaction transaction(*db_);
    // The name must match exactly, so a group's heading row and every favourite filed under that
    // name go together.
    execute(db_->prepared(QStringLiteral("DELETE FROM tblFavs WHERE GroupName = ?")), {GroupName}).finish();
    transaction.commit();
}

} // namespace corvane::web
