/*
 * Registers the running program as the default handler for MP3 files in the user's freedesktop
 * setup. associateMp3 writes a desktop entry under the data home's applications folder when it is
 * missing or differs, and starts update-desktop-database if found on the path. It then rewrites
 * mimeapps.list in the config home so the entry comes first for audio/mpeg. Files are read raw, to
 * tell a missing file from an unreadable one, and replaced through QSaveFile. The list is edited
 * line by line, keeping every other byte, line endings included, as it stood.
 */
#include "platform/desktop/FileAssociation.h"

#include "platform/desktop/ProgramSearch.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane::platform {

namespace {

constexpr std::string_view kDesktopId = "corvane.desktop";
constexpr std::string_view kMp3Type = "audio/mpeg";

// The characters that make an Exec word need quotes, and those that need a
// backslash inside them.
constexpr std::string_view kReserved = " \t\n\"'\\><~|&;$*?#()`";
constexpr std::string_view kEscapedInQuotes = "\"`$\\";

QByteArray view(std::string_view text)
{
    return QByteArray(text.data(), qsizetype(text.size()));
}

// A desktop entry's text value as it is read back: a backslash is written
// twice. Nothing else the entry holds needs the value's escapes (no control
// character, no leading blank).
QByteArray escapedValue(QByteArray text)
{
    return text.replace("\\", "\\\\");
}

// Exec holds the quoted word followed by %F, so opened files are passed as arguments. TryExec
// holds the plain path with only its backslashes doubled.
QByteArray desktopEntry(const QByteArray& execWord, const QByteArray& programPath)
{
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Corvane\n"
           "Exec=" + execWord + " %F\n"
           "TryExec=" + escapedValue(programPath) + "\n"
           "MimeType=" + view(kMp3Type) + ";\n"
           "Terminal=false\n";
}

enum class Read { Ok, Missing, Unreadable };

// Reads a small file in one go; a file that is not there is told apart
// from one that cannot be read.
Read readFile(const QString& path, QByteArray& bytes)
{
    bytes.clear();
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    // Only ENOENT counts as missing; a permission or other error makes the file unreadable, and
    // the caller then leaves it alone.
    if (fd < 0)
        return errno == ENOENT ? Read::Missing : Read::Unreadable;
    struct stat info {};
    Read outcome = Read::Ok;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        outcome = Read::Unreadable;
    } else {
        // The buffer starts at the size fstat gave. Reading goes on to end of file, so a file that
        // shrank is cut to what was read, and one that grew gains 4096 bytes at a time.
        bytes.resize(qsizetype(info.st_size));
        qsizetype done = 0;
        while (true) {
            if (done == bytes.size())
                bytes.resize(done + 4096); // it grew since fstat
            const ssize_t n = ::read(fd, bytes.data() + done, size_t(bytes.size() - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                outcome = Read::Unreadable;
                break;
            }
            if (n == 0)
                break;
            done += n;
        }
        bytes.truncate(done);
    }
    ::close(fd);
    return outcome;
}

// Replaces the file whole or not at all.
bool writeWhole(const QString& path, const QByteArray& bytes)
{
    // QSaveFile writes a temporary file and renames it over the target on commit, so a failed
    // write leaves the old file in place.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

QByteArray trimmedBlanks(QByteArrayView text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && isBlank(text[from]))
        ++from;
    while (to > from && isBlank(text[to - 1]))
        --to;
    return text.sliced(from, to - from).toByteArray();
}

// The value of a list line with `first` as its first entry and no other
// entry of that name; the rest as it stood.
QByteArray withFirstEntry(const QByteArray& value, const QByteArray& first)
{
    const QList<QByteArray> entries = value.split(';');
    // For value "a.desktop;corvane.desktop;" with corvane.desktop first, the entries are
    // a.desktop, corvane.desktop and an empty one, giving "corvane.desktop;a.desktop;". An empty
    // value gives "corvane.desktop;".
    if (entries.front() == first && entries.count(first) == 1)
        return value;
    QList<QByteArray> others;
    for (const QByteArray& entry : entries)
        if (entry != first)
            others.append(entry);
    return first + ';' + others.join(';');
}

QString folderFromEnvironment(const char* variable, const char* belowHome)
{
    const QByteArray value = qgetenv(variable);
    // Only an absolute value is used; otherwise the folder falls back below an absolute HOME. With
    // neither, the result is empty, which makes associateMp3 stop.
    if (value.startsWith('/'))
        return QFile::decodeName(value);
    const QByteArray home = qgetenv("HOME");
    if (home.startsWith('/'))
        return QFile::decodeName(home) + QLatin1String(belowHome);
    return QString();
}

QByteArray runningProgramPath()
{
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer);
    // A link that fills the whole buffer may have been cut off, so it is treated as unknown, like
    // a failed read.
    if (n <= 0 || size_t(n) >= sizeof buffer)
        return QByteArray();
    return QByteArray(buffer, n);
}

} // namespace

