#pragma once

#include "library/views/ViewIndexes.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace corvane::library {

class LibraryStore;
struct Song;

// The library search's modes: which text of a song is searched.
enum class SearchMode {
    Broad,    // artist and title joined with nothing between them
    Artist,
    Title,
    Filename, // the file's path
};

// The mode of a mode text ("Broad", "Artist", "Title", "Filename", exactly);
// nothing for any other text.
std::optional<SearchMode> searchModeOf(const QString& SearchType);

// A text as the search compares it: lower case (as Qt folds it) with every
// blank and every "-" removed; in "Filename" mode also every "'", "&", "+",
// "(", ")", "*" and "!".
QString searchKey(SearchMode mode, QStringView text);

// The search over the library's songs. Per mode, every song's key (the
// text the mode searches, made a key as searchKey makes it) lies in one
// contiguous text, made at the first search in that mode and kept: songs
// the store adds are added to it, any other change of the songs makes it
// again. A search scans that text for the search text's key. A text that
// holds the previous search's key (same mode, same songs) looks only at the
// songs that search found.
class SearchIndex {
public:
    // The songs of the store whose key in this mode holds SearchText's key,
    // in table order; the whole table when that key is empty or every song
    // holds it.
    SongRows find(LibraryStore& store, SearchMode mode, const QString& SearchText);

    // The artists of songs found, as the artist rule lists them (ListOrder.h):
    // the entries of the whole library's artist list that these songs have.
    QStringList artistsOf(LibraryStore& store, ViewIndexes& views, const SongRows& found);

private:
    struct Keys {
        bool made = false;
        quint64 version = 0; // the store's songs version they were made from
        std::vector<char16_t> text;    // every song's key, each followed by kEnd
        std::vector<qsizetype> starts; // where each song's key starts, and one more: the end
    };
    void follow(LibraryStore& store, SearchMode mode, Keys& keys);
    std::vector<qsizetype> scanAll(const Keys& keys, QStringView key) const;
    std::vector<qsizetype> scanRows(const Keys& keys, QStringView key, const std::vector<qsizetype>& rows) const;
    void followArtists(LibraryStore& store, ViewIndexes& views);

    std::array<Keys, 4> keys_;

    // The last search, which a longer text may narrow.
    struct Last {
        SearchMode mode = SearchMode::Broad;
        quint64 version = 0;
        QString key;
        std::shared_ptr<const std::vector<qsizetype>> rows;
    };
    std::optional<Last> last_;

    // Each of the store's artist texts (by the songs' artistIndex) its
    // entry in the whole library's artist list; -1 for none (the empty text).
    bool artistsMade_ = false;
    quint64 artistsVersion_ = 0;
    std::vector<int> entryOfArtist_;
    QStringList artistList_;
};

} // namespace corvane::library
