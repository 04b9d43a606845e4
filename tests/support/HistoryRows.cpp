/*
 * Test helpers that read and change an SQLite file the way another program would, each through a
 * Qt SQL connection opened just for that call and removed afterwards. The program's own
 * connections are never shared. withConnection opens the file, hands a query on it to the caller's
 * lambda, then drops the connection. run executes the prepared statement. A failure to open or to
 * execute surfaces as std::runtime_error carrying the driver's message.
 */
#include "support/HistoryRows.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <functional>
#include <stdexcept>

namespace corvane::test {

namespace {
// A connection of its own for the length of `use`.
void withConnection(const QString& file, const std::function<void(QSqlQuery&)>& use)
{
    // A fresh name for each call, so that connections never collide with one another or with the
    // program's default connection.
    const QString name = QStringLiteral("test-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    {
        // The database and query handles live only inside this block; they must be destroyed
        // before removeDatabase below, or Qt would find the connection still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        if (!db.open())
            throw std::runtime_error(db.lastError().text().toStdString());
        QSqlQuery q(db);
        use(q);
    }
    QSqlDatabase::removeDatabase(name);
}

// Executes whatever was prepared on q, turning the driver's error into an exception so the calling
// test stops.
void run(QSqlQuery& q)
{
    if (!q.exec())
        throw std::runtime_error(q.lastError().text().toStdString());
}
} // namespace

QMap<qint64, HistoryRow> historyRows(const QString& historyFile)
{
    QMap<qint64, HistoryRow> rows;
    withConnection(historyFile, [&](QSqlQuery& q) {
        q.prepare(QStringLiteral("SELECT HistoryID, HistoryType, HistoryText FROM tblHistory"));
        run(q);
        // The QMap is keyed by HistoryID, so rows come back in id order.
        while (q.next())
            rows.insert(q.value(0).toLongLong(), {q.value(1).toString(), q.value(2).toString()});
    });
    return rows;
}

void putHistoryRow(const QString& historyFile, qint64 id, const QString& type, const QString& text)
{
    withConnection(historyFile, [&](QSqlQuery& q) {
        // INSERT OR REPLACE writes over any existing row with the same HistoryID instead of
        // failing.
        q.prepare(QStringLiteral("INSERT OR REPLACE INTO tblHistory (HistoryID, HistoryType, HistoryText) "
                                 "VALUES (?, ?, ?)"));
        q.addBindValue(id);
        q.addBindValue(type);
        q.addBindValue(text);
        run(q);
    });
}

void removeHistoryRow(const QString& historyFile, qint64 id)
{
    withConnection(historyFile, [&](QSqlQuery& q) {
        // An id that has no row deletes nothing and raises no error.
        q.prepare(QStringLiteral("DELETE FROM tblHistory WHERE HistoryID = ?"));
        q.addBindValue(id);
        run(q);
    });
}

void execOnFile(const QString& databaseFile, const QString& sql)
{
    withConnection(databaseFile, [&](QSqlQuery& q) {
        q.prepare(sql);
        run(q);
    });
}

} // namespace corvane::test
