// Playlist files imported into a real library file: the lines as the file
// holds them, files that are no playlist file, the name and its clashes,
// one transaction per import and one import at a time.
#include "library/PlayListTestSupport.h"
#include "library/views/ViewIndexes.h"
#include "library/playlistfiles/PlayListImport.h"
#include "support/FakeDialogs.h"
#include "support/OtherProgram.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace corvane;
using library::ImportOutcome;
using library::ImportProgress;
using library::ImportResult;

namespace {

// The message after a stored playlist. It is shown with an empty title, so the tests expect "|" +
// kAdded.
const QString kAdded = QStringLiteral("Playlist was added successfully.");
// Asked under the title "Playlist Name" each time the name equals an existing playlist or view,
// and again after every such answer.
const QString kTaken = QStringLiteral("You already have a playlist with this name, please state a new name");
// Asked under the title "New Play List" when the file name leaves no name once its blanks are
// trimmed, as ".mpl" and "   .mpl" do.
const QString kAskName = QStringLiteral("What would you like to call the new play list?");

// The fixture holds a real library file, a fake for the dialogs and the importer. Its callbacks
// record, in order, every progress report, every hourglass switch and every finished result.
class ImportFile : public ::testing::Test {
protected:
    // Added in this order, the songs get SongID 1 for Abba and 2 for Queen. The expected rows use
    // these ids, as "Second|2|Queen|Bohemian Rhapsody" shows for a one-song playlist.
    ImportFile() { library.addSongs({{"Abba", "Waterloo"}, {"Queen", "Bohemian Rhapsody"}}); }

    // AddPlayList returns only after the import has ended or been queued. This is why the tests
    // can check the rows and prompts straight after it.
    ImportResult import(const QString& path) { return importer.AddPlayList(path); }

    // Each dialog becomes "title|prompt", so a single list comparison checks the texts, the titles
    // and the order of every box shown.
    QStringList prompts() const
    {
        QStringList out;
        for (const auto& box : dialogs.shown)
            out << box.title + QLatin1Char('|') + box.prompt;
        return out;
    }

    test::PlayListLibrary library;
    test::FakeDialogs dialogs;
    std::vector<ImportProgress> shown;
    QList<bool> hourglass;
    std::vector<ImportResult> ended;
    // A hook run from inside the progress callback, while the import is part-way. Tests use it to
    // start a second import or to add a playlist meanwhile.
    std::function<void()> duringProgress;
    // Paced at 0 ms: the counters are shown after every line.
    library::PlayListImport importer{library.storeLink(),
                                     {[this](const ImportProgress& progress) {
                                          // The report is stored before the hook runs, so the hook
                                          // can read shown.back() for the counters of this very
                                          // step.
                                          shown.push_back(progress);
                                          if (duringProgress)
                                              duringProgress();
                                      },
                                      [this](bool on) { hourglass << on; },
                                      [this](const ImportResult& result) { ended.push_back(result); }, nullptr},
                                     0};
};

// The playlist rows are the header, "name|0||", followed by one row per found song. Missing lines
// are only listed in one message box.
TEST_F(ImportFile, CrLfFileWithBlankLinesAndMissingSongs)
{
    // Four non-blank lines, two of them found and two not, with three blank or blank-only lines
    // between them.
    const QString path = library.file("Party.mpl", "Abba - Waterloo\r\n\r\nNobody - Nothing\r\n   \r\n"
                                                   "Queen - Bohemian Rhapsody\r\nYesterday\r\n\r\n");
    const ImportResult result = import(path);
    EXPECT_EQ(result.outcome, ImportOutcome::Added);
    EXPECT_EQ(library.playListRows(),
              QStringList({"Party|0||", "Party|1|Abba|Waterloo", "Party|2|Queen|Bohemian Rhapsody"}));
    // "Yesterday" has no " - " separator, so it is reported with the artist Unknown.
    EXPECT_EQ(prompts(), QStringList({"|The following songs could not be added to the playlist:\n"
                                      "Nobody - Nothing\nUnknown - Yesterday\n"}));
    EXPECT_EQ(dialogs.shown.at(0).style, platform::Msg::OKOnly);
    // The counters went up line by line, under the playlist's name.
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front().name, "Party");
    EXPECT_EQ(shown.front().found + shown.front().missing, 0);
    // Consecutive equal totals are merged because a line can be reported more than once. Four
    // non-blank lines thus leave 0 and then one step per line: 0, 1, 2, 3, 4.
    QList<int> counted;
    for (const ImportProgress& progress : shown)
        if (counted.isEmpty() || counted.back() != progress.found + progress.missing)
            counted << progress.found + progress.missing;
    EXPECT_EQ(counted, QList<int>({0, 1, 2, 3, 4}));
    EXPECT_EQ(shown.back().found, 2);
    EXPECT_EQ(shown.back().missing, 2);
    // The hourglass is switched on once and off once, even though a message box is shown.
    EXPECT_EQ(hourglass, QList<bool>({true, false}));
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].outcome, ImportOutcome::Added);
}

