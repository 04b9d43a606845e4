// The MP3 association that every rebuild of the library lists runs: the
// check when nothing has changed, and a change (both files written, the
// desktop's cache tool started).
#include "platform/desktop/FileAssociation.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <optional>
#include <sys/stat.h>

using namespace corvane::platform;

namespace {

// A user's default programs as a desktop leaves them: two groups, forty types.
QByteArray typicalList(const QByteArray& mp3Programs)
{
    QByteArray list = "[Added Associations]\n";
    for (int i = 0; i < 20; ++i)
        list += "application/x-type" + QByteArray::number(i) + "=org.example.App" + QByteArray::number(i) + ".desktop;\n";
    list += "\n[Default Applications]\n";
    for (int i = 0; i < 20; ++i)
        list += "text/x-type" + QByteArray::number(i) + "=org.example.Editor.desktop;\n";
    return list + "audio/mpeg=" + mp3Programs + "\n";
}

struct BenchHome {
    QTemporaryDir root;
    DesktopFolders folders{root.path() + "/data", root.path() + "/config"};
    QByteArray path = QFile::encodeName(root.path() + "/tools");
    QByteArray programs[2] = {QFile::encodeName(root.path() + "/one/corvane"),
                              QFile::encodeName(root.path() + "/two/My Programs/corvane")};

    BenchHome()
    {
        write(root.path() + "/tools/update-desktop-database", "#!/bin/sh\nexit 0\n", 0755);
        for (const QByteArray& program : programs)
            write(QFile::decodeName(program), "#!/bin/sh\n", 0755);
        write(folders.configHome + "/mimeapps.list", typicalList("vlc.desktop;"), 0644);
    }

    static void write(const QString& path, const QByteArray& text, mode_t mode)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(text);
        file.close();
        ::chmod(QFile::encodeName(path).constData(), mode);
    }
};

std::optional<QByteArray> variable(const char* name)
{
    return qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
}

void restore(const char* name, const std::optional<QByteArray>& value)
{
    if (value)
        qputenv(name, *value);
    else
        qunsetenv(name);
}

// What each rebuild of the lists runs: this program, the folders of the
// environment.
void BM_AssociateUnchanged(benchmark::State& state)
{
    BenchHome home;
    const std::optional<QByteArray> data = variable("XDG_DATA_HOME");
    const std::optional<QByteArray> config = variable("XDG_CONFIG_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.folders.dataHome));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.folders.configHome));
    associateMp3WithThisProgram();
    for (auto _ : state) {
        const Association done = associateMp3WithThisProgram();
        if (done.entryWritten || done.defaultsWritten || done.refused)
            state.SkipWithError("the check wrote");
    }
    restore("XDG_DATA_HOME", data);
    restore("XDG_CONFIG_HOME", config);
}
BENCHMARK(BM_AssociateUnchanged)->Unit(benchmark::kMicrosecond);

void BM_AssociateChange(benchmark::State& state)
{
    BenchHome home;
    int turn = 0;
    const QString list = home.folders.configHome + "/mimeapps.list";
    for (auto _ : state) {
        // Another copy of the program ran last, and the user chose another
        // player since.
        state.PauseTiming();
        BenchHome::write(list, typicalList("vlc.desktop;corvane.desktop;"), 0644);
        state.ResumeTiming();
        const Association done = associateMp3(home.programs[turn++ % 2], home.folders, home.path);
        if (!done.entryWritten || !done.defaultsWritten)
            state.SkipWithError("nothing written");
    }
}
BENCHMARK(BM_AssociateChange)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
