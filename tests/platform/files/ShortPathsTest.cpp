// Short stand-ins for long file paths: real links in a real runtime folder.
#include "platform/files/ShortPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace corvane;
using platform::LinkShortPaths;

namespace {

QString writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        ADD_FAILURE() << "cannot write " << path.toStdString();
    return path;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ShortPaths : public ::testing::Test {
protected:
    ShortPaths()
    {
        // A folder path of about 1000 bytes, with blanks, non-ASCII letters
        // and double quotes in it.
        deep = dir.path();
        for (int i = 0; deep.toUtf8().size() < 1000; ++i)
            deep += QStringLiteral("/Die \"Ärzte\" – Jubiläums-Ausgabe %1").arg(i);
        EXPECT_TRUE(QDir().mkpath(deep));
    }

    QTemporaryDir dir;
    QString deep;
    std::unique_ptr<LinkShortPaths> paths = std::make_unique<LinkShortPaths>();
};

// Each file's stand-in is a link to it, named by a short hash and its
// extension (when that is a plain one), in an owner-only folder of the
// runtime folder; asked again, the same stand-in; asked with the stand-in,
// the stand-in; and it maps back to the file.
TEST_F(ShortPaths, EachFileGetsOneShortLinkThatMapsBack)
{
    const struct Case {
        QString name;
        QString suffix; // the stand-in's extension
    } cases[] = {
        {"song.mp3", ".mp3"},
        {"Björk - Jóga.MP3", ".MP3"},
        {"a \"quoted\" name.wav", ".wav"},
        {"no extension", ""},
        {"x.wav\" Alias b", ""},
        {"odd.mü3", ""},
        {"clip.verylongextension", ""},
    };
    const QRegularExpression shortName("^[0-9a-f]{8}(-[0-9]+)?(\\.[A-Za-z0-9]{1,8})?$");
    QStringList made;
    for (const Case& c : cases) {
        for (const QString& folder : {dir.path(), deep}) {
            const QString file = writeFile(folder + "/" + c.name, c.name.toUtf8());
            SCOPED_TRACE(file.toStdString());
            const QString stand = paths->shortPathFor(file);
            EXPECT_NE(stand, file);
            EXPECT_TRUE(shortName.match(QFileInfo(stand).fileName()).hasMatch()) << stand.toStdString();
            EXPECT_TRUE(stand.endsWith(c.suffix));
            EXPECT_EQ(QFileInfo(stand).path(), paths->folder());
            EXPECT_EQ(readFile(stand), c.name.toUtf8()) << "the stand-in opens the file";
            EXPECT_EQ(paths->shortPathFor(file), stand) << "made once per file";
            EXPECT_EQ(paths->shortPathFor(stand), stand);
            EXPECT_EQ(paths->longPathFor(stand), file);
            EXPECT_FALSE(made.contains(stand)) << "another file's stand-in";
            made.append(stand);
        }
    }
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    EXPECT_EQ(QFileInfo(paths->folder()).path(), runtime);
    EXPECT_EQ(QFileInfo(paths->folder()).permissions().toInt() & 0x0077, 0) << "nobody else may look in";
    EXPECT_LT(QFile::encodeName(made.first()).size(), QFile::encodeName(runtime).size() + 40);
}

TEST_F(ShortPaths, WhatIsNoFileComesBackAsItIs)
{
    const QString song = writeFile(dir.filePath("song.mp3"), "sound");
    for (const QString& path : {QString(), dir.path(), dir.filePath("missing.mp3"), song + QChar(0) + ".mp3"})
        EXPECT_EQ(paths->shortPathFor(path), path) << path.toStdString();
    EXPECT_EQ(paths->longPathFor("/music/song.mp3"), "/music/song.mp3");
    EXPECT_TRUE(paths->folder().isEmpty()) << "no folder until a link is made";
    EXPECT_NE(paths->shortPathFor(song), song);
}

// Links that went while the program runs are made again; at the end the
// links and their folder go, the files stay.
TEST_F(ShortPaths, LinksComeBackWhenRemovedAndGoAtTheEnd)
{
    const QString file = writeFile(deep + "/song.mp3", "sound");
    const QString stand = paths->shortPathFor(file);
    ASSERT_TRUE(QFile::remove(stand));
    EXPECT_EQ(paths->shortPathFor(file), stand);
    EXPECT_EQ(readFile(stand), "sound");

    ASSERT_TRUE(QDir(paths->folder()).removeRecursively());
    const QString again = paths->shortPathFor(file);
    EXPECT_EQ(readFile(again), "sound");
    EXPECT_EQ(paths->longPathFor(again), file);

    const QString folder = paths->folder();
    paths.reset();
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_EQ(readFile(file), "sound");
}

} // namespace
