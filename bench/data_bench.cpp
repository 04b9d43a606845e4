// Record-set figures for a large library: a refresh plus a full walk of
// 100,000 songs, and adding 10,000 rows one AddNew/Update pair at a time.
#include "data/DataControl.h"
#include "data/Database.h"
#include "data/Schema.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace corvane::data;

namespace {

// Adds one song through the record set; the artist cycles through 500 names (id % 500), so id 1234
// gets "Artist 234", both in its artist field and in its path.
void addSong(RecordSet& rs, qint64 id)
{
    rs.AddNew();
    rs.SetField("SongID", id);
    rs.SetField("FilePath", QStringLiteral("/home/user/Music/Artist %1/Album/Artist %1 - Title %2.mp3").arg(id % 500).arg(id));
    rs.SetField("artist", QStringLiteral("Artist %1").arg(id % 500));
    rs.SetField("title", QStringLiteral("Title %1").arg(id));
    rs.Update();
}

void BM_RefreshAndWalk100k(benchmark::State& state)
{
    QTemporaryDir dir;
    createMissingDatabaseFiles(dir.path());
    DataControl dat(dir.filePath(kMediaFile), "SELECT * from tblSong");
    // The record set is opened over the still empty table before the 100,000 songs are added
    // through it.
    dat.Refresh();
    {
        auto db = Database::open(dir.filePath(kMediaFile));
        // All 100,000 adds run inside one transaction, committed when they are done.
        Transaction t(*db);
        for (qint64 id = 1; id <= 100000; ++id)
            addSong(dat.Recordset(), id);
        t.commit();
    }
    for (auto _ : state) {
        // Each round refreshes first, so the timed walk includes reading the rows again.
        dat.Refresh();
        auto& rs = dat.Recordset();
        qint64 sum = 0;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            sum += rs.Fields("SongID").toLongLong() + rs.Fields("FilePath").toString().size();
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_RefreshAndWalk100k)->Unit(benchmark::kMillisecond);

void BM_Add10kRows(benchmark::State& state)
{
    for (auto _ : state) {
        // Each round gets a fresh empty database; setting it up is untimed, so only the 10,000
        // adds are measured.
        state.PauseTiming();
        QTemporaryDir dir;
        createMissingDatabaseFiles(dir.path());
        DataControl dat(dir.filePath(kMediaFile), "SELECT * from tblSong");
        dat.Refresh();
        state.ResumeTiming();
        for (qint64 id = 1; id <= 10000; ++id)
            addSong(dat.Recordset(), id);
    }
}
BENCHMARK(BM_Add10kRows)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    // Widgets draw offscreen: the import's window runs without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // QApplication takes the arguments it knows first; the benchmark library parses what is left.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
