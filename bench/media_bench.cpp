// The multimedia engine: how long a local MP3 takes from "open" to
// "playing", how soon a volume change is heard, how long a speed change
// and a seek take and where a seek lands, and how much processor two
// devices playing at once cost.
#include "BenchSupport.h"
#include "platform/media/GstMciEngine.h"
#include "platform/media/MciEngine.h"
#include "platform/media/MciTokens.h"
#include "player/Media.h"
#include "support/AudioSamples.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <benchmark/benchmark.h>

using namespace corvane;

namespace {

using bench::processCpuSeconds;

const QString& song(const char* name)
{
    return bench::mp3(name);
}

// As the player starts a song: open, play the whole file, ask the mode.
void BM_OpenToPlayingLocalMp3(benchmark::State& state)
{
    platform::GstMciEngine engine;
    platform::setMciEngine(&engine);
    const QString file = song("bench.mp3");
    QElapsedTimer cold;
    cold.start();
    Media::MciOpen(0, "a", file, "MPEGVideo"); // loads the plugins once
    state.counters["first_open_ms"] = double(cold.nsecsElapsed()) / 1e6;
    Media::MciClose("a");
    double untilMoving = 0;
    for (auto _ : state) {
        QString from, to;
        Media::MciOpen(0, "a", file, "MPEGVideo");
        Media::MciPlay("a", from, to);
        while (Media::MciGetMode("a") != "playing")
            ;
        state.PauseTiming();
        QElapsedTimer moving;
        moving.start();
        while (Media::MciGetPosition("a") <= 0)
            QThread::usleep(500);
        untilMoving += double(moving.nsecsElapsed()) / 1e6;
        Media::MciClose("a");
        state.ResumeTiming();
    }
    state.counters["then_until_position_moves_ms"] = untilMoving / double(state.iterations());
    platform::setMciEngine(nullptr);
}
BENCHMARK(BM_OpenToPlayingLocalMp3)->Unit(benchmark::kMillisecond)->Iterations(20);

// Processor time of the whole program while "a" and "b" play (a
// cross-fade), as a share of one core.
void BM_TwoAliasesPlaying(benchmark::State& state)
{
    platform::GstMciEngine engine;
    const QByteArray one = platform::mciFileToken(QFile::encodeName(song("one.mp3")));
    const QByteArray two = platform::mciFileToken(QFile::encodeName(song("two.mp3")));
    for (auto _ : state) {
        engine.SendString("open " + one + " type MPEGVideo Alias a", 0);
        engine.SendString("open " + two + " type MPEGVideo Alias b", 0);
        engine.SendString("play a", 0);
        engine.SendString("play b", 0);
        const double cpuBefore = processCpuSeconds();
        QElapsedTimer wall;
        wall.start();
        for (int step = 0; step < 100; ++step) { // a fade step every 30 ms
            engine.SendString("setaudio a Volume to " + QByteArray::number(1000 - step * 10), 0);
            engine.SendString("setaudio b Volume to " + QByteArray::number(step * 10), 0);
            QThread::msleep(30);
        }
        state.counters["cpu_percent_of_one_core"] =
            100.0 * (processCpuSeconds() - cpuBefore) / (double(wall.nsecsElapsed()) / 1e9);
        engine.SendString("close all", 0);
    }
}
BENCHMARK(BM_TwoAliasesPlaying)->Unit(benchmark::kMillisecond)->Iterations(1);

// From "setaudio" until the sink plays sound with the right channel silent,
// and the time a "set speed" command takes to return.
void BM_ChangesTakeEffect(benchmark::State& state)
{
    GstElement* sink = nullptr;
    platform::GstMciEngine engine(nullptr, [&sink] {
        sink = test::AudioSamples::stereoSink();
        g_object_set(sink, "max-buffers", 50, "drop", TRUE, nullptr);
        return sink;
    });
    engine.SendString("open " + platform::mciFileToken(QFile::encodeName(song("one.mp3"))) + " alias a", 0);
    engine.SendString("play a", 0);
    double volumeMs = 0, speedMs = 0;
    for (auto _ : state) {
        engine.SendString("setaudio a right volume to 1000", 0);
        QThread::msleep(200);
        test::AudioSamples::drain(sink);
        QElapsedTimer clock;
        clock.start();
        engine.SendString("setaudio a right volume to 0", 0);
        test::AudioSamples::untilRightIsSilent(sink, 2000);
        volumeMs += double(clock.nsecsElapsed()) / 1e6;
        clock.restart();
        engine.SendString(state.iterations() % 2 ? "set a speed 2000" : "set a speed 1000", 0);
        speedMs += double(clock.nsecsElapsed()) / 1e6;
    }
    state.counters["volume_heard_after_ms"] = volumeMs / double(state.iterations());
    state.counters["set_speed_returns_after_ms"] = speedMs / double(state.iterations());
    engine.SendString("close all", 0);
}
BENCHMARK(BM_ChangesTakeEffect)->Unit(benchmark::kMillisecond)->Iterations(10);

// A seek while a song plays, as the engine's "seek" (the player's click on
// the bar sends it, then "play"): how long the command takes to return, and
// how far from the place asked for the song then stands (on average and
// at worst), for WAV, MP3 and Ogg.
void BM_SeekLands(benchmark::State& state)
{
    static test::TestMedia files;
    const QString songs[] = {files.wav("seek.wav", 10.0), files.mp3("seek.mp3", 10.0), files.ogg("seek.ogg", 10.0)};
    platform::GstMciEngine engine;
    double returnsMs = 0, offByMs = 0, worstMs = 0;
    int seeks = 0;
    for (auto _ : state) {
        for (const QString& file : songs) {
            state.PauseTiming();
            engine.SendString("open " + platform::mciFileToken(QFile::encodeName(file)) + " alias a", 0);
            engine.SendString("play a", 0);
            QThread::msleep(100);
            const qint64 target = 1000 + (seeks * 1237) % 7000;
            state.ResumeTiming();
            QElapsedTimer clock;
            clock.start();
            engine.SendString("seek a to " + QByteArray::number(target), 0);
            returnsMs += double(clock.nsecsElapsed()) / 1e6;
            state.PauseTiming();
            const double off = std::abs(engine.SendString("status a position", 128).text.toLongLong() - target);
            offByMs += off;
            worstMs = std::max(worstMs, off);
            ++seeks;
            engine.SendString("close a", 0);
            state.ResumeTiming();
        }
    }
    state.counters["seek_returns_after_ms"] = returnsMs / seeks;
    state.counters["landed_off_by_ms"] = offByMs / seeks;
    state.counters["landed_off_by_at_worst_ms"] = worstMs;
}
BENCHMARK(BM_SeekLands)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
