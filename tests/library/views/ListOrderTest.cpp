// The orders of the library's sorted lists: names without regard to case,
// and the "[Top 20]" ranking by its text key.
#include "library/store/LibraryStore.h"
#include "library/views/ListOrder.h"

#include <QLocale>
#include <QRandomGenerator>
#include <algorithm>
#include <gtest/gtest.h>

using namespace corvane::library;

namespace {

// Only the key and the count are set, which is all the ranking reads.
Song played(qint64 id, qint64 count)
{
    Song song;
    song.SongID = id;
    song.PlayCount = count;
    return song;
}

std::vector<qint64> ids(const std::vector<const Song*>& songs)
{
    std::vector<qint64> out;
    for (const Song* song : songs)
        out.push_back(song->SongID);
    return out;
}

// The key as the list keeps it: the count as 00000, nine blanks, the SongID.
QString keyText(qint64 count, qint64 id)
{
    // The count is padded to at least five digits, so a six-digit count makes a longer key.
    // Example: keyText(3, 10) is "00003", nine blanks, then "10".
    return QStringLiteral("%1").arg(count, 5, 10, QLatin1Char('0')) + QString(9, ' ') + QString::number(id);
}

TEST(TopTwenty, EqualCountsComeInDescendingTextOrderOfTheSongID)
{
    const std::vector<Song> songs = {played(1, 3), played(2, 5), played(9, 3), played(10, 3), played(11, 3),
                                     played(12, 0)};
    // Counts of 3 are ordered by descending key text: "9" beats "11" by its first digit, and "11"
    // beats "10", which beats "1".
    EXPECT_EQ(ids(topPlayed(songs)), (std::vector<qint64>{2, 9, 11, 10, 1})) << "a song never played is not listed";
}

TEST(TopTwenty, KeepsTheTwentyMostPlayed)
{
    std::vector<Song> songs;
    // The counts are 2 to 60. The 20 highest, 60 down to 22, belong to songs 30 down to 11.
    for (qint64 id = 1; id <= 30; ++id)
        songs.push_back(played(id, id * 2));
    const std::vector<qint64> top = ids(topPlayed(songs));
    ASSERT_EQ(top.size(), 20u);
    EXPECT_EQ(top.front(), 30);
    EXPECT_EQ(top.back(), 11);
    EXPECT_TRUE(topPlayed({played(1, 0), played(2, 0)}).empty());
}

TEST(TopTwenty, RanksAsTheTextKeysSort)
{
    // Counts and SongIDs of every length, six-digit counts among them, ranked
    // against the key texts themselves sorted as the list sorts them.
    QRandomGenerator random(20240611);
    std::vector<Song> songs;
    std::vector<std::pair<QString, qint64>> keys;
    for (int i = 0; i < 3000; ++i) {
        // About one count in six has up to seven digits. In text such a count can rank below a
        // five-digit one, as "1000000" begins with '1' and "99999" with '9'.
        const qint64 count = random.bounded(6) == 0 ? random.bounded(1, 2000000) : random.bounded(1, 40);
        // SongIDs stay distinct through i * 7 plus less than 7. About one in ten is raised into
        // twelve digits.
        const qint64 id = i * 7 + random.bounded(7) + (random.bounded(10) == 0 ? 100000000000LL : 0);
        songs.push_back(played(id, count));
        keys.emplace_back(keyText(count, id), id);
    }
    // The keys hold only digits and blanks, so ignoring case has no effect on this sort.
    std::sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) {
        return QString::compare(a.first, b.first, Qt::CaseInsensitive) > 0;
    });
    std::vector<qint64> expected;
    for (std::size_t i = 0; i < 20; ++i)
        expected.push_back(keys[i].second);
    EXPECT_EQ(ids(topPlayed(songs)), expected);

    for (int i = 0; i < 2000; ++i) {
        const qint64 a = random.bounded(3000000), b = random.bounded(3000000);
        const qint64 x = random.bounded(20000000), y = random.bounded(20000000);
        const int text = QString::compare(keyText(a, x), keyText(b, y));
        // compareTopKeys must agree with the case-sensitive compare of the key texts in sign and
        // in equality.
        EXPECT_EQ(compareTopKeys(a, x, b, y) < 0, text < 0) << a << " " << x << " / " << b << " " << y;
        EXPECT_EQ(compareTopKeys(a, x, b, y) == 0, text == 0);
    }
}

TEST(ListOrder, NamesEqualButForCaseAreEachListedOnceInOneOrder)
{
    struct Case {
        QStringList texts;
        QStringList fixed;
        QStringList expected;
    } cases[] = {
        {{"abba", "ABBA", "Abba", "abba", "ABBA"}, {}, {"ABBA", "Abba", "abba"}},
        {{"beta", "", "Alpha", "alpha", "beta"}, {"  [All Artists]"}, {"  [All Artists]", "Alpha", "alpha", "beta"}},
        {{"zed", "Zed", "zed"}, {}, {"Zed", "zed"}},
        {{}, {"  [Top 20]", "  [All Media]", "  [Last 20]"}, {"  [All Media]", "  [Last 20]", "  [Top 20]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texts.join('|').toStdString());
        // The fixed entries lead and are sorted among themselves, and an empty text is dropped.
        // Names equal but for case are kept in upper-before-lower order.
        EXPECT_EQ(sortedDistinct(c.texts, c.fixed), c.expected);
        QStringList shuffled = c.texts;
        std::reverse(shuffled.begin(), shuffled.end());
        EXPECT_EQ(sortedDistinct(shuffled, c.fixed), c.expected) << "the order does not depend on the input's";
    }
}

// Artists sorted by code point put "Édith Piaf" and "Ångström" after
// "Zappa", and two Unicode spellings of one name were listed apart.
TEST(ListOrder, ArtistsSortAsTheUsersLanguageDoesAndOneNameIsListedOnce)
{
    // setDefault changes the locale for the whole process, so the old default is restored after
    // the cases.
    const QLocale before;
    const QString edith = QString::fromUtf8("\u00c9dith Piaf");             // composed
    const QString edithApart = QString::fromUtf8("E\u0301dith Piaf");      // E and a combining accent
    const QString angstrom = QString::fromUtf8("\u00c5ngstr\u00f6m");
    // The empty artist is dropped, while "  [x]" sorts first by its blanks.
    const QStringList artists = {"Zappa", edithApart, angstrom, "abba", edith, "Abba", "edith piaf", "", "  [x]"};
    struct Case {
        QLocale locale;
        QStringList expected;
    } cases[] = {
        // "C" names no language: the order common to all.
        {QLocale::c(), {"  [x]", "Abba", "abba", angstrom, "edith piaf", edith, "Zappa"}},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), {"  [x]", "Abba", "abba", angstrom, "edith piaf", edith, "Zappa"}},
        {QLocale(QLocale::Swedish, QLocale::Sweden), {"  [x]", "Abba", "abba", "edith piaf", edith, "Zappa", angstrom}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        QLocale::setDefault(c.locale);
        // The decomposed spelling becomes one entry with the composed one. "edith piaf", which
        // differs by its accent, stays separate. In Swedish, "Å" sorts after "Z".
        EXPECT_EQ(distinctArtists(artists), c.expected);
        EXPECT_TRUE(listLess(edith, "Zappa"));
    }
    QLocale::setDefault(before);
    EXPECT_EQ(artistKey(" " + edithApart + "  "), edith) << "the filter's key: composed, trimmed";
    // Without normalizing, the two spellings count as two names.
    EXPECT_EQ(sortedDistinct({edith, edithApart}).size(), 2) << "the other lists keep names as stored";
}

} // namespace
