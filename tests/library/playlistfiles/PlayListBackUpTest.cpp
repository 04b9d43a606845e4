// Playlists backed up as playlist files from a real library file: the
// file's bytes, names that are no file names, a write that fails, the
// folder, and the file read back by the import.
#include "library/PlayListTestSupport.h"
#include "library/playlistfiles/PlayListBackUp.h"
#include "library/playlistfiles/PlayListImport.h"
#include "support/FakeDialogs.h"
#include "support/MediaTree.h"
#include "support/OtherProgram.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace corvane;
using library::BackUpResult;

namespace {

// Both messages have an empty title; prompts() joins title and prompt with "|", so each starts
// with "|".
const QString kChooseFirst =
    QStringLiteral("|Please make sure you have selected a back up folder path and a play list to back up.");
const QString kFolderRefused = QStringLiteral("|Application must be stored on a hard drive e.g. 'C:\\' not a server");

// Every test starts with songs 1 (Abba, Waterloo) and 2 (Queen, Bohemian Rhapsody).
class BackUp : public ::testing::Test {
protected:
    BackUp() { library.addSongs({{"Abba", "Waterloo"}, {"Queen", "Bohemian Rhapsody"}}); }

    static QByteArray read(const QString& file)
    {
        QFile in(file);
        in.open(QIODevice::ReadOnly);
        return in.readAll();
    }

    // Every file below `root` (hidden ones too), relative, sorted.
    static QStringList filesBelow(const QString& root)
    {
        QStringList files;
        // Hidden files are listed too, so a temporary file left behind by a write would show up.
        QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir(root).relativeFilePath(it.next());
        files.sort();
        return files;
    }

    QStringList prompts() const
    {
        QStringList out;
        for (const auto& box : dialogs.shown)
            out << box.title + QLatin1Char('|') + box.prompt;
        return out;
    }

    void renameSong(qint64 SongID, const QString& title)
    {
        // The title is changed straight in the media file, so a later back-up must read the song
        // as the library holds it now.
        test::OtherProgram(library.media).exec("UPDATE tblSong SET title = ? WHERE SongID = ?", {title, SongID});
    }

