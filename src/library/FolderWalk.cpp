/*
 * Walks a folder tree depth-first in sorted name order and hands the visitor each folder's files
 * in batches of at most 1024 full paths. The visitor's pace callback runs between batches and
 * after each subfolder; once it returns false the walk stops and result.stopped is set. Each
 * folder is recognised by device and inode, so one reached again through a link is read only once.
 * Unreadable folders are counted in skippedFolders. Before any subfolder is entered, subFolders is
 * asked once, at the top folder, and a false answer keeps the walk to that folder's files.
 */
#include "library/FolderWalk.h"
#include "library/ListOrder.h"

#include "platform/FileNames.h"

#include <QSet>
#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane::library {

namespace {

constexpr int kFilesBetweenPaces = 1024;

struct Folder {
    QByteArray bytes; // the path as the file system takes it
    QString text;     // the same path as text
};

struct Entries {
    QStringList files;       // names
    QList<Folder> folders;   // names, bytes and text
    bool empty() const { return files.isEmpty() && folders.isEmpty(); }
};

// Adds a slash only when the folder lacks one: "/" and "music" give "/music", "/a" and "b" give
// "/a/b".
QByteArray joined(const QByteArray& folder, const char* name)
{
    QByteArray path = folder;
    if (!path.endsWith('/'))
        path += '/';
    return path + name;
}

class Walk {
public:
    explicit Walk(const FolderWalk::Visitor& visitor) : visitor_(visitor) {}

    void folder(const Folder& at, int depth)
    {
        Entries entries;
        // A folder already seen returns true with no entries, so it ends the visit below without
        // counting as skipped.
        if (!read(at, entries)) {
            ++result.skippedFolders;
            return;
        }
        if (entries.empty())
            return;
        if (!listFiles(at, entries.files))
            return;
        // Asked only at the top folder, after its files were listed; an empty top folder returns
        // above and is never asked.
        if (depth == 0 && visitor_.subFolders && !visitor_.subFolders())
            return;
        // A folder at depth kDeepest still has its files listed, but its subfolders are not
        // entered.
        if (depth >= FolderWalk::kDeepest)
            return;
        for (const Folder& below : entries.folders) {
            folder(below, depth + 1);
            // Pace also runs after the last subfolder, so a stop request made there is recorded in
            // the result.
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
        // Pace runs only between batches: 2500 names give batches of 1024, 1024 and 452, with pace
        // after the first two.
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
        // Paths are opened as raw bytes, so names that are not valid text can still be reached.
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
        // Marked as seen before reading, so a folder that then fails to read is not tried again
        // under another name.
        seen_.insert(identity);
        DIR* dir = ::fdopendir(fd);
        if (!dir) {
            ::close(fd);
            return false;
        }
        QList<QPair<QString, QByteArray>> folders;
        // errno is cleared before each readdir, so a nonzero value after the loop means readdir
        // failed rather than reaching the end.
        errno = 0;
        while (const dirent* entry = ::readdir(dir)) {
            const char* name = entry->d_name;
            if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
                continue;
            bool isFolder = entry->d_type == DT_DIR;
            // Links and entries without a type are resolved with fstatat, which follows links, so
            // a link to a folder is walked as a folder.
            if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
                struct stat target {};
                if (::fstatat(fd, name, &target, 0) != 0) {
                    errno = 0; // a link to nothing: passed over, the folder reads on
                    continue;
                }
                isFolder = S_ISDIR(target.st_mode);
            }
            const QString text = platform::fileNameFromBytes(QByteArrayView(name));
            if (isFolder)
                folders.append({text, QByteArray(name)});
            else
                entries.files.append(text);
            errno = 0;
        }
        const bool complete = errno == 0;
        ::closedir(dir);
        if (!complete)
            return false;
        std::sort(entries.files.begin(), entries.files.end(), listLess);
        // Folders are sorted by their text but keep their raw bytes, which build the path opened
        // on the next level.
        std::sort(folders.begin(), folders.end(), [](const auto& a, const auto& b) { return listLess(a.first, b.first); });
        const QString prefix = at.text.endsWith(QLatin1Char('/')) ? at.text : at.text + QLatin1Char('/');
        for (const auto& [text, bytes] : folders)
            entries.folders.append({joined(at.bytes, bytes.constData()), prefix + text});
        return true;
    }

    const FolderWalk::Visitor& visitor_;
    QSet<QPair<quint64, quint64>> seen_;
};

} // namespace

FolderWalk::Result FolderWalk::run(const QString& folder, const Visitor& visitor)
{
    Walk walk(visitor);
    walk.folder({platform::fileNameToBytes(folder), folder}, 0);
    return walk.result;
}

} // namespace corvane::library
