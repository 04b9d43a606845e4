// Emptying the library and resetting the play counts on a real media file,
// each all or nothing, also when the process is killed half-way; the play
// queue and the cue list losing the songs that are gone.
#include "support/OtherProgram.h"
#include "data/DataError.h"
#include "data/Database.h"
#include "data/Schema.h"
#include "player/CueList.h"
#include "library/maintenance/GoneSongs.h"
#include "core/HiddenList.h"
#include "library/maintenance/LibraryCleanUp.h"
#include "library/store/LibraryStore.h"
#include "library/views/ViewIndexes.h"
#include "library/views/ListOrder.h"

#include <QFile>
#include <QListWidget>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <ostream>
#include <poll.h>
#include <sqlite3.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <gtest/gtest.h>

// Declared so the child can receive the parent's whole environment plus the one extra variable.
extern char** environ;

using namespace corvane;
using library::LibraryStore;

namespace {

// Every row of the media file's three tables and the file's own check, read
// through a connection of its own (which also recovers the file after a
// crash, as the program's next start would).
struct FileDump {
    // One string per row: the table name, then the cells joined by '|'.
    QStringList rows;
    QString integrity;
};

// Opens read-write without the create flag, so a missing file fails rather than being made empty.
// The handle is closed even on failure, because SQLite may allocate one anyway.
FileDump dumpFile(const QString& mediaFile)
{
    FileDump dump;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(mediaFile).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        dump.integrity = QStringLiteral("cannot open");
        sqlite3_close(db);
        return dump;
    }
    // Calls row once per result row. A prepare failure is recorded as a row, so any comparison
    // against the expected rows fails visibly.
    const auto each = [&](const char* sql, const auto& row) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
            dump.rows << QStringLiteral("error: ") + QString::fromUtf8(sqlite3_errmsg(db));
            return;
        }
        while (sqlite3_step(stmt) == SQLITE_ROW)
            row(stmt);
        sqlite3_finalize(stmt);
    };
    for (const char* table : {"tblSong", "tblPlayList", "tblFolder"}) {
        // ORDER BY 1 sorts on the first column, so two dumps of the same content compare equal
        // line for line.
        const std::string sql = std::string("SELECT * FROM ") + table + " ORDER BY 1";
        each(sql.c_str(), [&](sqlite3_stmt* stmt) {
            QStringList cells{QString::fromLatin1(table)};
            for (int i = 0; i < sqlite3_column_count(stmt); ++i)
                cells << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i))); // NULL: empty
            dump.rows << cells.join(QLatin1Char('|'));
        });
    }
    // A damaged file can report several lines. They are concatenated, so only a clean file yields
    // exactly "ok".
    each("PRAGMA integrity_check", [&](sqlite3_stmt* stmt) {
        dump.integrity += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    });
    sqlite3_close(db);
    return dump;
}

class Maintenance : public ::testing::Test {
protected:
    // Gives each test fresh database files in its own temporary directory.
    void SetUp() override { data::createMissingDatabaseFiles(dir.path()); }

    QString file() const { return dir.filePath(data::kMediaFile); }

    // Songs 1..n (every third with a path stored once more), two playlists
    // and two folder rows.
    void fill(int songs) const
    {
        // For id % 3 == 0 the path reuses id - 1: song 3 gets "gone/2.mp3" and song 6 gets
        // "gone/5.mp3". PlayCount is id % 5 + 1, always 1 to 5, so every song has been played.
        // Each playlist has a header row with SongID 0, then 50 rows with SongID (i*37) % songs +
        // 1, giving keys 1..102.
        test::OtherProgram other(file());
        other.begin();
        for (int id = 1; id <= songs; ++id)
            other.addSong(id, dir.filePath(QStringLiteral("gone/%1.mp3").arg(id % 3 == 0 ? id - 1 : id)),
                          QStringLiteral("Artist %1").arg(id % 7), QStringLiteral("Title %1").arg(id), id % 5 + 1);
        qint64 key = 0;
        for (const char* name : {"Rock", "Pop"}) {
            other.addPlayListRow(++key, name, 0);
            for (int i = 1; i <= 50; ++i)
                other.addPlayListRow(++key, name, (i * 37) % songs + 1, "A", "T");
        }
        // Folder rows are written with plain SQL; the store keeps none in memory.
        other.exec("INSERT INTO tblFolder (FolderID, FolderPath) VALUES (1, '/music'), (2, '/more')");
        other.commit();
    }

