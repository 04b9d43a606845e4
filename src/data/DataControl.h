#pragma once

#include "data/RecordSet.h"

#include <QString>
#include <memory>

namespace corvane::data {

// A window's hidden data control: bound to one database file, holding one
// query text and, once refreshed, one record set of its own.
class DataControl {
public:
    DataControl() = default;
    DataControl(const QString& databaseName, const QString& recordSource);

    void setDatabaseName(const QString& path) { databaseName_ = path; }
    const QString& DatabaseName() const { return databaseName_; }

    // The only query text accepted is "SELECT * from " and one of the six
    // table names; any other text is refused with DataError and never run.
    // Setting it does not touch the open record set.
    void setRecordSource(const QString& query);
    const QString& RecordSource() const { return recordSource_; }

    // Re-runs the query: a new record set positioned on its first row. The
    // object Recordset() returns stays the same; its rows are replaced.
    void Refresh();
    bool isOpen() const { return recordset_ != nullptr; }
    // The open record set; DataError when the control has never been refreshed.
    RecordSet& Recordset();

    // Closes the record set (the window unloads).
    void close();

    // The table named by a query text of the accepted form, or nullptr.
    static const TableDef* tableOf(const QString& query);

private:
    QString databaseName_;
    QString recordSource_;
    std::unique_ptr<RecordSet> recordset_;
};

} // namespace corvane::data
