/*
 * Checks the Useful helpers: file-type tests by extension, proper-casing of titles, file-name and
 * path helpers, a random whole number rounded halves to even, and a lookup of a song's path by id
 * in an open record set. The random test swaps in a scripted generator through
 * platform::setRandom, then passes nullptr to restore the real one before sampling it.
 */
#include "core/Useful.h"
#include "data/DataControl.h"
#include "platform/system/Random.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace Useful = corvane::Useful;

namespace {

TEST(Useful, FileTestsByTheLastThreeCharacters)
{
    // Case is ignored and only the last three characters count: a trailing space fails, a bare
    // "mp3" passes, "p3" is too short, and "mpl" marks a playlist.
    struct Case {
        const char* name;
        bool media, video, playlist;
    } cases[] = {
        {"song.mp3", true, false, false},        {"SONG.MP3", true, false, false},
        {"movie.mpeg", true, true, false},       {"clip.AVI", true, true, false},
        {"a.wma", true, false, false},           {"a.m4a", true, false, false},
        {"a.mid", true, false, false},           {"b.vob", true, true, false},
        {"x.mp3 ", false, false, false},         {"list.mpl", false, false, true},
        {"LIST.MPL", false, false, true},        {"notes.txt", false, false, false},
        {"mp3", true, false, false},             {"", false, false, false},
        {"p3", false, false, false},             {"/music/folder.mp4", true, true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Useful::IsMediaFile(c.name), c.media) << c.name;
        EXPECT_EQ(Useful::IsVideoFile(c.name), c.video) << c.name;
        EXPECT_EQ(Useful::IsPlayListFile(c.name), c.playlist) << c.name;
    }
}

TEST(Useful, ProperCase)
{
    // Each word gets a trailing space, runs of spaces collapse, the letter after a bracket or
    // punctuation is raised and the rest lowered, so "o'NEIL" becomes "O'neil"; blank input gives
    // an empty string.
    struct Case {
        QString in, out;
    } cases[] = {
        {"the  BEATLES", "The Beatles "},
        {"(live) at wembley", "(Live) At Wembley "},
        {"[remix] -x- !wow", "[Remix] -X- !Wow "},
        {"(", "( "},
        {"", ""},
        {"   ", ""},
        {"o'NEIL", "O'neil "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Useful::ProperCase(c.in), c.out) << c.in.toStdString();

    QStringList sixty;
    for (int i = 0; i < 60; ++i)
        sixty << QString("w%1").arg(i);
    // Of 60 words only the first 51 are kept, so the last is "W50".
    const QStringList kept = Useful::ProperCase(sixty.join(' ')).trimmed().split(' ');
    ASSERT_EQ(kept.size(), 51) << "at most 51 pieces are used";
    EXPECT_EQ(kept.last(), "W50");
}

TEST(Useful, FileNamesAndPaths)
{
    EXPECT_EQ(Useful::GetFileName("/home/me/Music/a - b.mp3"), "a - b.mp3");
    EXPECT_EQ(Useful::GetFileName("a - b.mp3"), "a - b.mp3");
    // A path ending in a slash has no file name.
    EXPECT_EQ(Useful::GetFileName("/home/me/"), "");
    EXPECT_EQ(Useful::GetFileName(""), "");
    // For this path the case is kept and the path comes back unchanged.
    EXPECT_EQ(Useful::GetRealPath("/home/Me/Music"), "/home/Me/Music");

    QTemporaryDir dir;
    QFile f(dir.filePath("song.mp3"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_TRUE(Useful::FileExists(dir.filePath("song.mp3")));
    EXPECT_FALSE(Useful::FileExists(dir.path())) << "a folder is not a file";
    EXPECT_FALSE(Useful::FileExists(dir.filePath("gone.mp3")));
    EXPECT_FALSE(Useful::FileExists(""));
}

// Returns whatever fraction the test last set in next.
class ScriptedRandom : public corvane::platform::Random {
public:
    double next = 0;
    double fraction() override { return next; }
};

TEST(Useful, RandomNumberRoundsHalvesToEven)
{
    ScriptedRandom r;
    corvane::platform::setRandom(&r);
    struct Case {
        double fraction;
        // fraction times max, rounded halves to even: 0.5 × 1 gives 0, 0.25 × 10 gives 2, 0.35 ×
        // 10 gives 4, and 0.5 × 5 gives 2.
        int max, expected;
    } cases[] = {
        {0.0, 0, 0}, {0.99, 0, 0}, {0.49, 1, 0}, {0.5, 1, 0}, {0.51, 1, 1},
        {0.25, 10, 2}, {0.35, 10, 4}, {0.999, 10, 10}, {0.5, 5, 2},
    };
    for (const auto& c : cases) {
        r.next = c.fraction;
        EXPECT_EQ(Useful::RandomNumber(c.max), c.expected) << c.fraction << " x " << c.max;
    }
    corvane::platform::setRandom(nullptr);

    // Over 200 draws the real generator reaches every value from 0 to 3.
    QSet<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int n = Useful::RandomNumber(3);
        ASSERT_GE(n, 0);
        ASSERT_LE(n, 3);
        seen.insert(n);
    }
    EXPECT_EQ(seen.size(), 4) << "the real generator reaches 0 and Max";
}

TEST(Useful, GetSongPathWalksTheOpenRecordSet)
{
    corvane::test::TempProgramFolder folder;
    corvane::data::DataControl datSong(folder.file("dbMedia.mdb"), "SELECT * from tblSong");
    datSong.Refresh();
    // GetSongPath returns an empty string for an empty library and for an id with no row, finds
    // ids past 16 bits, and leaves the query unchanged.
    EXPECT_EQ(Useful::GetSongPath(datSong, 1), "") << "an empty library";

    auto& rs = datSong.Recordset();
    for (qint64 id : {1, 2, 40000}) {
        rs.AddNew();
        rs.SetField("SongID", id);
        rs.SetField("FilePath", QString("/m/%1.mp3").arg(id));
        rs.Update();
    }
    EXPECT_EQ(Useful::GetSongPath(datSong, 2), "/m/2.mp3");
    EXPECT_EQ(Useful::GetSongPath(datSong, 40000), "/m/40000.mp3") << "ids past 16 bits";
    EXPECT_EQ(Useful::GetSongPath(datSong, 3), "");
    EXPECT_EQ(datSong.RecordSource(), "SELECT * from tblSong");
}

} // namespace
