#pragma once

// The generated library of the library's figures: 100,000 songs by 5,000
// artists (names equal but for case among them), play counts with many
// ties, and playlists with their entries spread over the songs.
#include "data/Schema.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <sqlite3.h>

namespace corvane::bench {

constexpr int kGeneratedSongs = 100000;
constexpr int kGeneratedArtists = 5000;

// The artist of song `id`; some names differ from others only in case.
inline QString generatedArtist(int id)
{
    const int n = id % kGeneratedArtists;
    const QString name = QStringLiteral("Artist %1").arg(n);
    return n % 10 == 3 && id % 2 ? name.toLower() : name;
}

// The title of song `id`.
inline QString generatedTitle(int id)
{
    return QStringLiteral("Title %1").arg(id);
}

// Writes the library into a fresh program folder, one transaction:
// `playLists` playlists "List 1", "List 2"..., each a header row and its
// share of `entries` tracks in all.
class GeneratedLibrary {
public:
    GeneratedLibrary(int playLists, int entries)
    {
        data::createMissingDatabaseFiles(dir.path());
        sqlite3* db = nullptr;
        sqlite3_open(QFile::encodeName(mediaFile()).constData(), &db);
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* song = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO tblSong VALUES (?, ?, ?, ?, ?)", -1, &song, nullptr);
        for (int id = 1; id <= kGeneratedSongs; ++id) {
            const QByteArray artist = generatedArtist(id).toUtf8();
            const QByteArray title = generatedTitle(id).toUtf8();
            const QByteArray path = "/home/user/Music/" + artist + "/" + artist + " - " + title + ".mp3";
            sqlite3_bind_int64(song, 1, id);
            sqlite3_bind_text(song, 2, path.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(song, 3, artist.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(song, 4, title.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int64(song, 5, id % 37 == 0 ? 0 : (id * 7919) % 50); // many ties
            sqlite3_step(song);
            sqlite3_reset(song);
        }
        sqlite3_finalize(song);
        sqlite3_stmt* row = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO tblPlayList VALUES (?, ?, ?, ?, ?)", -1, &row, nullptr);
        qint64 key = 0;
        for (int list = 1; list <= playLists; ++list) {
            const QByteArray name = QStringLiteral("List %1").arg(list).toUtf8();
            // The first lists take one entry more when they do not share evenly.
            const int length = entries / playLists + (list <= entries % playLists ? 1 : 0);
            for (int entry = 0; entry <= length; ++entry) {
                const int id = (list * 7717 + entry * 131) % kGeneratedSongs + 1;
                sqlite3_bind_int64(row, 1, ++key);
                sqlite3_bind_text(row, 2, name.constData(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_int64(row, 3, entry == 0 ? 0 : id);
                const QByteArray artist = generatedArtist(id).toUtf8();
                sqlite3_bind_text(row, 4, artist.constData(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(row, 5, "Title", -1, SQLITE_STATIC);
                sqlite3_step(row);
                sqlite3_reset(row);
            }
        }
        sqlite3_finalize(row);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }

    QString mediaFile() const { return dir.filePath(data::kMediaFile); }
    // Points the program (CORVANE_HOME) at this folder.
    void makeHome() const { qputenv("CORVANE_HOME", QFile::encodeName(dir.path())); }

    QTemporaryDir dir;
};

} // namespace corvane::bench
