#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace corvane::library {

struct Song;

// The library's sorted lists (the views and playlists, the artists) and the
// one rule for artists.
//
// The lists sort as the user's language sorts (QLocale(); a locale that
// names no language, as "C", sorts as the common order of every language),
// without regard to case; texts equal but for case come in exact text
// order, so the order is total and each exact text has one place.

// The list order of two texts.
bool listLess(const QString& a, const QString& b);
// The indexes of `texts` in list order.
std::vector<qsizetype> listOrder(const QStringList& texts);

// The entries of a sorted list holding `fixed` and every distinct text of
// `texts` once (compared exactly); the empty text is never taken.
QStringList sortedDistinct(const QStringList& texts, const QStringList& fixed = {});

// The artist rule. An artist is listed in its composed Unicode form (NFC),
// so two spellings of one name are one entry, and each distinct text once,
// in list order: texts equal but for case are listed apart. The track
// list's filter takes the songs whose key equals the chosen entry's.
QString artistListForm(const QString& artist);
// The list form with its leading and trailing blanks removed.
QString artistKey(const QString& artist);
// The artist list: `fixed` and each artist of `artists` once, in its list
// form, in list order; the empty text is never listed.
QStringList distinctArtists(const QStringList& artists, const QStringList& fixed = {});

// The songs of the "[Top 20]" view, most played first: songs played at
// least once, ranked by the text key "count as 00000, nine blanks, SongID"
// from the highest, so equal counts come in descending text order of the
// SongID ("9" before "11" before "10" before "1") and a count of six or
// more digits ranks as text among five-digit ones.
std::vector<const Song*> topPlayed(const std::vector<Song>& songs, std::size_t count = 20);

// Compares two top-20 keys (count, SongID) as their texts compare:
// negative, 0 or positive.
int compareTopKeys(qint64 countA, qint64 idA, qint64 countB, qint64 idB);

} // namespace corvane::library
