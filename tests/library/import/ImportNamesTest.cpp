// How a file's name becomes the artist and title of its song, through the
// writer into a real media database file.
#include "data/DataControl.h"
#include "data/Schema.h"
#include "library/import/ImportNames.h"
#include "library/import/SongWriter.h"
#include "platform/files/FileNames.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace corvane;
using library::MediaKind;

namespace {

struct Stored {
    QString artist, title;
};

// One file added as "add folder" adds it: its name split, then written.
class SongNames : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::shared_ptr<library::SongWriter> songs;

    void SetUp() override
    {
        data::createMissingDatabaseFiles(dir.path());
        songs = library::openSongWriter(dir.filePath(data::kMediaFile));
    }

    std::optional<qint64> add(const QString& path)
    {
        const library::TrackName name = library::splitTrackFileName(path);
        return library::addMediaFile(*songs, path, name.artist, name.title);
    }

    Stored row(qint64 songId)
    {
        data::DataControl dat(dir.filePath(data::kMediaFile), "SELECT * from tblSong");
        dat.Refresh();
        auto& rs = dat.Recordset();
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            if (rs.Fields("SongID").toLongLong() == songId)
                return {rs.Fields("artist").toString(), rs.Fields("title").toString()};
        return {};
    }
};

TEST_F(SongNames, NamesAreSplitCleanedAndTitleCasedAsStored)
{
    const struct {
        QString name, artist, title;
    } cases[] = {
        {"Abba - Waterloo.mp3", "Abba", "Waterloo"},
        {"Waterloo.mp3", "Unknown", "Waterloo"},                     // no " - "
        {"A - B - C.mp3", "A", "B - C"},                             // split at the first " - "
        {"AC&DC - Rock.N.Roll!.mpg", "Ac+dc", "Rock N Roll [Video]"}, // "&", dots, "!", video mark
        {"x.jpeg", "Unknown", "X [Video]"},                          // "peg": any name ending in it is video
        {"Band - Clip.AVI", "Band", "Clip [Video]"},                 // extensions are lower-cased
        {"Mr. Big - St. Elmo's Fire.wma", "Mr Big", "St Elmo's Fire"}, // earlier dots kept until cleaned
        {"the  BEATLES - let   it be.mp3", "The Beatles", "Let It Be"}, // double and triple blanks
        {"Star* - Shine*!.wav", "Star", "Shine"},
        {"(live) - [demo] at wembley.mid", "(Live)", "[Demo] At Wembley"},
        {"Björk - Jóga.mp3", "Björk", "Jóga"},
        {"ÉDITH PIAF - LA VIE EN ROSE.mp3", "Édith Piaf", "La Vie En Rose"},
        {"ΔΕΚΑ - ΟΧΤΩ.wav", "Δεκα", "Οχτω"},
        {"宇多田ヒカル - First Love.mp3", "宇多田ヒカル", "First Love"},
        {"Hi - Song.name.flac.mp3", "Hi", "Song Name Flac"},
    };
    for (const auto& c : cases) {
        const auto songId = add("/music/" + c.name);
        ASSERT_TRUE(songId) << c.name.toStdString();
        const Stored stored = row(*songId);
        EXPECT_EQ(stored.artist, c.artist) << c.name.toStdString();
        EXPECT_EQ(stored.title, c.title) << c.name.toStdString();
    }
}

// A path of `bytes` bytes in Latin-1 (no UTF-8): its folder's name is all
// "\xe9".
QString latin1Path(int bytes)
{
    const QByteArray tail = "/A - B.mp3";
    return platform::fileNameFromBytes("/" + QByteArray(bytes - 1 - int(tail.size()), '\xe9') + tail);
}

// A character (beyond the first plane, two UTF-16 units) n times.
QString repeated(char32_t character, int n)
{
    QString text;
    for (int i = 0; i < n; ++i)
        text += QString::fromUcs4(&character, 1);
    return text;
}

