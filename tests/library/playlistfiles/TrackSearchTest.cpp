// A playlist line matched to the library's songs: the keys of the tolerant
// comparison, the table of exact matches and candidates, and the quick
// search giving what a walk of the song table gives.
#include "library/store/LibraryStore.h"
#include "library/playlistfiles/TrackSearch.h"

#include <gtest/gtest.h>

using namespace corvane;
using library::PlayListLine;
using library::SearchKey;
using library::Song;
using library::SongMatcher;
using library::TrackMatch;

namespace {

struct KeyCase {
    const char* text;
    SearchKey kind;
    const char* key;
};

class Keys : public ::testing::TestWithParam<KeyCase> {};

// searchKey uppercases the text and drops blanks, some symbols and the featuring words, by rules
// that differ with the kind. For example, "ft" is removed even inside "Soft", "/" is kept in a
// line's artist, and a tab is kept in a line's title.
TEST_P(Keys, AreTheTextLessBlanksSymbolsAndFeaturedWords)
{
    EXPECT_EQ(library::searchKey(QString::fromUtf8(GetParam().text), GetParam().kind), QString::fromUtf8(GetParam().key));
}

INSTANTIATE_TEST_SUITE_P(
    TrackSearch, Keys,
    ::testing::Values(
        KeyCase{"Crazy (feat. Jay-Z)", SearchKey::LibraryTitle, "CRAZYJAYZ"},
        KeyCase{"Crazy ft Jay Z", SearchKey::LineTitle, "CRAZYJAYZ"},
        KeyCase{"Crazy Featuring Jay-Z", SearchKey::LineTitle, "CRAZYJAYZ"},
        KeyCase{"Soft", SearchKey::LibraryTitle, "SO"}, KeyCase{"Soft", SearchKey::LineTitle, "SO"},
        // A word split by a bracket: the library loses the bracket first and
        // then the word, the line's title the other way round.
        KeyCase{"Fea[t", SearchKey::LibraryTitle, ""}, KeyCase{"Fea[t", SearchKey::LineTitle, "FEAT"},
        // Each removal is one pass: what a removal joins stays.
        KeyCase{"FeFeatat", SearchKey::LineArtist, "FEAT"},
        KeyCase{"Guns N' Roses", SearchKey::LibraryArtist, "GUNSNROSES"},
        KeyCase{"\"Weird Al\" £5 & #1!", SearchKey::LibraryArtist, "WEIRDAL51"},
        KeyCase{"AC/DC", SearchKey::LineArtist, "AC/DC"}, KeyCase{"Beyoncé", SearchKey::LibraryArtist, "BEYONCÉ"},
        KeyCase{"Tab\there", SearchKey::LineTitle, "TAB\tHERE"}));

// The arguments are the library's artist and title, then the line's artist and title. Each key
// follows its own rules, so the same "Fea[t" gives "" as a library title and "FEAT" as a line
// title.
TEST(TrackSearch, CorrectSearchCriteriaFillsTheFourKeysByTheirOwnRules)
{
    const library::SearchKeys keys =
        library::CorrectSearchCriteria("Jay-Z", "Fea[t", "Jay Z", "Fea[t");
    EXPECT_EQ(keys.LibraryArtistKey, "JAYZ");
    EXPECT_EQ(keys.LibraryTitleKey, "");
    EXPECT_EQ(keys.LineArtistKey, "JAYZ");
    EXPECT_EQ(keys.LineTitleKey, "FEAT");
}

// A library in table order and one line of a playlist file.
struct MatchCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> songs; // artist, title; SongID 1, 2, ...
    const char* line;
    qint64 SongID; // 0: no song
    // The kind of match expected, None when no song is found.
    TrackMatch match;
};

std::shared_ptr<std::vector<Song>> songsOf(const std::vector<std::pair<QString, QString>>& songs)
{
    auto table = std::make_shared<std::vector<Song>>();
    for (const auto& [artist, title] : songs) {
        Song song;
        song.SongID = qint64(table->size()) + 1;
        song.artist = artist;
        song.title = title;
        table->push_back(song);
    }
    return table;
}