    // Formats the store's rows in the same pipe-joined layout as dumpFile, so memory and file can
    // be compared as one string.
    static std::string inMemory(LibraryStore& store)
    {
        QStringList out;
        for (const library::Song& s : store.songs())
            out << QStringLiteral("tblSong|%1|%2|%3|%4|%5")
                       .arg(s.SongID)
                       .arg(s.FilePath, s.artist, s.title)
                       .arg(s.PlayCount);
        for (const library::PlayListRow& r : store.playListRows())
            out << QStringLiteral("tblPlayList|%1|%2|%3|%4|%5").arg(r.PlayListID).arg(r.Name).arg(r.SongID).arg(r.artist, r.title);
        return out.join(QLatin1Char('\n')).toStdString();
    }

    // Folder rows are removed because inMemory() has nothing to match them with.
    std::string songAndListRows() const
    {
        QStringList rows = dumpFile(file()).rows;
        rows.erase(std::remove_if(rows.begin(), rows.end(), [](const QString& r) { return r.startsWith("tblFolder"); }),
                   rows.end());
        return rows.join(QLatin1Char('\n')).toStdString();
    }

    QTemporaryDir dir;
};

TEST_F(Maintenance, EmptyingDeletesTheSongsFoldersAndPlaylistsTogether)
{
    fill(30);
    LibraryStore store(file());
    store.refresh();
    const auto shown = store.songTable();
    // shown was taken before emptying, and the check below expects it to keep all 30 rows.
    store.EmptyLibrary();

    EXPECT_TRUE(store.songs().empty());
    EXPECT_TRUE(store.playListRows().empty());
    library::ViewIndexes views(store);
    EXPECT_TRUE(views.allTrackRefs().isEmpty());
    EXPECT_TRUE(views.artists().isEmpty());
    EXPECT_TRUE(views.playListNames().isEmpty());
    EXPECT_EQ(store.song(1), nullptr);
    EXPECT_EQ(store.songByPath(dir.filePath("gone/1.mp3")), nullptr);
    EXPECT_EQ(shown->size(), 30u) << "a list showing the songs keeps what it shows until it is rebuilt";
    const FileDump after = dumpFile(file());
    EXPECT_TRUE(after.rows.isEmpty()) << after.rows.join('\n').toStdString();
    // The store made this change itself, so it finds nothing to read again. The next key after
    // emptying is 1 again.
    EXPECT_FALSE(store.refresh());
    EXPECT_EQ(store.AddSong("/m/new.mp3", "New", "Song"), 1) << "an empty table starts again at 1";
}

TEST_F(Maintenance, EmptyingThatFailsAtTheFoldersDeletesNothing)
{
    fill(30);
    // The trigger makes the folder delete abort. The whole dump must then equal the one taken
    // before, so no table may lose rows and memory must stay in step with the file.
    test::OtherProgram(file()).exec("CREATE TRIGGER keepFolders BEFORE DELETE ON tblFolder "
                                    "BEGIN SELECT RAISE(ABORT, 'the folders stay'); END");
    const FileDump before = dumpFile(file());
    LibraryStore store(file());
    store.refresh();
    EXPECT_THROW(store.EmptyLibrary(), data::DataError);
    EXPECT_TRUE(dumpFile(file()).rows == before.rows);
    EXPECT_EQ(inMemory(store), songAndListRows()) << "the rows in memory stay the file's";
    EXPECT_EQ(library::ViewIndexes(store).allTrackRefs().size(), 30);
}

