// Whether a file is gone: the file system's answer, and the folders where a
// volume belongs that has none mounted now (read from fstab and mountinfo
// files the tests write).
#include "platform/files/FileNames.h"
#include "platform/files/FileProbe.h"
#include "platform/files/MountTable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdio>
#include <gtest/gtest.h>

using namespace corvane;
using platform::FileState;

namespace {

// A failed open is recorded as a failure but returns only from this helper; the calling test goes
// on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A backslash followed by exactly three octal digits becomes one byte, for example \040 is 32, a
// blank. Anything else is kept byte for byte, including \089, whose digits are not all octal, and
// a trailing backslash.
TEST(MountTable, OctalEscapesOfTheFieldsAreUndone)
{
    const struct {
        QByteArray field;
        QByteArray expected;
    } cases[] = {
        {"/srv/my\\040disk", "/srv/my disk"},
        {"/a\\011b\\012c", "/a\tb\nc"},
        {"/back\\134slash", "/back\\slash"},
        {"/caf\\303\\251", "/caf\xc3\xa9"},
        {"/short\\04", "/short\\04"}, // not three digits: kept as it is
        {"/not\\089octal", "/not\\089octal"},
        {"/end\\", "/end\\"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::unescapeMountField(c.field), c.expected) << c.field.constData();
}

// Writes an fstab and a mountinfo file into a temporary folder before each test; read() builds a
// MountTable from them for the user alice.
class Mounts : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The fstab mixes what a real one has: a header comment, an indented comment naming a
        // folder, tabs between fields, an escaped blank, a swap entry whose mount point is none, a
        // trailing slash and no newline on the last line.
        writeFile(dir.filePath("fstab"), "# <file system> <mount point> <type> <options> <dump> <pass>\n"
                                         "UUID=1234 / ext4 defaults 0 1\n"
                                         "   # an indented comment /srv/commented\n"
                                         "/dev/sdb1 /srv/music\\040disk ext4 noauto,user 0 2\n"
                                         "/dev/sdc1\t/data\text4\tdefaults\t0\t2\n"
                                         "/dev/sdd1 /data/archive ext4 noauto 0 2\n"
                                         "/dev/sde1 none swap sw 0 0\n"
                                         "tmpfs /scratch/ tmpfs defaults 0 0\n"
                                         "\n"
                                         "nas:/music /net/music nfs soft,timeo=10 0 0"); // no line end at the end
        // In mountinfo the mount point is the fifth field. /srv/music disk, /data/archive and
        // /net/music are absent, so they are listed but not mounted.
        writeFile(dir.filePath("mountinfo"),
                  "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
                  "31 22 8:33 / /data rw,relatime shared:2 - ext4 /dev/sdc1 rw\n"
                  "32 22 0:30 / /scratch rw shared:3 - tmpfs tmpfs rw\n"
                  "41 22 8:49 / /media/alice/Stick rw,nosuid shared:4 - vfat /dev/sdf1 rw\n"
                  "42 22 8:65 / /mnt/backup\\040disk rw shared:5 - ext4 /dev/sdg1 rw\n");
    }

    // An empty argument means the fixture's own mountinfo; another test passes a path that does
    // not exist.
    platform::MountTable read(const QString& mountInfo = {}) const
    {
        return platform::MountTable::read(
            {dir.filePath("fstab"), mountInfo.isEmpty() ? dir.filePath("mountinfo") : mountInfo, "alice"});
    }

    QTemporaryDir dir;
};

