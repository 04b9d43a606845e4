#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace corvane::library {

class LibraryStore;
class TextBlocks;
struct PlayListRow;
struct Song;

// The songs a view shows: the song table they were taken from and the
// indexes of the rows shown, in the view's order. Copies share both; the
// store's later writes leave them as they are (but for play counts).
struct SongRows {
    std::shared_ptr<const std::vector<Song>> table;
    // Nothing: every song of the table, in table order.
    std::shared_ptr<const std::vector<qsizetype>> rows;

    std::size_t size() const;
    // The song of the i-th row.
    const Song& at(std::size_t i) const;
    // The index in the table of the i-th row.
    qsizetype index(std::size_t i) const { return rows ? (*rows)[i] : qsizetype(i); }
};

// What the music page's views make of the store's rows, kept until the rows
// change: every song's TrackRef, the artists in list order, the songs of
// each artist, the playlist names and each playlist's entries. A song added
// to the store is added here (appended, nothing made again); any other
// change of the songs or of the playlists makes that part again at its next
// use. Artists follow one rule (ListOrder.h): listed once per distinct text
// in its list form, in list order; a song belongs to the artist whose key
// (artistKey) equals its own.
class ViewIndexes {
public:
    explicit ViewIndexes(const LibraryStore& store) : store_(store) {}

    // Every song, in table order.
    SongRows allSongs();
    // Every song's TrackRef (its SongID as text), in table order.
    const QStringList& allTrackRefs();
    // The distinct artists, in list order; never the empty text.
    const QStringList& artists();
    // The songs of the artist whose key is that of this text (a list entry
    // or a stored artist), in table order.
    SongRows songsOfArtist(const QString& artist);
    // These songs of the table as it is now, in this order.
    SongRows songsAt(std::vector<qsizetype> indexes);
    // The TrackRefs of rows taken from this index.
    QStringList trackRefs(const SongRows& rows);
    // The distinct artists of these rows, in list order (the artist list of a
    // view that shows them).
    QStringList artistsOf(const SongRows& rows);

    // The distinct playlist names (exact, not blank) in table order, ended
    // at the 100th distinct name: at most 99.
    const QStringList& playListNames();
    // The entry rows (SongID not 0) of the playlists whose trimmed name is
    // this text, in table order.
    std::vector<const PlayListRow*> playListEntries(const QString& trimmedName);

private:
    void followSongs();
    void rebuildSongs();
    void addSong(qsizetype i, bool sortArtist);
    int slotOf(const Song& song);
    void followPlayLists();

    const LibraryStore& store_;

    // Songs, as of the store's songs version seenSongs_.
    bool songsMade_ = false;
    quint64 seenSongs_ = 0;
    std::shared_ptr<const std::vector<Song>> table_;
    std::size_t indexed_ = 0; // songs of the table taken in
    QStringList refs_;
    TextBlocks* refTexts_ = nullptr; // while the refs are made anew
    QStringList artists_;           // the artist list
    QSet<QString> listed_;          // its entries
    std::vector<int> slotOfText_;   // the store's artist text index -> slot, -1 for none yet
    QHash<QString, int> slotOfKey_; // artistKey -> slot
    std::vector<std::shared_ptr<std::vector<qsizetype>>> songsOfSlot_;

    // Playlists, as of the store's playlists version seenPlayLists_.
    bool playListsMade_ = false;
    quint64 seenPlayLists_ = 0;
    QStringList playListNames_;
    QHash<QString, std::vector<qsizetype>> byPlayList_;
};

} // namespace corvane::library
