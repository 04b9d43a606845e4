// The history with 100,000 entries: recording one more (the repeat test
// included) and filling the address bar's drop-down.
#include "data/DataControl.h"
#include "data/Database.h"
#include "data/Schema.h"
#include "web/AddressBar.h"
#include "web/History.h"

#include <QComboBox>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <memory>

using namespace corvane;

namespace {

constexpr int kEntries = 100000;

// A program folder whose history holds 100,000 entries after the settings
// rows: every tenth a song, the rest pages.
struct BigHistory {
    QTemporaryDir dir;
    QWidget surface;
    web::AddressBar bar{&surface, [] {}};
    data::DataControl datHistory;
    web::History history{bar, {}}; // no web tabs

    BigHistory()
    {
        data::createMissingDatabaseFiles(dir.path());
        datHistory.setDatabaseName(dir.filePath(data::kHistoryFile));
        auto db = data::Database::open(datHistory.DatabaseName());
        data::Transaction t(*db);
        QSqlQuery& q = db->prepared("INSERT INTO tblHistory (HistoryID, HistoryType, HistoryText) VALUES (?, ?, ?)");
        for (int i = 1; i <= kEntries; ++i) {
            const bool song = i % 10 == 0;
            q.bindValue(0, 20 + i);
            q.bindValue(1, song ? "Music" : "Web");
            q.bindValue(2, song ? QString("/home/user/Music/Artist %1 - Title %2.mp3").arg(i % 100).arg(i % 1000 + 1)
                                : QString("http://www.site%1.example/page/%2.html").arg(i % 977).arg(i));
            q.exec();
        }
        t.commit();
        history.attach({&datHistory, [] { return true; }, [] { return 0; }, nullptr, nullptr});
    }
};

void BM_AddSiteToHistory_100k(benchmark::State& state)
{
    BigHistory big;
    int n = 0;
    big.history.AddSiteToHistory("http://warm.example/", "Web"); // the texts read once
    for (auto _ : state)
        big.history.AddSiteToHistory(QString("http://new.example/%1").arg(++n), "Web");
}
BENCHMARK(BM_AddSiteToHistory_100k)->Unit(benchmark::kMicrosecond);

// The first entry of a run reads every text of the table once.
void BM_AddSiteToHistory_100k_First(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto big = std::make_unique<BigHistory>();
        state.ResumeTiming();
        big->history.AddSiteToHistory("http://first.example/", "Web");
        state.PauseTiming();
        big.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AddSiteToHistory_100k_First)->Unit(benchmark::kMillisecond)->Iterations(3);

// The "Web" drop-down: 90,000 pages.
void BM_PopulateHistory_100k(benchmark::State& state)
{
    BigHistory big;
    for (auto _ : state)
        big.history.PopulateHistory("Web");
    state.counters["items"] = big.bar.cmbAddress->count();
}
BENCHMARK(BM_PopulateHistory_100k)->Unit(benchmark::kMillisecond);

} // namespace
