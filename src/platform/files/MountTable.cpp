/*
 * Builds a snapshot of fstab mount points, mountinfo mount points and per-user removable-disk
 * roots, then answers whether a path sits below a volume folder with nothing mounted on it. The
 * read step unescapes each mount point and strips trailing slashes, so lookups in
 * onUnmountedVolume compare equal folder strings. The nearest volume folder is the deepest
 * matching prefix from either fstab or a removable root.
 */
#include "platform/files/MountTable.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace corvane::platform {

namespace {

// The whole file as bytes; empty when it cannot be read. /proc files tell
// no size, so this reads to the end.
QByteArray readAllBytes(const QString& name)
{
    QByteArray out;
    // O_CLOEXEC keeps the descriptor from leaking into child processes started meanwhile.
    const int fd = ::open(QFile::encodeName(name).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return out;
    char buffer[16384];
    for (;;) {
        // A read interrupted by a signal is retried; zero (end of file) or any other error stops,
        // keeping whatever was already read.
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got > 0)
            out.append(buffer, got);
        else if (got < 0 && errno == EINTR)
            continue;
        else
            break;
    }
    ::close(fd);
    return out;
}

// The fields of one line, split at blanks and tabs.
QList<QByteArrayView> fieldsOf(QByteArrayView line)
{
    QList<QByteArrayView> fields;
    qsizetype at = 0;
    while (at < line.size()) {
        // Runs of blanks count as one separator, so a line of only blanks yields no fields.
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t'))
            ++at;
        const qsizetype start = at;
        while (at < line.size() && line[at] != ' ' && line[at] != '\t')
            ++at;
        if (at > start)
            fields.append(line.sliced(start, at - start));
    }
    return fields;
}

template <class Line>
void forEachLine(const QByteArray& text, Line line)
{
    qsizetype at = 0;
    while (at < text.size()) {
        qsizetype end = text.indexOf('\n', at);
        if (end < 0)
            end = text.size();
        line(QByteArrayView(text).sliced(at, end - at));
        // Skips the newline; a final line without one ends at the text's size, and a trailing
        // newline adds no extra empty line.
        at = end + 1;
    }
}

// A folder without its trailing slashes ("/" stays "/").
QByteArray folderOf(QByteArray path)
{
    // "/mnt/usb//" becomes "/mnt/usb", so fstab and mountinfo spellings of one folder match.
    while (path.size() > 1 && path.endsWith('/'))
        path.chop(1);
    return path;
}

bool isOctal(char c)
{
    return c >= '0' && c <= '7';
}

} // namespace

QByteArray unescapeMountField(QByteArrayView field)
{
    QByteArray out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        // Only a backslash followed by exactly three octal digits is decoded; any other backslash
        // is copied unchanged. For "\040" the digits 0, 4 and 0 give (0<<6)|(4<<3)|0 = 32.
        if (field[i] == '\\' && i + 3 < field.size() && isOctal(field[i + 1]) && isOctal(field[i + 2]) &&
            isOctal(field[i + 3])) {
            out += static_cast<char>(((field[i + 1] - '0') << 6) | ((field[i + 2] - '0') << 3) | (field[i + 3] - '0'));
            i += 3;
        } else {
            out += field[i];
        }
    }
    return out;
}

QByteArray currentUserName()
{
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // When no password entry is found, the USER environment variable is used instead.
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_name)
        return QByteArray(found->pw_name);
    return qgetenv("USER");
}

MountTable MountTable::read(const MountSources& sources)
{
    MountTable table;
    forEachLine(readAllBytes(sources.fstab), [&](QByteArrayView line) {
        const QList<QByteArrayView> fields = fieldsOf(line);
        // Comment lines and lines without a mount-point field are skipped; fields[1] is fstab's
        // second column.
        if (fields.size() < 2 || fields[0].startsWith('#'))
            return;
        const QByteArray point = folderOf(unescapeMountField(fields[1]));
        if (point.startsWith('/')) // not "none" or "swap"
            table.listed_.insert(point);
    });
    // mountinfo: ID, parent ID, major:minor, root, mount point, ...
    forEachLine(readAllBytes(sources.mountInfo), [&](QByteArrayView line) {
        const QList<QByteArrayView> fields = fieldsOf(line);
        if (fields.size() >= 5)
            table.mounted_.insert(folderOf(unescapeMountField(fields[4])));
    });
    const QByteArray user = sources.user.isEmpty() ? currentUserName() : sources.user;
    // An empty name, or one holding a slash, adds no per-user roots; /mnt is always added.
    if (!user.isEmpty() && !user.contains('/')) {
        table.removable_.append("/media/" + user);
        table.removable_.append("/run/media/" + user);
    }
    table.removable_.append("/mnt");
    return table;
}

bool MountTable::onUnmountedVolume(QByteArrayView path) const
{
    // The nearest folder above the path where a volume belongs.
    QByteArrayView nearest;
    // For "/data/music/a.flac" this checks "/", "/data" and "/data/music", keeping the longest one
    // fstab lists.
    for (qsizetype slash = path.indexOf('/'); slash >= 0; slash = path.indexOf('/', slash + 1)) {
        const QByteArrayView folder = slash == 0 ? path.first(1) : path.first(slash);
        if (listed_.contains(folder.toByteArray()))
            nearest = folder;
    }
    for (const QByteArray& root : removable_) {
        // The first folder below the root, when the path lies inside it.
        if (path.size() <= root.size() + 1 || !path.startsWith(root) || path[root.size()] != '/')
            continue;
        // For root "/mnt" and "/mnt/usb/a.flac", end is 8, giving "/mnt/usb"; "/mnt/usb" alone has
        // no further slash, so end is -1 and nothing is taken. Both candidates are prefixes of the
        // path, so the longer one is the nearer folder.
        const qsizetype end = path.indexOf('/', root.size() + 1);
        if (end > root.size() + 1 && end > nearest.size())
            nearest = path.first(end);
    }
    // With no volume folder above the path, the answer is false.
    return !nearest.isEmpty() && !mounted_.contains(nearest.toByteArray());
}

} // namespace corvane::platform
