// Creates the program folder's database files and pictures where they are
// missing. Whatever already exists is left exactly as it is.
#include "data/DataError.h"
#include "data/Schema.h"
#include "skin/SkinArt.h"
#include "skin/TabBitmaps.h"

#include <QGuiApplication>
#include <QDir>
#include <cstdio>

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
        for (const QString& path : corvane::data::createMissingDatabaseFiles(folder))
            std::printf("created %s\n", qPrintable(path));
        const QString images = folder + QStringLiteral("/images");
        for (const QString& path :
             corvane::skin::createMissingTabBitmaps(images) + corvane::skin::createMissingSkinPictures(images))
            std::printf("created %s\n", qPrintable(path));
    } catch (const corvane::data::DataError& e) {
        std::fprintf(stderr, "corvane-mkdb: %s\n", e.what());
        return 1;
    }
    return 0;
}
