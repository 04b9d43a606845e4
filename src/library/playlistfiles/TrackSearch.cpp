#include "library/playlistfiles/TrackSearch.h"

#include "library/store/LibraryStore.h"

#include <array>

namespace corvane::library {

namespace {

// The characters each key loses before the words FEATURING and FEAT and
// after them (the double quote among them). Every character listed is
// below 256.
struct KeyRule {
    std::array<bool, 256> first{};
    std::array<bool, 256> second{};

    KeyRule(QStringView before, QStringView after)
    {
        for (const QChar c : before)
            first[c.unicode()] = true;
        for (const QChar c : after)
            second[c.unicode()] = true;
    }
};

const KeyRule& ruleOf(SearchKey kind)
{
    static const KeyRule rules[] = {
        {u"-?'+[]{}*_=&^%$£!\".", u"&(')!,#"},   // LibraryArtist
        {u"-?[]{}*_=&^%$£!\"'+.", u"&()!',#"},   // LibraryTitle
        {u"-?'[]{}*_=&^%$£!\"+.", u"&()!,'#"},   // LineArtist
        {u"-?'+.'", u"&()[]{}*_=&^%$£!\"}!,#"},  // LineTitle
    };
    return rules[static_cast<int>(kind)];
}

bool listed(const std::array<bool, 256>& list, QChar c)
{
    return c.unicode() < 256 && list[c.unicode()];
}

void removeListed(QString& text, const std::array<bool, 256>& list)
{
    qsizetype kept = 0;
    QChar* chars = text.data();
    for (qsizetype i = 0; i < text.size(); ++i)
        if (!listed(list, chars[i]))
            chars[kept++] = chars[i];
    text.truncate(kept);
}

// What a song's artist tells for one line, the same for each of its songs.
struct ArtistFacts {
    bool sameArtist = false;    // A = a
    bool lineArtistIn = false;  // a in "A" + A
    bool lineTitleIn = false;   // t in "A" + A (so also when A = t)
    bool artistIsTitle = false; // A = t
    // Some song of this artist can match the line at all.
    bool canMatch() const { return sameArtist || lineArtistIn || lineTitleIn; }
};

ArtistFacts factsOf(QStringView prefixedArtist, QStringView a, QStringView t)
{
    const QStringView A = prefixedArtist.mid(1);
    return {A == a, prefixedArtist.contains(a), prefixedArtist.contains(t), A == t};
}

// The table of compareKeys, with T given as "C" + T.
TrackMatch matchRow(const ArtistFacts& artist, QStringView prefixedTitle, QStringView a, QStringView t)
{
    const QStringView T = prefixedTitle.mid(1);
    if (artist.sameArtist) {
        if (T == t)
            return TrackMatch::Exact;
        return prefixedTitle.contains(t) ? TrackMatch::Candidate : TrackMatch::None;
    }
    if (T == a) {
        if (artist.artistIsTitle)
            return TrackMatch::Exact;
        return artist.lineTitleIn ? TrackMatch::Candidate : TrackMatch::None;
    }
    if (artist.lineArtistIn) // T = t, or t in "C" + T, which T = t implies
        return prefixedTitle.contains(t) ? TrackMatch::Candidate : TrackMatch::None;
    if (prefixedTitle.contains(a)) // A = t, or t in "A" + A, which A = t implies
        return artist.lineTitleIn ? TrackMatch::Candidate : TrackMatch::None;
    return TrackMatch::None;
}

QString prefixed(char16_t letter, const QString& key)
{
    return QChar(letter) + key;
}

} // namespace

QString searchKey(QStringView text, SearchKey kind)
{
    const KeyRule& rule = ruleOf(kind);
    QString key = text.toString().toUpper();
    key.remove(QLatin1Char(' '));
    removeListed(key, rule.first);
    if (key.contains(QLatin1StringView("FEAT"))) {
        key.remove(QLatin1StringView("FEATURING"));
        key.remove(QLatin1StringView("FEAT"));
    }
    removeListed(key, rule.second);
    key.remove(QLatin1StringView("FT"));
    return key;
}

SearchKeys CorrectSearchCriteria(const QString& artist, const QString& title, const QString& artist2,
                                 const QString& title2)
{
    return {searchKey(artist, SearchKey::LibraryArtist), searchKey(title, SearchKey::LibraryTitle),
            searchKey(artist2, SearchKey::LineArtist), searchKey(title2, SearchKey::LineTitle)};
}

TrackMatch compareKeys(const SearchKeys& keys)
{
    const QString artist = prefixed(u'A', keys.LibraryArtistKey);
    return matchRow(factsOf(artist, keys.LineArtistKey, keys.LineTitleKey), prefixed(u'C', keys.LibraryTitleKey),
                    keys.LineArtistKey, keys.LineTitleKey);
}

SongMatcher::SongMatcher(std::shared_ptr<const std::vector<Song>> songs, const std::function<void()>& due)
    : songs_(std::move(songs))
{
    const std::vector<Song>& all = *songs_;
    titles_.reserve(all.size());
    artistOf_.reserve(all.size());
    // Songs share their artist's text: each text's key is made once.
    QHash<QString, qsizetype> byText;
    QHash<QString, qsizetype> byKey;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (due && i % 1024 == 0)
            due();
        const Song& song = all[i];
        auto known = byText.constFind(song.artist);
        if (known == byText.cend()) {
            QString key = prefixed(u'A', searchKey(song.artist, SearchKey::LibraryArtist));
            auto group = byKey.constFind(key);
            if (group == byKey.cend()) {
                group = byKey.insert(key, qsizetype(artists_.size()));
                artists_.push_back({std::move(key), {}});
            }
            known = byText.insert(song.artist, *group);
        }
        artists_[std::size_t(*known)].songs.push_back(qsizetype(i));
        artistOf_.push_back(*known);
        titles_.push_back(prefixed(u'C', searchKey(song.title, SearchKey::LibraryTitle)));
    }
    // The views point into the keys above, which stay as they are now.
    exact_.reserve(qsizetype(all.size()));
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (due && i % 1024 == 0)
            due();
        const std::pair<QStringView, QStringView> keys{QStringView(artists_[std::size_t(artistOf_[i])].prefixed).mid(1),
                                                       QStringView(titles_[i]).mid(1)};
        if (!exact_.contains(keys))
            exact_.insert(keys, qsizetype(i));
    }
}

