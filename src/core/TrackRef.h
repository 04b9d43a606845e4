#pragma once

#include <QString>
#include <QtGlobal>

namespace corvane::core {

// A track reference names what a hidden list entry plays: a library song by
// its SongID (the entry is all digits) or a file by its full path.
bool isSongId(const QString& ref);
// The SongID of a reference that isSongId.
qint64 songIdOf(const QString& ref);

} // namespace corvane::core
