#pragma once

#include "data/Database.h"
#include "data/Schema.h"

#include <QHash>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <memory>
#include <vector>

namespace corvane::data {

// The rows of one table as a data control saw them at its last Refresh, with
// a current position and an edit buffer. Rows added through another record
// set appear only after a refresh; rows added here go to the end. Every
// failure raises DataError.
class RecordSet {
public:
    RecordSet(std::shared_ptr<Database> db, const TableDef& table);

    int RecordCount() const { return static_cast<int>(rows_.size()); }

    void MoveFirst();
    void MoveNext();
    void MovePrevious();
    void MoveLast();
    // After the last row / before the first one (EOF and BOF of the data
    // control; both hold on an empty record set).
    bool Eof() const;
    bool Bof() const;

    // A field of the current row (or of the edit buffer while adding or
    // editing), by name without regard to case. Null when the field is empty.
    QVariant Fields(const QString& name) const;
    // Writes a field of the edit buffer; only between AddNew/Edit and Update.
    void SetField(const QString& name, const QVariant& value);

    void AddNew();
    void Edit();
    void Update();
    void CancelUpdate();
    void Delete();

private:
    struct Row {
        qint64 rowid;
        QVector<QVariant> values;
    };
    enum class Mode { None, Adding, Editing };
    enum class Affinity { Text, Integer, Real, Other };

    int column(const QString& name) const;
    void requireCurrent() const;
    void leaveEdit();
    QVariant converted(int col, const QVariant& value) const;
    Row readRow(qint64 rowid);
    QString selectList() const;

    std::shared_ptr<Database> db_;
    const TableDef* table_;
    QStringList columns_;
    QVector<Affinity> affinity_;
    QHash<QString, int> exactIndex_; // name as stored -> column
    QHash<QString, int> index_;      // lower-case name -> column
    std::vector<Row> rows_;
    qsizetype pos_ = 0;    // -1: before the first row; size: after the last
    bool deleted_ = false; // the current row was deleted; pos_ is the row after
    Mode mode_ = Mode::None;
    QVector<QVariant> buffer_;
    QVector<bool> dirty_;
};

} // namespace corvane::data
