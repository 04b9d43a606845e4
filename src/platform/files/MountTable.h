#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QSet>
#include <QString>

namespace corvane::platform {

// Where the mount table is read from, and whose removable disks count.
struct MountSources {
    QString fstab = QStringLiteral("/etc/fstab");
    QString mountInfo = QStringLiteral("/proc/self/mountinfo");
    QByteArray user; // the login name; empty: the user this program runs as
};

// A field of fstab or mountinfo with its octal escapes undone ("\040" a
// blank, "\011" a tab, "\012" a line end, "\134" a backslash, any "\ooo").
QByteArray unescapeMountField(QByteArrayView field);

// The folders where a volume belongs and which of them have one mounted now.
// A volume belongs at every mount point of fstab and at the first folder
// below /media/USER, /run/media/USER and /mnt, where removable disks are
// mounted. Paths are bytes, as the file system keeps them.
class MountTable {
public:
    // Knows no volume: no path lies on an unmounted one.
    MountTable() = default;
    // Reads both files as bytes. A file that cannot be read lists nothing:
    // without mountinfo every volume counts as unmounted.
    static MountTable read(const MountSources& sources = {});

    // True when the path lies below a folder where a volume belongs and the
    // nearest such folder has nothing mounted on it now (an unplugged disk,
    // a share not mounted): the file system cannot tell whether its files
    // are gone.
    bool onUnmountedVolume(QByteArrayView path) const;

private:
    QSet<QByteArray> listed_;      // fstab's mount points
    QSet<QByteArray> mounted_;     // mountinfo's mount points
    QList<QByteArray> removable_;  // /media/USER, /run/media/USER, /mnt
};

// The login name of the user this program runs as.
QByteArray currentUserName();

} // namespace corvane::platform
