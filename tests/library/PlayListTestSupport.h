#pragma once

// A library file for the playlist files' tests: songs and playlists
// written through the library's store, and what the file holds read back
// by a connection of its own (what another program would see).
#include "data/Schema.h"
#include "library/store/LibraryStore.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <sqlite3.h>
#include <utility>
#include <vector>

namespace corvane::test {

class PlayListLibrary {
public:
    PlayListLibrary()
    {
        data::createMissingDatabaseFiles(dir.path());
        media = dir.filePath(data::kMediaFile);
        store = std::make_unique<library::LibraryStore>(media);
    }

    // Songs 1, 2, ... in this order.
    void addSongs(const std::vector<std::pair<QString, QString>>& songs)
    {
        store->beginBatch();
        for (const auto& [artist, title] : songs)
            store->AddSong(QStringLiteral("/m/%1 - %2.mp3").arg(artist, title), artist, title);
        store->commitBatch();
    }

    void addPlayList(const QString& name, const std::vector<qint64>& SongIDs)
    {
        store->AddPlayListHeader(name);
        for (const qint64 id : SongIDs) {
            const library::Song* song = store->song(id);
            store->AddPlayListEntry(name, id, song ? song->artist : QString(), song ? song->title : QString());
        }
    }

    // A file of these bytes in the folder "files".
    QString file(const QString& name, const QByteArray& bytes) const
    {
        QDir(dir.path()).mkpath(QStringLiteral("files"));
        QFile out(dir.filePath(QStringLiteral("files/") + name));
        out.open(QIODevice::WriteOnly);
        out.write(bytes);
        return out.fileName();
    }

    // The playlist rows in key order, "Name|SongID|artist|title", as the
    // file holds them (committed).
    QStringList playListRows() const
    {
        QStringList rows;
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(QFile::encodeName(media).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* stmt = nullptr;
            sqlite3_prepare_v2(db, "SELECT Name, SongID, artist, title FROM tblPlayList ORDER BY PlayListID", -1,
                               &stmt, nullptr);
            while (stmt && sqlite3_step(stmt) == SQLITE_ROW) {
                QStringList row;
                for (int i = 0; i < 4; ++i)
                    row << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i)));
                rows << row.join(QLatin1Char('|'));
            }
            sqlite3_finalize(stmt);
        }
        sqlite3_close(db);
        return rows;
    }

    std::function<library::LibraryStore&()> storeLink()
    {
        return [this]() -> library::LibraryStore& { return *store; };
    }

    QTemporaryDir dir;
    QString media;
    std::unique_ptr<library::LibraryStore> store;
};

} // namespace corvane::test
