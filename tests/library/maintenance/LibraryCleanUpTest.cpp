// The clean-up of the library on a real media file and real files: which
// rows go, which stay, where playlist rows point after, what the counters
// and the phases say, and that nothing is written unless all of it is.
#include "support/MediaTree.h"
#include "support/OtherProgram.h"
#include "data/Schema.h"
#include "library/maintenance/LibraryCleanUp.h"
#include "library/store/LibraryStore.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <condition_variable>
#include <mutex>
#include <chrono>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <gtest/gtest.h>

using namespace corvane;
using library::CleanUpResult;
using library::LibraryCleanUp;
using library::LibraryStore;

// Registers the result type with Qt so it can travel in the finished signal and be read back from
// a QSignalSpy with value<CleanUpResult>().
Q_DECLARE_METATYPE(corvane::library::CleanUpResult)

namespace {

// Removable paths are built under /media with this user's name, so they point at a place that is
// never there.
constexpr const char* kUser = "corvane-test-user"; // no such user: /media/kUser/... never exists

// Where a song's file is.
enum Kind : char {
    Present = 'P',   // a file that is there
    Gone = 'G',      // no such file
    Locked = 'L',    // a file in a folder the program may not look into
    Unplugged = 'U', // below a folder of fstab with nothing mounted on it
    Removable = 'R', // below /media/USER/Stick, not mounted
    NoPath = 'E',    // the row has no path
};

// One song row to write; name is used both for its file name and for its title.
struct SongCase {
    qint64 SongID;
    Kind kind;
    const char* name;
};

// One playlist row; a SongID of 0 points at no song and stays 0 after the clean-up.
struct ListRow {
    qint64 PlayListID;
    const char* Name;
    qint64 SongID;
};

// The store's rows, one line each.
std::string songsOf(LibraryStore& store)
{
    // One line per song in the store's order, then one per playlist row, so the rows in memory and
    // the file's rows compare as one string.
    QStringList out;
    for (const library::Song& s : store.songs())
        out << QStringLiteral("%1|%2|%3|%4|%5").arg(s.SongID).arg(s.FilePath, s.artist, s.title).arg(s.PlayCount);
    for (const library::PlayListRow& r : store.playListRows())
        out << QStringLiteral("list %1|%2|%3").arg(r.PlayListID).arg(r.Name).arg(r.SongID);
    return out.join(QLatin1Char('\n')).toStdString();
}

// A file system that holds the search at its first question until the test
// lets it go (each wait bounded).
class HeldFileSystem {
public:
    // The returned callable marks the first question as asked and then blocks every caller until
    // release, or for up to 10 seconds; the flags are never reset, so once released every later
    // call goes straight through.
    platform::StatError stat()
    {
        return [this](const QByteArray& path) {
            set(asked_);
            waitFor(released_);
            return platform::statError(path);
        };
    }
    bool waitUntilAsked() { return waitFor(asked_); }
    void release() { set(released_); }

private:
    // The flag is set under the lock before notifying, so a waiter checking its predicate cannot
    // miss the change.
    void set(bool& flag)
    {
        {
            const std::lock_guard lock(mutex_);
            flag = true;
        }
        changed_.notify_all();
    }
    // Returns false when 10 seconds pass without the flag, so the assertions calling it turn a
    // hang into a failure.
    bool waitFor(const bool& flag)
    {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(10), [&] { return flag; });
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    bool asked_ = false;
    bool released_ = false;
};

class CleanUpFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        qRegisterMetaType<CleanUpResult>();
        data::createMissingDatabaseFiles(db.path());
        QDir(files.path()).mkpath("music");
        QDir(files.path()).mkpath("locked");
        test::openToEveryone(files.path());
        // The fstab names the "unplugged" folder as a noauto mount point, and the mountinfo lists
        // only "/" as mounted, so that folder counts as a volume with nothing mounted on it.
        writeFile("fstab", "UUID=1 / ext4 defaults 0 1\n/dev/sdz1 " + QFile::encodeName(files.filePath("unplugged")) +
                               " ext4 noauto 0 0\n");
        writeFile("mountinfo", "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n");
    }

    // The locked folder is opened again so the temporary folder can be removed even after a failed
    // test.
    void TearDown() override { ::chmod(QFile::encodeName(files.filePath("locked")).constData(), 0755); }

    void writeFile(const QString& name, const QByteArray& bytes) const
    {
        QFile file(files.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QString mediaFile() const { return db.filePath(data::kMediaFile); }

    // The path of a song of this kind; its file is made when it has one.
    QString place(Kind kind, const QString& name) const
    {
        // Present and Locked make an empty file; a Gone path is never made; Removable lies under
        // /media/kUser; NoPath gives an empty path.
        switch (kind) {
        case Present:
        case Locked: {
            const QString path = files.filePath((kind == Present ? "music/" : "locked/") + name);
            QFile file(path);
            // Opening for writing makes the file; for Locked this happens before the test takes
            // the folder's rights away.
            file.open(QIODevice::WriteOnly);
            return path;
        }
        case Gone:
            return files.filePath("music/gone " + name);
        case Unplugged:
            return files.filePath("unplugged/" + name);
        case Removable:
            return QStringLiteral("/media/%1/Stick/%2").arg(kUser, name);
        case NoPath:
            break;
        }
        return QString();
    }

    void write(const std::vector<SongCase>& songs, const std::vector<ListRow>& lists) const
    {
        // The rows are written by a separate connection to the file, as another program would
        // write them.
        test::OtherProgram other(mediaFile());
        for (const SongCase& s : songs)
            other.addSong(s.SongID, place(s.kind, QString::fromUtf8(s.name)), QStringLiteral("Artist"),
                          QString::fromUtf8(s.name), s.SongID);
        for (const ListRow& r : lists)
            other.addPlayListRow(r.PlayListID, QString::fromUtf8(r.Name), r.SongID, QStringLiteral("Artist"),
                                 QStringLiteral("Title"));
    }

    // Mount files of the test; the file system is asked as a user without
    // rights to the locked folder (root has rights everywhere).
    LibraryCleanUp::Options options() const
    {
        LibraryCleanUp::Options o;
        o.mounts = {files.filePath("fstab"), files.filePath("mountinfo"), kUser};
        // The thread-local FilesAsNobody is made on the first call in each thread, so every thread
        // that asks the file system goes on as the user without rights.
        o.stat = [](const QByteArray& path) {
            thread_local test::FilesAsNobody nobody;
            return platform::statError(path);
        };
        // A batch of 2 splits even these small tables into several rounds of work.
        o.batch = 2;
        return o;
    }

    // Runs a clean-up to its end.
    struct Run {
        CleanUpResult result;
        QStringList statuses;
        QList<std::pair<qint64, qint64>> counters;
    };
    Run run(LibraryStore& store, LibraryCleanUp::Options opts) const
    {
        LibraryCleanUp cleanUp(store, std::move(opts));
        Run out;
        // Repeated statuses in a row are kept once, so the list holds each phase in the order it
        // began.
        QObject::connect(&cleanUp, &LibraryCleanUp::statusChanged, [&](const QString& s) {
            if (out.statuses.isEmpty() || out.statuses.last() != s)
                out.statuses << s;
        });
        QObject::connect(&cleanUp, &LibraryCleanUp::countersChanged,
                         [&](qint64 found, qint64 removed) { out.counters.append({found, removed}); });
        QSignalSpy done(&cleanUp, &LibraryCleanUp::finished);
        EXPECT_TRUE(cleanUp.start());
        EXPECT_TRUE(cleanUp.running());
        // A second start while the first clean-up runs must be refused.
        EXPECT_FALSE(cleanUp.start()) << "one clean-up at a time";
        EXPECT_TRUE(done.wait(20000));
        EXPECT_FALSE(cleanUp.running());
        // If finished never came, the result stays default and the checks on it fail.
        if (!done.isEmpty())
            out.result = done.takeFirst().at(0).value<CleanUpResult>();
        return out;
    }

    // What the file holds, read by a store of its own.
    std::string fileContents() const
    {
        // A store of its own reads the file from scratch, independent of the store under test.
        LibraryStore fresh(mediaFile());
        fresh.refresh();
        return songsOf(fresh);
    }

    QTemporaryDir db;
    QTemporaryDir files;
};

struct CleanUpCase {
    const char* name;
    std::vector<SongCase> songs;
    std::vector<ListRow> playLists;
    std::vector<qint64> remaining;       // SongIDs after, in order
    std::vector<qint64> playListSongIds; // each playlist row's SongID after, in key order
    qint64 found;                        // "Duplicates found:"
    qint64 removed;                      // "Duplicates removed:"
    // Rows kept because their file could be neither found nor ruled out: locked, unplugged or
    // removable ones.
    qint64 unknown;
    QStringList statuses;
};

// The statuses stop after the last phase that had work; with no surplus rows, "Removing
// duplicates" never shows.
const QStringList kAllPhases = {"Searching files", "Finding duplicates", "Removing duplicates"};
const QStringList kNoDuplicates = {"Searching files", "Finding duplicates"};
// Used where the clean-up removes every row that has a path.
const QStringList kNothingStays = {"Searching files"};

// In the playlist case, path a is on rows 1, 3 and 6 and path b on rows 2 and 5: rows 3, 6 and 5
// are surplus (found 3), gone row 4 is removed (removed 1), and playlist SongIDs 0,3,2,4,0,5,6,3
// become 0,1,2,4,0,2,1,1.
const CleanUpCase kCases[] = {
    {"AllFilesPresent",
     {{1, Present, "a.mp3"}, {2, Present, "b.mp3"}, {3, Present, "c.mp3"}},
     {{1, "Mix", 0}, {2, "Mix", 3}},
     {1, 2, 3}, {0, 3}, 0, 0, 0, kNoDuplicates},
    {"OnePathThreeTimesCountsTwo",
     {{1, Present, "a.mp3"}, {2, Present, "a.mp3"}, {3, Present, "b.mp3"}, {4, Present, "a.mp3"}},
     {},
     {1, 3}, {}, 2, 0, 0, kAllPhases},
    {"TwoPathsDifferingInCaseAreNoDuplicates",
     {{1, Present, "Song.mp3"}, {2, Present, "song.mp3"}, {3, Present, "SONG.mp3"}},
     {},
     {1, 2, 3}, {}, 0, 0, 0, kNoDuplicates},
    {"AllMissing",
     {{1, Gone, "a.mp3"}, {2, Gone, "b.mp3"}, {3, Gone, "a.mp3"}, {4, NoPath, "no path"}},
     {{1, "Mix", 0}, {2, "Mix", 2}},
     {4}, {0, 2}, 0, 3, 0, kNothingStays},
    {"AFolderWithoutReadPermissionKeepsItsRows",
     {{1, Locked, "a.mp3"}, {2, Present, "b.mp3"}, {3, Gone, "c.mp3"}, {4, Locked, "a.mp3"}},
     {},
     {1, 2}, {}, 1, 1, 2, kAllPhases},
    {"AVolumeNotMountedKeepsItsRows",
     {{1, Unplugged, "a.mp3"}, {2, Removable, "b.mp3"}, {3, Gone, "c.mp3"}, {4, Unplugged, "d.mp3"}},
     {},
     {1, 2, 4}, {}, 0, 1, 3, kNoDuplicates},
    {"OnlyUnmountedVolumesNeverEmptyTheLibrary",
     {{1, Unplugged, "a.mp3"}, {2, Unplugged, "b.mp3"}, {3, Removable, "c.mp3"}},
     {},
     {1, 2, 3}, {}, 0, 0, 3, kNoDuplicates},
    {"PlaylistRowsOfDuplicatesPointAtTheRowThatStays",
     {{1, Present, "a.mp3"}, {2, Present, "b.mp3"}, {3, Present, "a.mp3"}, {4, Gone, "c.mp3"}, {5, Present, "b.mp3"},
      {6, Present, "a.mp3"}},
     {{1, "Mix", 0}, {2, "Mix", 3}, {3, "Mix", 2}, {4, "Mix", 4}, {5, "Other", 0}, {6, "Other", 5}, {7, "Other", 6},
      {8, "Other", 3}},
     // The missing song's row keeps its SongID, as deleting a song from the
     // library keeps its playlist rows.
     {1, 2}, {0, 1, 2, 4, 0, 2, 1, 1}, 3, 1, 0, kAllPhases},
};

class CleanUpTable : public CleanUpFixture, public ::testing::WithParamInterface<CleanUpCase> {};

TEST_P(CleanUpTable, RemovesTheRowsOfMissingFilesAndTheSurplusRowsOfEachPath)
{
    const CleanUpCase& c = GetParam();
    write(c.songs, c.playLists);
    ::chmod(QFile::encodeName(files.filePath("locked")).constData(), 0);

    LibraryStore store(mediaFile());
    store.refresh();
    // A table taken before the clean-up keeps showing every song it held, whatever the clean-up
    // removes.
    const auto shown = store.songTable(); // a list showing the songs keeps what it shows
    const Run r = run(store, options());

    EXPECT_EQ(r.result.outcome, CleanUpResult::Done) << r.result.error.toStdString();
    EXPECT_EQ(r.result.duplicatesFound, c.found);
    EXPECT_EQ(r.result.duplicatesRemoved, c.removed);
    EXPECT_EQ(r.result.keptUnknown, c.unknown);
    EXPECT_EQ(r.statuses, c.statuses);
    ASSERT_FALSE(r.counters.isEmpty());
    EXPECT_EQ(r.counters.first(), std::make_pair(qint64(0), qint64(0)));
    EXPECT_EQ(r.counters.last(), std::make_pair(c.found, c.removed));

    std::vector<qint64> remaining;
    for (const library::Song& s : store.songs())
        remaining.push_back(s.SongID);
    EXPECT_EQ(remaining, c.remaining);
    QSet<qint64> removed;
    // Every case song missing from the remaining list must be among the result's removed SongIDs,
    // and no other.
    for (const SongCase& s : c.songs)
        if (std::find(c.remaining.begin(), c.remaining.end(), s.SongID) == c.remaining.end())
            removed.insert(s.SongID);
    EXPECT_EQ(r.result.removedSongIds, removed);
    std::vector<qint64> listSongs;
    for (const library::PlayListRow& row : store.playListRows())
        listSongs.push_back(row.SongID);
    EXPECT_EQ(listSongs, c.playListSongIds);
    for (const qint64 SongID : removed)
        EXPECT_EQ(store.song(SongID), nullptr);

    EXPECT_EQ(songsOf(store), fileContents()) << "the rows in memory are the file's";
    // The store wrote every change itself, so refreshing finds nothing new in the file.
    EXPECT_FALSE(store.refresh()) << "the store wrote it all itself: nothing to read again";
    EXPECT_EQ(shown->size(), c.songs.size());
}

// Each instance is named after its case, so the case names must be valid test names.
INSTANTIATE_TEST_SUITE_P(Cases, CleanUpTable, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<CleanUpCase>& info) { return info.param.name; });