TEST_F(Maintenance, ResettingSetsEveryCountToZeroSoTop20IsEmpty)
{
    fill(30);
    LibraryStore store(file());
    store.refresh();
    // Guards the test: with counts of 1 to 5 from fill(), the top list is not empty before the
    // reset.
    ASSERT_FALSE(library::topPlayed(store.songs()).empty());
    store.ResetPlayCounts();

    EXPECT_TRUE(library::topPlayed(store.songs()).empty()) << "the \"[Top 20]\" view";
    for (const library::Song& song : store.songs())
        EXPECT_EQ(song.PlayCount, 0) << song.SongID;
    EXPECT_FALSE(store.refresh()) << "its own write: nothing read again";
    EXPECT_EQ(inMemory(store), songAndListRows());
    for (const QString& row : dumpFile(file()).rows) {
        if (row.startsWith("tblSong")) {
            EXPECT_TRUE(row.endsWith("|0")) << row.toStdString();
        }
    }

    // A second store reads the file from scratch, proving the zeros were written and not only held
    // in memory.
    LibraryStore fresh(file());
    fresh.refresh();
    EXPECT_TRUE(library::topPlayed(fresh.songs()).empty());
}

TEST_F(Maintenance, ResettingAnEmptyLibraryChangesNothing)
{
    LibraryStore store(file());
    store.refresh();
    EXPECT_NO_THROW(store.ResetPlayCounts());
    EXPECT_TRUE(dumpFile(file()).rows.isEmpty());
}

TEST_F(Maintenance, DeletingSongsKeepsTheLookupsOfThoseThatStay)
{
    // DeleteSongs receives key 42, which no song has. Deleting song 2 must leave path 2 resolving
    // to song 3, which shares it.
    fill(9); // songs 3, 6 and 9 repeat the paths of 2, 5 and 8
    LibraryStore store(file());
    store.refresh();
    const QString path2 = dir.filePath("gone/2.mp3");
    store.DeleteSongs({2, 5, 42}, {{5, 4}, {2, 3}});
    EXPECT_EQ(store.songByPath(path2)->SongID, 3) << "the next row of the path";
    EXPECT_EQ(store.song(5), nullptr);
    EXPECT_EQ(store.song(6)->SongID, 6);
    EXPECT_EQ(library::ViewIndexes(store).allTrackRefs(), QStringList({"1", "3", "4", "6", "7", "8", "9"}));
    for (const library::PlayListRow& row : store.playListRows()) {
        EXPECT_NE(row.SongID, 2);
        EXPECT_NE(row.SongID, 5);
    }
    EXPECT_EQ(inMemory(store), songAndListRows());
    EXPECT_FALSE(store.refresh());
}

TEST_F(Maintenance, ADeletionInStepsIsOneTransaction)
{
    // 600 songs make enough rows that one deletion takes several steps. A step of 0 ends as soon
    // as it has started, so step() keeps returning true while work remains.
    fill(600);
    const FileDump before = dumpFile(file());
    LibraryStore store(file());
    store.refresh();
    std::vector<qint64> doomed;
    for (qint64 id = 1; id <= 401; ++id) // song 402 repeats the path of song 401
        doomed.push_back(id);
    const QString played = store.song(500)->FilePath;
    {
        const auto deletion = store.beginDeleteSongs(doomed);
        ASSERT_TRUE(deletion->step(0)) << "a step ends once its time is up";
        EXPECT_TRUE(dumpFile(file()).rows == before.rows) << "nothing is committed between the steps";
        // The play is written inside the open deletion transaction, so it is rolled back together
        // with it.
        store.AddPlayCount(played); // a play meanwhile joins the transaction
        EXPECT_FALSE(store.refresh());
        EXPECT_NE(store.song(1), nullptr);
    } // gone without a commit: all rolled back, the play with it
    EXPECT_TRUE(dumpFile(file()).rows == before.rows);
    EXPECT_TRUE(store.refresh()) << "the rows in memory are read again";
    EXPECT_EQ(inMemory(store), songAndListRows());

    // commit() writes the file, but the rows in memory change only at finish(). An AddSong in
    // between must still be keyed 601. After finish, 600 - 401 + 1 = 200 songs remain.
    const auto deletion = store.beginDeleteSongs(doomed, {{10, 500}});
    int steps = 1;
    while (deletion->step(0))
        ++steps;
    EXPECT_GT(steps, 2);
    deletion->commit();
    EXPECT_NE(store.song(1), nullptr) << "the rows in memory follow at finish()";
    EXPECT_EQ(store.AddSong("/m/new.mp3", "New", "Song"), 601) << "new keys come after the deleted ones";
    deletion->finish();
    EXPECT_EQ(store.song(1), nullptr);
    EXPECT_EQ(store.songs().size(), 200u);
    EXPECT_EQ(store.songByPath(dir.filePath("gone/401.mp3"))->SongID, 402) << "the next row of the path";
    EXPECT_EQ(store.songByPath(dir.filePath("gone/500.mp3"))->SongID, 500);
    EXPECT_EQ(store.song(602), nullptr);
    EXPECT_EQ(store.song(601)->FilePath, "/m/new.mp3");
    EXPECT_EQ(inMemory(store), songAndListRows());
    EXPECT_FALSE(store.refresh());
}

