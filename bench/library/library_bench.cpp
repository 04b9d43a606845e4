// The music page's lists on a generated library: 100,000 songs by 5,000
// artists (names equal but for case among them), play counts with many
// ties, 60 playlists of 200 tracks. Each figure includes the events that
// follow it (the views laying out and painting their rows).
//   BM_LibraryFirstLoad_100k the first load in a fresh process, as at the
//                           program's start: the file opened and read,
//                           every list filled (each round a process of its
//                           own, timed inside it)
//   BM_LibraryLoad_100k     the load from the file again in one process:
//                           every list filled
//   BM_Command1_100k        the reload of every list after a play was counted
//                           (after_play_ms) or a song added (after_add_ms)
//   BM_LibraryClick_100k    a click on "[Top 20]", a playlist, an artist, or
//                           the artist of 50,000 songs, on the library with
//                           such an artist (every second song is by it)
//   BM_DoubleClickToPlaying a double-click on a song of the library to the
//                           engine playing it (its file a real MP3)
//   BM_HandOver1000Files    a later start's 1,000 new files: cued, added to
//                           the library, the lists built again, to the reply
#include "BenchSupport.h"
#include "GeneratedLibrary.h"
#include "app/handover/HandOver.h"
#include "app/handover/MusicTargets.h"
#include "platform/instance/CommandSocket.h"
#include "data/Schema.h"
#include "library/page/LibraryPart.h"
#include "library/store/LibraryStore.h"
#include "library/views/ListModels.h"
#include "platform/instance/CommandSocket.h"
#include "platform/media/GstMciEngine.h"
#include "player/Media.h"
#include "player/PlayerPart.h"
#include "support/MusicPageParts.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListView>
#include <QListWidget>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <future>
#include <vector>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace corvane;

namespace {

constexpr int kSongs = bench::kGeneratedSongs;
constexpr int kPlayLists = 60;
constexpr int kPlayListLength = 200;

// The generated library the music page shows; made once per process.
const bench::GeneratedLibrary& library100k()
{
    static const bench::GeneratedLibrary library(kPlayLists, kPlayLists * kPlayListLength);
    return library;
}

// The same with every second song by one artist.
constexpr int kBigArtistSongs = kSongs / 2;
const bench::GeneratedLibrary& libraryWithBigArtist()
{
    static const bench::GeneratedLibrary library(bench::LibraryShape{.asProgramFolder = false,
                                                                     .playLists = kPlayLists,
                                                                     .entries = kPlayLists * kPlayListLength,
                                                                     .bigArtistEvery = kSongs / kBigArtistSongs});
    return library;
}

// The music page on the screen (offscreen), without the rest of the window,
// on the program folder CORVANE_HOME names.
class MusicPage : public test::MusicPageParts {
public:
    MusicPage() : MusicPage(&library100k()) {}
    explicit MusicPage(const bench::GeneratedLibrary* generated)
    {
        if (generated)
            generated->makeHome();
        surface.resize(1024, 740);
        fraMusicTab->setGeometry(200, 96, 800, 560);
        library.lists.lstPlayLists->setGeometry(8, 8, 250, 200);
        library.lists.lstArtists->setGeometry(266, 8, 250, 200);
        library.lists.lstTracks->setGeometry(8, 225, 508, 200);
        fraControls->setGeometry(8, 440, 780, 110);
        player.progress.tmrPlay.stop();
        surface.show();
        QCoreApplication::processEvents();
    }

    void click(QListView* list, int row)
    {
        library::setListIndex(list, row);
        if (list == library.lists.lstPlayLists)
            library.lstPlayLists_Click();
        else
            library.lstArtists_Click();
        QCoreApplication::processEvents();
    }
};

// The first load of a process of its own, run by BM_LibraryFirstLoad_100k:
// the page shown empty as the window is before its load, then the load
// timed. Prints the milliseconds it took and the processor time the process
// spent in them (all its threads), or nothing when the lists are not full.
constexpr char kFirstLoadChild[] = "--first-load-child";

int firstLoadChild()
{
    MusicPage page(nullptr);
    QElapsedTimer clock;
    const double cpuBefore = bench::processCpuSeconds();
    clock.start();
    page.library.Command1();
    QCoreApplication::processEvents();
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    const double cpuMs = 1000 * (bench::processCpuSeconds() - cpuBefore);
    if (page.library.lists.lstTracks->model()->rowCount() != kSongs)
        return 1;
    std::printf("%.3f %.3f\n", ms, cpuMs);
    return 0;
}

void BM_LibraryFirstLoad_100k(benchmark::State& state)
{
    library100k().makeHome(); // the child inherits it
    double cpuMs = 0;
    for (auto _ : state) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kFirstLoadChild)});
        QList<QByteArray> figures;
        if (child.waitForFinished(120000) && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0)
            figures = child.readAllStandardOutput().trimmed().split(' ');
        bool ok = figures.size() == 2;
        const double ms = ok ? figures[0].toDouble(&ok) : 0;
        if (!ok) {
            state.SkipWithError("the load in a fresh process failed");
            break;
        }
        cpuMs += figures[1].toDouble();
        state.SetIterationTime(ms / 1000);
    }
    if (state.iterations() > 0)
        state.counters["cpu_ms"] = cpuMs / double(state.iterations());
}
BENCHMARK(BM_LibraryFirstLoad_100k)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_LibraryLoad_100k(benchmark::State& state)
{
    MusicPage page;
    for (auto _ : state) {
        state.PauseTiming(); // as at the program's start: nothing read yet
        page.library.closeStore();
        library::setListItems(page.library.lists.lstTracks, {});
        page.library.lstMaybe.Clear();
        state.ResumeTiming();
        page.library.Command1();
        QCoreApplication::processEvents();
    }
    if (library::listItems(page.library.lists.lstTracks).size() != kSongs)
        state.SkipWithError("the tracks are not all listed");
}
BENCHMARK(BM_LibraryLoad_100k)->Unit(benchmark::kMillisecond);

