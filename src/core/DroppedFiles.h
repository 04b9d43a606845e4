#pragma once

#include <QStringList>

class QMimeData;

namespace corvane::core {

// The local files a drag carries (its URLs that name local files), as the
// program keeps file names: byte for byte, also when a name is no UTF-8.
QStringList droppedFiles(const QMimeData& data);

// A file's type: the text after the last "." of its path, in lower case;
// empty when the path has no ".".
QString dropType(const QString& path);

} // namespace corvane::core
