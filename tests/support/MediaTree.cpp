/*
 * Builds folders and empty files below a test root from raw byte names, makes a synthetic music
 * collection, and switches this thread's file-system identity to nobody when the test runs as
 * root. removeTree and openToEveryone walk trees with plain system calls, so names that are not
 * valid in the local encoding are still reached. Creating a file throws std::runtime_error on
 * failure, while failures to create folders are ignored.
 */
#include "support/MediaTree.h"

#include <QDir>
#include <QFile>
#include <QDirIterator>
#include <ftw.h>
#include <pwd.h>
#include <cstdio>
#include <stdexcept>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane::test {

namespace {
// The root goes through the local file-name encoding, while `relative` is appended byte for byte,
// so it may hold any bytes.
QByteArray under(const QString& root, const QByteArray& relative)
{
    return QFile::encodeName(root) + '/' + relative;
}

void makePath(const QByteArray& path)
{
    // Creates each prefix that ends before a slash, then the whole path; the search starts at 1 so
    // a leading slash makes no empty prefix. For "/t/a/b" it makes "/t", then "/t/a", then
    // "/t/a/b". A folder that already exists makes mkdir fail, and that failure is ignored.
    for (qsizetype at = path.indexOf('/', 1); at > 0; at = path.indexOf('/', at + 1))
        ::mkdir(path.left(at).constData(), 0755);
    ::mkdir(path.constData(), 0755);
}
} // namespace

void makeFolder(const QString& root, const QByteArray& relative)
{
    makePath(under(root, relative));
}

void touchFile(const QString& root, const QByteArray& relative)
{
    const QByteArray path = under(root, relative);
    const qsizetype slash = path.lastIndexOf('/');
    makePath(path.left(slash));
    FILE* file = std::fopen(path.constData(), "w");
    if (!file)
        throw std::runtime_error("cannot create " + path.toStdString());
    std::fclose(file);
}

QStringList makeMediaTree(const QString& root, int count)
{
    static const char* const kExtensions[] = {"mp3", "wma", "wav"};
    constexpr int kPerAlbum = 50;
    constexpr int kAlbums = 10;
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        // Fifty files make an album and ten albums an artist. For i = 537, album is 10 and artist
        // is 1, so the folder is "Artist 001/Album 00" and the extension is mp3 (537 % 3 = 0).
        const int album = i / kPerAlbum;
        const int artist = album / kAlbums;
        const QString folder = QStringLiteral("%1/Artist %2/Album %3").arg(root).arg(artist, 3, 10, QLatin1Char('0')).arg(album % kAlbums, 2, 10, QLatin1Char('0'));
        // The cover and the album's folder are made once, with the album's first file.
        if (i % kPerAlbum == 0) {
            QDir().mkpath(folder);
            QFile(folder + QStringLiteral("/cover.jpg")).open(QIODevice::WriteOnly);
        }
        const QString path = QStringLiteral("%1/Artist %2 - Song %3.%4")
                                 .arg(folder)
                                 .arg(artist, 3, 10, QLatin1Char('0'))
                                 .arg(i, 5, 10, QLatin1Char('0'))
                                 .arg(QLatin1String(kExtensions[i % 3]));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            throw std::runtime_error("cannot create " + path.toStdString());
        paths << path;
    }
    return paths;
}

FilesAsNobody::FilesAsNobody()
{
    if (::geteuid() != 0)
        return;
    const passwd* nobody = ::getpwnam("nobody");
    // When the user database has no "nobody", fixed ids are used instead.
    const uid_t uid = nobody ? nobody->pw_uid : 65534;
    const gid_t gid = nobody ? nobody->pw_gid : 65534;
    ::setfsgid(gid);
    ::setfsuid(uid);
    // setfsuid tells no error: asking with an invalid id answers the current one.
    if (static_cast<uid_t>(::setfsuid(static_cast<uid_t>(-1))) != uid)
        throw std::runtime_error("cannot reach files as nobody");
    // Set only after the switch is confirmed, so the destructor restores root's ids only after a
    // real change.
    dropped_ = true;
}

FilesAsNobody::~FilesAsNobody()
{
    if (!dropped_)
        return;
    ::setfsuid(0);
    ::setfsgid(0);
}

void removeTree(const QString& path)
{
    // Depth first, links not followed; what cannot go is left and the walk goes on.
    ::nftw(
        QFile::encodeName(path).constData(),
        [](const char* at, const struct stat*, int, FTW*) {
            // std::remove deletes a file or an empty folder, and a folder is empty by its turn.
            // Returning 0 keeps the walk going.
            std::remove(at);
            return 0;
        },
        16, FTW_DEPTH | FTW_PHYS);
}

void openToEveryone(const QString& path)
{
    ::chmod(QFile::encodeName(path).constData(), 0755);
    // Only folders are changed, hidden ones included; files keep their modes.
    QDirIterator it(path, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        ::chmod(QFile::encodeName(it.next()).constData(), 0755);
}

} // namespace corvane::test
