/*
 * Loads a whole table into memory in key-column order, or rowid order when the table lacks that
 * column, and lets a caller move through the rows and edit them. Each row keeps its SQLite rowid,
 * by which Update and Delete find it in the file. AddNew or Edit fills a buffer that SetField
 * changes and Fields reads. Update converts and writes only the changed columns, then updates the
 * row in memory.
 */
#include "data/RecordSet.h"

#include "data/DataError.h"

#include <QSqlError>
#include <QSqlQuery>
#include <cmath>
#include <sqlite3.h>

namespace corvane::data {

namespace {
const QString kNoCurrentRecord = QStringLiteral("No current record.");
const QString kDeleted = QStringLiteral("Record is deleted.");
const QString kNoEdit = QStringLiteral("Update or CancelUpdate without AddNew or Edit.");

// Doubles any quote inside the name before wrapping it in quotes, so a name holding a quote still
// reads as one identifier.
QString quoted(const QString& identifier)
{
    return QLatin1Char('"') + QString(identifier).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// Maps each cell by its storage class: integer to qlonglong, text decoded as UTF-8 over its byte
// count, blob to bytes, and NULL to an invalid QVariant.
QVariant cellValue(sqlite3_stmt* stmt, int i)
{
    switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_INTEGER: return QVariant(qlonglong(sqlite3_column_int64(stmt, i)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(stmt, i));
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i)),
                                          sqlite3_column_bytes(stmt, i)));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt, i)), sqlite3_column_bytes(stmt, i)));
    default: return QVariant();
    }
}

void execOrThrow(QSqlQuery& q)
{
    if (!q.exec())
        throw DataError(q.lastError().text());
}
} // namespace

RecordSet::RecordSet(std::shared_ptr<Database> db, const TableDef& table) : db_(std::move(db)), table_(&table)
{
    QSqlQuery info(db_->connection());
    if (!info.exec(QStringLiteral("PRAGMA table_info(%1)").arg(quoted(table.name))))
        throw DataError(info.lastError().text());
    bool hasKey = false;
    while (info.next()) {
        const QString name = info.value(1).toString();
        const QString type = info.value(2).toString().toUpper();
        // Both maps give the column's position in columns_: exactIndex_ by the name as written,
        // and index_ by its lower-cased form.
        index_.insert(name.toLower(), static_cast<int>(columns_.size()));
        exactIndex_.insert(name, static_cast<int>(columns_.size()));
        columns_ << name;
        // The type tests run in this order, so "BIGINT" is Integer, "VARCHAR" is Text, "DOUBLE" is
        // Real, and "NUMERIC", "BLOB" or an empty type is Other.
        if (type.contains(QLatin1String("INT")))
            affinity_ << Affinity::Integer;
        else if (type.contains(QLatin1String("CHAR")) || type.contains(QLatin1String("TEXT")) || type.contains(QLatin1String("CLOB")))
            affinity_ << Affinity::Text;
        else if (type.contains(QLatin1String("REAL")) || type.contains(QLatin1String("FLOA")) || type.contains(QLatin1String("DOUB")))
            affinity_ << Affinity::Real;
        else
            affinity_ << Affinity::Other;
        hasKey = hasKey || (!table.keyColumn.isEmpty() && name.compare(table.keyColumn, Qt::CaseInsensitive) == 0);
    }
    // table_info gives no rows for a table the file lacks, so no columns means no table.
    if (columns_.isEmpty())
        throw DataError(QStringLiteral("The table '%1' does not exist in '%2'.").arg(table.name, db_->path()));

    // rowid is selected first, so the value of column c sits at index c + 1 of the statement.
    const QByteArray sql = QStringLiteral("SELECT rowid, %1 FROM %2 ORDER BY %3")
                               .arg(selectList(), quoted(table.name),
                                    hasKey ? quoted(table.keyColumn) : QStringLiteral("rowid"))
                               .toUtf8();
    sqlite3* handle = db_->handle();
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(handle, sql.constData(), int(sql.size()), &stmt, nullptr) != SQLITE_OK)
        throw DataError(QString::fromUtf8(sqlite3_errmsg(handle)));
    const int n = static_cast<int>(columns_.size());
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        Row row{sqlite3_column_int64(stmt, 0), QVector<QVariant>(n)};
        for (int c = 0; c < n; ++c)
            row.values[c] = cellValue(stmt, c + 1);
        rows_.push_back(std::move(row));
    }
    // The statement is finalized before any error is raised, whether or not stepping ended with
    // SQLITE_DONE.
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE)
        throw DataError(QString::fromUtf8(sqlite3_errmsg(handle)));
    pos_ = 0;
}

QString RecordSet::selectList() const
{
    QStringList names;
    for (const auto& c : columns_)
        names << quoted(c);
    return names.join(QLatin1String(", "));
}

