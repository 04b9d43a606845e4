#pragma once

#include "library/playlistfiles/PlayListFile.h"

#include <QHash>
#include <QString>
#include <QStringView>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace corvane::library {

struct Song;

// The tolerant comparison of a playlist file's line with the library's
// songs. Each text becomes a key: blanks removed, upper case, then these
// removed in turn: the characters of a first list, the words FEATURING and
// FEAT, the characters of a second list, the word FT. The line's title
// removes most symbols only after the words, so a word split by one of them
// (FEA[T) stays there while the other keys lose it.
struct SearchKeys {
    QString LibraryArtistKey;
    QString LibraryTitleKey;
    QString LineArtistKey;
    QString LineTitleKey;
};

// The four keys of one comparison: a library song's artist and title and a
// line's artist (artist2) and title (title2).
SearchKeys CorrectSearchCriteria(const QString& artist, const QString& title, const QString& artist2,
                                 const QString& title2);

enum class SearchKey { LibraryArtist, LibraryTitle, LineArtist, LineTitle };
// One key of a text by the rule of its kind.
QString searchKey(QStringView text, SearchKey kind);

enum class TrackMatch {
    None,
    Exact,    // artist and title equal, or equal with the two swapped in the line
    Candidate // a near match: the last candidate in table order is taken when no song matches exactly
};

// What one song is to one line, from the keys A, T (the song's) and a, t
// (the line's). "x in y" is a search of x in y, so an empty x is in any y.
//   A = a and T = t                                  exact
//   A = a and t in "C" + T                           candidate
//   A ≠ a, T = a and A = t                           exact (swapped)
//   A ≠ a, T = a and t in "A" + A                    candidate
//   A ≠ a, T ≠ a, a in "A" + A and T = t             candidate
//   ... as above but T ≠ t, and t in "C" + T         candidate
//   A ≠ a, T ≠ a, a not in "A" + A, a in "C" + T
//          and A = t                                 candidate
//   ... as above but A ≠ t, and t in "A" + A         candidate
// The first line of the table that holds decides.
TrackMatch compareKeys(const SearchKeys& keys);

// The songs of the library with their keys, made once for an import, and
// the search of one line among them as a walk of the song table in key
// order would find it: the first exact match, else the last candidate.
// The exact match is looked up; the songs are walked for candidates only
// when there is none, and then only the artists that can give one.
class SongMatcher {
public:
    // `songs` in table order; it is kept, so later writes to the store
    // leave the matcher as it was made. `due` is asked now and then while
    // the keys are made, to let a caller show progress.
    explicit SongMatcher(std::shared_ptr<const std::vector<Song>> songs, const std::function<void()>& due = {});
    // Its lookup points into its own keys.
    SongMatcher(const SongMatcher&) = delete;
    SongMatcher& operator=(const SongMatcher&) = delete;

    struct Found {
        TrackMatch match = TrackMatch::None;
        const Song* song = nullptr;
    };
    // `due` as above, while the songs are walked for candidates.
    Found find(const PlayListLine& line, const std::function<void()>& due = {}) const;

private:
    struct Artist {
        QString prefixed;           // "A" followed by the artist's key
        std::vector<qsizetype> songs; // in table order
    };
    std::shared_ptr<const std::vector<Song>> songs_;
    std::vector<QString> titles_; // "C" followed by each song's title key
    std::vector<qsizetype> artistOf_; // each song's Artist
    std::vector<Artist> artists_;
    // (artist key, title key) -> the first song with them.
    QHash<std::pair<QStringView, QStringView>, qsizetype> exact_;
};

} // namespace corvane::library
