// The library's maintenance on the generated library of 100,000 songs, whose
// files are real (empty) files but for every tenth, with 1,000 paths stored
// twice. Each round starts from a copy of that file, read into a fresh store.
//   BM_CleanUp_100k         the clean-up from its start to the store's lists
//                           made again: the files searched on the worker,
//                           the rows deleted and repointed in one
//                           transaction; longest_stretch_ms is the longest
//                           time the program thread went without handling
//                           its events (_cpu_ms: the processor time it
//                           spent in that stretch, which a busy machine
//                           does not stretch)
//   BM_EmptyLibrary_100k    songs, folders and playlists deleted together,
//                           the lists made again
//   BM_ResetPlayCount_100k  every play count back to 0
#include "library/GeneratedLibrary.h"
#include "library/maintenance/LibraryCleanUp.h"
#include "library/store/LibraryStore.h"
#include "library/views/ViewIndexes.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <ctime>
#include <memory>
#include <benchmark/benchmark.h>

using namespace corvane;

namespace {

constexpr int kDoubled = 1000;
constexpr int kMissingEvery = 10;

// The generated library as it was made, and the working copy each round
// starts from.
class MaintenanceLibrary {
public:
    MaintenanceLibrary()
    {
        static QTemporaryDir music;
        static const bench::GeneratedLibrary pristine(
            {music.path(), kMissingEvery, kDoubled, /*asProgramFolder=*/false});
        pristine_ = pristine.mediaFile();
    }

    // A fresh copy of the file, read into a store (not timed by the callers).
    library::LibraryStore& fresh()
    {
        store.reset();
        const QString file = work.filePath(QStringLiteral("dbMedia.mdb"));
        for (const char* end : {"", "-wal", "-shm"})
            QFile::remove(file + QLatin1String(end));
        QFile::copy(pristine_, file);
        store = std::make_unique<library::LibraryStore>(file);
        store->refresh();
        return *store;
    }

    // What the lists take from the store at a reload.
    static void makeLists(library::LibraryStore& store)
    {
        library::ViewIndexes views(store);
        benchmark::DoNotOptimize(views.allTrackRefs().size());
        benchmark::DoNotOptimize(views.artists().size());
        benchmark::DoNotOptimize(views.playListNames().size());
    }

    std::unique_ptr<library::LibraryStore> store;

private:
    QTemporaryDir work;
    QString pristine_;
};

// The processor time of the program thread: a stretch measured in it leaves
// out the time other programs on the machine took the processor.
double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

void BM_CleanUp_100k(benchmark::State& state)
{
    MaintenanceLibrary library;
    double longest = 0;
    double longestCpu = 0;
    qint64 removed = 0;
    qint64 found = 0;
    for (auto _ : state) {
        library::LibraryStore& store = library.fresh();
        library::LibraryCleanUp cleanUp(store);
        QEventLoop loop;
        // The program thread's heartbeat: the gap between two ticks is how
        // long it went without coming back to its events.
        QTimer beat;
        beat.setTimerType(Qt::PreciseTimer);
        beat.setInterval(1);
        QElapsedTimer sinceBeat;
        double gap = 0;
        double cpuAtBeat = threadCpuMs();
        double cpuGap = 0;
        QObject::connect(&beat, &QTimer::timeout, [&] {
            gap = std::max(gap, double(sinceBeat.nsecsElapsed()) / 1e6);
            sinceBeat.restart();
            const double cpu = threadCpuMs();
            cpuGap = std::max(cpuGap, cpu - cpuAtBeat);
            cpuAtBeat = cpu;
        });
        QObject::connect(&cleanUp, &library::LibraryCleanUp::finished, [&](const library::CleanUpResult& result) {
            removed = result.duplicatesRemoved;
            found = result.duplicatesFound;
            // The reload is an event of its own, as the window's is.
            QTimer::singleShot(0, [&] {
                MaintenanceLibrary::makeLists(store);
                loop.quit();
            });
        });
        QElapsedTimer clock;
        clock.start();
        sinceBeat.start();
        cpuAtBeat = threadCpuMs();
        beat.start();
        cleanUp.start();
        loop.exec();
        const double seconds = double(clock.nsecsElapsed()) / 1e9;
        beat.stop();
        state.SetIterationTime(seconds);
        longest = std::max(longest, gap);
        longestCpu = std::max(longestCpu, cpuGap);
    }
    state.counters["longest_stretch_ms"] = longest;
    state.counters["longest_stretch_cpu_ms"] = longestCpu;
    if (removed != bench::kSongs / kMissingEvery || found != kDoubled)
        state.SkipWithError("the clean-up did not remove what it should");
}
BENCHMARK(BM_CleanUp_100k)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_EmptyLibrary_100k(benchmark::State& state)
{
    MaintenanceLibrary library;
    for (auto _ : state) {
        state.PauseTiming();
        library::LibraryStore& store = library.fresh();
        state.ResumeTiming();
        store.EmptyLibrary();
        MaintenanceLibrary::makeLists(store);
        state.PauseTiming();
        if (!store.songs().empty())
            state.SkipWithError("the library is not empty");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EmptyLibrary_100k)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_ResetPlayCount_100k(benchmark::State& state)
{
    MaintenanceLibrary library;
    for (auto _ : state) {
        state.PauseTiming();
        library::LibraryStore& store = library.fresh();
        state.ResumeTiming();
        store.ResetPlayCounts();
    }
}
BENCHMARK(BM_ResetPlayCount_100k)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace
