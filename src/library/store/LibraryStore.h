#pragma once

#include "data/Database.h"
#include "library/store/KeyAllocator.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

struct sqlite3_stmt;

namespace corvane::data {
class BackgroundCheckpoint;
}

namespace corvane::library {

// A tblSong row. Songs of one artist text share one copy of it.
struct Song {
    qint64 SongID = 0;
    QString FilePath;
    QString artist;
    QString title;
    qint64 PlayCount = 0; // an empty count reads as 0
    int artistIndex = 0;  // the artist's place among the store's distinct artists
};

// A tblPlayList row: a playlist's header (SongID 0) or one of its entries.
struct PlayListRow {
    qint64 PlayListID = 0;
    QString Name;
    qint64 SongID = 0;
    QString artist;
    QString title;
};

// The media library's tables tblSong and tblPlayList, read once and kept in
// memory in key order. Every write to them goes through here: one prepared
// statement each, in a transaction, and the rows in memory follow after the
// commit. When anything else has written the file since (another program,
// or another statement on the shared connection), the next refresh() reads
// both tables again. What the lists make of the rows (the artists, the
// songs of an artist, the playlist names) is ViewIndexes'.
class LibraryStore {
public:
    // Opens the media file through the program's shared connection and adds
    // the lookup indexes an older file lacks (no row changes).
    explicit LibraryStore(const QString& mediaFile);
    ~LibraryStore();
    LibraryStore(const LibraryStore&) = delete;
    LibraryStore& operator=(const LibraryStore&) = delete;

    // Reads both tables if they have not been read yet or were written by
    // anything else since; true when it read them.
    bool refresh();

    // Every song, in SongID order; a song's index is its place here.
    const std::vector<Song>& songs() const { return *songs_; }
    // The songs as they are now, for a list that shows them: later writes
    // leave this copy as it is (but for play counts).
    std::shared_ptr<const std::vector<Song>> songTable() const { return songs_; }
    const std::vector<PlayListRow>& playListRows() const { return playLists_; }
    const Song* song(qint64 SongID) const;
    // The index of the song with this SongID in songs(); -1 when none has it.
    qsizetype indexOf(qint64 SongID) const;
    // The song with the lowest SongID whose FilePath is exactly this path:
    // the first match of a walk in table order.
    const Song* songByPath(const QString& FilePath) const;

    // What changed. The songs' version changes whenever a song is added or
    // removed or the table is read again; a counted play changes no
    // version (no list shows the counts). A reader that keeps something
    // made from the songs (a list, an index) notes the version it made it
    // from and asks appendedSince() what to do.
    quint64 songsVersion() const { return songsVersion_; }
    // The index of the first song added since `version` when songs were only
    // added since (songs().size() when nothing changed); nothing when a song
    // was removed or the table read again since: then everything made from
    // the songs is made again.
    std::optional<std::size_t> appendedSince(quint64 version) const;
    // Changes whenever a playlist row is added, removed or changed.
    quint64 playListsVersion() const { return playListsVersion_; }

    // Writes. Each raises data::DataError when it fails; nothing changes then.
    // The new SongID: the last song's + 1, or in an empty table 1 + the last
    // SongID this store read or gave at an add (1 when it has none). An empty
    // artist is stored as NULL. The largest SongID has no next: refused.
    qint64 AddSong(const QString& FilePath, const QString& artist, const QString& title);
    void DeleteSong(qint64 SongID);
    // The first song with this path plays once more (PlayCount + 1).
    void AddPlayCount(const QString& FilePath);
    void SetPlayCount(qint64 SongID, qint64 PlayCount);
    qint64 AddPlayListHeader(const QString& Name); // the new PlayListID
    qint64 AddPlayListEntry(const QString& Name, qint64 SongID, const QString& artist, const QString& title);
    void DeletePlayListRow(qint64 PlayListID);
    // Every row of the playlist whose Name is exactly this text.
    void DeletePlayList(const QString& Name);

    // Writes of the library's maintenance, each one transaction: all or
    // nothing, whatever stops it half-way.
    // Deletes these songs; first every playlist row of a song that `repoint`
    // maps points at the song it maps to. A SongID not in the table is passed
    // over.
    void DeleteSongs(const std::vector<qint64>& SongIDs, const QHash<qint64, qint64>& repoint = {});

