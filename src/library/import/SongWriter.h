#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <optional>

namespace corvane::library {

// Where the media import writes the song table: the live lookup of a path
// and the appending of new songs, grouped into one transaction per import.
class SongWriter {
public:
    virtual ~SongWriter() = default;

    // True when a song has exactly this path (case-sensitive); the first
    // such song in key order then counts one more play. False when the table
    // cannot be read; still True when the count cannot be written.
    virtual bool AlreadyInLibrary(const QString& path) = 0;

    // Appends a song as given and answers its SongID: the last song's SongID
    // + 1, or, in an empty table, 1 + the last SongID the library's store
    // read or gave at an add. Throws data::DataError when the row cannot be
    // written, or when the last SongID is the largest there is.
    virtual qint64 addSong(const QString& path, const QString& artist, const QString& title) = 0;

    // One transaction around the writes of an import; they nest. The
    // matching commitImport() keeps what was written so far.
    virtual void beginImport() = 0;
    virtual void commitImport() = 0;
};

// The writes of one import: begun here, committed when it goes, also when
// the import stops half-way (what was written stays). commit() commits at
// once and reports a failure.
class ImportScope {
public:
    explicit ImportScope(SongWriter& writer) : writer_(writer) { writer_.beginImport(); }
    ~ImportScope();
    ImportScope(const ImportScope&) = delete;
    ImportScope& operator=(const ImportScope&) = delete;
    void commit();

private:
    SongWriter& writer_;
    bool done_ = false;
};

// Writes one song for a media file: artist and title cleaned and title-cased
// (songRow in ImportNames.h). Answers the new SongID, or nothing when the
// file is no media file or a text is too long; nothing is written then.
// Throws data::DataError when the row cannot be written.
std::optional<qint64> addMediaFile(SongWriter& writer, const QString& path, const QString& artist,
                                   const QString& title);

class LibraryStore;

// The writer over a library store: the lookup is the store's index by path,
// new songs join its rows. `store` is asked for the store at each use.
std::shared_ptr<SongWriter> songWriterOver(std::function<LibraryStore&()> store);

// The song table of this media database file (dbMedia.mdb), through a store
// of the writer's own.
std::shared_ptr<SongWriter> openSongWriter(const QString& mediaFile);

} // namespace corvane::library