struct LinesCase {
    const char* name;
    QByteArray bytes;
};

class Lines : public ImportFile, public ::testing::WithParamInterface<LinesCase> {};

// Every variant holds the same four songs. Whatever the line ends, blank lines, byte order mark or
// encoding, the result lists SongIDs 1 to 4 in file order.
TEST_P(Lines, EndAtEveryLineEndAndKeepTheirCharacters)
{
    // These become SongIDs 3 and 4. Their non-ASCII characters must survive the reading for them
    // to be found.
    library.addSongs({{"Beyoncé", "Déjà Vu"}, {"“Quoted”", "Song"}});
    const ImportResult result = import(library.file("Mix.mpl", GetParam().bytes));
    // CR LF, a lone LF and a lone CR each end a line, and so does the end of the file.
    EXPECT_EQ(result.songs, std::vector<qint64>({1, 2, 3, 4}));
    EXPECT_EQ(prompts(), QStringList({"|" + kAdded}));
}

INSTANTIATE_TEST_SUITE_P(
    PlayListFile, Lines,
    ::testing::Values(
        LinesCase{"CrLf", "Abba - Waterloo\r\nQueen - Bohemian Rhapsody\r\nBeyoncé - Déjà Vu\r\n“Quoted” - Song\r\n\r\n"},
        LinesCase{"LoneLf", "Abba - Waterloo\nQueen - Bohemian Rhapsody\nBeyoncé - Déjà Vu\n“Quoted” - Song\n"},
        LinesCase{"LoneCrNoLastEnd", "Abba - Waterloo\rQueen - Bohemian Rhapsody\rBeyoncé - Déjà Vu\r“Quoted” - Song"},
        LinesCase{"MixedAndBlank",
                  "\n\r\nAbba - Waterloo\n\n\rQueen - Bohemian Rhapsody\r\n \nBeyoncé - Déjà Vu\r“Quoted” - Song"},
        LinesCase{"ByteOrderMark",
                  "\xEF\xBB\xBF"
                  "Abba - Waterloo\r\nQueen - Bohemian Rhapsody\r\nBeyoncé - Déjà Vu\r\n“Quoted” - Song\r\n"},
        LinesCase{"Windows1252", "Abba - Waterloo\r\nQueen - Bohemian Rhapsody\r\nBeyonc\xE9 - D\xE9j\xE0 Vu\r\n"
                                 "\x93Quoted\x94 - Song\r\n"}),
    [](const ::testing::TestParamInfo<LinesCase>& info) { return std::string(info.param.name); });

// Returns the line joined to itself times times, or an empty array when times is 0 or less.
QByteArray repeated(const QByteArray& line, int times)
{
    QByteArray out;
    for (int i = 0; i < times; ++i)
        out += line;
    return out;
}

// Pads bytes with blank lines up to exactly size bytes. Each line holds at most 2000 blanks, so
// the 4 KiB line limit is never hit. When 2 bytes or fewer remain, only blanks are added, because
// a CR LF would overshoot. For example, room 3 gives one blank and CR LF, while room 2 gives two
// blanks. Input already at or over size is returned unchanged.
QByteArray ofSize(QByteArray bytes, qsizetype size)
{
    // Blank lines (skipped) fill the file up to the size.
    while (bytes.size() < size) {
        const qsizetype room = size - bytes.size();
        if (room <= 2) {
            bytes += QByteArray(room, ' ');
            break;
        }
        bytes += QByteArray(std::min<qsizetype>(room - 2, 2000), ' ') + "\r\n";
    }
    return bytes;
}

struct LimitCase {
    const char* name;
    // Builds the case's file inside the library's folder and returns its path.
    std::function<QString(test::PlayListLibrary&)> make; // the path imported
    ImportOutcome outcome;
    // The expected size of result.songs, which is 0 for every refused case.
    std::size_t entries;
};

class Limits : public ImportFile, public ::testing::WithParamInterface<LimitCase> {};