DesktopFolders DesktopFolders::fromEnvironment()
{
    return {folderFromEnvironment("XDG_DATA_HOME", "/.local/share"),
            folderFromEnvironment("XDG_CONFIG_HOME", "/.config")};
}

std::optional<QByteArray> desktopExecWord(const QByteArray& path)
{
    // A path with % would clash with Exec field codes. One that is not valid UTF-8, or that holds
    // a control character, is refused as well.
    if (path.isEmpty() || path.contains('%'))
        return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString text = utf8.decode(path);
    if (utf8.hasError())
        return std::nullopt;
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control)
            return std::nullopt;
    // A path with no reserved character is used bare. Otherwise it is wrapped in double quotes,
    // with a backslash before each double quote, backtick, dollar sign or backslash, and then
    // every backslash is doubled again for the value escapes.
    if (std::none_of(path.begin(), path.end(), [](char c) { return kReserved.find(c) != std::string_view::npos; }))
        return path;
    QByteArray quoted = "\"";
    for (const char c : path) {
        if (kEscapedInQuotes.find(c) != std::string_view::npos)
            quoted += '\\';
        quoted += c;
    }
    quoted += '"';
    return escapedValue(quoted);
}

QByteArray withDefaultApplication(const QByteArray& mimeapps, const QByteArray& mimeType, const QByteArray& desktopId)
{
    QByteArray out;
    out.reserve(mimeapps.size() + desktopId.size() + mimeType.size() + 32);
    bool inGroup = false;   // within the first [Default Applications] group
    bool groupSeen = false;
    bool lineSeen = false;  // it has a line for mimeType
    qsizetype afterHeading = -1; // where in `out` a missing line goes
    QByteArray headingEnd;       // the heading's line end ("" at the end of the file)

    qsizetype at = 0;
    while (at < mimeapps.size()) {
        // Each line is taken with its line end. Its content is compared without the newline, any
        // carriage return before it, or blanks at either side.
        qsizetype next = mimeapps.indexOf('\n', at);
        next = next < 0 ? mimeapps.size() : next + 1;
        const QByteArrayView line = QByteArrayView(mimeapps).sliced(at, next - at);
        qsizetype contentEnd = line.size();
        if (contentEnd > 0 && line[contentEnd - 1] == '\n')
            --contentEnd;
        if (contentEnd > 0 && line[contentEnd - 1] == '\r')
            --contentEnd;
        const QByteArray content = trimmedBlanks(line.first(contentEnd));
        at = next;

        // Any heading ends the group, and only the first [Default Applications] heading opens it,
        // so a later group of that name is copied unchanged.
        if (content.startsWith('[')) {
            inGroup = false;
            if (!groupSeen && content == "[Default Applications]") {
                inGroup = groupSeen = true;
                out.append(line);
                afterHeading = out.size();
                headingEnd = line.sliced(contentEnd).toByteArray();
                continue;
            }
        } else if (inGroup && !content.startsWith('#')) {
            const qsizetype equals = line.indexOf('=');
            // The key is matched after trimming blanks, and every such line in the group is
            // rewritten. Blanks after = are kept, so "audio/mpeg = x.desktop;" becomes "audio/mpeg
            // = corvane.desktop;x.desktop;".
            if (equals >= 0 && equals < contentEnd && trimmedBlanks(line.first(equals)) == mimeType) {
                lineSeen = true;
                qsizetype valueStart = equals + 1;
                while (valueStart < contentEnd && isBlank(line[valueStart]))
                    ++valueStart;
                out.append(line.first(valueStart));
                out.append(withFirstEntry(line.sliced(valueStart, contentEnd - valueStart).toByteArray(), desktopId));
                out.append(line.sliced(contentEnd));
                continue;
            }
        }
        out.append(line);
    }

    const QByteArray newLine = mimeType + '=' + desktopId + ';';
    // With no group, one is appended after a blank line, and the file's last line is ended first
    // if it lacked a newline.
    if (!groupSeen) {
        if (!out.isEmpty() && !out.endsWith('\n'))
            out += '\n';
        if (!out.isEmpty())
            out += '\n';
        out += "[Default Applications]\n" + newLine + '\n';
    } else if (!lineSeen) {
        // A heading on the file's last line has no line end, so the new line is put on a line of
        // its own. Otherwise it follows the heading with the heading's own ending, CRLF included.
        if (headingEnd.isEmpty())
            out.insert(afterHeading, '\n' + newLine + '\n');
        else
            out.insert(afterHeading, newLine + headingEnd);
    }
    return out;
}

