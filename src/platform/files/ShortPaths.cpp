#include "platform/files/ShortPaths.h"

#include "platform/files/FileNames.h"
#include "platform/system/Seam.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdlib>
#include <unistd.h>

namespace corvane::platform {

namespace {

constexpr int kHashDigits = 8;
constexpr int kLongestSuffix = 8;

// The extension a stand-in keeps: letters and digits only, so that the
// short name stays one plain word.
QString plainSuffix(const QFileInfo& file)
{
    const QString suffix = file.suffix();
    if (suffix.isEmpty() || suffix.size() > kLongestSuffix)
        return {};
    for (const QChar c : suffix)
        if (c.unicode() > 127 || !c.isLetterOrNumber())
            return {};
    return QLatin1Char('.') + suffix;
}

} // namespace

LinkShortPaths::~LinkShortPaths()
{
    if (folder_.isEmpty())
        return;
    for (auto it = byShort_.cbegin(); it != byShort_.cend(); ++it)
        ::unlink(QFile::encodeName(it.key()).constData());
    ::rmdir(QFile::encodeName(folder_).constData());
}

// A folder of this process only (mkdtemp makes it readable by the user
// alone), made again should it have gone.
bool LinkShortPaths::makeFolder()
{
    if (!folder_.isEmpty() && QFileInfo(folder_).isDir())
        return true;
    QString base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (base.isEmpty())
        base = QDir::tempPath();
    QByteArray pattern = QFile::encodeName(base) + "/corvane-XXXXXX";
    if (!::mkdtemp(pattern.data()))
        return false;
    folder_ = QFile::decodeName(pattern);
    byLong_.clear();
    byShort_.clear();
    return true;
}

// The hash's name, or, when another file already has it, the first free
// one after it.
QString LinkShortPaths::freeName(const QString& absolute) const
{
    const QByteArray hash = QCryptographicHash::hash(fileNameToBytes(absolute), QCryptographicHash::Sha1).toHex();
    const QString stem = folder_ + QLatin1Char('/') + QString::fromLatin1(hash.left(kHashDigits));
    const QString suffix = plainSuffix(QFileInfo(absolute));
    for (int n = 0;; ++n) {
        const QString name = stem + (n ? QLatin1Char('-') + QString::number(n) : QString()) + suffix;
        const auto taken = byShort_.constFind(name);
        if (taken == byShort_.cend() || *taken == absolute)
            return name;
    }
}

QString LinkShortPaths::shortPathFor(const QString& longPath)
{
    if (byShort_.contains(longPath))
        return longPath; // already a stand-in
    if (longPath.isEmpty() || longPath.contains(QChar(0)) || !fileExists(longPath))
        return longPath;
    const QString absolute = QFileInfo(longPath).absoluteFilePath();
    const QString known = byLong_.value(absolute);
    if (!known.isEmpty() && QFileInfo(known).isSymbolicLink())
        return known;
    if (!makeFolder())
        return longPath;
    const QString link = freeName(absolute);
    const QByteArray linkBytes = QFile::encodeName(link);
    ::unlink(linkBytes.constData()); // a link of this same file that went astray
    if (::symlink(fileNameToBytes(absolute).constData(), linkBytes.constData()) != 0)
        return longPath;
    byLong_.insert(absolute, link);
    byShort_.insert(link, absolute);
    return link;
}

QString LinkShortPaths::longPathFor(const QString& path)
{
    return byShort_.value(path, path);
}

ShortPaths& shortPaths()
{
    return Seam<ShortPaths, LinkShortPaths>::get();
}

void setShortPaths(ShortPaths* replacement)
{
    Seam<ShortPaths, LinkShortPaths>::set(replacement);
}

QString shortPathFor(const QString& longPath)
{
    return shortPaths().shortPathFor(longPath);
}

QString longPathFor(const QString& path)
{
    return shortPaths().longPathFor(path);
}

} // namespace corvane::platform