TEST_F(CleanUpFixture, AStoppedSearchWritesNothing)
{
    write({{1, Gone, "a.mp3"}, {2, Present, "b.mp3"}, {3, Present, "b.mp3"}}, {});
    const std::string before = fileContents();
    LibraryStore store(mediaFile());
    store.refresh();
    HeldFileSystem held;
    LibraryCleanUp::Options opts = options();
    opts.stat = held.stat();
    // With a batch of 1, the first question to the file system is asked before any row is judged.
    opts.batch = 1;
    LibraryCleanUp cleanUp(store, opts);
    QSignalSpy done(&cleanUp, &LibraryCleanUp::finished);
    ASSERT_TRUE(cleanUp.start());
    ASSERT_TRUE(held.waitUntilAsked());
    // Cancelled while the first question is still unanswered; releasing it afterwards lets the
    // search thread return and see the cancel.
    cleanUp.cancel();
    held.release();
    ASSERT_TRUE(done.wait(10000));
    EXPECT_EQ(done.first().at(0).value<CleanUpResult>().outcome, CleanUpResult::Cancelled);
    EXPECT_EQ(fileContents(), before);
    EXPECT_EQ(songsOf(store), before);
}

TEST_F(CleanUpFixture, RowsThatChangedWhileTheFilesWereSearchedAreLeftAlone)
{
    write({{1, Present, "a.mp3"}, {2, Present, "a.mp3"}, {3, Gone, "c.mp3"}}, {});
    LibraryStore store(mediaFile());
    store.refresh();
    HeldFileSystem held;
    LibraryCleanUp::Options opts = options();
    opts.stat = held.stat();
    LibraryCleanUp cleanUp(store, opts);
    QSignalSpy done(&cleanUp, &LibraryCleanUp::finished);
    ASSERT_TRUE(cleanUp.start());
    ASSERT_TRUE(held.waitUntilAsked());
    // Meanwhile song 3 goes, and a new file takes its SongID.
    store.DeleteSong(3);
    const QString added = place(Present, "new.mp3");
    ASSERT_EQ(store.AddSong(added, "New", "Song"), 3);
    held.release();
    ASSERT_TRUE(done.wait(10000));
    const CleanUpResult result = done.first().at(0).value<CleanUpResult>();
    EXPECT_EQ(result.outcome, CleanUpResult::Done);
    // Row 3, found missing during the search, now holds a present file and stays; only row 2, a
    // surplus copy of row 1's path, goes.
    EXPECT_EQ(result.duplicatesRemoved, 0) << "the row found missing is not there any more";
    EXPECT_EQ(result.removedSongIds, QSet<qint64>({2}));
    ASSERT_NE(store.song(3), nullptr);
    EXPECT_EQ(store.song(3)->FilePath, added);
    EXPECT_EQ(songsOf(store), fileContents());
}