TEST_F(Maintenance, ThePlayQueueAndTheCueListLoseTheSongsThatAreGone)
{
    {
        // Only songs 1 and 4 exist, so the refs "2" and "3" name gone songs, while any path is
        // kept.
        test::OtherProgram other(file());
        other.addSong(1, "/m/one.mp3", "A", "One");
        other.addSong(4, "/m/four.mp3", "A", "Four");
    }
    LibraryStore store(file());
    store.refresh();
    EXPECT_TRUE(library::isGoneSong("2", store));
    EXPECT_FALSE(library::isGoneSong("1", store));
    EXPECT_FALSE(library::isGoneSong("/m/gone.mp3", store)) << "a path is no song of the library";

    const QStringList queue = {"1", "/m/x.mp3", "2", "3", "4"};
    // Each case sets the current index. As "2" and "3" go, "4" moves from 4 to 2. A removed
    // current entry, at 2 or 3, leaves the index at 1, the last kept entry before it. Indexes -1,
    // 0 and 1 are unchanged.
    const struct {
        int current;
        int expected;
    } cases[] = {
        {-1, -1},
        {0, 0},
        {1, 1},
        {2, 1}, // the current entry went: the one after it comes next
        {3, 1},
        {4, 2},
    };
    for (const auto& c : cases) {
        core::HiddenList list;
        list.items = queue;
        list.ListIndex = c.current;
        library::dropGoneSongs(list, store);
        EXPECT_EQ(list.items, QStringList({"1", "/m/x.mp3", "4"}));
        EXPECT_EQ(list.ListIndex, c.expected) << "current " << c.current;
    }

    QListWidget shown;
    player::CueList cue;
    cue.lstCuedSongs = &shown;
    // The refs "2" and "3" are gone songs. Their captions must be removed from the widget in step
    // with the refs.
    for (const char* ref : {"2", "/m/x.mp3", "1", "3"})
        cue.AddFile(QString::fromLatin1(ref), QStringLiteral("caption ") + QLatin1String(ref));
    library::dropGoneSongs(cue, store);
    EXPECT_EQ(cue.lstCuedSongsPath.items, QStringList({"/m/x.mp3", "1"}));
    ASSERT_EQ(shown.count(), 2);
    EXPECT_EQ(shown.item(0)->text(), "caption /m/x.mp3");
    EXPECT_EQ(shown.item(1)->text(), "caption 1");
    EXPECT_TRUE(cue.CuePending);

    // After emptying, "1" is gone too. RemoveEntry(0) removes the path first, so the following
    // drop leaves the list empty.
    store.EmptyLibrary();
    cue.RemoveEntry(0);
    library::dropGoneSongs(cue, store);
    EXPECT_EQ(cue.ListCount(), 0);
    EXPECT_EQ(shown.count(), 0);
    EXPECT_FALSE(cue.CuePending) << "nothing left to play first";
}

