// Playlist files on the generated library of 100,000 songs (5,000 artists)
// whose 60 playlists hold 100,000 entries in all:
//   BM_ImportPlaylist1000_100k  a file of 1,000 lines (900 found exactly, 50
//                               near matches, 50 missing) imported as a new
//                               playlist: read, every line searched, the
//                               rows written; the counters shown as a
//                               window would (events run), with the
//                               longest time between two showings
//   BM_BackUpAll_100k           every playlist backed up into a folder
#include "library/GeneratedLibrary.h"
#include "library/store/LibraryStore.h"
#include "library/playlistfiles/PlayListBackUp.h"
#include "library/playlistfiles/PlayListImport.h"
#include "support/FakeDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace corvane;

namespace {

constexpr int kPlayLists = 60;
constexpr int kEntries = 100000;

// The library, made once for both figures, and its store read as the
// program reads it at its start.
struct Library {
    bench::GeneratedLibrary generated{kPlayLists, kEntries};
    library::LibraryStore store{generated.mediaFile()};

    Library() { store.refresh(); }

    static Library& get()
    {
        static Library library;
        return library;
    }
};

// 900 lines that name a song exactly, 50 whose title is cut short (a near
// match: the song's artist, its title holding the line's), 50 that name
// no song, mixed.
QByteArray playListFile()
{
    QByteArray text;
    int exact = 0;
    for (int i = 0; i < 1000; ++i) {
        QString line;
        if (i % 20 == 0) {
            // Song s's title less its last digit, by s's artist; no song of
            // that artist has that title itself.
            int s = 10000 + i * 89;
            while ((s / 10) % bench::kGeneratedArtists == s % bench::kGeneratedArtists)
                ++s;
            line = bench::generatedArtist(s) + " - " + bench::generatedTitle(s / 10);
        } else if (i % 20 == 1) {
            line = QStringLiteral("Nobody %1 - Nothing %1").arg(i);
        } else {
            const int id = 1 + (++exact * 104729) % bench::kGeneratedSongs;
            line = bench::generatedArtist(id) + " - " + bench::generatedTitle(id);
        }
        text += line.toUtf8() + "\r\n";
    }
    return text + "\r\n";
}

void BM_ImportPlaylist1000_100k(benchmark::State& state)
{
    Library& library = Library::get();
    QTemporaryDir dir;
    const QString path = dir.filePath("Imported.mpl");
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(playListFile());
    }
    test::FakeDialogs dialogs; // the message at the end answered at once
    QElapsedTimer sinceShown;
    qint64 longestGap = 0;
    int shown = 0;
    library::PlayListImport import([&]() -> library::LibraryStore& { return library.store; },
                                   {[&](const library::ImportProgress&) {
                                        if (shown++ > 0)
                                            longestGap = std::max(longestGap, sinceShown.elapsed());
                                        QCoreApplication::processEvents();
                                        sinceShown.start();
                                    },
                                    {}, {}, nullptr});
    for (auto _ : state) {
        sinceShown.start();
        const library::ImportResult result = import.AddPlayList(path);
        longestGap = std::max(longestGap, sinceShown.elapsed()); // to the end
        state.PauseTiming();
        if (result.outcome != library::ImportOutcome::Added || result.songs.size() != 950 ||
            result.missing.size() != 50) {
            state.SkipWithError("the playlist was not imported as made");
            break;
        }
        library.store.DeletePlayList(result.name);
        state.ResumeTiming();
    }
    state.counters["shown_per_import"] = double(shown) / double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["longest_unshown_ms"] = double(longestGap);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ImportPlaylist1000_100k)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BackUpAll_100k(benchmark::State& state)
{
    Library& library = Library::get();
    QTemporaryDir dir;
    const QString folder = dir.filePath("BackUp");
    test::FakeDialogs dialogs;
    library::PlayListBackUp backUp([&]() -> library::LibraryStore& { return library.store; });
    for (auto _ : state) {
        const library::BackUpResult result = backUp.BackUpAll(folder);
        if (!result.allBackedUp || result.written.size() != kPlayLists) {
            state.SkipWithError("not every playlist was backed up");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_BackUpAll_100k)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