// As the cases show, a path counts when the nearest fstab folder at or above it is not mounted,
// compared by whole path components. It also counts when it lies in a folder one level below
// /media/alice, /run/media/alice or /mnt that is not mounted.
TEST_F(Mounts, APathBelowAFolderWhoseVolumeIsNotMountedCountsAsOnAnUnmountedVolume)
{
    const platform::MountTable table = read();
    const struct {
        const char* path;
        bool unmounted;
    } cases[] = {
        {"/home/alice/Music/a.mp3", false},     // "/" is mounted
        {"/srv/music disk/a.mp3", true},        // listed (with an escaped blank), not mounted
        {"/srv/music disk/deep/er/a.mp3", true},
        {"/srv/music diskette/a.mp3", false},   // another folder that starts alike
        {"/data/a.mp3", false},
        {"/data/archive/2019/a.mp3", true},     // the nearest listed folder is not mounted
        {"/data/archived/a.mp3", false},
        {"/scratch/a.mp3", false},              // listed with a trailing slash
        {"/net/music/a.mp3", true},             // a share not mounted
        {"/srv/commented/a.mp3", false},        // only in a comment
        {"/media/alice/USB Disk/a.mp3", true},  // a removable disk not plugged in
        {"/media/alice/Stick/Music/a.mp3", false},
        {"/run/media/alice/Phone/a.mp3", true},
        {"/media/bob/Disk/a.mp3", false},       // another user's disks are not this user's
        {"/media/alice/a.mp3", false},          // no folder below the user's
        {"/mnt/backup disk/a.mp3", false},      // mounted (an escaped blank in mountinfo)
        {"/mnt/usb/a.mp3", true},
        {"/mnt/a.mp3", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(table.onUnmountedVolume(QByteArray(c.path)), c.unmounted) << c.path;
}

TEST_F(Mounts, WithoutAMountTableEveryListedFolderCountsAsUnmountedAndWithoutAnyNothingDoes)
{
    // No mountinfo to read: nothing is known to be mounted, so no file can
    // be known to be gone.
    const platform::MountTable unread = read(dir.filePath("no such file"));
    EXPECT_TRUE(unread.onUnmountedVolume(QByteArrayView("/home/alice/a.mp3")));
    EXPECT_FALSE(platform::MountTable().onUnmountedVolume(QByteArrayView("/media/alice/USB/a.mp3")));
}

// The probe gets errno from the injected function. 0 means Exists, ENOENT and ENOTDIR mean
// Missing, and any other error means Unknown. Below a listed folder that is not mounted, even
// ENOENT and ENOTDIR give Unknown.
TEST(FileProbe, OnlyNoSuchFileOrNoSuchFolderCountsAsMissing)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("fstab"), "/dev/sdb1 /srv/unplugged ext4 noauto 0 0\n");
    writeFile(dir.filePath("mountinfo"), "22 1 8:1 / / rw - ext4 /dev/sda1 rw\n");
    const platform::MountTable table = platform::MountTable::read({dir.filePath("fstab"), dir.filePath("mountinfo"), "u"});
    const struct {
        int error;
        const char* path;
        FileState expected;
    } cases[] = {
        {0, "/music/a.mp3", FileState::Exists},
        {ENOENT, "/music/a.mp3", FileState::Missing},
        {ENOTDIR, "/music/a.mp3", FileState::Missing},
        {EACCES, "/music/a.mp3", FileState::Unknown},
        {EIO, "/music/a.mp3", FileState::Unknown},
        {ETIMEDOUT, "/music/a.mp3", FileState::Unknown},
        {EHOSTDOWN, "/music/a.mp3", FileState::Unknown},
        {ELOOP, "/music/a.mp3", FileState::Unknown},
        {ENOENT, "/srv/unplugged/a.mp3", FileState::Unknown},
        {ENOTDIR, "/srv/unplugged/a.mp3", FileState::Unknown},
    };
    for (const auto& c : cases) {
        QByteArray asked;
        // The lambda records the path it was given, which must be the file name's bytes unchanged.
        const platform::FileProbe probe(table, [&](const QByteArray& path) {
            asked = path;
            return c.error;
        });
        EXPECT_EQ(probe.state(QString::fromUtf8(c.path)), c.expected) << c.path << " errno " << c.error;
        EXPECT_EQ(asked, QByteArray(c.path));
    }
}

// Uses the default probe on real files: a file and a folder both exist, while a missing parent or
// a file used as a folder gives Missing.
TEST(FileProbe, AsksTheRealFileSystemByteForByte)
{
    QTemporaryDir dir;
    const QByteArray root = QFile::encodeName(dir.path());
    writeFile(QFile::decodeName(root + "/song.mp3"), "");
    QDir(dir.path()).mkdir("folder");
    const QByteArray latin1 = root + "/Cr\xe8me.mp3"; // a name that is no UTF-8
    // fopen takes the bytes as they are, so the non-UTF-8 byte reaches the file system unchanged.
    FILE* made = std::fopen(latin1.constData(), "w");
    ASSERT_NE(made, nullptr);
    std::fclose(made);

    const platform::FileProbe probe;
    EXPECT_EQ(probe.state(QFile::decodeName(root + "/song.mp3")), FileState::Exists);
    EXPECT_EQ(probe.state(QFile::decodeName(root + "/folder")), FileState::Exists) << "it exists, if as a folder";
    // The probe finds this file only if the QString made by fileNameFromBytes leads back to the
    // same bytes.
    EXPECT_EQ(probe.state(platform::fileNameFromBytes(latin1)), FileState::Exists);
    EXPECT_EQ(probe.state(QFile::decodeName(root + "/gone.mp3")), FileState::Missing);
    EXPECT_EQ(probe.state(QFile::decodeName(root + "/song.mp3/inner.mp3")), FileState::Missing) << "ENOTDIR";
    EXPECT_EQ(probe.state(QFile::decodeName(root + "/nowhere/gone.mp3")), FileState::Missing);
}

} // namespace
