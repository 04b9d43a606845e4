// Import figures on a library of 100,000 songs: a generated tree of 20,000
// media files walked and added end to end through the "Add Media" window
// (items per second: files per second), and the lookup of a file handed to
// the program, for a path the library lacks and for one it holds.
#include "data/Database.h"
#include "data/Schema.h"
#include "library/import/SongWriter.h"
#include "library/store/LibraryStore.h"
#include "library/addmedia/frmAddMedia.h"
#include "support/MediaTree.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <benchmark/benchmark.h>
#include <optional>

using namespace corvane;

namespace {

constexpr int kLibrarySongs = 100000;
constexpr int kTreeFiles = 20000;

QString libraryPath(qint64 id)
{
    return QStringLiteral("/home/user/Music/Artist %1/Album/Artist %1 - Title %2.mp3").arg(id % 500).arg(id);
}

// A media database file holding 100,000 songs.
struct Library {
    QTemporaryDir dir;
    QString mediaFile;

    Library()
    {
        data::createMissingDatabaseFiles(dir.path());
        mediaFile = dir.filePath(data::kMediaFile);
        auto db = data::Database::open(mediaFile);
        data::Transaction transaction(*db);
        QSqlQuery& insert = db->prepared("INSERT INTO tblSong (SongID, FilePath, artist, title) VALUES (?, ?, ?, ?)");
        for (qint64 id = 1; id <= kLibrarySongs; ++id) {
            insert.bindValue(0, id);
            insert.bindValue(1, libraryPath(id));
            insert.bindValue(2, QStringLiteral("Artist %1").arg(id % 500));
            insert.bindValue(3, QStringLiteral("Title %1").arg(id));
            insert.exec();
        }
        insert.finish();
        transaction.commit();
    }

    qint64 count()
    {
        QSqlQuery& q = data::Database::open(mediaFile)->prepared("SELECT COUNT(*) FROM tblSong");
        q.exec();
        const qint64 n = q.next() ? q.value(0).toLongLong() : -1;
        q.finish();
        return n;
    }
};

void walk(library::frmAddMedia& window)
{
    window.cmdGetFiles_Click();
    window.tmrSearch.stop();
    for (int tick = 1; tick <= 5; ++tick)
        window.tmrSearch_Timer();
}

void BM_ImportFolder20k(benchmark::State& state)
{
    Library library;
    QTemporaryDir music;
    test::makeMediaTree(music.path(), kTreeFiles);
    int reloads = 0;
    library::frmAddMedia::Hooks hooks;
    hooks.reloadLists = [&] { ++reloads; };
    // The main window's store, loaded already as it is in the program.
    library::LibraryStore store(library.mediaFile);
    store.refresh();
    library::frmAddMedia window(library::songWriterOver([&]() -> library::LibraryStore& { return store; }),
                                library.mediaFile, std::move(hooks));
    window.Form_Load();
    window.setDir1Path(music.path());
    walk(window); // a warm cache
    for (auto _ : state) {
        walk(window);
        window.imgAddAllOver_Click();
        state.PauseTiming();
        if (library.count() != kLibrarySongs + kTreeFiles)
            state.SkipWithError("the import did not add every file");
        data::Database::open(library.mediaFile)->exec(QStringLiteral("DELETE FROM tblSong WHERE SongID > %1").arg(kLibrarySongs));
        store.refresh(); // the clean-up was someone else's write
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kTreeFiles);
    state.counters["reloads"] = benchmark::Counter(reloads, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ImportFolder20k)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

// held: the path is in the library, so its play count is written too.
// batch: the files of one hand-over share a transaction (else each play
// count is a commit of its own).
void BM_AlreadyInLibrary100k(benchmark::State& state)
{
    Library library;
    auto songs = library::openSongWriter(library.mediaFile);
    const bool held = state.range(0) == 1;
    std::optional<library::ImportScope> batch;
    if (state.range(1) == 1)
        batch.emplace(*songs);
    qint64 i = 0;
    for (auto _ : state) {
        const QString path = held ? libraryPath(1 + (i * 7919) % kLibrarySongs)
                                  : QStringLiteral("/home/user/Music/Handed over/Song %1.mp3").arg(i);
        if (songs->AlreadyInLibrary(path) != held)
            state.SkipWithError("wrong answer");
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AlreadyInLibrary100k)
    ->ArgNames({"held", "batch"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

} // namespace
