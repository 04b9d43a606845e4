// The player: how long PlaySong takes until the engine answers "playing"
// for a local MP3, how soon the volume bar, the balance sweep and the speed
// slider are heard, and how much processor a cross-fade in progress costs
// (and a fade that waits while muted).
#include "BenchSupport.h"
#include "app/window/MenuTree.h"
#include "app/window/PartMenus.h"
#include "platform/media/GstMciEngine.h"
#include "platform/media/MciEngine.h"
#include "player/Media.h"
#include "player/PlayerPart.h"
#include "support/AudioSamples.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMainWindow>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>

using namespace corvane;

namespace {

using bench::mp3;
using bench::processCpuSeconds;

void runEvents(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

double msSince(const QElapsedTimer& clock)
{
    return double(clock.nsecsElapsed()) / 1e6;
}

// The player's part on a window of its own, on an engine of its own.
struct Player {
    explicit Player(platform::AudioSinkFactory sink = {}) : engine(nullptr, std::move(sink))
    {
        platform::setMciEngine(&engine);
        auto* surface = new QWidget;
        window.setCentralWidget(surface);
        part = std::make_unique<player::PlayerPart>(surface, new QWidget(surface), new QWidget(surface),
                                                    [] {}, app::playerMenus(tree));
        part->mnuQuickFade_Click();
    }
    ~Player()
    {
        Media::MciCloseAll();
        part.reset();
        platform::setMciEngine(nullptr);
    }

    platform::GstMciEngine engine;
    QMainWindow window;
    app::MenuTree tree{window};
    std::unique_ptr<player::PlayerPart> part;
};

// Waits (running the events) until `done`, at most `limitMs`; false when
// the time ran out.
bool runUntil(const std::function<bool()>& done, int limitMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > limitMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return true;
}

// From PlaySong until the engine answers "playing" for the song's alias.
// The first start in a process loads the plugins: reported apart. A file
// the player refuses never plays: the wait ends with an error.
void BM_PlaySongToPlaying(benchmark::State& state)
{
    constexpr int kLimitMs = 10'000;
    Player player;
    const QString song = mp3("song.mp3", 20.0);
    const auto playing = [&] { return Media::MciGetMode(player.part->CurrentAlias) == QLatin1String("playing"); };
    const auto moving = [&] { return Media::MciGetPosition(player.part->CurrentAlias) > 0; };
    QElapsedTimer clock;
    clock.start();
    if (!player.part->PlaySong(song) || !runUntil(playing, kLimitMs)) {
        state.SkipWithError("the song never played");
        return;
    }
    state.counters["first_start_ms"] = msSince(clock);
    player.part->imgStopOver_Click();

    double untilMoving = 0;
    for (auto _ : state) {
        if (!player.part->PlaySong(song) || !runUntil(playing, kLimitMs)) {
            state.SkipWithError("the song never played");
            break;
        }
        state.PauseTiming();
        QElapsedTimer movingClock;
        movingClock.start();
        if (!runUntil(moving, kLimitMs)) {
            state.SkipWithError("the song's position never moved");
            break;
        }
        untilMoving += msSince(movingClock);
        player.part->imgStopOver_Click();
        state.ResumeTiming();
    }
    state.counters["then_until_position_moves_ms"] = untilMoving / double(std::max<qint64>(state.iterations(), 1));
}
BENCHMARK(BM_PlaySongToPlaying)->Unit(benchmark::kMillisecond)->Iterations(20);

// The processor time of the program while its events run for `ms`: the
// whole, and its own thread (the window's timers and the commands they
// send) apart from the others (the media's streaming threads), each as a
// share of one core.
struct Usage {
    double total = 0, mainThread = 0, otherThreads = 0;
};
Usage usageDuring(int ms)
{
    const double before = processCpuSeconds();
    const auto threadsBefore = bench::threadCpuNanoseconds();
    QElapsedTimer wall;
    wall.start();
    runEvents(ms);
    const double seconds = msSince(wall) / 1000.0;
    const bench::ThreadShares shares = bench::threadSharesBetween(threadsBefore, bench::threadCpuNanoseconds());
    return {100.0 * (processCpuSeconds() - before) / seconds, 100.0 * shares.mainThread / seconds,
            100.0 * shares.otherThreads / seconds};
}

// The processor time of the whole program while a cross-fade runs on its
// real timers (two aliases playing, "Quick"), as a share of one core, with
// its own thread and the streaming threads apart; and while a fade waits,
// muted, with "Off" (a tick a millisecond) and both songs at their end,
// with nothing else to do (beside it the cost of an empty timer at the
// playback tick's pace, which no wait can go under).
void BM_CrossFadeCpu(benchmark::State& state)
{
    Player player;
    player::PlayerPart& part = *player.part;
    for (auto _ : state) {
        part.PlaySong(mp3("one.mp3", 20.0));
        part.PlaySong(mp3("two.mp3", 20.0));
        const Usage fade = usageDuring(2000); // Quick: about two thirds of the fade
        state.counters["cpu_percent_of_one_core"] = fade.total;
        state.counters["main_thread_percent"] = fade.mainThread;
        state.counters["streaming_threads_percent"] = fade.otherThreads;
        state.counters["fade_still_running"] = part.tmrFade.isActive() ? 1 : 0;
        part.imgStopOver_Click();

        part.menus.mnuFadeOff->trigger();
        part.PlaySong(mp3("short-one.mp3", 1.0));
        part.sound.mnuMusicMute_Click();
        part.PlaySong(mp3("short-two.mp3", 1.0));
        const auto ended = [] {
            return Media::MciGetMode("a") != QLatin1String("playing") &&
                   Media::MciGetMode("b") != QLatin1String("playing");
        };
        if (!runUntil(ended, 10'000)) {
            state.SkipWithError("the short songs never ended");
            break;
        }
        const Usage waiting = usageDuring(2000);
        state.counters["muted_wait_cpu_percent"] = waiting.total;
        state.counters["muted_wait_main_thread_percent"] = waiting.mainThread;
        state.counters["fade_waiting"] = part.fade.waiting() ? 1 : 0;
        // The floor under that wait: the playback tick runs every 50 ms
        // for as long as the program does, and what waking up that often
        // costs the event loop and the system, with nothing done, is this.
        part.progress.tmrPlay.stop();
        QTimer bare;
        bare.setInterval(50);
        QObject::connect(&bare, &QTimer::timeout, [] {});
        bare.start();
        state.counters["bare_50ms_wake_cpu_percent"] = usageDuring(2000).total;
        bare.stop();
        part.progress.tmrPlay.start();
        part.sound.mnuMusicMute_Click();
        part.imgStopOver_Click();
        part.menus.mnuQuickFade->trigger();
    }
}
BENCHMARK(BM_CrossFadeCpu)->Unit(benchmark::kMillisecond)->Iterations(1);

// From the player's handler until the sound the sink plays shows it: the
// volume bar pressed at its start (silence), one step of the "Instant"
// balance sweep (the right speaker silent), the speed thumb at 200 %.
void BM_PlayerChangesHeard(benchmark::State& state)
{
    GstElement* sink = nullptr;
    Player player([&sink] {
        sink = test::AudioSamples::stereoSink();
        g_object_set(sink, "max-buffers", 50, "drop", TRUE, nullptr);
        return sink;
    });
    player::PlayerPart& part = *player.part;
    part.PlaySong(mp3("tone.mp3", 60.0));
    // The first sample after `change` that `heard` accepts.
    const auto until = [&](const std::function<void()>& change, const std::function<bool(GstSample*)>& heard) {
        runEvents(150);
        test::AudioSamples::drain(sink);
        QElapsedTimer clock;
        clock.start();
        change();
        while (clock.elapsed() < 2000) {
            GstSample* sample = gst_app_sink_try_pull_sample(GST_APP_SINK(sink), 5 * GST_MSECOND);
            if (!sample)
                continue;
            const bool done = heard(sample);
            gst_sample_unref(sample);
            if (done)
                break;
        }
        return msSince(clock);
    };
    const auto silent = [](GstSample* s) {
        const test::AudioSamples::Energy e = test::AudioSamples::energyOf(s);
        return e.frames > 0 && e.left == 0 && e.right == 0;
    };
    const auto rightSilent = [](GstSample* s) {
        const test::AudioSamples::Energy e = test::AudioSamples::energyOf(s);
        return e.frames > 0 && e.right == 0 && e.left > 0;
    };
    const auto fast = [](GstSample* s) {
        const GstSegment* segment = gst_sample_get_segment(s);
        return segment && segment->rate * segment->applied_rate > 1.5;
    };
    double volumeMs = 0, balanceMs = 0, speedMs = 0;
    for (auto _ : state) {
        volumeMs += until([&] { part.sound.imgVol_MouseDown(1, 0); }, silent);
        part.sound.imgVol_MouseDown(1, 1785);
        part.menus.mnuPanInstant->trigger();
        balanceMs += until([&] { part.panning.tmrPanning_Timer(); }, rightSilent);
        part.menus.mnuPanOff->trigger();
        speedMs += until([&] { part.sound.picSpeed_MouseDown(1, 197); }, fast);
        part.sound.mnuNormalSpeed_Click();
    }
    const double n = double(state.iterations());
    state.counters["volume_heard_after_ms"] = volumeMs / n;
    state.counters["balance_heard_after_ms"] = balanceMs / n;
    state.counters["speed_heard_after_ms"] = speedMs / n;
}
BENCHMARK(BM_PlayerChangesHeard)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
