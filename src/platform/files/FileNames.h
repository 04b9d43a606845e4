#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace corvane::platform {

// File names as the file system keeps them (bytes) and as the program keeps
// them (text). Names in UTF-8 read as they are. A byte that is no part of
// valid UTF-8 becomes one character of its own (U+10FF00 + the byte, at the
// end of the private-use planes), so a name in another encoding survives the
// round trip to text, to the database and back byte for byte.
QString fileNameFromBytes(QByteArrayView bytes);
QByteArray fileNameToBytes(const QString& name);

// The name for showing: each byte kept that way shows as U+FFFD.
QString displayFileName(const QString& name);

// True for an existing file (not a folder), the name taken byte for byte.
bool fileExists(const QString& name);

} // namespace corvane::platform