// ---- Killed half-way ------------------------------------------------------
//
// The test starts this test program again as a child that runs one action on
// the file and stops inside its transaction, at a chosen statement once part
// of the work is done; the test then kills it (SIGKILL) and reads the file. The child's page
// cache is tiny, so changed pages already sit in the write-ahead log,
// uncommitted, when it dies.

constexpr const char* kChildVariable = "CORVANE_KILLED_ACTION"; // action, file, pipe: tab-separated
// The child works on this many rows, which is enough for each stop point to fall well inside its
// statement.
constexpr int kSongsForKill = 20000;

struct KillCase {
    const char* action;
    const char* statement; // where it stops: a statement starting so runs
    qint64 changes;        // once this many rows changed in the transaction
    qint64 steps;          // and then this many steps of the statement ran
};

// Lets gtest print a case by its action name.
void PrintTo(const KillCase& c, std::ostream* out)
{
    *out << c.action;
}

// The child matches action names exactly. Any name other than CleanUp or EmptyLibrary runs
// ResetPlayCounts.
const KillCase kKillCases[] = {
    {"CleanUp", "DELETE FROM tblSong", kSongsForKill / 2, 1}, // half of the songs deleted
    {"EmptyLibrary", "DELETE FROM tblPlayList", 1, 1},        // the songs and folders deleted, the playlists not yet
    {"ResetPlayCount", "UPDATE tblSong", 0, 20000},           // inside the one UPDATE
};

// Shared by both SQLite callbacks. baseChanges is the change total before the action, so only the
// action's own changes count.
struct StopPoint {
    sqlite3* db;
    qint64 baseChanges;
    KillCase when;
    int pipe;
    std::string statement; // the one running
    qint64 steps = 0;
};

// With SQLITE_TRACE_STMT the third argument is the statement. Its SQL text is recorded so the
// progress handler knows which statement is running.
int noteStatement(unsigned, void* context, void* stmt, void*)
{
    static_cast<StopPoint*>(context)->statement = sqlite3_sql(static_cast<sqlite3_stmt*>(stmt));
    return 0;
}

// Registered for every VM instruction. It returns 0 to continue until all conditions hold: an
// explicit transaction is open, the running SQL starts with the case's prefix (rfind at 0), enough
// rows have changed, and enough further calls have passed. It then signals the parent with one
// byte and blocks forever with the transaction open.
int stopInsideTheTransaction(void* context)
{
    auto* stop = static_cast<StopPoint*>(context);
    if (sqlite3_get_autocommit(stop->db) || stop->statement.rfind(stop->when.statement, 0) != 0)
        return 0;
    // For CleanUp, for example, this waits until 10000 rows have changed since the start.
    if (sqlite3_total_changes64(stop->db) - stop->baseChanges < stop->when.changes)
        return 0;
    // For ResetPlayCount, with 0 changes required, this counts 20000 instruction callbacks inside
    // the UPDATE.
    if (++stop->steps < stop->when.steps)
        return 0;
    const char byte = 'k';
    (void)!::write(stop->pipe, &byte, 1);
    for (;;)
        ::pause();
}

