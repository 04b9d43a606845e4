// The import's walk over real folders: order, depth, links that loop, folders
// that cannot be read and names in another encoding.
#include "library/import/FolderWalk.h"
#include "platform/files/FileNames.h"
#include "support/MediaTree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace corvane;
using library::FolderWalk;

namespace {

struct Walked {
    QStringList files; // below the root, in the order listed
    FolderWalk::Result result;
    int paces = 0;
};

Walked walk(const QString& root, bool subFolders = true)
{
    Walked walked;
    FolderWalk::Visitor visitor;
    visitor.files = [&](const QString&, const QStringList& paths) {
        for (const QString& path : paths)
            walked.files << path.mid(root.size() + 1);
    };
    visitor.subFolders = [&] { return subFolders; };
    visitor.pace = [&] {
        ++walked.paces;
        return true;
    };
    walked.result = FolderWalk::run(root, visitor);
    return walked;
}

class Walk : public ::testing::Test {
protected:
    QTemporaryDir dir;
    void TearDown() override { test::removeTree(dir.path()); }
    QString root() const { return dir.path(); }
    void touch(const char* relative) { test::touchFile(root(), relative); }
    void link(const char* target, const char* at)
    {
        ASSERT_EQ(::symlink(target, QFile::encodeName(root() + '/' + at).constData()), 0) << at;
    }
};

TEST_F(Walk, EachFoldersFilesComeInNameOrderBeforeTheFoldersBelowIt)
{
    for (const char* file : {"b.mp3", "A.mp3", "c/z.mp3", "C/y.mp3", "a/x.mp3", "a/B/w.mp3", "a/b2/v.mp3", "É.mp3"})
        touch(file);
    test::makeFolder(root(), "empty");
    const Walked walked = walk(root());
    EXPECT_EQ(walked.files, QStringList({"A.mp3", "b.mp3", "É.mp3", "a/x.mp3", "a/B/w.mp3", "a/b2/v.mp3", "C/y.mp3",
                                         "c/z.mp3"}));
    EXPECT_EQ(walked.result.skippedFolders, 0);
    EXPECT_FALSE(walked.result.stopped);
}

TEST_F(Walk, FilesAreListedFifteenLevelsDownAndNoFurther)
{
    QByteArray folder;
    for (int level = 1; level <= 17; ++level) {
        folder += "d" + QByteArray::number(level) + "/";
        test::touchFile(root(), folder + "level" + QByteArray::number(level) + ".mp3");
    }
    const Walked walked = walk(root());
    ASSERT_EQ(walked.files.size(), 15);
    EXPECT_TRUE(walked.files.last().endsWith("d15/level15.mp3"));
}

TEST_F(Walk, ALinkLoopListsEachFileOnce)
{
    touch("a/song.mp3");
    touch("a/b/deep.mp3");
    link("..", "a/b/up");           // back to a
    link(".", "a/self");            // to itself
    link("a", "again");             // a second way into a
    link("a/song.mp3", "link.mp3"); // a link to a file is a file
    link("nowhere", "broken.mp3");  // a link to nothing is nothing
    const Walked walked = walk(root());
    EXPECT_EQ(walked.files, QStringList({"link.mp3", "a/song.mp3", "a/b/deep.mp3"}));
}

// A link to "/" in a music folder walked the whole file system, /proc and
// /sys too. Links to the chosen folder or any folder it lies in are not
// followed, the system's folders are never entered; other links are.
TEST_F(Walk, NeitherTheSystemsFoldersNorTheFoldersAroundTheChosenOneAreEntered)
{
    QTemporaryDir elsewhere;
    test::touchFile(elsewhere.path(), "far.mp3");
    touch("a/song.mp3");
    link("/", "a/root");
    link("/proc/self", "a/process");
    link("/sys", "a/sys");
    link("/dev", "devices");
    link(QFile::encodeName(QFileInfo(root()).absolutePath()).constData(), "a/parent");
    link(QFile::encodeName(elsewhere.path()).constData(), "elsewhere");
    const Walked walked = walk(root());
    EXPECT_EQ(walked.files, QStringList({"a/song.mp3", "elsewhere/far.mp3"}));
    EXPECT_EQ(walked.result.skippedFolders, 0);

    for (const char* system : {"/proc", "/sys/kernel", "/dev"})
        EXPECT_TRUE(walk(system).files.isEmpty()) << system;
}

// Whichever entry the file system hands out last, links to nothing leave the
// folder's other files listed and the folder counted as read.
TEST_F(Walk, LinksToNothingLeaveTheRestOfTheirFolder)
{
    touch("songs/a.mp3");
    for (int i = 0; i < 30; ++i)
        link("nowhere", QByteArray("songs/broken" + QByteArray::number(i) + ".mp3").constData());
    const Walked walked = walk(root());
    EXPECT_EQ(walked.files, QStringList{"songs/a.mp3"});
    EXPECT_EQ(walked.result.skippedFolders, 0);
}

TEST_F(Walk, AFolderThatCannotBeReadIsSkippedAndCountedAndTheWalkGoesOn)
{
    for (const char* file : {"a/1.mp3", "locked/2.mp3", "locked/inner/3.mp3", "z/4.mp3"})
        touch(file);
    test::openToEveryone(root());
    const QByteArray locked = QFile::encodeName(root() + "/locked");
    ASSERT_EQ(::chmod(locked.constData(), 0), 0);
    Walked walked;
    {
        test::FilesAsNobody nobody; // root reads any folder: the walk runs as a user without rights
        walked = walk(root());
    }
    ::chmod(locked.constData(), 0755);
    EXPECT_EQ(walked.files, QStringList({"a/1.mp3", "z/4.mp3"}));
    EXPECT_EQ(walked.result.skippedFolders, 1);

    // The chosen folder itself.
    ASSERT_EQ(::chmod(locked.constData(), 0), 0);
    {
        test::FilesAsNobody nobody;
        walked = walk(root() + "/locked");
    }
    ::chmod(locked.constData(), 0755);
    EXPECT_TRUE(walked.files.isEmpty());
    EXPECT_EQ(walked.result.skippedFolders, 1);
}

TEST_F(Walk, NamesInAnotherEncodingAreListedByTheirBytes)
{
    test::touchFile(root(), "Caf\xe9/Cr\xe8me - Br\xfbl\xe9\x65.mp3");
    touch("caf\xc3\xa9/ok.mp3");
    const Walked walked = walk(root());
    ASSERT_EQ(walked.files.size(), 2);
    EXPECT_EQ(walked.files.at(0), QString::fromUtf8("café/ok.mp3"));
    const QString other = root() + '/' + walked.files.at(1);
    EXPECT_TRUE(platform::fileNameToBytes(other).endsWith("Caf\xe9/Cr\xe8me - Br\xfbl\xe9\x65.mp3"));
    EXPECT_TRUE(platform::fileExists(other));
}

TEST_F(Walk, WithoutSubFoldersOnlyTheChosenFoldersFilesAreListed)
{
    touch("top.mp3");
    touch("below/low.mp3");
    EXPECT_EQ(walk(root(), false).files, QStringList({"top.mp3"}));
}

TEST_F(Walk, AnEmptyFolderAsksNothing)
{
    bool asked = false;
    FolderWalk::Visitor visitor;
    visitor.files = [](const QString&, const QStringList&) {};
    visitor.subFolders = [&] { return asked = true; };
    FolderWalk::run(root(), visitor);
    EXPECT_FALSE(asked);
    touch("below/low.mp3"); // a folder holds something
    FolderWalk::run(root(), visitor);
    EXPECT_TRUE(asked);
}

TEST_F(Walk, PaceCanEndTheWalk)
{
    for (const char* file : {"a/1.mp3", "b/2.mp3", "c/3.mp3"})
        touch(file);
    QStringList listed;
    FolderWalk::Visitor visitor;
    visitor.files = [&](const QString&, const QStringList& paths) { listed += paths; };
    visitor.pace = [] { return false; };
    const FolderWalk::Result result = FolderWalk::run(root(), visitor);
    EXPECT_TRUE(result.stopped);
    EXPECT_EQ(listed.size(), 1);
}

} // namespace
