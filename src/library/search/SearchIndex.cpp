#include "library/search/SearchIndex.h"

#include "library/store/LibraryStore.h"
#include "library/views/ListOrder.h"

#include <QHash>

#include <algorithm>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace corvane::library {

namespace {

// Ends each song's key in the contiguous text. A search key that holds it
// can only be found across two songs, and a find across two songs counts
// for neither.
constexpr char16_t kEnd = 0xFFFF;

bool removed(char16_t c, bool filename)
{
    switch (c) {
    case u' ':
    case u'-': return true;
    case u'\'':
    case u'&':
    case u'+':
    case u'(':
    case u')':
    case u'*':
    case u'!': return filename;
    default: return false;
    }
}

// Appends the key of `text`: lower case, without the removed characters.
// Plain ASCII is folded here; any other text as Qt folds it.
void appendKey(std::vector<char16_t>& out, QStringView text, bool filename)
{
    const bool ascii = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (ascii) {
        for (const QChar qc : text) {
            char16_t c = qc.unicode();
            if (c >= u'A' && c <= u'Z')
                c = char16_t(c + (u'a' - u'A'));
            if (!removed(c, filename))
                out.push_back(c);
        }
        return;
    }
    const QString lower = text.toString().toLower();
    for (const QChar qc : lower)
        if (!removed(qc.unicode(), filename))
            out.push_back(qc.unicode());
}

void appendSongKey(std::vector<char16_t>& out, const Song& song, SearchMode mode)
{
    switch (mode) {
    case SearchMode::Broad: // Qt folds character by character: the two texts one after the other
        appendKey(out, song.artist, false);
        appendKey(out, song.title, false);
        break;
    case SearchMode::Artist: appendKey(out, song.artist, false); break;
    case SearchMode::Title: appendKey(out, song.title, false); break;
    case SearchMode::Filename: appendKey(out, song.FilePath, true); break;
    }
}

// The first place in [from, end) where the key (m characters, m > 0)
// starts, or end. Eight places are tried at once: those whose first and
// last characters are the key's; each of them is then compared whole.
const char16_t* findKey(const char16_t* from, const char16_t* end, const char16_t* key, std::size_t m)
{
    if (std::size_t(end - from) < m)
        return end;
    const char16_t* const last = end - m; // the last place the key fits
    const char16_t* p = from;
    const auto matches = [&](const char16_t* at) { return std::memcmp(at, key, m * sizeof(char16_t)) == 0; };
#if defined(__SSE2__)
    const __m128i first = _mm_set1_epi16(short(key[0]));
    const __m128i lastChar = _mm_set1_epi16(short(key[m - 1]));
    for (; last - p >= 7; p += 8) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + m - 1));
        unsigned mask = unsigned(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi16(a, first), _mm_cmpeq_epi16(b, lastChar))));
        while (mask) {
            const int bit = __builtin_ctz(mask);
            const char16_t* at = p + bit / 2;
            if (m <= 2 || matches(at))
                return at;
            mask &= ~(3u << bit);
        }
    }
#endif
    for (; p <= last; ++p)
        if (*p == key[0] && matches(p))
            return p;
    return end;
}

} // namespace

std::optional<SearchMode> searchModeOf(const QString& SearchType)
{
    if (SearchType == QLatin1String("Filename"))
        return SearchMode::Filename;
    if (SearchType == QLatin1String("Broad"))
        return SearchMode::Broad;
    if (SearchType == QLatin1String("Artist"))
        return SearchMode::Artist;
    if (SearchType == QLatin1String("Title"))
        return SearchMode::Title;
    return std::nullopt;
}

QString searchKey(SearchMode mode, QStringView text)
{
    std::vector<char16_t> key;
    key.reserve(std::size_t(text.size()));
    appendKey(key, text, mode == SearchMode::Filename);
    return QString(reinterpret_cast<const QChar*>(key.data()), qsizetype(key.size()));
}

void SearchIndex::follow(LibraryStore& store, SearchMode mode, Keys& keys)
{
    const std::vector<Song>& songs = store.songs();
    std::size_t from = 0;
    if (keys.made) {
        const std::optional<std::size_t> added = store.appendedSince(keys.version);
        if (added && *added + 1 == keys.starts.size())
            from = *added; // only new songs since: their keys join the text
        else
            keys.made = false;
    }
    if (!keys.made) {
        keys.text.clear();
        keys.starts.assign(1, 0);
        keys.text.reserve(songs.size() * (mode == SearchMode::Filename ? 48 : 24));
        keys.starts.reserve(songs.size() + 1);
    }
    for (std::size_t i = from; i < songs.size(); ++i) {
        appendSongKey(keys.text, songs[i], mode);
        keys.text.push_back(kEnd);
        keys.starts.push_back(qsizetype(keys.text.size()));
    }
    keys.made = true;
    keys.version = store.songsVersion();
}

