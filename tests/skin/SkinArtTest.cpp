// The skin's pictures as the build writes them into images/.
#include "skin/SkinArt.h"
#include "skin/TabBitmaps.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace corvane;

namespace {

// Builds every picture into an empty images folder that does not exist yet, so each returned list
// must name every file it wrote; then it checks each picture's size in pixels and that each
// button's lit picture differs from its plain one.
TEST(SkinArt, EveryPictureIsWrittenAtItsControlsSize)
{
    QTemporaryDir dir;
    const QString images = dir.filePath("images");
    const QStringList tabs = skin::createMissingTabBitmaps(images);
    const QStringList pictures = skin::createMissingSkinPictures(images);
    // A fresh folder lacks every tab bitmap, so all four are written and named.
    EXPECT_EQ(tabs.size(), 4);
    // Likewise every entry of skinPictures() is missing, so one file is written for each.
    EXPECT_EQ(pictures.size(), skin::skinPictures().size());

    // The expected width and height of each file, in pixels; a file that cannot be read as an
    // image fails before its size is compared.
    const struct {
        const char* file;
        int width, height;
    } sizes[] = {
        {"dark.bmp", 177, 24},      {"pale.bmp", 177, 24},   {"musictab_dark.bmp", 177, 24},
        {"musictab_pale.bmp", 177, 24}, {"musictab_mini.png", 41, 24}, {"play.png", 45, 45},
        {"play_over.png", 45, 45},  {"repeat_over.png", 40, 40}, {"uncue.png", 13, 13}, {"check.png", 41, 39},
        {"volume.png", 119, 41},    {"volume_empty.png", 132, 65}, {"help.png", 41, 24},
    };
    for (const auto& s : sizes) {
        const QImage image(images + '/' + s.file);
        ASSERT_FALSE(image.isNull()) << s.file;
        EXPECT_EQ(image.size(), QSize(s.width, s.height)) << s.file;
    }
    // Every button has its plain and its lit picture, and they differ.
    for (const char* button : {"play", "pause", "stop", "repeat", "norepeat", "cuesong", "uncue", "addsong",
                               "removesong", "ok", "cancel", "deleteplaylist", "back", "forward", "addfav",
                               "deletefav", "viewfavs", "addfolder", "addfile", "addcancel"}) {
        const QImage plain(images + '/' + button + ".png");
        const QImage lit(images + '/' + button + "_over.png");
        ASSERT_FALSE(plain.isNull()) << button;
        EXPECT_NE(plain, lit) << button;
    }
}

// Files already present are kept byte for byte, even when they are not valid images, while the
// missing ones around them are still written.
TEST(SkinArt, APictureThatIsThereIsLeftAsItIs)
{
    QTemporaryDir dir;
    const QString images = dir.filePath("images");
    // The folder must exist before the user's own files can be put into it.
    ASSERT_TRUE(QDir().mkpath(images));
    for (const char* mine : {"/play.png", "/dark.bmp"}) {
        QFile file(images + mine);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Deliberately not a picture: the builders go by whether the file exists, not by what it
        // holds.
        file.write("my own skin");
    }
    const QStringList written =
        skin::createMissingTabBitmaps(images) + skin::createMissingSkinPictures(images);
    EXPECT_FALSE(written.contains(images + "/play.png"));
    EXPECT_FALSE(written.contains(images + "/dark.bmp"));
    // Keeping one file does not stop its neighbours from being written.
    EXPECT_TRUE(written.contains(images + "/pale.bmp"));
    for (const char* mine : {"/play.png", "/dark.bmp"}) {
        QFile file(images + mine);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), "my own skin");
    }
    // A second run finds nothing missing.
    EXPECT_TRUE((skin::createMissingTabBitmaps(images) + skin::createMissingSkinPictures(images)).isEmpty());
}

} // namespace
