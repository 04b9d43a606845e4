// Tracks and files dropped on the view chooser: a new playlist of them,
// files the library lacks added to it, in one transaction.
#include "library/page/PlayListHandlers.h"

#include "core/DroppedFiles.h"
#include "core/ErrorStyle.h"
#include "core/TrackRef.h"
#include "library/import/ImportNames.h"
#include "library/page/LibraryPart.h"
#include "library/store/LibraryStore.h"
#include "library/import/SongWriter.h"
#include "library/views/TrackText.h"

#include <QScopeGuard>
#include <utility>

namespace corvane::library {

namespace {

bool isDroppedMedia(const QString& extension)
{
    static const QStringList media = {QStringLiteral("mpg"), QStringLiteral("peg"), QStringLiteral("mp3"),
                                      QStringLiteral("mid"), QStringLiteral("wav"), QStringLiteral("wma"),
                                      QStringLiteral("wmv"), QStringLiteral("avi")};
    return media.contains(extension);
}

// How a song and a dropped file's name are compared: artist and title,
// each trimmed and lower-cased, one after the other.
QString songKey(const QString& artist, const QString& title)
{
    return trimBlanks(artist).toLower() + trimBlanks(title).toLower();
}

} // namespace

QHash<QString, qint64>& PlayListHandlers::songKeys()
{
    if (!songKeys_) {
        songKeys_.emplace();
        // Walked from the last song: a key met again keeps the first song.
        const std::vector<Song>& songs = library_.store().songs();
        for (auto it = songs.rbegin(); it != songs.rend(); ++it)
            songKeys_->insert(songKey(it->artist, it->title), it->SongID);
    }
    return *songKeys_;
}

void PlayListHandlers::AddTracksOLE(const QString& path)
{
    const bool ownKeys = !songKeys_;
    const auto forget = qScopeGuard([&] {
        if (ownKeys)
            songKeys_.reset();
    });
    const TrackName name = splitTrackFileName(path);
    qint64 SongID = 0;
    const std::optional<SongText> cleaned = cleanSongText(path, name.artist, name.title);
    const QString key = cleaned ? songKey(cleaned->artist, cleaned->title) : QString();
    const auto found = cleaned ? songKeys().constFind(key) : songKeys().constEnd();
    if (found != songKeys().constEnd()) {
        SongID = *found;
    } else if (const std::optional<qint64> added = addMediaFile(*library_.songs(), path, name.artist, name.title)) {
        SongID = *added;
        if (const Song* song = library_.store().song(SongID))
            songKeys().insert(songKey(song->artist, song->title), SongID);
    }
    // The entry keeps the artist as the name gives it, without the blank of
    // " - ". A file the library refuses gives the entry no song.
    QString artist = name.artist;
    if (artist.endsWith(QLatin1Char(' ')))
        artist.chop(1);
    library_.store().AddPlayListEntry(NewPlayListName, SongID, artist, name.title);
}

void PlayListHandlers::lstPlayLists_OLEDragDrop(const QStringList& files, const QString& text)
{
    if (files.isEmpty()) {
        // A track dragged out of the track list carries its reference: only
        // a SongID of the library makes a playlist.
        core::skipOnError([&] {
            if (!core::isSongId(text))
                return;
            const Song* song = library_.store().song(core::songIdOf(text));
            if (!song)
                return;
            const QString path = song->FilePath;
            if (playlistfromole())
                AddTracksOLE(path);
        });
        return;
    }
    LibraryStore* batch = nullptr;
    const auto endBatch = [&] {
        if (batch)
            core::skipOnError([&] { std::exchange(batch, nullptr)->commitBatch(); });
    };
    bool asked = false;
    bool cancelled = false;
    core::skipOnError([&] {
        const auto done = qScopeGuard([&] {
            endBatch();
            songKeys_.reset();
        });
        for (const QString& path : files) {
            const QString extension = core::dropType(path);
            if (extension == QLatin1String("mpl")) {
                endBatch(); // the import writes in a transaction of its own
                AddPlayList(path);
                songKeys_.reset();
            } else if (isDroppedMedia(extension)) {
                if (!asked) {
                    asked = true;
                    cancelled = !playlistfromole();
                }
                if (cancelled)
                    continue;
                if (!batch) {
                    batch = &library_.store();
                    batch->beginBatch();
                }
                AddTracksOLE(path);
            }
        }
    });
    library_.Command1();
}

} // namespace corvane::library
