/*
 * Holds a database path, a query text and a record set. A query text must name a known whole
 * table, and it is checked when set and again on Refresh. Refresh builds the record set from the
 * Database shared for that path.
 */
#include "data/DataControl.h"

#include "data/DataError.h"

namespace corvane::data {

namespace {
const QString kPrefix = QStringLiteral("SELECT * from ");
}

DataControl::DataControl(const QString& databaseName, const QString& recordSource) : databaseName_(databaseName)
{
    setRecordSource(recordSource);
}

const TableDef* DataControl::tableOf(const QString& query)
{
    // The prefix match ignores case, so "select * FROM tblSong" passes, and the rest must be a
    // name findTable knows.
    if (!query.startsWith(kPrefix, Qt::CaseInsensitive))
        return nullptr;
    return findTable(query.mid(kPrefix.size()));
}

void DataControl::setRecordSource(const QString& query)
{
    // A refused text leaves the previous query in place.
    if (!tableOf(query))
        throw DataError(QStringLiteral("Query refused: '%1' is not a whole-table query of a known table.").arg(query));
    recordSource_ = query;
}

void DataControl::Refresh()
{
    const TableDef* table = tableOf(recordSource_);
    if (!table)
        throw DataError(QStringLiteral("The data control has no query."));
    if (databaseName_.isEmpty())
        throw DataError(QStringLiteral("The data control is not bound to a database file."));
    // Database::open returns the file's shared connection when one is already open, and throws
    // DataError when the file is missing.
    auto db = Database::open(databaseName_);
    RecordSet fresh(std::move(db), *table);
    // Reuse the object, so a reference taken from Recordset() stays valid.
    if (recordset_)
        *recordset_ = std::move(fresh);
    else
        recordset_ = std::make_unique<RecordSet>(std::move(fresh));
}

RecordSet& DataControl::Recordset()
{
    if (!recordset_)
        throw DataError(QStringLiteral("Object variable not set: the data control has no open record set."));
    return *recordset_;
}

void DataControl::close()
{
    recordset_.reset();
}

} // namespace corvane::data