TEST_F(SongNames, TextsAndPathsPastTheirLimitsAreRefused)
{
    const QString folder = "/music/";
    const QString ok80(80, 'a');
    const QString long81(81, 'a');
    const QString tail = " - x.mp3";
    const struct {
        QString path;
        bool stored;
    } cases[] = {
        {folder + "Artist - " + ok80 + ".mp3", true},
        {folder + "Artist - " + long81 + ".mp3", false}, // an 81-character title
        {folder + ok80 + tail, true},
        {folder + long81 + tail, false}, // an 81-character artist
        {"/" + QString(244, 'p') + "/A - B.mp3", true},  // a path of 255 characters
        {"/" + QString(245, 'p') + "/A - B.mp3", false}, // 256 characters
        {" /" + QString(244, 'p') + "/A - B.mp3", true}, // 255 once trimmed
        {folder + "Song.midi", false},          // "idi" is no media extension
        {folder + "Song.ogg", false},
        // Characters, not UTF-16 units: a name that is not UTF-8 counts one
        // per byte, a character beyond the first plane counts one.
        {latin1Path(255), true},
        {latin1Path(256), false},
        {"/" + repeated(U'\U0001F3B5', 244) + "/A - B.mp3", true},
        {"/" + repeated(U'\U0001F3B5', 245) + "/A - B.mp3", false},
        {folder + "Artist - " + repeated(U'\U0001F3B5', 80) + ".mp3", true},
        {folder + "Artist - " + repeated(U'\U0001F3B5', 81) + ".mp3", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(add(c.path).has_value(), c.stored) << c.path.toStdString();
}

TEST_F(SongNames, ANameInAnotherEncodingIsStoredByItsBytes)
{
    const QByteArray bytes("/music/Caf\xe9 - Cr\xe8me.mp3"); // Latin-1, no UTF-8
    const QString path = platform::fileNameFromBytes(bytes);
    const auto songId = add(path);
    ASSERT_TRUE(songId);
    data::DataControl dat(dir.filePath(data::kMediaFile), "SELECT * from tblSong");
    dat.Refresh();
    const QString stored = dat.Recordset().Fields("FilePath").toString();
    EXPECT_EQ(platform::fileNameToBytes(stored), bytes);
    EXPECT_EQ(platform::displayFileName(row(*songId).artist), QString::fromUtf8("Caf\uFFFD"));
    EXPECT_TRUE(songs->AlreadyInLibrary(path));
}

TEST(TrackFileName, TheExtensionIsCutAmongTheLastFiveCharactersOnly)
{
    const struct {
        QString path, artist, title;
        bool cut;
    } cases[] = {
        {"/m/Abba - Waterloo.mp3", "Abba ", "Waterloo", true},
        {"/m/a.mp3", "Unknown", "a", true},
        {"/m/Art - .mp3", "Art ", ".mp3", false},      // too short to cut
        {"/m/Art - Song.mpeg", "Art ", "Song", true},  // four letters
        {"/m/Art - Song.x.y.z.ab", "Art ", "Song.x.y", true},
        {"/m/Art - Songmp3", "Art ", "Songmp3", false}, // no "." near the end
        {"/m/Art - Song", "Art ", "Song", false},
    };
    for (const auto& c : cases) {
        const library::TrackName name = library::splitTrackFileName(c.path);
        EXPECT_EQ(name.artist, c.artist) << c.path.toStdString();
        EXPECT_EQ(name.title, c.title) << c.path.toStdString();
        EXPECT_EQ(name.extensionCut, c.cut) << c.path.toStdString();
    }
}

TEST(FormatList, EachChoiceTakesItsExtensions)
{
    const QStringList names = {"a.mp3", "b.WMA", "c.wav", "d.mid", "e.mpg", "f.mpeg", "g.jpeg", "h.wmv",
                               "i.avi", "j.midi", "k.ogg", "l.mp4"};
    const struct {
        QString format;
        QStringList taken;
    } cases[] = {
        {"ALL FORMATS", {"a.mp3", "b.WMA", "c.wav", "d.mid", "e.mpg", "f.mpeg", "g.jpeg", "h.wmv", "i.avi"}},
        {"", {"a.mp3", "b.WMA", "c.wav", "d.mid", "e.mpg", "f.mpeg", "g.jpeg", "h.wmv", "i.avi"}},
        {"AUDIO FORMATS", {"a.mp3", "b.WMA", "c.wav", "d.mid"}},
        {"VIDEO FORMATS", {"e.mpg", "f.mpeg", "g.jpeg", "h.wmv", "i.avi"}},
        {"*.mp3", {"a.mp3"}},
        {"*.wma", {"b.WMA"}},
        {"*.mpeg", {"f.mpeg", "g.jpeg"}}, // the last three letters: ".jpeg" too
        {"*.mid", {"d.mid"}},
    };
    for (const auto& c : cases) {
        QStringList taken;
        for (const QString& name : names)
            if (library::passesFormat(c.format, "/m/" + name))
                taken << name;
        EXPECT_EQ(taken, c.taken) << c.format.toStdString();
    }
}

TEST(FileNames, EveryByteSequenceComesBackAsItWas)
{
    const QByteArray names[] = {
        "plain.mp3", "caf\xc3\xa9.mp3", "caf\xe9.mp3", "\xff\xfe\x80", "\xc3", "a\xed\xa0\x80z", // a surrogate in UTF-8
        "\xf4\x8f\xbe\x80",                                                                      // a kept-byte character as UTF-8
        "\xf0\x9f\x8e\xb5 note", "\xc0\xaf overlong",
    };
    for (const QByteArray& bytes : names) {
        const QString text = platform::fileNameFromBytes(bytes);
        EXPECT_EQ(platform::fileNameToBytes(text), bytes) << bytes.toHex().toStdString();
    }
    EXPECT_EQ(platform::fileNameFromBytes("caf\xc3\xa9"), QString::fromUtf8("café"));
    EXPECT_EQ(platform::displayFileName(platform::fileNameFromBytes("a\xe9z")), QString::fromUtf8("a\uFFFDz"));
}

} // namespace