    test::PlayListLibrary library;
    test::FakeDialogs dialogs;
    QString folder = library.dir.filePath("BackUp");
    library::PlayListBackUp backUp{library.storeLink()};
};

TEST_F(BackUp, PlaylistFileHoldsItsLinesThenOneMoreLineEnd)
{
    QDir().mkpath(folder);
    library.addPlayList("Party", {1, 2});
    BackUpResult result = backUp.BackUp(folder, "Party");
    // The folder comes back with a "/" added. When the test later passes it with the "/" already
    // there, the file goes into the same folder.
    EXPECT_EQ(result.folder, folder + "/") << "the folder box gains its \"/\"";
    EXPECT_EQ(result.written, QStringList({folder + "/Party.mpl"}));
    // Each song is one "artist - title" line ending in CRLF, and one more CRLF ends the file.
    EXPECT_EQ(read(folder + "/Party.mpl"), "Abba - Waterloo\r\nQueen - Bohemian Rhapsody\r\n\r\n");
    EXPECT_FALSE(result.allBackedUp) << "one playlist dates no back-up";
    EXPECT_EQ(prompts(), QStringList());

    // Again: the song as the library holds it now, one file.
    renameSong(1, "Waterloo (Live)");
    result = backUp.BackUp(folder + "/", "Party");
    EXPECT_EQ(read(folder + "/Party.mpl"), "Abba - Waterloo (Live)\r\nQueen - Bohemian Rhapsody\r\n\r\n");
    // The second back-up overwrites Party.mpl and leaves no other file in the folder.
    EXPECT_EQ(filesBelow(folder), QStringList({"Party.mpl"}));
}

TEST_F(BackUp, ControlCharactersAreWrittenAsBlanks)
{
    QDir().mkpath(folder);
    library.addSongs({{"Line\r\nBreak", QString("Tab\there") + QChar(0x1) + QChar(0x85)}});
    library.addPlayList("Odd", {3});
    backUp.BackUp(folder, "Odd");
    // CR, LF, tab, U+0001 and U+0085 each become one blank, so "Line\r\nBreak" keeps two blanks
    // where the line break was.
    EXPECT_EQ(read(folder + "/Odd.mpl"), "Line  Break - Tab here  \r\n\r\n");
}

TEST_F(BackUp, NamesThatAreNoFileNamesStayInTheFolder)
{
    library.addPlayList("AC/DC", {1});
    library.addPlayList("../../evil", {2});
    const BackUpResult result = backUp.BackUpAll(folder);
    EXPECT_TRUE(result.allBackedUp);
    QStringList written = filesBelow(library.dir.path()).filter(QRegularExpression("\\.mpl$"));
    // A "/" becomes "_", so "../../evil" is written as ".._.._evil.mpl" inside the folder and
    // nothing is written above it.
    EXPECT_EQ(written, QStringList({"BackUp/.._.._evil.mpl", "BackUp/AC_DC.mpl"}));
    EXPECT_EQ(filesBelow(folder).size(), 2);
    EXPECT_FALSE(QFile::exists(QDir::cleanPath(folder + "/../../evil.mpl")));
    EXPECT_EQ(read(folder + "/AC_DC.mpl"), "Abba - Waterloo\r\n\r\n");
}

int utf8Size(const QString& text)
{
    return int(text.toUtf8().size());
}

TEST(BackUpFileNames, AreOneSafeNameEachAndDistinct)
{
    // 300 characters of two UTF-8 bytes each make 600 bytes. A smiley is 4 bytes and two UTF-16
    // units.
    const QString e300(300, QChar(0xE9));
    QString smileys;
    for (int i = 0; i < 100; ++i)
        smileys += QString::fromUcs4(U"\U0001F600", 1);
    const QStringList names = {"AC/DC",     "../../evil", ".",           "..",      "...",    "Tab\tand\nline",
                               "AC_DC",     "ac_dc",      "AC_DC (2)",   e300,      e300 + "x", smileys,
                               "Rock.mpl"};
    const QStringList files = library::backUpFileNames(names);
    ASSERT_EQ(files.size(), names.size());
    // "." and ".." become "_" and "__", while "..." stays. "AC_DC" collides with the file of
    // "AC/DC" and gets " (2)". "ac_dc" gets " (3)", so the comparison ignores case. The literal
    // "AC_DC (2)" finds that name taken and gets another " (2)".
    EXPECT_EQ(files.mid(0, 9), QStringList({"AC_DC.mpl", ".._.._evil.mpl", "_.mpl", "__.mpl", "....mpl",
                                            "Tab_and_line.mpl", "AC_DC (2).mpl", "ac_dc (3).mpl",
                                            "AC_DC (2) (2).mpl"}));
    // 125 characters are 250 bytes, and ".mpl" makes 254.
    EXPECT_EQ(files[9], QString(125, QChar(0xE9)) + ".mpl") << "cut to 250 bytes";
    // The same 125 characters would collide, so the text is cut to 123 (246 bytes) for " (2)" to
    // keep the 250 bytes.
    EXPECT_EQ(files[10], QString(123, QChar(0xE9)) + " (2).mpl") << "the number fits the 250 bytes too";
    // 62 smileys are 248 bytes, and a 63rd would make 252, so 124 UTF-16 units are kept and no
    // character is split.
    EXPECT_EQ(files[11], smileys.left(62 * 2) + ".mpl") << "cut between characters";
    // A name already ending in ".mpl" still gets the extension.
    EXPECT_EQ(files[12], "Rock.mpl.mpl");
    for (const QString& file : files)
        EXPECT_LE(utf8Size(file), 254) << file.toStdString();
}

// While it lives, no file of the process may grow past `bytes`: a write
// past it fails as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        // SIGXFSZ is ignored, so a write past the limit fails with an error instead of ending the
        // test process.
        oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        // Only the soft limit changes, and the old pair is restored by the destructor.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldSignal_);
    }

private:
    rlimit old_{};
    void (*oldSignal_)(int) = nullptr;
};