class Matches : public ::testing::TestWithParam<MatchCase> {};

TEST_P(Matches, AsTheWalkOfTheSongTableFindsThem)
{
    std::vector<std::pair<QString, QString>> songs;
    for (const auto& [artist, title] : GetParam().songs)
        songs.emplace_back(QString::fromUtf8(artist), QString::fromUtf8(title));
    const SongMatcher matcher(songsOf(songs));
    // splitTrackLine splits the line at " - ". A line with no separator gets the artist Unknown,
    // as the NoSeparator cases show.
    const SongMatcher::Found found = matcher.find(library::splitTrackLine(QString::fromUtf8(GetParam().line)));
    EXPECT_EQ(found.song ? found.song->SongID : 0, GetParam().SongID);
    EXPECT_EQ(found.match, GetParam().match);
}

// An exact match wins whatever its place, the first of two exact matches wins, and of candidates
// only the last is kept. Artist and title swapped count as exact. A key that merely contains the
// other, or an empty line artist, makes a candidate.
INSTANTIATE_TEST_SUITE_P(
    TrackSearch, Matches,
    ::testing::Values(
        MatchCase{"RemasteredIsACandidate", {{"ABBA", "Waterloo (Remastered)"}}, "Abba - Waterloo", 1,
                  TrackMatch::Candidate},
        MatchCase{"ExactAfterACandidateWins",
                  {{"ABBA", "Waterloo (Remastered)"}, {"Abba", "Waterloo"}},
                  "Abba - Waterloo", 2, TrackMatch::Exact},
        MatchCase{"ExactBeforeACandidateWins",
                  {{"Abba", "Waterloo"}, {"ABBA", "Waterloo (Remastered)"}},
                  "Abba - Waterloo", 1, TrackMatch::Exact},
        MatchCase{"FirstOfTwoExactMatches", {{"Abba", "Waterloo"}, {"ABBA", "WATERLOO"}}, "abba - waterloo", 1,
                  TrackMatch::Exact},
        MatchCase{"SwappedIsExact", {{"Queen", "Waterloo"}, {"Abba", "Waterloo"}}, "Waterloo - Abba", 2,
                  TrackMatch::Exact},
        MatchCase{"SwappedBeforeStraightWins", {{"Waterloo", "Abba"}, {"Abba", "Waterloo"}}, "Abba - Waterloo", 1,
                  TrackMatch::Exact},
        MatchCase{"FeatAndFt", {{"Gnarls", "Crazy (feat. Jay-Z)"}}, "Gnarls - Crazy ft Jay Z", 1,
                  TrackMatch::Exact},
        MatchCase{"FtInsideAWord", {{"Band", "Soft"}}, "Band - So", 1, TrackMatch::Exact},
        MatchCase{"NoSeparatorIsUnknown", {{"Beatles", "Yesterday"}, {"Unknown", "Yesterday"}}, "Yesterday", 2,
                  TrackMatch::Exact},
        MatchCase{"NoSeparatorFindsNoArtist", {{"Beatles", "Yesterday"}}, "Yesterday", 0, TrackMatch::None},
        MatchCase{"LastOfTwoCandidates",
                  {{"Abba", "Waterloo (Live)"}, {"Abba", "Waterloo (Remastered)"}, {"Queen", "Waterloo"}},
                  "Abba - Waterloo", 2, TrackMatch::Candidate},
        MatchCase{"TitleIsTheLinesArtist", {{"Waterloo Band", "Abba"}}, "Abba - Waterloo", 1,
                  TrackMatch::Candidate},
        MatchCase{"ArtistHoldsTheLinesArtistSameTitle", {{"Abba Tribute", "Waterloo"}}, "Abba - Waterloo", 1,
                  TrackMatch::Candidate},
        MatchCase{"ArtistHoldsTheLinesArtistLongerTitle", {{"Abba Tribute", "Waterloo Live"}}, "Abba - Waterloo",
                  1, TrackMatch::Candidate},
        MatchCase{"TitleHoldsTheLinesArtistArtistIsTheTitle", {{"Waterloo", "Abba Gold"}}, "Abba - Waterloo", 1,
                  TrackMatch::Candidate},
        MatchCase{"TitleHoldsTheLinesArtistArtistHoldsTheTitle", {{"Waterloo Singers", "Abba Gold"}},
                  "Abba - Waterloo", 1, TrackMatch::Candidate},
        MatchCase{"TheLetterBeforeTheTitleCounts", {{"Abba", "Razy"}}, "Abba - Crazy", 1, TrackMatch::Candidate},
        MatchCase{"EmptyLineArtistIsInEveryArtist", {{"Queen", "Waterloo"}}, " - Waterloo", 1,
                  TrackMatch::Candidate},
        MatchCase{"SplitWordKeptByTheLine", {{"X", "Fea[t"}}, "X - Fea[t", 0, TrackMatch::None},
        MatchCase{"Nothing", {{"Queen", "Bohemian Rhapsody"}}, "Abba - Waterloo", 0, TrackMatch::None}),
    [](const ::testing::TestParamInfo<MatchCase>& info) { return std::string(info.param.name); });