bool RecordSet::Eof() const
{
    return !deleted_ && pos_ >= static_cast<qsizetype>(rows_.size());
}

bool RecordSet::Bof() const
{
    return !deleted_ && (pos_ < 0 || rows_.empty());
}

// Drops any pending AddNew or Edit without writing it; every move starts here.
void RecordSet::leaveEdit()
{
    mode_ = Mode::None;
    buffer_.clear();
    dirty_.clear();
}

void RecordSet::MoveFirst()
{
    leaveEdit();
    if (rows_.empty())
        throw DataError(kNoCurrentRecord);
    deleted_ = false;
    pos_ = 0;
}

void RecordSet::MoveLast()
{
    leaveEdit();
    if (rows_.empty())
        throw DataError(kNoCurrentRecord);
    deleted_ = false;
    pos_ = static_cast<qsizetype>(rows_.size()) - 1;
}

void RecordSet::MoveNext()
{
    leaveEdit();
    if (deleted_) { // the row after the deleted one is already at pos_
        deleted_ = false;
        return;
    }
    // From the last row, pos_ becomes the row count and Eof turns true, which is where a MoveNext
    // loop stops.
    if (Eof())
        throw DataError(kNoCurrentRecord);
    ++pos_;
}

void RecordSet::MovePrevious()
{
    leaveEdit();
    // After a Delete, pos_ already holds the following row. Deleting index 3 of five rows leaves
    // pos_ 3 on the old index 4, and MovePrevious goes to 2.
    if (deleted_) {
        deleted_ = false;
        --pos_;
        return;
    }
    if (Bof())
        throw DataError(kNoCurrentRecord);
    --pos_;
}

// An exact match wins; otherwise case is ignored, so "songid" finds "SongID".
int RecordSet::column(const QString& name) const
{
    const auto exact = exactIndex_.constFind(name);
    if (exact != exactIndex_.constEnd())
        return *exact;
    const auto it = index_.constFind(name.toLower());
    if (it == index_.constEnd())
        throw DataError(QStringLiteral("Item not found in this collection: '%1'.").arg(name));
    return *it;
}

void RecordSet::requireCurrent() const
{
    if (deleted_ || pos_ < 0 || pos_ >= static_cast<qsizetype>(rows_.size()))
        throw DataError(kNoCurrentRecord);
}

QVariant RecordSet::Fields(const QString& name) const
{
    const int c = column(name);
    // During AddNew or Edit the buffer answers, so SetField values show before Update and no
    // current row is needed.
    if (mode_ != Mode::None)
        return buffer_[c];
    requireCurrent();
    return rows_[pos_].values[c];
}

void RecordSet::SetField(const QString& name, const QVariant& value)
{
    const int c = column(name);
    if (mode_ == Mode::None)
        throw DataError(kNoEdit);
    // The value is kept as given; conversion, and any error from it, waits for Update.
    buffer_[c] = value;
    dirty_[c] = true;
}

// A new row starts all null with nothing dirty, so an Update without SetField inserts DEFAULT
// VALUES.
void RecordSet::AddNew()
{
    leaveEdit();
    mode_ = Mode::Adding;
    buffer_ = QVector<QVariant>(columns_.size());
    dirty_ = QVector<bool>(columns_.size(), false);
}

// The earlier edit is dropped before the current-row check, so a failed Edit still ends it.
void RecordSet::Edit()
{
    leaveEdit();
    requireCurrent();
    mode_ = Mode::Editing;
    buffer_ = rows_[pos_].values;
    dirty_ = QVector<bool>(columns_.size(), false);
}

void RecordSet::CancelUpdate()
{
    if (mode_ == Mode::None)
        throw DataError(kNoEdit);
    leaveEdit();
}

// Integer and Real columns accept integers as they are, then try the trimmed text as a whole
// number, then as a double. Text columns take the string form.
QVariant RecordSet::converted(int col, const QVariant& value) const
{
    if (value.isNull() || !value.isValid())
        return QVariant();
    switch (affinity_[col]) {
    case Affinity::Integer:
    case Affinity::Real: {
        if (value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int)
            return value.toLongLong();
        const QString text = value.toString().trimmed();
        bool ok = false;
        const qlonglong whole = text.toLongLong(&ok);
        // "  42 " becomes 42 in an Integer column and 42.0 in a Real one.
        if (ok)
            return affinity_[col] == Affinity::Integer ? QVariant(whole) : QVariant(double(whole));
        // Text such as "2.5" or "1e3" is read here; text that does not parse, or parses to an
        // infinite value, is refused.
        const double real = text.toDouble(&ok);
        if (!ok || !std::isfinite(real))
            throw DataError(QStringLiteral("Data type conversion error: '%1' is not a number (field %2).")
                                .arg(value.toString(), columns_[col]));
        if (affinity_[col] == Affinity::Real)
            return real;
        // Every whole number in range was read above; a double this near the
        // ends cannot tell them from the numbers just past them.
        const double rounded = std::nearbyint(real); // halves to even
        // In an Integer column "2.5" stores 2 and "3.5" stores 4, while "1e19", past 2^63, is
        // refused.
        if (!(rounded > -0x1p63 && rounded < 0x1p63))
            throw DataError(QStringLiteral("Numeric field overflow: '%1' does not fit field %2.")
                                .arg(value.toString(), columns_[col]));
        return static_cast<qlonglong>(rounded);
    }
    case Affinity::Text:
        // Booleans are stored as the words the files hold.
        if (value.typeId() == QMetaType::Bool)
            return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        return value.toString();
    case Affinity::Other:
        break;
    }
    return value;
}

