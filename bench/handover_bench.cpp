// A later start hands 1,000 files to the running copy: from the send to
// the reply, the command read, every file cued and put on the open-with
// list. The library's part (the import) is not in this figure.
#include "app/HandOver.h"
#include "library/CueList.h"
#include "platform/CommandSocket.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <future>

using namespace corvane;

namespace {

// The cue list as the window has it; the rest is counted.
class CueTargets : public app::CommandTargets {
public:
    QListWidget shown;
    library::CueList cue;
    library::HiddenList openWith;

    CueTargets() { cue.lstCuedSongs = &shown; }

    void ActivateWindow() override {}
    void setAddressText(const QString&) override {}
    void openAddress(const QString&) override {}
    void startMediaFiles() override { cue.CueHeadIsPath = false; }
    void endMediaFiles() override {}
    void AddOpenWith(const QString& path) override { openWith.AddItem(path); }
    void CueFile(const QString& path, const QString& caption) override
    {
        cue.CueFile(path, caption);
        cue.CuePending = cue.CueHeadIsPath = true;
    }
    bool AddMediaFromCommand(const QString&) override { return false; }
    void startOpenWith() override {}
    void Command1() override {}
};

void BM_HandOver1000Files(benchmark::State& state)
{
    QTemporaryDir dir;
    QStringList quoted;
    for (int i = 0; i < 1000; ++i) {
        QFile file(dir.filePath(QString("Artist %1 - Title %1.mp3").arg(i, 4, 10, QChar('0'))));
        file.open(QIODevice::WriteOnly);
        quoted << '"' + file.fileName() + '"';
    }
    const QString command = quoted.join(' ');

    CueTargets targets;
    QString log;
    app::HandOver handOver(&targets, log);
    platform::CommandServer server([&](const QString& cmd) { handOver.ExecuteCommand(cmd); });
    const QString mailbox = dir.filePath("mailbox");
    server.listen(mailbox);

    for (auto _ : state) {
        state.PauseTiming();
        targets.shown.clear();
        targets.cue.lstCuedSongsPath.Clear();
        targets.openWith.Clear();
        log.clear();
        state.ResumeTiming();
        std::future<platform::SendResult> sent =
            std::async(std::launch::async, [&] { return platform::sendCommand(command, mailbox); });
        while (sent.wait_for(std::chrono::microseconds(100)) != std::future_status::ready)
            QCoreApplication::processEvents();
        if (sent.get() != platform::SendResult::Done || targets.cue.ListCount() != 1000)
            state.SkipWithError("the files were not handed over");
    }
}
BENCHMARK(BM_HandOver1000Files)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
