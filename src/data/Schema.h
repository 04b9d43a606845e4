#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace corvane::data {

// The four database files of the program folder and the tables they hold.
inline const QString kMediaFile = QStringLiteral("dbMedia.mdb");
inline const QString kFavsFile = QStringLiteral("dbFavs.mdb");
inline const QString kHistoryFile = QStringLiteral("dbHistory.mdb");
inline const QString kLoginFile = QStringLiteral("dbLogin.mdb");

struct TableDef {
    QString name;      // as the program spells it
    QString file;      // the database file holding it
    QString keyColumn; // empty: no key, rows in insertion order
    QString createSql;
    QStringList indexSql; // CREATE INDEX IF NOT EXISTS: also run on an existing file
};

const std::vector<TableDef>& tables();

// The table of this name, compared without regard to case; nullptr if none.
const TableDef* findTable(const QString& name);

// The files in the order the start-up check tests them.
QStringList databaseFiles();

// Creates the tables of `file` (and the rows that ship with it) in an empty
// database at `path`. Fails if `path` already exists.
void createDatabaseFile(const QString& path, const QString& file);

} // namespace corvane::data

namespace corvane::data {

// Creates each of the four database files that is missing from `folder` and
// returns the paths it created. Existing files are never opened or changed.
QStringList createMissingDatabaseFiles(const QString& folder);

} // namespace corvane::data
