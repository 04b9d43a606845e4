// The player: how long PlaySong takes until the engine answers "playing"
// for a local MP3, how soon the volume bar, the balance sweep and the speed
// slider are heard, and how much processor a cross-fade in progress costs.
#include "BenchSupport.h"
#include "app/window/MenuTree.h"
#include "app/window/PartMenus.h"
#include "platform/GstMciEngine.h"
#include "platform/MciEngine.h"
#include "player/Media.h"
#include "player/PlayerPart.h"
#include "support/AudioSamples.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QMainWindow>
#include <QTimer>
#include <benchmark/benchmark.h>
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

// From PlaySong until the engine answers "playing" for the song's alias.
// The first start in a process loads the plugins: reported apart.
void BM_PlaySongToPlaying(benchmark::State& state)
{
    Player player;
    const QString song = mp3("song.mp3", 20.0);
    QElapsedTimer clock;
    clock.start();
    player.part->PlaySong(song);
    while (Media::MciGetMode(player.part->CurrentAlias) != QLatin1String("playing"))
        ;
    state.counters["first_start_ms"] = msSince(clock);
    player.part->imgStopOver_Click();

    double untilMoving = 0;
    for (auto _ : state) {
        player.part->PlaySong(song);
        while (Media::MciGetMode(player.part->CurrentAlias) != QLatin1String("playing"))
            ;
        state.PauseTiming();
        QElapsedTimer moving;
        moving.start();
        while (Media::MciGetPosition(player.part->CurrentAlias) <= 0)
            ;
        untilMoving += msSince(moving);
        player.part->imgStopOver_Click();
        state.ResumeTiming();
    }
    state.counters["then_until_position_moves_ms"] = untilMoving / double(state.iterations());
}
BENCHMARK(BM_PlaySongToPlaying)->Unit(benchmark::kMillisecond)->Iterations(20);

// The processor time of the whole program while a cross-fade runs on its
// real timer (two aliases playing), as a share of one core.
void BM_CrossFadeCpu(benchmark::State& state)
{
    Player player;
    for (auto _ : state) {
        player.part->PlaySong(mp3("one.mp3", 20.0));
        player.part->PlaySong(mp3("two.mp3", 20.0));
        const double before = processCpuSeconds();
        QElapsedTimer wall;
        wall.start();
        runEvents(2000); // Quick: about two thirds of the fade
        state.counters["cpu_percent_of_one_core"] = 100.0 * (processCpuSeconds() - before) / (msSince(wall) / 1000.0);
        state.counters["fade_still_running"] = player.part->tmrFade.isActive() ? 1 : 0;
        player.part->imgStopOver_Click();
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