Association associateMp3(const QByteArray& programPath, const DesktopFolders& folders, const QByteArray& pathVariable)
{
    Association done;
    // A relative path, or one that desktopExecWord refuses, is marked refused. Missing folders
    // instead return a result with nothing marked.
    const std::optional<QByteArray> execWord = programPath.startsWith('/') ? desktopExecWord(programPath) : std::nullopt;
    if (!execWord) {
        done.refused = true;
        return done;
    }
    if (folders.dataHome.isEmpty() || folders.configHome.isEmpty())
        return done;

    // The desktop entry; without it a default would name no program.
    const QString applications = folders.dataHome + QLatin1String("/applications");
    const QString entryPath = applications + QLatin1Char('/') + QLatin1String(kDesktopId.data(), qsizetype(kDesktopId.size()));
    const QByteArray entry = desktopEntry(*execWord, programPath);
    QByteArray bytes;
    // The entry is rewritten only when it is missing, unreadable or different, so repeated calls
    // leave it and the desktop database alone.
    if (readFile(entryPath, bytes) != Read::Ok || bytes != entry) {
        if (!QDir().mkpath(applications) || !writeWhole(entryPath, entry))
            return done;
        done.entryWritten = true;
        const QString update = findProgramOnPath({QStringLiteral("update-desktop-database")}, pathVariable);
        // The database update runs detached; it is neither waited for nor checked.
        if (!update.isEmpty())
            startDetached(update, {applications});
    }

    // The user's default programs: a list that cannot be read is left alone.
    const QString listPath = folders.configHome + QLatin1String("/mimeapps.list");
    const Read read = readFile(listPath, bytes);
    if (read == Read::Unreadable)
        return done;
    const QByteArray wanted = withDefaultApplication(bytes, view(kMp3Type), view(kDesktopId));
    // An existing list that already names the entry first is left untouched, while a missing one
    // is always created.
    if (read == Read::Ok && wanted == bytes)
        return done;
    if (QDir().mkpath(folders.configHome) && writeWhole(listPath, wanted))
        done.defaultsWritten = true;
    return done;
}

Association associateMp3WithThisProgram()
{
    const QByteArray program = runningProgramPath();
    // Nothing is written when the running program's path is not an executable file.
    if (!isExecutableFile(program))
        return Association{true, false, false};
    return associateMp3(program, DesktopFolders::fromEnvironment(), qgetenv("PATH"));
}

} // namespace corvane::platform
