#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace corvane::test {

// Creates an empty file at `relative` below `root`, and the folders on its
// way; the name is taken byte for byte (it may be no UTF-8).
void touchFile(const QString& root, const QByteArray& relative);
void makeFolder(const QString& root, const QByteArray& relative);

// A music collection of `count` media files, "Artist NN/Album NN/Artist NN -
// Song NNNNN.ext" (mp3, wma, wav by turns), with a cover.jpg in each album.
// Returns the media files' paths below `root` in the walk's order.
QStringList makeMediaTree(const QString& root, int count);

// While it lives, this thread reaches files as the user "nobody" (its
// file-system user and group), so permissions refuse a test run as root
// too. Does nothing for a test run as another user.
class FilesAsNobody {
public:
    FilesAsNobody();
    ~FilesAsNobody();
    FilesAsNobody(const FilesAsNobody&) = delete;
    FilesAsNobody& operator=(const FilesAsNobody&) = delete;

private:
    bool dropped_ = false;
};

// Removes a folder and everything below it, names in any encoding (Qt's
// own removal misses names that are no UTF-8).
void removeTree(const QString& path);

// Lets every user reach `path` and the folders below it (a temporary
// folder is private to its maker).
void openToEveryone(const QString& path);

} // namespace corvane::test
