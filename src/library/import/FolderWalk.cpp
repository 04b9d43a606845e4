#include "library/import/FolderWalk.h"
#include "library/views/ListOrder.h"

#include "platform/files/FileNames.h"

#include <QSet>
#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane::library {

namespace {

constexpr int kFilesBetweenPaces = 1024;

struct Folder {
    QByteArray bytes; // the path as the file system takes it
    QString text;     // the same path as text
    QByteArray real;  // where it really is: no link, "." or ".." in it
};

// The folder a path really names, or the path itself when it names none.
QByteArray realPath(const QByteArray& path)
{
    char* real = ::realpath(path.constData(), nullptr);
    if (!real)
        return path;
    QByteArray out(real);
    ::free(real);
    return out;
}

// `path` is `folder` or lies below it (both real paths).
bool within(const QByteArray& path, const QByteArray& folder)
{
    if (folder == "/")
        return true;
    return path == folder || (path.startsWith(folder) && path.at(folder.size()) == '/');
}

// The system's own file systems of processes, kernel objects and devices:
// nothing to play there, and reading some of it never ends.
bool isSystemFolder(const QByteArray& real)
{
    return within(real, "/proc") || within(real, "/sys") || within(real, "/dev");
}

struct Entries {
    QStringList files;       // names
    QList<Folder> folders;   // names, bytes and text
    bool empty() const { return files.isEmpty() && folders.isEmpty(); }
};

QByteArray joined(const QByteArray& folder, const char* name)
{
    QByteArray path = folder;
    if (!path.endsWith('/'))
        path += '/';
    return path + name;
}

class Walk {
public:
    Walk(const FolderWalk::Visitor& visitor, QByteArray chosen) : visitor_(visitor), chosen_(std::move(chosen)) {}

    void folder(const Folder& at, int depth)
    {
        if (isSystemFolder(at.real))
            return;
        Entries entries;
        if (!read(at, entries)) {
            ++result.skippedFolders;
            return;
        }
        if (entries.empty())
            return;
        if (!listFiles(at, entries.files))
            return;
        if (depth == 0 && visitor_.subFolders && !visitor_.subFolders())
            return;
        if (depth >= FolderWalk::kDeepest)
            return;
        for (const Folder& below : entries.folders) {
            folder(below, depth + 1);
            if (result.stopped || !pace())
                return;
        }
    }

    FolderWalk::Result result;

private:
    bool pace()
    {
        if (visitor_.pace && !visitor_.pace())
            result.stopped = true;
        return !result.stopped;
    }

    bool listFiles(const Folder& at, const QStringList& names)
    {
        const QString prefix = at.text.endsWith(QLatin1Char('/')) ? at.text : at.text + QLatin1Char('/');
        for (qsizetype first = 0; first < names.size(); first += kFilesBetweenPaces) {
            QStringList paths;
            const qsizetype end = std::min<qsizetype>(names.size(), first + kFilesBetweenPaces);
            paths.reserve(end - first);
            for (qsizetype i = first; i < end; ++i)
                paths.append(prefix + names.at(i));
            visitor_.files(at.text, paths);
            if (end < names.size() && !pace())
                return false;
        }
        return true;
    }

    // The folder's names, sorted; false when it cannot be read or was read
    // before under another name.
    bool read(const Folder& at, Entries& entries)
    {
        const int fd = ::open(at.bytes.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return false;
        struct stat self {};
        if (::fstat(fd, &self) != 0) {
            ::close(fd);
            return false;
        }
        const auto identity = qMakePair(static_cast<quint64>(self.st_dev), static_cast<quint64>(self.st_ino));
        if (seen_.contains(identity)) {
            ::close(fd);
            entries = {};
            return true; // visited already: nothing more to list here
        }
        seen_.insert(identity);
        DIR* dir = ::fdopendir(fd);
        if (!dir) {
            ::close(fd);
            return false;
        }
        struct Below {
            QString text;
            QByteArray name;
            bool link;
        };
        QList<Below> folders;
        errno = 0;
        while (const dirent* entry = ::readdir(dir)) {
            const char* name = entry->d_name;
            if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
                continue;
            bool isFolder = entry->d_type == DT_DIR;
            bool link = entry->d_type == DT_LNK;
            if (entry->d_type == DT_UNKNOWN) {
                struct stat self {};
                link = ::fstatat(fd, name, &self, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(self.st_mode);
            }
            if (link || entry->d_type == DT_UNKNOWN) {
                struct stat target {};
                if (::fstatat(fd, name, &target, 0) != 0) {
                    errno = 0; // a link to nothing: passed over, the folder reads on
                    continue;
                }
                isFolder = S_ISDIR(target.st_mode);
            }
            const QString text = platform::fileNameFromBytes(QByteArrayView(name));
            if (isFolder)
                folders.append({text, QByteArray(name), link});
            else
                entries.files.append(text);
            errno = 0;
        }
        const bool complete = errno == 0;
        ::closedir(dir);
        if (!complete)
            return false;
        std::sort(entries.files.begin(), entries.files.end(), listLess);
        std::sort(folders.begin(), folders.end(), [](const Below& a, const Below& b) { return listLess(a.text, b.text); });
        const QString prefix = at.text.endsWith(QLatin1Char('/')) ? at.text : at.text + QLatin1Char('/');
        for (const Below& below : folders) {
            const QByteArray path = joined(at.bytes, below.name.constData());
            const QByteArray real = below.link ? realPath(path) : joined(at.real, below.name.constData());
            // A link back to where the chosen folder lies would walk all
            // that is around it.
            if (below.link && within(chosen_, real))
                continue;
            entries.folders.append({path, prefix + below.text, real});
        }
        return true;
    }

    const FolderWalk::Visitor& visitor_;
    const QByteArray chosen_; // the chosen folder's real path
    QSet<QPair<quint64, quint64>> seen_;
};

} // namespace

FolderWalk::Result FolderWalk::run(const QString& folder, const Visitor& visitor)
{
    const QByteArray bytes = platform::fileNameToBytes(folder);
    const QByteArray real = realPath(bytes);
    Walk walk(visitor, real);
    walk.folder({bytes, folder, real}, 0);
    return walk.result;
}

} // namespace corvane::library
