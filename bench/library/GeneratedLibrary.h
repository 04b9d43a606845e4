#pragma once

// The generated library of the library's benchmarks: 100,000 songs by 5,000
// artists (names equal but for case among them), play counts with many ties,
// and playlists (60 of 200 tracks unless told otherwise) with their entries
// spread over the songs.
#include "data/Schema.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace corvane::bench {

constexpr int kSongs = 100000;
constexpr int kArtists = 5000;
constexpr int kPlayLists = 60;
constexpr int kPlayListLength = 200;

constexpr int kGeneratedSongs = kSongs;
constexpr int kGeneratedArtists = kArtists;

// The artist of song `id`; some names differ from others only in case.
inline QString artistOf(int id)
{
    const int n = id % kArtists;
    const QString name = QStringLiteral("Artist %1").arg(n);
    return n % 10 == 3 && id % 2 ? name.toLower() : name;
}
inline QString generatedArtist(int id) { return artistOf(id); }

// The title of song `id`.
inline QString generatedTitle(int id) { return QStringLiteral("Title %1").arg(id); }

struct LibraryShape {
    // Where the songs' files are; empty: /home/user/Music, and no file is made.
    QString musicRoot;
    // With a music root: every n-th song's file is not made (0: all are).
    int missingEvery = 0;
    // Rows added after the songs, each repeating the path of an earlier song
    // whose file exists.
    int doubled = 0;
    // Points CORVANE_HOME at the library's program folder.
    bool asProgramFolder = true;
    // Playlists "List 1", "List 2"..., each a header row and its share of
    // `entries` tracks in all (the first ones take one more when they do
    // not share evenly).
    int playLists = kPlayLists;
    int entries = kPlayLists * kPlayListLength;
    // Every n-th song is by one artist, kBigArtist (0: none); the others
    // share the 5,000 artists in turn.
    int bigArtistEvery = 0;
};

// The artist of many songs in a library shaped so.
inline const QString kBigArtist = QStringLiteral("Many Songs");

// Writes the library into a fresh program folder, one transaction.
class GeneratedLibrary {
public:
    // The playlists as told; CORVANE_HOME is left alone (makeHome()).
    GeneratedLibrary(int playLists, int entries)
        : GeneratedLibrary(LibraryShape{.asProgramFolder = false, .playLists = playLists, .entries = entries})
    {
    }

    explicit GeneratedLibrary(const LibraryShape& shape = {})
    {
        data::createMissingDatabaseFiles(dir.path());
        if (shape.asProgramFolder)
            qputenv("CORVANE_HOME", QFile::encodeName(dir.path()));
        const QByteArray root =
            shape.musicRoot.isEmpty() ? QByteArray("/home/user/Music") : QFile::encodeName(shape.musicRoot);
        const bool makeFiles = !shape.musicRoot.isEmpty();
        const auto missing = [&](int id) { return shape.missingEvery > 0 && id % shape.missingEvery == 0; };
        const auto artistOf = [&](int id) {
            if (shape.bigArtistEvery <= 0)
                return bench::artistOf(id);
            return id % shape.bigArtistEvery == 0 ? kBigArtist : bench::artistOf(id - id / shape.bigArtistEvery);
        };
        sqlite3* db = nullptr;
        sqlite3_open(QFile::encodeName(mediaFile()).constData(), &db);
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* song = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO tblSong VALUES (?, ?, ?, ?, ?)", -1, &song, nullptr);
        const auto pathOf = [&](int id) {
            const QByteArray artist = artistOf(id).toUtf8();
            return root + "/" + artist + "/" + artist + " - Title " + QByteArray::number(id) + ".mp3";
        };
        const auto addSong = [&](qint64 key, int id) {
            const QByteArray artist = artistOf(id).toUtf8();
            const QByteArray title = generatedTitle(id).toUtf8();
            const QByteArray path = pathOf(id);
            sqlite3_bind_int64(song, 1, key);
            sqlite3_bind_text(song, 2, path.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(song, 3, artist.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(song, 4, title.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int64(song, 5, id % 37 == 0 ? 0 : (id * 7919) % 50); // many ties
            sqlite3_step(song);
            sqlite3_reset(song);
        };
        for (int id = 1; id <= kSongs; ++id) {
            addSong(id, id);
            if (makeFiles && !missing(id))
                touch(root, artistOf(id).toUtf8(), pathOf(id));
        }
        for (int k = 0; k < shape.doubled; ++k) {
            int id = 1 + int((qint64(k) * 7919) % kSongs);
            while (missing(id))
                ++id;
            addSong(kSongs + 1 + k, id);
        }
        sqlite3_finalize(song);
        sqlite3_stmt* row = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO tblPlayList VALUES (?, ?, ?, ?, ?)", -1, &row, nullptr);
        qint64 key = 0;
        for (int list = 1; list <= shape.playLists; ++list) {
            const QByteArray name = QStringLiteral("List %1").arg(list).toUtf8();
            const int length = shape.entries / shape.playLists + (list <= shape.entries % shape.playLists ? 1 : 0);
            for (int entry = 0; entry <= length; ++entry) {
                const int id = (list * 7717 + entry * 131) % kSongs + 1;
                sqlite3_bind_int64(row, 1, ++key);
                sqlite3_bind_text(row, 2, name.constData(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_int64(row, 3, entry == 0 ? 0 : id);
                const QByteArray artist = artistOf(id).toUtf8();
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

private:
    // An empty file, its artist's folder made on the way.
    static void touch(const QByteArray& root, const QByteArray& folder, const QByteArray& path)
    {
        int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) {
            QDir().mkpath(QFile::decodeName(root + "/" + folder));
            fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        }
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace corvane::bench
