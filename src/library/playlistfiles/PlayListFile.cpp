#include "library/playlistfiles/PlayListFile.h"

#include "library/views/TrackText.h"
#include "platform/files/FileNames.h"

#include <QStringDecoder>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane::library {

namespace {

// Windows-1252 from 0x80 to 0x9F; the five bytes it leaves undefined read
// as the control characters of the same number, as the system's own table
// has them. Every other byte is the Latin-1 character of its number.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString fromWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        *out++ = QChar(b >= 0x80 && b < 0xA0 ? kWindows1252High[b - 0x80] : char16_t(b));
    }
    return text;
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// The whole file, when it is a regular file of at most the largest size.
// Opened without waiting (a FIFO would wait for a writer) and checked on
// the open file, so what is read is what was checked.
bool readWholeFile(const QString& path, QByteArray& bytes)
{
    const FileDescriptor file(::open(platform::fileNameToBytes(path).constData(),
                                     O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0)
        return false;
    struct stat info {};
    if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kMostPlayListFileBytes)
        return false;
    // One byte more than allowed tells a file that grew since.
    bytes.resize(qsizetype(kMostPlayListFileBytes) + 1);
    qsizetype filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = ::read(file.get(), bytes.data() + filled, std::size_t(bytes.size() - filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            break;
        filled += got;
    }
    if (filled > kMostPlayListFileBytes)
        return false;
    bytes.truncate(filled);
    return true;
}

bool isValidUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString ignored = decoder.decode(bytes);
    return !decoder.hasError();
}

QString withoutControlCharacters(const QString& text)
{
    QString clean = text;
    for (QChar& c : clean)
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    return clean;
}

} // namespace

PlayListFileText readPlayListFile(const QString& path)
{
    PlayListFileText result;
    QByteArray bytes;
    if (!readWholeFile(path, bytes) || std::memchr(bytes.constData(), 0, std::size_t(bytes.size())))
        return result;
    // The lines as bytes first: their lengths are limits in bytes.
    std::vector<QByteArrayView> lines;
    const char* at = bytes.constData();
    const char* const end = at + bytes.size();
    while (at < end) {
        const char* stop = at;
        while (stop < end && *stop != '\r' && *stop != '\n')
            ++stop;
        if (stop - at > kMostPlayListLineBytes)
            return result;
        lines.emplace_back(at, stop - at);
        if (stop < end && *stop == '\r' && stop + 1 < end && stop[1] == '\n')
            ++stop;
        at = stop + 1;
    }
    const bool utf8 = isValidUtf8(bytes);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        QString line = utf8 ? QString::fromUtf8(lines[i]) : fromWindows1252(lines[i]);
        if (i == 0 && utf8 && line.startsWith(QChar(QChar::ByteOrderMark)))
            line.remove(0, 1);
        if (trimBlanks(line).isEmpty())
            continue;
        if (result.lines.size() == kMostPlayListLines) {
            result.outcome = PlayListFileText::Outcome::TooManyLines;
            result.lines.clear();
            return result;
        }
        result.lines.append(line);
    }
    result.outcome = PlayListFileText::Outcome::Read;
    return result;
}

PlayListLine splitTrackLine(const QString& line)
{
    static const QString separator = QStringLiteral(" - ");
    const qsizetype at = line.indexOf(separator);
    if (at < 0)
        return {QStringLiteral("Unknown"), trimBlanks(line)};
    return {trimBlanks(line.left(at)), trimBlanks(line.mid(at + separator.size()))};
}

QString playListNameOf(const QString& path)
{
    const QString file = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    return file.left(std::max<qsizetype>(0, file.size() - 4));
}

QByteArray playListFileBytes(const std::vector<PlayListLine>& tracks)
{
    QString text;
    for (const PlayListLine& track : tracks)
        text += withoutControlCharacters(track.artist) + QStringLiteral(" - ") + withoutControlCharacters(track.title) +
                QStringLiteral("\r\n");
    text += QStringLiteral("\r\n");
    return text.toUtf8();
}

} // namespace corvane::library
