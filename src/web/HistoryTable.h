#pragma once

#include "data/Database.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>


namespace corvane::web {

// The history entries of tblHistory (the rows after the twenty settings
// rows), through the history file's connection with prepared statements.
// Entries are found by kind through an index on (HistoryType, HistoryID);
// the texts of every row are kept case-folded in memory, so the repeat
// test of a new entry does not read the table. That set is read again
// whenever the file changed other than through this table (another
// connection, or another writer on this one). Every failure raises
// data::DataError.
class HistoryTable {
public:
    explicit HistoryTable(const QString& historyFile);

    const QString& file() const;

    // The text of the newest entry of this kind (exact kind), if any.
    std::optional<QString> newest(const QString& kind);
    // The texts of the newest `count` entries of this kind, newest first.
    QStringList newestTexts(const QString& kind, int count);
    // The texts of every entry of this kind, oldest first.
    QStringList texts(const QString& kind);
    // Some row of any kind, the settings rows included, holds this text
    // ignoring case.
    bool holdsText(const QString& text);
    // Adds one entry after the last row, never among the settings rows:
    // key = the larger of the last key and 20, plus 1. Returns the key.
    qint64 add(const QString& kind, const QString& text);
    // Deletes every entry, keeping the settings rows 1 to 20.
    void deleteEntries();

private:
    void ensureIndex();
    void refreshTexts();

    std::shared_ptr<data::Database> db_;
    QSet<QString> folded_;
    std::optional<data::Database::ChangeCounters> readAt_; // the file as folded_ last saw it
};

} // namespace corvane::web
