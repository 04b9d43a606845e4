/*
 * Turns a drag's URLs into file names the program can open and reads a file's type from its
 * extension. URLs that do not name local files are skipped.
 */
#include "core/DroppedFiles.h"

#include "platform/files/FileNames.h"

#include <QMimeData>
#include <QUrl>

namespace corvane::core {

QStringList droppedFiles(const QMimeData& data)
{
    QStringList files;
    if (!data.hasUrls())
        return files;
    for (const QUrl& url : data.urls())
        if (url.isLocalFile()) // the path's bytes, as the file system has them
            files << platform::fileNameFromBytes(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
    return files;
}

QString dropType(const QString& path)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    // A dot in a folder name also counts: "a/b.tar.GZ" gives "gz", but "dir.v2/file" gives
    // "v2/file".
    return dot < 0 ? QString() : path.mid(dot + 1).toLower();
}

} // namespace corvane::core