// The walk itself, one song after the other with the table of compareKeys:
// the first exact match, else the last candidate.
SongMatcher::Found walk(const std::vector<Song>& songs, const PlayListLine& line)
{
    // Starts with no match and a null song, which is the answer when nothing matches.
    SongMatcher::Found found;
    for (const Song& song : songs) {
        const TrackMatch match =
            library::compareKeys(library::CorrectSearchCriteria(song.artist, song.title, line.artist, line.title));
        // The first exact match ends the walk at once.
        if (match == TrackMatch::Exact)
            return {match, &song};
        // Each later candidate replaces the earlier one, so the last candidate is kept.
        if (match == TrackMatch::Candidate)
            found = {match, &song};
    }
    return found;
}

TEST(TrackSearch, QuickSearchFindsWhatTheWalkFinds)
{
    // The texts include an empty one, single letters, featuring words and a split bracket, so the
    // edge cases of the keys meet each other.
    const QStringList texts = {"Abba",     "ABBA",          "Abba Tribute", "Waterloo", "Waterloo (Live)",
                               "Queen",    "Crazy (feat. Jay-Z)", "Soft",  "",         "Unknown",
                               "C",        "Razy",          "A",            "Fea[t",   "So"};
    std::vector<std::pair<QString, QString>> songs;
    for (const QString& artist : texts)
        for (const QString& title : texts)
            if ((artist.size() * 7 + title.size() * 3) % 4 != 0) // a library with gaps
                songs.emplace_back(artist, title);
    const auto table = songsOf(songs);
    const SongMatcher matcher(table);
    int exact = 0, candidates = 0, none = 0;
    for (const QString& artist : texts)
        for (const QString& title : texts + QStringList{"Crazy ft Jay Z", "Waterloo Live", "Abba Gold"}) {
            const PlayListLine line{artist, title};
            const SongMatcher::Found quick = matcher.find(line);
            const SongMatcher::Found walked = walk(*table, line);
            // The same pointer is required, not only the same SongID, so both searches must pick
            // the same element of the one table.
            ASSERT_EQ(quick.song, walked.song) << artist.toStdString() << " - " << title.toStdString();
            ASSERT_EQ(quick.match, walked.match) << artist.toStdString() << " - " << title.toStdString();
            ++(walked.match == TrackMatch::Exact ? exact : walked.match == TrackMatch::Candidate ? candidates : none);
        }
    // Each kind of answer was met many times.
    EXPECT_GT(exact, 20);
    EXPECT_GT(candidates, 20);
    EXPECT_GT(none, 20);
}

} // namespace
