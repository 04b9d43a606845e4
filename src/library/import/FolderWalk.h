#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace corvane::library {

// The media import's walk of a folder and the folders below it. Each
// folder's names are taken in list order (ListOrder.h), its own files before
// the folders below it. Links are followed, but each real folder (device and
// inode) is read once, so a link loop ends, and a link to the chosen folder
// or a folder it lies in is not followed. The system's /proc, /sys and /dev
// are never entered. A folder that cannot be read is skipped and counted;
// the walk goes on.
class FolderWalk {
public:
    // Files are listed from the chosen folder and this many levels below it.
    static constexpr int kDeepest = 15;

    struct Visitor {
        // The files of a folder that holds anything (full paths, in order).
        std::function<void(const QString& folder, const QStringList& files)> files;
        // Asked once, after the chosen folder's files when it holds anything:
        // whether to walk the folders below it.
        std::function<bool()> subFolders;
        // After each folder below the chosen one, and every so many files:
        // false ends the walk.
        std::function<bool()> pace;
    };

    struct Result {
        int skippedFolders = 0; // folders that could not be read
        bool stopped = false;   // pace() ended the walk
    };

    // `folder` is a name as platform::fileNameFromBytes gives it.
    static Result run(const QString& folder, const Visitor& visitor);
};

} // namespace corvane::library