// Nothing but a regular file of at most 1 MiB, lines of at most 4 KiB and
// no NUL byte is read, and at most 1000 lines that are not blank: a FIFO or
// a device can neither hang the import nor fill the memory.
TEST_P(Limits, DecideWhatIsReadAndWhatEndsTheImport)
{
    const QString path = GetParam().make(library);
    const ImportResult result = import(path);
    EXPECT_EQ(result.outcome, GetParam().outcome);
    EXPECT_EQ(result.songs.size(), GetParam().entries);
    // A stored playlist has its header row plus one row per entry.
    if (result.outcome == ImportOutcome::Added) {
        EXPECT_EQ(library.playListRows().size(), GetParam().entries + 1);
        return;
    }
    EXPECT_EQ(library.playListRows(), QStringList()) << "nothing written";
    EXPECT_EQ(prompts(), QStringList()) << "nothing said";
    // A path that is no file ends the import before any callback. The refused files still switch
    // the hourglass on and off and report one result.
    if (result.outcome == ImportOutcome::NoFile) {
        EXPECT_TRUE(shown.empty() && ended.empty()) << "nothing shown";
    } else {
        EXPECT_EQ(hourglass, QList<bool>({true, false}));
        EXPECT_EQ(ended.size(), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    PlayListFile, Limits,
    ::testing::Values(
        LimitCase{"Lines1000",
                  [](test::PlayListLibrary& l) { return l.file("a.mpl", repeated("Abba - Waterloo\r\n \r\n", 1000)); },
                  ImportOutcome::Added, 1000},
        LimitCase{"Lines1001",
                  [](test::PlayListLibrary& l) { return l.file("a.mpl", repeated("Abba - Waterloo\r\n", 1001)); },
                  ImportOutcome::TooManyLines, 0},
        LimitCase{"OnlyBlankLines", [](test::PlayListLibrary& l) { return l.file("a.mpl", "\r\n   \r\n\n"); },
                  ImportOutcome::NoLines, 0},
        LimitCase{"FileOf1MiB",
                  [](test::PlayListLibrary& l) { return l.file("a.mpl", ofSize("Abba - Waterloo\r\n", 1 << 20)); },
                  ImportOutcome::Added, 1},
        LimitCase{"FileOf1MiBAndAByte",
                  [](test::PlayListLibrary& l) {
                      // One byte over 1 MiB is refused as a whole, even though the lines are well
                      // formed.
                      return l.file("a.mpl", ofSize("Abba - Waterloo\r\n", (1 << 20) + 1));
                  },
                  ImportOutcome::Unreadable, 0},
        LimitCase{"LineOf4KiB",
                  [](test::PlayListLibrary& l) {
                      // The 15 characters of the text plus 4081 blanks make 4096 bytes before the
                      // CR LF. This line is accepted, so the line end does not count toward the 4
                      // KiB limit.
                      return l.file("a.mpl", "Abba - Waterloo" + QByteArray(4096 - 15, ' ') + "\r\n");
                  },
                  ImportOutcome::Added, 1},
        LimitCase{"LineOf4KiBAndAByte",
                  [](test::PlayListLibrary& l) {
                      // One more blank, 4097 bytes before the line end, makes the whole file
                      // unreadable.
                      return l.file("a.mpl", "Abba - Waterloo" + QByteArray(4097 - 15, ' ') + "\r\n");
                  },
                  ImportOutcome::Unreadable, 0},
        LimitCase{"NulByte",
                  [](test::PlayListLibrary& l) { return l.file("a.mpl", QByteArray("Abba - Water\0loo\r\n", 19)); },
                  ImportOutcome::Unreadable, 0},
        LimitCase{"Fifo",
                  [](test::PlayListLibrary& l) {
                      // A FIFO with no writer would block a plain open for reading, so this case
                      // finishing with Unreadable shows the import does not wait on it.
                      const QString path = l.dir.filePath("fifo.mpl");
                      ::mkfifo(QFile::encodeName(path).constData(), 0600);
                      return path;
                  },
                  ImportOutcome::Unreadable, 0},
        LimitCase{"LinkToDevZero",
                  [](test::PlayListLibrary& l) {
                      const QString path = l.dir.filePath("zero.mpl");
                      // The path is a symbolic link to an endless device. It has to be refused
                      // even though the name ends in ".mpl".
                      QFile::link("/dev/zero", path);
                      return path;
                  },
                  ImportOutcome::Unreadable, 0},
        LimitCase{"SparseFileOf50MB",
                  [](test::PlayListLibrary& l) {
                      // One well-formed line is followed by a hole up to 50 MB. The size alone is
                      // over the 1 MiB limit.
                      const QString path = l.file("big.mpl", "Abba - Waterloo\r\n");
                      QFile(path).resize(50 * 1000 * 1000); // a hole: quick to make
                      return path;
                  },
                  ImportOutcome::Unreadable, 0},
        LimitCase{"Folder",
                  [](test::PlayListLibrary& l) {
                      // A folder ends with NoFile, like a missing path, and not with Unreadable.
                      QDir(l.dir.path()).mkdir("folder.mpl");
                      return l.dir.filePath("folder.mpl");
                  },
                  ImportOutcome::NoFile, 0},
        LimitCase{"Missing", [](test::PlayListLibrary& l) { return l.dir.filePath("missing.mpl"); },
                  ImportOutcome::NoFile, 0}),
    [](const ::testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

// The playlist's name comes from the file name less ".mpl", trimmed of blanks. A clash or an empty
// name is asked about until it is solved or cancelled.
struct NameCase {
    const char* name;
    QStringList existing; // playlists of the library
    QString file;
    QList<std::optional<QString>> answers; // to the name questions, in turn
    QStringList asked;                     // each question, "title|prompt"
    QString stored;                        // the new playlist's name; empty: nothing written
};

class Names : public ImportFile, public ::testing::WithParamInterface<NameCase> {};

TEST_P(Names, AreAskedForWhileEmptyOrTaken)
{
    // Each existing playlist is only a header row, so before holds just those headers.
    for (const QString& name : GetParam().existing)
        library.addPlayList(name, {});
    const QStringList before = library.playListRows();
    // The answers are queued in turn for the input boxes. std::nullopt stands for a box that was
    // cancelled.
    for (const auto& answer : GetParam().answers)
        dialogs.inputs.enqueue(answer);
    const ImportResult result = import(library.file(GetParam().file, "Abba - Waterloo\r\n"));

    QStringList asked = prompts();
    // When a playlist is stored, the success message is shown last. It is dropped here so that
    // asked holds only the name questions.
    if (!GetParam().stored.isEmpty())
        asked.removeLast(); // the message at the end
    EXPECT_EQ(asked, GetParam().asked);
    // Every input box offers "New_Playlist" as its default, never the name that clashed.
    for (const QString& offered : dialogs.offered)
        EXPECT_EQ(offered, "New_Playlist");
    if (GetParam().stored.isEmpty()) {
        EXPECT_EQ(result.outcome, ImportOutcome::Cancelled);
        EXPECT_EQ(library.playListRows(), before);
        EXPECT_EQ(prompts().size(), GetParam().asked.size()) << "no message at the end";
    } else {
        EXPECT_EQ(result.outcome, ImportOutcome::Added);
        EXPECT_EQ(library.playListRows(), before + QStringList({GetParam().stored + "|0||",
                                                                GetParam().stored + "|1|Abba|Waterloo"}));
        EXPECT_EQ(prompts().last(), "|" + kAdded);
    }
    // The hourglass ends switched off after a cancel as well.
    EXPECT_EQ(hourglass.last(), false);
}

// An existing name matches after its blanks are trimmed, and case does matter. The fixed views'
// names, such as "[Top 20]" and "[Last 20]", count as taken, and an empty or blank-only answer
// cancels.
INSTANTIATE_TEST_SUITE_P(
    PlayListFile, Names,
    ::testing::Values(
        NameCase{"Free", {"Rock"}, "Party.mpl", {}, {}, "Party"},
        NameCase{"TakenAskedAgainUntilEmpty",
                 {"Party"},
                 "Party.mpl",
                 {"Party", ""},
                 {"Playlist Name|" + kTaken, "Playlist Name|" + kTaken},
                 ""},
        NameCase{"TakenThenFree", {"Party"}, "Party.mpl", {"Party 2"}, {"Playlist Name|" + kTaken}, "Party 2"},
        NameCase{"TakenCancelled", {"Party"}, "Party.mpl", {std::nullopt}, {"Playlist Name|" + kTaken}, ""},
        NameCase{"TakenWithBlanksRoundIt", {" Party "}, "Party.mpl", {"Other"}, {"Playlist Name|" + kTaken}, "Other"},
        NameCase{"AnswerOfBlanksIsCancel", {"Party"}, "Party.mpl", {"   "}, {"Playlist Name|" + kTaken}, ""},
        NameCase{"FixedView", {}, "[Top 20].mpl", {" [Last 20] ", "Top"},
                 {"Playlist Name|" + kTaken, "Playlist Name|" + kTaken}, "Top"},
        NameCase{"OtherCaseIsFree", {"Party"}, "party.mpl", {}, {}, "party"},
        NameCase{"BlanksRoundTheFileName", {}, "  Party .mpl", {}, {}, "Party"},
        NameCase{"EmptyName", {}, ".mpl", {"Named"}, {"New Play List|" + kAskName}, "Named"},
        NameCase{"BlankName", {}, "   .mpl", {std::nullopt}, {"New Play List|" + kAskName}, ""}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

// The rows of one import are one transaction: a write refused half-way
// leaves no part of the playlist, and the library goes on working.
TEST_F(ImportFile, FailureHalfWayLeavesNoHalfPlaylist)
{
    // A second connection to the same database adds a trigger that aborts the insert of SongID 2.
    // The header and the Abba row are written first, then Queen's row fails.
    test::OtherProgram(library.media)
        .exec("CREATE TRIGGER refuse BEFORE INSERT ON tblPlayList WHEN NEW.SongID = 2 "
              "BEGIN SELECT RAISE(ABORT, 'no room'); END");
    const ImportResult result =
        import(library.file("Party.mpl", "Abba - Waterloo\r\nQueen - Bohemian Rhapsody\r\nAbba - Waterloo\r\n"));
    // Nothing of the header or the first song remains, and the failure shows no message box.
    EXPECT_EQ(result.outcome, ImportOutcome::Failed);
    EXPECT_EQ(library.playListRows(), QStringList());
    EXPECT_TRUE(library.store->playListRows().empty()) << "the store holds what the file holds";
    EXPECT_EQ(prompts(), QStringList()) << "the import ends silently";
    EXPECT_EQ(hourglass, QList<bool>({true, false}));

    // A later write is stored and seen at once, so the import's transaction did not stay open
    // after the abort.
    library.store->AddPlayListHeader("After");
    EXPECT_EQ(library.playListRows(), QStringList({"After|0||"})) << "the transaction was ended";
}

// An import asked for while one runs (the progress lets events run) waits
// for it and runs next.
TEST_F(ImportFile, SecondImportWaitsForTheFirst)
{
    const QString second = library.file("Second.mpl", "Queen - Bohemian Rhapsody\r\n");
    QList<ImportOutcome> meanwhile;
    duringProgress = [&] {
        // Progress is reported many times, so the guard starts the second import only once.
        if (meanwhile.isEmpty())
            meanwhile << import(second).outcome;
    };
    EXPECT_EQ(import(library.file("First.mpl", "Abba - Waterloo\r\n")).outcome, ImportOutcome::Added);
    // The nested call returns Waiting at once. The queued import runs after the first one and
    // reports its own result second.
    EXPECT_EQ(meanwhile, QList<ImportOutcome>({ImportOutcome::Waiting}));
    EXPECT_EQ(library.playListRows(),
              QStringList({"First|0||", "First|1|Abba|Waterloo", "Second|0||", "Second|2|Queen|Bohemian Rhapsody"}));
    ASSERT_EQ(ended.size(), 2u);
    EXPECT_EQ(ended[0].name, "First");
    EXPECT_EQ(ended[1].name, "Second");
    EXPECT_EQ(prompts(), QStringList({"|" + kAdded, "|" + kAdded}));
    // Both imports have ended, so the queue is empty.
    EXPECT_FALSE(importer.running());
}

// A name taken while the lines were searched is asked for again before
// anything is written.
TEST_F(ImportFile, NameTakenMeanwhileIsAskedFor)
{
    duringProgress = [&] {
        // Once a song has been found and no playlist exists yet, "Party" is added from outside the
        // import, a single time. The import must check the name again before writing.
        if (shown.back().found > 0 && library::ViewIndexes(*library.store).playListNames().isEmpty())
            library.store->AddPlayListHeader("Party");
    };
    // The answer to the renewed question about the name.
    dialogs.inputs.enqueue(QString("Party 2"));
    EXPECT_EQ(import(library.file("Party.mpl", "Abba - Waterloo\r\n")).outcome, ImportOutcome::Added);
    // The outside "Party" header stays empty, and the import's rows go under the new name.
    EXPECT_EQ(library.playListRows(), QStringList({"Party|0||", "Party 2|0||", "Party 2|1|Abba|Waterloo"}));
}

} // namespace
