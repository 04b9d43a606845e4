/*
 * Classifies a path as existing, missing or unknown from the errno of an injectable stat call, and
 * turns a not-found answer into unknown when the mount table says the path lies on an unmounted
 * volume.
 */
#include "platform/files/FileProbe.h"

#include "platform/files/FileNames.h"

#include <cerrno>
#include <sys/stat.h>
#include <utility>

namespace corvane::platform {

int statError(const QByteArray& path)
{
    struct stat info {};
    return ::stat(path.constData(), &info) == 0 ? 0 : errno;
}

FileProbe::FileProbe(MountTable mounts, StatError stat) : mounts_(std::move(mounts)), stat_(std::move(stat)) {}

FileState FileProbe::state(const QByteArray& path) const
{
    const int error = stat_(path);
    if (error == 0)
        return FileState::Exists;
    // Errors such as no permission or a failed device say nothing about whether the path exists.
    if (error != ENOENT && error != ENOTDIR)
        return FileState::Unknown;
    return mounts_.onUnmountedVolume(path) ? FileState::Unknown : FileState::Missing;
}

FileState FileProbe::state(const QString& name) const
{
    return state(fileNameToBytes(name));
}

} // namespace corvane::platform