TEST_F(BackUp, FailingWriteKeepsTheOldFile)
{
    library.addSongs({{"A", "B"}});
    library.addPlayList("Party", {1, 2});
    library.addPlayList("Tiny", {3});
    ASSERT_TRUE(backUp.BackUpAll(folder).allBackedUp);
    const QByteArray old = read(folder + "/Party.mpl");

    renameSong(1, "Waterloo (Live)");
    BackUpResult result;
    {
        // Tiny's file is exactly 9 bytes, the limit. Party's new lines are longer, so only its
        // write fails.
        const FileSizeLimit limit(9); // "A - B\r\n\r\n" fits, Party's lines do not
        result = backUp.BackUpAll(folder);
    }
    EXPECT_EQ(result.failed, QStringList({"Party"}));
    EXPECT_EQ(result.written, QStringList({folder + "/Tiny.mpl"}));
    EXPECT_FALSE(result.allBackedUp) << "no date for a back-up that failed";
    EXPECT_EQ(prompts(), QStringList({"Back Up|These play lists could not be backed up:\nParty"}));
    // Party.mpl still holds the bytes of the first back-up, not a cut-off new version.
    EXPECT_EQ(read(folder + "/Party.mpl"), old);
    EXPECT_EQ(filesBelow(folder), QStringList({"Party.mpl", "Tiny.mpl"})) << "no temporary file left";
}

TEST_F(BackUp, FileReadBackByTheImportGivesTheSamePlaylist)
{
    // These become songs 3 to 7. The slash, the accents and the "(Remastered)" twin of Waterloo
    // must all survive the trip through the file.
    library.addSongs({{"Beyoncé", "Déjà Vu"}, {"Sigur Rós", "Hoppípolla"}, {"AC/DC", "T.N.T."},
                      {"Abba", "Waterloo (Remastered)"}, {"Gone", "Song"}});
    // Song 3 comes twice and song 7 is deleted before the back-up, so the file has 7 lines.
    library.addPlayList("Mix", {3, 1, 4, 3, 7, 5, 6, 2});
    library.store->DeleteSong(7);
    const BackUpResult result = backUp.BackUp(folder, "Mix");
    ASSERT_EQ(result.written.size(), 1);
    // The import names the playlist after the renamed file's base name.
    EXPECT_TRUE(QDir().rename(result.written[0], folder + "/Mix again.mpl"));

    library::PlayListImport import(library.storeLink(), {});
    const library::ImportResult imported = import.AddPlayList(folder + "/Mix again.mpl");
    EXPECT_EQ(imported.name, "Mix again");
    // Order and the repeated song 3 are kept. The deleted song never reached the file.
    EXPECT_EQ(imported.songs, std::vector<qint64>({3, 1, 4, 3, 5, 6, 2})) << "the gone song excepted";
    EXPECT_EQ(prompts(), QStringList({"|Playlist was added successfully."}));
}

TEST_F(BackUp, MissingFolderIsMadeAndGetsEveryPlaylist)
{
    // Neither "a" nor "b" exists yet; the whole path is made.
    folder = library.dir.filePath("a/b/BackUp");
    library.addPlayList("Party", {1});
    library.addPlayList("Rock", {2});
    library.addPlayList("Empty", {});
    const BackUpResult result = backUp.BackUp(folder, "Rock");
    // Backing up "Rock" alone into a folder that did not exist writes Party.mpl as well as
    // Rock.mpl.
    EXPECT_EQ(result.written, QStringList({folder + "/Party.mpl", folder + "/Rock.mpl"}));
    EXPECT_TRUE(result.allBackedUp) << "every playlist was backed up: the date is stored";
    // "Empty" gets no file, yet allBackedUp is still true.
    EXPECT_EQ(filesBelow(folder), QStringList({"Party.mpl", "Rock.mpl"})) << "a playlist without songs has no file";
    EXPECT_EQ(prompts(), QStringList());
}