// Reads one row back from the file by rowid through a cached statement; finish() frees its result
// so the statement can run again.
RecordSet::Row RecordSet::readRow(qint64 rowid)
{
    QSqlQuery& q = db_->prepared(QStringLiteral("SELECT rowid, %1 FROM %2 WHERE rowid = ?")
                                     .arg(selectList(), quoted(table_->name)));
    q.bindValue(0, rowid);
    execOrThrow(q);
    if (!q.next())
        throw DataError(kNoCurrentRecord);
    Row row{q.value(0).toLongLong(), QVector<QVariant>(columns_.size())};
    for (int c = 0; c < columns_.size(); ++c)
        row.values[c] = q.value(c + 1);
    q.finish();
    return row;
}

void RecordSet::Update()
{
    if (mode_ == Mode::None)
        throw DataError(kNoEdit);
    QStringList names;
    QVector<QVariant> values;
    for (int c = 0; c < columns_.size(); ++c) {
        if (!dirty_[c])
            continue;
        names << quoted(columns_[c]);
        values << converted(c, buffer_[c]); // may throw: the edit stays pending
    }
    if (mode_ == Mode::Adding) {
        // With no dirty column the row takes its defaults; otherwise there is one placeholder per
        // dirty column, so two give "VALUES (?, ?)".
        QString sql = names.isEmpty()
            ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoted(table_->name))
            : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(quoted(table_->name), names.join(QLatin1String(", ")),
                       QStringList(names.size(), QStringLiteral("?")).join(QLatin1String(", ")));
        // The text depends on which columns are dirty, so each distinct set of columns gets its
        // own cached statement.
        QSqlQuery& q = db_->prepared(sql);
        for (int i = 0; i < values.size(); ++i)
            q.bindValue(i, values[i]);
        execOrThrow(q);
        // The new row goes to the end of rows_, not to its sorted place, and pos_ stays where it
        // was.
        const qint64 rowid = q.lastInsertId().toLongLong();
        q.finish();
        // Read it back so the row carries the column defaults.
        rows_.push_back(readRow(rowid));
    } else {
        if (!names.isEmpty()) {
            for (auto& n : names)
                n += QStringLiteral(" = ?");
            QSqlQuery& q = db_->prepared(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                                             .arg(quoted(table_->name), names.join(QLatin1String(", "))));
            int i = 0;
            for (; i < values.size(); ++i)
                q.bindValue(i, values[i]);
            q.bindValue(i, rows_[pos_].rowid);
            execOrThrow(q);
            const int changed = q.numRowsAffected();
            q.finish();
            if (changed == 0) // another control deleted the row: nothing was stored
                throw DataError(kDeleted);
            int v = 0;
            for (int c = 0; c < columns_.size(); ++c) {
                if (!dirty_[c])
                    continue;
                rows_[pos_].values[c] = values[v++];
                // An integer key is SQLite's rowid: the row moved with it.
                if (columns_[c].compare(table_->keyColumn, Qt::CaseInsensitive) == 0 && affinity_[c] == Affinity::Integer)
                    rows_[pos_].rowid = rows_[pos_].values[c].toLongLong();
            }
        }
    }
    // Reached only on success; any throw above leaves the buffer pending for a retry or
    // CancelUpdate.
    leaveEdit();
}

void RecordSet::Delete()
{
    if (mode_ != Mode::None)
        leaveEdit();
    requireCurrent();
    QSqlQuery& q = db_->prepared(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quoted(table_->name)));
    q.bindValue(0, rows_[pos_].rowid);
    execOrThrow(q);
    q.finish();
    // Later rows shift down, so pos_ now indexes the row that followed, or the row count after the
    // last row. deleted_ keeps MoveNext from stepping again.
    rows_.erase(rows_.begin() + pos_);
    deleted_ = true;
}

} // namespace corvane::data