    // DeleteSongs in steps, so that the program thread handles its events
    // between them: deleting thousands of rows spread over the whole table
    // takes longer than a window may stop. The steps are one transaction
    // (the store's other writes meanwhile join it); going without a commit
    // rolls everything back.
    class SongDeletion {
    public:
        // Finishes a committed deletion that was not finished.
        ~SongDeletion();
        SongDeletion(const SongDeletion&) = delete;
        SongDeletion& operator=(const SongDeletion&) = delete;
        // Runs statements for about this long; false once all have run.
        bool step(int budgetMs);
        // Runs what is left and commits. The copy of the log into the file
        // runs on a thread of its own. Raises data::DataError when it fails
        // (nothing is deleted then).
        void commit();
        // After the commit: the rows in memory follow. Until then the store
        // still holds the deleted rows; its writes meanwhile are harmless
        // (a deleted song's count or deletion changes no row, and new keys
        // come after them).
        void finish();

    private:
        friend class LibraryStore;
        SongDeletion(LibraryStore& store, std::vector<qint64> SongIDs, const QHash<qint64, qint64>& repoint);
        LibraryStore& store_;
        std::vector<qint64> songs_;
        std::vector<std::pair<qint64, qint64>> moves_; // PlayListID, its new SongID
        std::size_t nextMove_ = 0;
        std::size_t nextSong_ = 0;
        std::unique_ptr<data::Transaction> transaction_;
        sqlite3_stmt* move_ = nullptr;
        sqlite3_stmt* delete_ = nullptr;
        bool committed_ = false;
        bool finished_ = false;
    };
    std::unique_ptr<SongDeletion> beginDeleteSongs(std::vector<qint64> SongIDs,
                                                   const QHash<qint64, qint64>& repoint = {});
    // Every song's PlayCount becomes 0, in one statement.
    void ResetPlayCounts();
    // Deletes every row of tblSong, tblFolder and tblPlayList together.
    void EmptyLibrary();

    // Groups the writes up to the matching commitBatch() into one
    // transaction; batches nest. When the commit fails, the rows in memory
    // are read again from the file at the next refresh().
    void beginBatch();
    void commitBatch();

private:
    void load();
    void readSongs();
    void readPlayLists();
    // The artist's index; a text not met before gets the next one.
    int internArtist(const char* utf8, int size);
    void indexPath(qsizetype i) const;
    void indexPaths() const;
    void songsRebuilt();
    void playListsChanged();
    void removeSongs(const QSet<qint64>& SongIDs);
    // Runs one write in a transaction and takes the counters after it as
    // this store's own. Each write first refreshes: keys and rows depend on
    // what the file holds now.
    template <class Write>
    void write(Write&& statement);
    qint64 insertPlayListRow(const PlayListRow& row, bool header);

    std::shared_ptr<data::Database> db_;
    std::unique_ptr<data::BackgroundCheckpoint> checkpoint_; // the last large commit's copy of the log
    bool loaded_ = false;
    data::Database::ChangeCounters seen_;
    std::vector<std::unique_ptr<data::Transaction>> batches_;

    // The songs in SongID order; shared with the lists that show them, and
    // copied before a row is added or removed while it is.
    std::shared_ptr<std::vector<Song>> songs_ = std::make_shared<std::vector<Song>>();
    std::vector<Song>& changeSongs();
    // The lookup by path, made when it is first asked for.
    mutable QHash<QString, qsizetype> byPath_;
    mutable bool pathsIndexed_ = false;
    QStringList artists_;             // distinct artist texts, as first met
    QHash<QByteArray, int> artistOf_; // artist text (UTF-8) -> index
    std::vector<PlayListRow> playLists_; // PlayListID order

    quint64 songsVersion_ = 0;
    quint64 songsRebuiltAt_ = 0; // the version of the last change that was no add
    quint64 playListsVersion_ = 0;
    KeyAllocator songKeys_{true};
    KeyAllocator playListKeys_;
};

} // namespace corvane::library
