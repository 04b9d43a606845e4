#pragma once

#include "data/Database.h"

#include <QList>
#include <QString>
#include <memory>
#include <optional>

namespace corvane::web {

// A row of tblFavs: a group (FriendName and URL one blank each) or a
// favourite (FriendName "  - " and its name).
struct FavouriteRow {
    qint64 ID = 0;
    QString GroupName;
    QString FriendName;
    QString URL;

    // A row whose trimmed FriendName is empty names a group.
    bool isGroup() const { return FriendName.trimmed().isEmpty(); }
};

// The favourites of dbFavs.mdb, through the file's connection with prepared
// statements. Every write is one statement in one transaction; every failure
// raises data::DataError.
class FavouritesTable {
public:
    explicit FavouritesTable(const QString& favouritesFile);

    const QString& file() const;

    // Every row in key order (the table's order).
    QList<FavouriteRow> rows();
    // One row by its key.
    std::optional<FavouriteRow> row(qint64 ID);
    // A new row after the last: key = the last row's key + 1 (1 in an
    // empty table), in one INSERT. Returns the key.
    qint64 add(const QString& GroupName, const QString& FriendName, const QString& URL);
    // Deletes exactly this row.
    void remove(qint64 ID);
    // Deletes every row of the group (exact name): its group rows and its
    // favourites.
    void removeGroup(const QString& GroupName);

private:
    std::shared_ptr<data::Database> db_;
};

} // namespace corvane::web