// Rounds take turns: a play counted, then a song added (by a known artist
// or, every other time, by a new one).
void BM_Command1_100k(benchmark::State& state)
{
    MusicPage page;
    page.library.Command1();
    QCoreApplication::processEvents();
    library::LibraryStore& store = page.library.store();
    double spent[2] = {};
    int rounds[2] = {};
    int n = 0;
    for (auto _ : state) {
        const int kind = n % 2;
        if (kind == 0) {
            store.AddPlayCount(store.songs()[std::size_t((n * 7919) % kSongs)].FilePath);
        } else {
            const QString artist = n % 4 == 1 ? bench::artistOf(n) : QStringLiteral("New Artist %1").arg(n);
            store.AddSong(QStringLiteral("/home/user/Music/new/%1 - Song %2.mp3").arg(artist).arg(n), artist,
                          QStringLiteral("Song %1").arg(n));
        }
        QElapsedTimer clock;
        clock.start();
        page.library.Command1();
        QCoreApplication::processEvents();
        const double seconds = double(clock.nsecsElapsed()) / 1e9;
        state.SetIterationTime(seconds);
        spent[kind] += seconds;
        ++rounds[kind];
        ++n;
    }
    const char* names[] = {"after_play_ms", "after_add_ms"};
    for (int k = 0; k < 2; ++k)
        if (rounds[k])
            state.counters[names[k]] = 1000 * spent[k] / rounds[k];
}
BENCHMARK(BM_Command1_100k)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_LibraryClick_100k(benchmark::State& state)
{
    MusicPage page(&libraryWithBigArtist());
    page.library.Command1();
    QCoreApplication::processEvents();
    library::MusicLists& lists = page.library.lists;
    const QStringList views = library::listItems(lists.lstPlayLists);
    const int top20 = int(views.indexOf("  [Top 20]"));
    constexpr int kKinds = 4;
    double spent[kKinds] = {};
    int clicks[kKinds] = {};
    int n = 0;
    for (auto _ : state) {
        const int kind = n % kKinds;
        const int turn = n / kKinds;
        // An artist of those the view before listed (an artist is looked
        // for in the whole library, whatever the view).
        const QStringList artists = library::listItems(lists.lstArtists);
        const int bigArtist = int(artists.indexOf(bench::kBigArtist));
        if (kind == 3 && bigArtist < 0) {
            state.SkipWithError("the artist of many songs is not listed");
            break;
        }
        QElapsedTimer clock;
        clock.start();
        if (kind == 0)
            page.click(lists.lstPlayLists, top20);
        else if (kind == 1)
            page.click(lists.lstPlayLists, 3 + turn % kPlayLists);
        else if (kind == 2)
            page.click(lists.lstArtists, 1 + turn % (int(artists.size()) - 1));
        else
            page.click(lists.lstArtists, bigArtist);
        const double seconds = clock.nsecsElapsed() / 1e9;
        state.SetIterationTime(seconds);
        spent[kind] += seconds;
        ++clicks[kind];
        if (kind == 3 && lists.lstTracks->model()->rowCount() != kBigArtistSongs) {
            state.SkipWithError("the artist's songs are not all listed");
            break;
        }
        ++n;
    }
    const char* names[kKinds] = {"top20_ms", "playlist_ms", "artist_ms", "artist_50k_ms"};
    for (int k = 0; k < kKinds; ++k)
        if (clicks[k])
            state.counters[names[k]] = 1000 * spent[k] / clicks[k];
}
BENCHMARK(BM_LibraryClick_100k)->UseManualTime()->Unit(benchmark::kMillisecond);

double msSince(const QElapsedTimer& clock)
{
    return double(clock.nsecsElapsed()) / 1e6;
}

