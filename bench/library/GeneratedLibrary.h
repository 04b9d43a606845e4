#pragma once

// The generated library of the library's benchmarks: 100,000 songs by 5,000
// artists (names equal but for case among them), play counts with many ties,
// 60 playlists of 200 tracks.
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

inline QString artistOf(int id)
{
    const int n = id % kArtists;
    const QString name = QStringLiteral("Artist %1").arg(n);
    return n % 10 == 3 && id % 2 ? name.toLower() : name; // some names equal but for case
}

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
};

// Writes the library into a fresh program folder, one transaction.
class GeneratedLibrary {
public:
    explicit GeneratedLibrary(const LibraryShape& shape = {})
    {
        data::createMissingDatabaseFiles(dir.path());
        if (shape.asProgramFolder)
            qputenv("CORVANE_HOME", QFile::encodeName(dir.path()));
        const QByteArray root =
            shape.musicRoot.isEmpty() ? QByteArray("/home/user/Music") : QFile::encodeName(shape.musicRoot);
        const bool makeFiles = !shape.musicRoot.isEmpty();
        const auto missing = [&](int id) { return shape.missingEvery > 0 && id % shape.missingEvery == 0; };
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
            const QByteArray title = QStringLiteral("Title %1").arg(id).toUtf8();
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
        for (int list = 1; list <= kPlayLists; ++list) {
            const QByteArray name = QStringLiteral("List %1").arg(list).toUtf8();
            for (int entry = 0; entry <= kPlayListLength; ++entry) {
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
