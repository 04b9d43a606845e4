#include "web/HistoryTable.h"

#include "data/DataError.h"
#include "data/Database.h"

#include <QSqlError>
#include <QSqlQuery>
#include <sqlite3.h>

namespace corvane::web {

namespace {
constexpr qint64 kLastSettingsRow = 20;

void run(QSqlQuery& q)
{
    if (!q.exec()) {
        const QString why = q.lastError().text();
        q.finish();
        throw data::DataError(why);
    }
}

// Each text of the first column of a statement with one text parameter (or
// none), read straight from SQLite: no value goes through QVariant.
template <class Take>
void eachText(sqlite3* handle, const QByteArray& sql, const QString& parameter, Take take)
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(handle, sql.constData(), int(sql.size()), &stmt, nullptr) != SQLITE_OK)
        throw data::DataError(QString::fromUtf8(sqlite3_errmsg(handle)));
    const QByteArray bound = parameter.toUtf8();
    if (sqlite3_bind_parameter_count(stmt) > 0)
        sqlite3_bind_text(stmt, 1, bound.constData(), int(bound.size()), SQLITE_STATIC);
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
        take(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
                               sqlite3_column_bytes(stmt, 0)));
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE)
        throw data::DataError(QString::fromUtf8(sqlite3_errmsg(handle)));
}

QStringList firstColumn(QSqlQuery& q)
{
    run(q);
    QStringList texts;
    while (q.next())
        texts << q.value(0).toString();
    q.finish();
    return texts;
}
} // namespace

HistoryTable::HistoryTable(const QString& historyFile) : db_(data::Database::open(historyFile))
{
    ensureIndex();
}

const QString& HistoryTable::file() const
{
    return db_->path();
}

void HistoryTable::ensureIndex()
{
    // Files made before the index was shipped get it here; it changes no
    // row. A file that cannot take it is still read, only more slowly.
    try {
        db_->exec(QStringLiteral("CREATE INDEX IF NOT EXISTS idxHistoryType ON tblHistory(HistoryType, HistoryID)"));
    } catch (const data::DataError&) {
    }
}

void HistoryTable::refreshTexts()
{
    const auto now = db_->changeCounters();
    if (readAt_ && *readAt_ == now)
        return;
    folded_.clear();
    eachText(db_->handle(), "SELECT HistoryText FROM tblHistory WHERE HistoryText IS NOT NULL", QString(),
             [&](const QString& text) { folded_.insert(text.toCaseFolded()); });
    readAt_ = now;
}

std::optional<QString> HistoryTable::newest(const QString& kind)
{
    const QStringList texts = newestTexts(kind, 1);
    if (texts.isEmpty())
        return std::nullopt;
    return texts.first();
}

QStringList HistoryTable::newestTexts(const QString& kind, int count)
{
    QSqlQuery& q = db_->prepared(QStringLiteral(
        "SELECT HistoryText FROM tblHistory WHERE HistoryType = ? ORDER BY HistoryID DESC LIMIT ?"));
    q.bindValue(0, kind);
    q.bindValue(1, count);
    return firstColumn(q);
}

QStringList HistoryTable::texts(const QString& kind)
{
    // One pass over the table in key order: the kind's index would cost a
    // look-up per entry, slower for the kinds that fill the table.
    QStringList texts;
    eachText(db_->handle(), "SELECT HistoryText FROM tblHistory WHERE +HistoryType = ? ORDER BY HistoryID", kind,
             [&](QString text) { texts << std::move(text); });
    return texts;
}

bool HistoryTable::holdsText(const QString& text)
{
    refreshTexts();
    return folded_.contains(text.toCaseFolded());
}

qint64 HistoryTable::add(const QString& kind, const QString& text)
{
    const bool textsCurrent = readAt_ && *readAt_ == db_->changeCounters();
    QSqlQuery& last = db_->prepared(QStringLiteral("SELECT max(HistoryID) FROM tblHistory"));
    run(last);
    qint64 key = kLastSettingsRow;
    if (last.next() && !last.value(0).isNull())
        key = qMax(key, last.value(0).toLongLong());
    last.finish();
    ++key;

    QSqlQuery& insert =
        db_->prepared(QStringLiteral("INSERT INTO tblHistory (HistoryID, HistoryType, HistoryText) VALUES (?, ?, ?)"));
    insert.bindValue(0, key);
    insert.bindValue(1, kind);
    insert.bindValue(2, text);
    run(insert);
    insert.finish();
    // A set that was current follows this write; any other change makes it
    // read the table again before its next use.
    if (textsCurrent) {
        folded_.insert(text.toCaseFolded());
        readAt_ = db_->changeCounters();
    }
    return key;
}

void HistoryTable::deleteEntries()
{
    QSqlQuery& q = db_->prepared(QStringLiteral("DELETE FROM tblHistory WHERE HistoryID > ?"));
    q.bindValue(0, kLastSettingsRow);
    run(q);
    q.finish();
    readAt_.reset();
}

} // namespace corvane::web