SongMatcher::Found SongMatcher::find(const PlayListLine& line, const std::function<void()>& due) const
{
    const QString a = searchKey(line.artist, SearchKey::LineArtist);
    const QString t = searchKey(line.title, SearchKey::LineTitle);
    // The first exact match in table order: equal keys, or equal with the
    // line's artist and title swapped.
    qsizetype exact = exact_.value({a, t}, -1);
    if (a != t) {
        const qsizetype swapped = exact_.value({t, a}, -1);
        if (swapped >= 0 && (exact < 0 || swapped < exact))
            exact = swapped;
    }
    if (exact >= 0)
        return {TrackMatch::Exact, &(*songs_)[std::size_t(exact)]};
    // Else the last candidate in table order: each artist's songs from its
    // last, down to the best found so far.
    qsizetype best = -1;
    for (std::size_t g = 0; g < artists_.size(); ++g) {
        if (due && g % 256 == 0)
            due();
        const Artist& artist = artists_[g];
        const ArtistFacts facts = factsOf(artist.prefixed, a, t);
        if (!facts.canMatch())
            continue;
        for (auto song = artist.songs.rbegin(); song != artist.songs.rend() && *song > best; ++song)
            if (matchRow(facts, titles_[std::size_t(*song)], a, t) != TrackMatch::None) {
                best = *song;
                break;
            }
    }
    if (best < 0)
        return {};
    return {TrackMatch::Candidate, &(*songs_)[std::size_t(best)]};
}

} // namespace corvane::library
