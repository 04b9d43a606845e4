// Creates the program folder's database files and pictures where they are
// missing, and names each file it creates on standard output (nothing at all
// when nothing was missing). Whatever already exists is left exactly as it is.
#include "data/DataError.h"
#include "data/Schema.h"
#include "skin/SkinArt.h"
#include "skin/SkinArt.h"
#include "skin/TabBitmaps.h"

#include <QGuiApplication>
#include <QDir>
#include <QStringList>
#include <cstdio>

namespace {

// Each writer creates what is missing in the program folder and returns the
// paths of the files it created.
using Writer = QStringList (*)(const QString& programFolder);

const Writer writers[] = {
    corvane::data::createMissingDatabaseFiles,
    [](const QString& programFolder) {
        return corvane::skin::createMissingTabBitmaps(programFolder + QStringLiteral("/images"));
    },
    [](const QString& programFolder) {
        return corvane::skin::createMissingSkinPictures(programFolder + QStringLiteral("/images"));
    },
};

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv); // drawing text needs the fonts
    if (argc != 2) {
        std::fprintf(stderr, "usage: corvane-mkdb PROGRAM-FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "corvane-mkdb: cannot create %s\n", argv[1]);
        return 1;
    }
    try {
        for (const Writer write : writers)
            for (const QString& path : write(folder))
                std::printf("created %s\n", qPrintable(path));
    } catch (const corvane::data::DataError& e) {
        std::fprintf(stderr, "corvane-mkdb: %s\n", e.what());
        return 1;
    }
    return 0;
}
