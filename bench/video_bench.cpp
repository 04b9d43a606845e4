// The video window: how long docking and undocking the picture of a playing
// video takes, and the processor time of the program while a 720p video
// plays docked and while each visualisation runs at 1280 x 1024 (its
// window maximised). Run under an X server (QT_QPA_PLATFORM=xcb) for the
// native video window; offscreen the picture is painted by Qt.
#include "BenchSupport.h"
#include "app/window/MenuTree.h"
#include "app/window/PartMenus.h"
#include "platform/media/GstMciEngine.h"
#include "platform/media/MciEngine.h"
#include "player/Media.h"
#include "player/PlayerPart.h"
#include "player/frmVideo.h"
#include "skin/Twips.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <memory>

using namespace corvane;

namespace {

void runEvents(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// A 1280 x 720 MPEG-4 video at 25 frames a second, made once per run.
const QString& video720p()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString file = dir.filePath(QStringLiteral("Clip - 720p.avi"));
        QProcess::execute(QStringLiteral("gst-launch-1.0"),
                          {QStringLiteral("-q"), QStringLiteral("videotestsrc"), QStringLiteral("num-buffers=750"),
                           QStringLiteral("pattern=ball"), QStringLiteral("!"),
                           QStringLiteral("video/x-raw,width=1280,height=720,framerate=25/1"), QStringLiteral("!"),
                           QStringLiteral("avenc_mpeg4"), QStringLiteral("bitrate=2000000"), QStringLiteral("!"),
                           QStringLiteral("avimux"), QStringLiteral("!"), QStringLiteral("filesink"),
                           QStringLiteral("location=") + file});
        return file;
    }();
    return path;
}

struct Player {
    Player()
    {
        platform::setMciEngine(&engine);
        auto* surface = new QWidget;
        window.setCentralWidget(surface);
        part = std::make_unique<player::PlayerPart>(surface, new QWidget(surface), new QWidget(surface), [] {},
                                                    app::playerMenus(tree));
        skin::setTwipRect(part->controls.picVideo, {120, 120, 2535 * 2, 1935 * 2});
        window.resize(1024, 740);
        window.show();
        runEvents(300);
    }
    ~Player()
    {
        Media::MciCloseAll();
        part.reset();
        platform::setMciEngine(nullptr);
    }
    player::frmVideo& video() { return part->video.video(); }

    platform::GstMciEngine engine;
    QMainWindow window;
    app::MenuTree tree{window};
    std::unique_ptr<player::PlayerPart> part;
};

// Share of one core the whole program used over `ms` of running events.
double cpuShare(int ms)
{
    const double before = bench::processCpuSeconds();
    QElapsedTimer clock;
    clock.start();
    runEvents(ms);
    return (bench::processCpuSeconds() - before) / (double(clock.nsecsElapsed()) / 1e9);
}

// One undock (the caption's press: into the window of its own) and one dock
// ("Re-attach Video") of a playing video's picture.
void BM_DockUndock(benchmark::State& state)
{
    Player p;
    p.part->PlaySong(video720p());
    runEvents(500);
    player::frmVideo& v = p.video();
    for (auto _ : state) {
        v.lblVideoCaption_MouseDown(v.lblVideoCaption->mapToGlobal(QPoint(5, 5)));
        v.lblVideoCaption_MouseUp();
        QApplication::processEvents();
        p.part->video.cmdAttachVid_Click();
        QApplication::processEvents();
    }
    state.counters["playing"] = Media::MciGetMode(p.part->CurrentAlias) == QLatin1String("playing");
}
BENCHMARK(BM_DockUndock)->Unit(benchmark::kMillisecond)->Iterations(20);

// A 720p video playing docked: the program's share of a core.
void BM_VideoDockedCpu(benchmark::State& state)
{
    Player p;
    p.part->PlaySong(video720p());
    runEvents(1000);
    double share = 0;
    for (auto _ : state)
        share = cpuShare(5000);
    state.counters["cpu_percent"] = share * 100;
    state.counters["docked"] = p.video().docked();
}
BENCHMARK(BM_VideoDockedCpu)->Unit(benchmark::kSecond)->Iterations(1);

// Each visualisation in the window maximised at 1280 x 1024, nothing playing.
void BM_VisualisationCpu(benchmark::State& state)
{
    Player p;
    QAction* items[] = {p.part->menus.mnuStrobe, p.part->menus.mnuParty, p.part->menus.mnuMood,
                        p.part->menus.mnuAnim};
    items[state.range(0) - 1]->trigger();
    player::frmVideo& v = p.video();
    v.lblVideoCaption_MouseDown(v.lblVideoCaption->mapToGlobal(QPoint(5, 5)));
    v.lblVideoCaption_MouseUp();
    v.setGeometry(0, 0, 1280, 1024);
    runEvents(1000);
    double share = 0;
    for (auto _ : state)
        share = cpuShare(5000);
    state.counters["cpu_percent"] = share * 100;
    state.counters["width"] = v.picVid->width();
    state.counters["height"] = v.picVid->height();
}
BENCHMARK(BM_VisualisationCpu)->DenseRange(1, 4)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
