#pragma once

#include "platform/files/MountTable.h"

#include <QByteArray>
#include <QString>
#include <functional>

namespace corvane::platform {

// What the file system says of a path.
enum class FileState {
    Exists,  // it names something
    Missing, // it does not exist (no such file, or a part of it is no folder)
    Unknown, // it could not tell: no permission, a device or share that does not
             // answer, or a volume that is not mounted now
};

// 0 when the path names something, else the errno of stat().
using StatError = std::function<int(const QByteArray& path)>;
int statError(const QByteArray& path);

// Asks the file system whether a file is still there. Only "does not exist"
// counts as missing, and not even that below a folder where a volume belongs
// that is not mounted now (an unplugged disk looks empty). Safe to use from
// any thread once made.
class FileProbe {
public:
    explicit FileProbe(MountTable mounts = {}, StatError stat = statError);

    FileState state(const QByteArray& path) const;
    // A name as the program keeps it (fileNameFromBytes), taken byte for byte.
    FileState state(const QString& name) const;

private:
    MountTable mounts_;
    StatError stat_;
};

} // namespace corvane::platform