TEST_F(BackUp, EachPlaylistOfItsExactName)
{
    library.addPlayList("Rock", {1});
    // A leading blank makes a distinct playlist and is kept in its file name.
    library.addPlayList(" Rock", {2});
    library.addPlayList("rock", {1, 2});
    ASSERT_TRUE(backUp.BackUpAll(folder).allBackedUp);
    EXPECT_EQ(read(folder + "/Rock.mpl"), "Abba - Waterloo\r\n\r\n");
    EXPECT_EQ(read(folder + "/ Rock.mpl"), "Queen - Bohemian Rhapsody\r\n\r\n");
    // "rock" collides with "Rock.mpl" when case is ignored, so it gets " (2)".
    EXPECT_EQ(read(folder + "/rock (2).mpl"), "Abba - Waterloo\r\nQueen - Bohemian Rhapsody\r\n\r\n");
    // "Back up" names a playlist's file as "Back Up All" does.
    QFile::remove(folder + "/rock (2).mpl");
    // A single back-up gives "rock" the same " (2)" file name as backing up all of them did.
    EXPECT_EQ(backUp.BackUp(folder, "rock").written, QStringList({folder + "/rock (2).mpl"}));
}

struct RefusedCase {
    const char* name;
    // Builds the chosen folder from the test's root folder.
    std::function<QString(const QString& root)> folder;
    // When set, the root is made read-only and the back-ups run with a test::FilesAsNobody alive.
    bool readOnly;
};

class RefusedFolder : public BackUp, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedFolder, SaysSoOnceAndWritesNothing)
{
    library.addPlayList("Party", {1});
    library.addPlayList("Rock", {2});
    const QString root = library.dir.filePath("root");
    QDir().mkpath(root);
    // A plain file, so one case can name a folder below a file.
    QFile(root + "/file").open(QIODevice::WriteOnly);
    const QString chosen = GetParam().folder(root);
    std::optional<test::FilesAsNobody> nobody;
    if (GetParam().readOnly) {
        test::openToEveryone(library.dir.path());
        ::chmod(QFile::encodeName(root).constData(), 0555);
        nobody.emplace();
    }
    const BackUpResult one = backUp.BackUp(chosen, "Party");
    const BackUpResult all = backUp.BackUpAll(chosen);
    // The FilesAsNobody is reset before the root is made writable again, and both happen before
    // any check, so a failed check leaves no read-only folder behind.
    nobody.reset();
    ::chmod(QFile::encodeName(root).constData(), 0755);
    // One refusal for BackUp and one for BackUpAll, and no other box.
    EXPECT_EQ(prompts(), QStringList({kFolderRefused, kFolderRefused})) << "once for each button";
    EXPECT_TRUE(one.written.isEmpty() && all.written.isEmpty());
    EXPECT_FALSE(one.allBackedUp || all.allBackedUp);
    // The root still holds its one file and nothing else.
    EXPECT_EQ(filesBelow(root), QStringList({"file"}));
}

// A relative path, a path below a plain file, a read-only folder, and a missing folder inside a
// read-only one. Each test is named after its case's name.
INSTANTIATE_TEST_SUITE_P(
    PlayListBackUp, RefusedFolder,
    ::testing::Values(RefusedCase{"Relative", [](const QString&) { return QString("BackUp"); }, false},
                      RefusedCase{"BelowAFile", [](const QString& root) { return root + "/file/BackUp"; }, false},
                      RefusedCase{"ReadOnly", [](const QString& root) { return root; }, true},
                      RefusedCase{"MissingInReadOnly", [](const QString& root) { return root + "/BackUp"; }, true}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

TEST_F(BackUp, FolderAndPlaylistMustBeChosen)
{
    library.addPlayList("Party", {1});
    // With no folder chosen, the folder comes back empty.
    EXPECT_EQ(backUp.BackUp("", "Party").folder, "");
    // With no playlist chosen the folder comes back without the "/" that a back-up adds.
    EXPECT_EQ(backUp.BackUp(folder, "").folder, folder) << "unchanged";
    EXPECT_FALSE(backUp.BackUpAll("").allBackedUp);
    EXPECT_EQ(prompts(), QStringList({kChooseFirst, kChooseFirst, kChooseFirst}));
    // None of the three calls made the folder.
    EXPECT_FALSE(QFileInfo::exists(folder));
}

} // namespace