TEST_F(CleanUpFixture, AWriteThatFailsHalfWayLeavesTheLibraryAsBefore)
{
    // Rows 1, 2 and 3 are gone and row 5 is a surplus copy of row 4; the counters end at one found
    // and none removed because the write fails.
    write({{1, Gone, "a.mp3"}, {2, Gone, "b.mp3"}, {3, Gone, "c.mp3"}, {4, Present, "d.mp3"}, {5, Present, "d.mp3"}},
          {{1, "Mix", 0}, {2, "Mix", 5}});
    {
        // Song 3 cannot be deleted: songs 1 and 2 and the playlist row went first.
        test::OtherProgram other(mediaFile());
        // The trigger aborts only the delete of song 3, so the failure comes after other deletes
        // in the same write, which must all be undone.
        other.exec("CREATE TRIGGER keep3 BEFORE DELETE ON tblSong WHEN old.SongID = 3 "
                   "BEGIN SELECT RAISE(ABORT, 'song 3 stays'); END");
    }
    const std::string before = fileContents();
    LibraryStore store(mediaFile());
    store.refresh();
    const Run r = run(store, options());
    EXPECT_EQ(r.result.outcome, CleanUpResult::Failed);
    EXPECT_TRUE(r.result.error.contains("song 3 stays")) << r.result.error.toStdString();
    EXPECT_EQ(r.result.duplicatesRemoved, 0);
    EXPECT_TRUE(r.result.removedSongIds.isEmpty());
    EXPECT_EQ(r.counters.last(), std::make_pair(qint64(1), qint64(0)));
    EXPECT_EQ(fileContents(), before);
    EXPECT_EQ(songsOf(store), before) << "the rows in memory stay as the file's";
}