TEST(KilledChild, RunsAnActionUntilItIsKilled)
{
    // Runs only in the re-executed child. The variable carries the action, the file and the write
    // end's descriptor number.
    const QByteArray task = qgetenv(kChildVariable);
    if (task.isEmpty())
        GTEST_SKIP() << "the process that Killed.* starts and kills; it runs only then";
    const QList<QByteArray> parts = task.split('\t');
    ASSERT_EQ(parts.size(), 3);
    const QByteArray action = parts[0];
    const QString file = QFile::decodeName(parts[1]);
    const KillCase* when = nullptr;
    for (const KillCase& c : kKillCases)
        if (action == c.action)
            when = &c;
    ASSERT_NE(when, nullptr);

    LibraryStore store(file);
    store.refresh();
    sqlite3* db = data::Database::open(file)->handle();
    sqlite3_exec(db, "PRAGMA cache_size = 4", nullptr, nullptr, nullptr);
    // The change total is read before the action starts, so the threshold counts the action's
    // changes only.
    StopPoint stop{db, sqlite3_total_changes64(db), *when, parts[2].toInt(), {}};
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT, noteStatement, &stop);
    sqlite3_progress_handler(db, 1, stopInsideTheTransaction, &stop);

    if (action == "CleanUp") {
        library::LibraryCleanUp::Options options;
        options.mounts = {"/nonexistent/fstab", "/nonexistent/mountinfo", "corvane-test-user"};
        library::LibraryCleanUp cleanUp(store, options);
        QSignalSpy done(&cleanUp, &library::LibraryCleanUp::finished);
        cleanUp.start();
        // Normally never returns, because the handler blocks in pause() and the parent kills the
        // process.
        done.wait(60000);
    } else if (action == "EmptyLibrary") {
        store.EmptyLibrary();
    } else {
        store.ResetPlayCounts();
    }
    // Reaching this line means the action finished without meeting its stop point, so the parent
    // reads no byte.
    FAIL() << action.constData() << " ended before it could be killed";
}

class Killed : public Maintenance, public ::testing::WithParamInterface<KillCase> {};

TEST_P(Killed, HalfWayLeavesTheFileAsBeforeAndWhole)
{
    fill(kSongsForKill);
    const FileDump before = dumpFile(file());
    ASSERT_EQ(before.integrity, "ok");

    int pipe[2];
    // Both ends are close-on-exec. Only the write end is then made inheritable, so the child holds
    // just that end under the number passed in the variable.
    ASSERT_EQ(::pipe2(pipe, O_CLOEXEC), 0);
    ::fcntl(pipe[1], F_SETFD, 0); // the child keeps its end
    const std::string variable = std::string(kChildVariable) + "=" + GetParam().action + "\t" +
                                 QFile::encodeName(file()).toStdString() + "\t" + std::to_string(pipe[1]);
    std::vector<char*> env;
    for (char** e = environ; *e; ++e)
        env.push_back(*e);
    env.push_back(const_cast<char*>(variable.c_str()));
    env.push_back(nullptr);
    std::string filter = "--gtest_filter=KilledChild.RunsAnActionUntilItIsKilled";
    // Re-runs this same test binary, filtered to the child test.
    char exe[] = "/proc/self/exe";
    char* argv[] = {exe, filter.data(), nullptr};

    const pid_t child = ::fork();
    if (child == 0) {
        // The child's output is discarded. If execve fails, _exit(127) avoids running the forked
        // copy's exit handlers.
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, STDOUT_FILENO);
        ::execve(exe, argv, env.data());
        ::_exit(127);
    }
    ASSERT_GT(child, 0);
    ::close(pipe[1]);
    pollfd ready{pipe[0], POLLIN, 0};
    char byte = 0;
    const bool stopped = ::poll(&ready, 1, 60000) == 1 && ::read(pipe[0], &byte, 1) == 1;
    ::close(pipe[0]);
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(stopped) << "the child did not reach the middle of its transaction (status " << status << ")";
    // Death by SIGKILL shows the child was stopped mid-transaction rather than having exited on
    // its own.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    // A fresh connection recovers the file. Integrity, row count and every row must match the
    // state before.
    const FileDump after = dumpFile(file());
    EXPECT_EQ(after.integrity, "ok");
    EXPECT_EQ(after.rows.size(), before.rows.size());
    EXPECT_TRUE(after.rows == before.rows) << "the file changed";
    LibraryStore store(file()); // and the program reads it as before
    store.refresh();
    EXPECT_EQ(store.songs().size(), std::size_t(kSongsForKill));
}

// Each instance is named after its action.
INSTANTIATE_TEST_SUITE_P(Actions, Killed, ::testing::ValuesIn(kKillCases),
                         [](const ::testing::TestParamInfo<KillCase>& info) { return info.param.action; });

} // namespace