SongRows SearchIndex::find(LibraryStore& store, SearchMode mode, const QString& SearchText)
{
    Keys& keys = keys_[std::size_t(mode)];
    follow(store, mode, keys);
    SongRows found{store.songTable(), nullptr};
    const QString key = searchKey(mode, SearchText);
    if (key.isEmpty()) {
        last_.reset();
        return found; // every song
    }
    const bool narrows = last_ && last_->mode == mode && last_->version == keys.version && key.contains(last_->key);
    auto rows = std::make_shared<std::vector<qsizetype>>(narrows ? scanRows(keys, key, *last_->rows)
                                                                  : scanAll(keys, key));
    last_ = Last{mode, keys.version, key, rows};
    if (rows->size() < found.table->size()) // else: every song, as without a text
        found.rows = std::move(rows);
    return found;
}

// One scan of the whole text: each find names its song; the scan goes on at
// the next song.
std::vector<qsizetype> SearchIndex::scanAll(const Keys& keys, QStringView key) const
{
    std::vector<qsizetype> rows;
    const char16_t* const text = keys.text.data();
    const char16_t* const end = text + keys.text.size();
    const auto* k = reinterpret_cast<const char16_t*>(key.utf16());
    const std::size_t m = std::size_t(key.size());
    std::size_t song = 0;
    const char16_t* from = text;
    while (from < end) {
        const char16_t* at = findKey(from, end, k, m);
        if (at == end)
            break;
        const qsizetype place = at - text;
        while (keys.starts[song + 1] <= place)
            ++song;
        const qsizetype next = keys.starts[song + 1];
        if (place + qsizetype(m) < next) // within the song's key, before its end mark
            rows.push_back(qsizetype(song));
        from = text + next;
    }
    return rows;
}

std::vector<qsizetype> SearchIndex::scanRows(const Keys& keys, QStringView key,
                                             const std::vector<qsizetype>& rows) const
{
    std::vector<qsizetype> found;
    const auto* k = reinterpret_cast<const char16_t*>(key.utf16());
    const std::size_t m = std::size_t(key.size());
    for (const qsizetype row : rows) {
        const char16_t* start = keys.text.data() + keys.starts[std::size_t(row)];
        const char16_t* end = keys.text.data() + keys.starts[std::size_t(row) + 1] - 1; // before the end mark
        if (findKey(start, end, k, m) != end)
            found.push_back(row);
    }
    return found;
}

void SearchIndex::followArtists(LibraryStore& store, ViewIndexes& views)
{
    if (artistsMade_ && artistsVersion_ == store.songsVersion())
        return;
    artistList_ = views.artists();
    QHash<QString, int> entryOf;
    entryOf.reserve(artistList_.size());
    for (qsizetype i = 0; i < artistList_.size(); ++i)
        entryOf.insert(artistList_.at(i), int(i));
    // Each stored artist text once: its list form's entry.
    entryOfArtist_.clear();
    std::vector<char> seen;
    for (const Song& song : store.songs()) {
        const std::size_t text = std::size_t(song.artistIndex);
        if (text >= seen.size()) {
            seen.resize(text + 1, 0);
            entryOfArtist_.resize(text + 1, -1);
        }
        if (seen[text])
            continue;
        seen[text] = 1;
        if (!song.artist.isEmpty())
            entryOfArtist_[text] = entryOf.value(artistListForm(song.artist), -1);
    }
    artistsMade_ = true;
    artistsVersion_ = store.songsVersion();
}

QStringList SearchIndex::artistsOf(LibraryStore& store, ViewIndexes& views, const SongRows& found)
{
    followArtists(store, views);
    if (!found.table || found.table != store.songTable())
        return views.artistsOf(found); // not the store's songs now: the rule itself
    if (!found.rows)
        return artistList_;
    std::vector<char> present(std::size_t(artistList_.size()), 0);
    for (std::size_t i = 0; i < found.size(); ++i) {
        const std::size_t text = std::size_t(found.at(i).artistIndex);
        const int entry = text < entryOfArtist_.size() ? entryOfArtist_[text] : -1;
        if (entry >= 0)
            present[std::size_t(entry)] = 1;
    }
    QStringList artists;
    for (std::size_t entry = 0; entry < present.size(); ++entry)
        if (present[entry])
            artists.append(artistList_.at(qsizetype(entry)));
    return artists;
}

} // namespace corvane::library