// From the double-click until the engine answers "playing" for the song's
// alias: the queue taken from the view, the SongID's file found, the file
// opened and started, the play counted. The library's songs name files
// that are not there, so a few songs with real files join it for the
// figure (and leave it after). The first start in a process loads the
// plugins: reported apart.
void BM_DoubleClickToPlaying(benchmark::State& state)
{
    platform::GstMciEngine engine;
    platform::setMciEngine(&engine);
    {
        MusicPage page;
        library::LibraryStore& store = page.library.store();
        std::vector<qint64> added;
        for (const char* name : {"one.mp3", "two.mp3", "three.mp3", "four.mp3"})
            added.push_back(store.AddSong(bench::mp3(name, 20.0), QStringLiteral("Real"), QString::fromLatin1(name)));
        page.library.Command1();
        QCoreApplication::processEvents();
        player::PlayerPart& player = page.player;
        const auto playRow = [&](int row) {
            page.ListMaybeChanged = true; // a new view: the queue is taken again
            library::setListIndex(page.library.lists.lstTracks, row);
            page.library.lstTracks_DblClick();
            return Media::MciGetMode(player.CurrentAlias) == QLatin1String("playing");
        };
        QElapsedTimer clock;
        clock.start();
        if (!playRow(kSongs))
            state.SkipWithError("the song does not play");
        state.counters["first_start_ms"] = msSince(clock);
        player.imgStopOver_Click();

        double untilMoving = 0;
        int n = 0;
        for (auto _ : state) {
            const int row = kSongs + n++ % int(added.size());
            clock.start();
            const bool playing = playRow(row);
            state.SetIterationTime(clock.nsecsElapsed() / 1e9);
            if (!playing) {
                state.SkipWithError("the song does not play");
                break;
            }
            QElapsedTimer moving;
            moving.start();
            while (Media::MciGetPosition(player.CurrentAlias) <= 0 && moving.elapsed() < 5000)
                ;
            untilMoving += msSince(moving);
            player.imgStopOver_Click();
        }
        if (state.iterations() > 0)
            state.counters["then_until_position_moves_ms"] = untilMoving / double(state.iterations());
        for (const qint64 SongID : added)
            store.DeleteSong(SongID);
        Media::MciCloseAll();
    }
    platform::setMciEngine(nullptr);
}
BENCHMARK(BM_DoubleClickToPlaying)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// A later start hands 1,000 new files to the running copy: from the send to
// the reply, the command read, every file put on the open-with list, cued
// and added to the library (one transaction), and the lists built again.
class MusicPageCommands : public app::CommandTargets {
public:
    explicit MusicPageCommands(MusicPage& page) : music(page.player, page.library) {}
    void ActivateWindow() override {}
    void setAddressText(const QString&) override {}
    void openAddress(const QString&) override {}
    void startMediaFiles() override { music.startMediaFiles(); }
    void endMediaFiles() override { music.endMediaFiles(); }
    void AddOpenWith(const QString& path) override { music.AddOpenWith(path); }
    void CueFile(const QString& path, const QString& caption) override { music.CueFile(path, caption); }
    library::FileAdded AddMediaFromCommand(const QString& path) override { return music.AddMediaFromCommand(path); }
    void startOpenWith() override {} // the first file would start playing
    void Command1() override { music.Command1(); }

    app::MusicTargets music;
};

void BM_HandOver1000Files(benchmark::State& state)
{
    MusicPage page;
    page.library.Command1();
    MusicPageCommands targets(page);
    QString log;
    app::HandOver handOver(&targets, log);
    QTemporaryDir dir;
    platform::CommandServer server([&](const platform::HandedCommand& cmd) { return handOver.ExecuteCommand(cmd); });
    const QString mailbox = dir.filePath("mailbox");
    server.listen(mailbox);

    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // New files each round, so each is new to the library.
        QDir folder(dir.path());
        const QString name = QStringLiteral("round %1").arg(++round);
        folder.mkdir(name);
        folder.cd(name);
        platform::HandedCommand command;
        for (int i = 0; i < 1000; ++i) {
            QFile file(folder.filePath(QStringLiteral("Artist %1 - Title %1.mp3").arg(i, 4, 10, QLatin1Char('0'))));
            file.open(QIODevice::WriteOnly);
            command.items << file.fileName();
        }
        page.library.cue.lstCuedSongsPath.Clear();
        page.library.cue.lstCuedSongs->clear();
        page.player.order.openWith.lstOpenWith.Clear();
        const qsizetype songsBefore = qsizetype(page.library.store().songs().size());
        state.ResumeTiming();

        std::future<platform::SendReport> sent =
            std::async(std::launch::async, [&] { return platform::sendCommand(command, mailbox); });
        while (sent.wait_for(std::chrono::microseconds(100)) != std::future_status::ready)
            QCoreApplication::processEvents();

        state.PauseTiming();
        if (sent.get().result != platform::SendResult::Done || page.library.cue.ListCount() != 1000 ||
            qsizetype(page.library.store().songs().size()) != songsBefore + 1000)
            state.SkipWithError("the files were not handed over");
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_HandOver1000Files)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], kFirstLoadChild) == 0)
        return firstLoadChild();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