TEST_F(CleanUpFixture, TheCountersMoveWhileTheFilesAreSearched)
{
    std::vector<SongCase> songs;
    for (qint64 id = 1; id <= 100; ++id)
        songs.push_back({id, Gone, "x.mp3"});
    write(songs, {});
    LibraryStore store(mediaFile());
    store.refresh();
    LibraryCleanUp::Options opts = options();
    // One millisecond per file over 100 files keeps the search running for at least 100 ms, giving
    // the counters time to report on the way.
    opts.stat = [](const QByteArray& path) { // a slow disk: at least 100 ms for the search
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return platform::statError(path);
    };
    opts.batch = 1;
    const Run r = run(store, opts);
    EXPECT_EQ(r.result.duplicatesRemoved, 100);
    ASSERT_GE(r.counters.size(), 4) << "the start, at least two reports on the way, the end";
    for (qsizetype i = 1; i < r.counters.size(); ++i)
        EXPECT_GE(r.counters[i].second, r.counters[i - 1].second);
    // A second report with some but not all of the 100 rows counted shows a report from the middle
    // of the search.
    EXPECT_GT(r.counters[1].second, 0);
    EXPECT_LT(r.counters[1].second, 100);
    EXPECT_TRUE(store.songs().empty());
}

} // namespace
