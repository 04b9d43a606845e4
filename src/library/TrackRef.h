#pragma once

#include <QString>
#include <QtGlobal>

namespace corvane::library {

// A track reference names what a hidden list entry plays: a library song by
// its SongID (the entry is all digits) or a file by its full path.
bool isSongId(const QString& ref);
// The SongID of a reference that isSongId.
qint64 songIdOf(const QString& ref);

// The text with its leading and trailing blanks removed (blanks only, as the
// stored texts are compared).
QString trimBlanks(const QString& text);

// A track's one-line form: trimmed artist, " - ", trimmed title.
QString TrackText(const QString& artist, const QString& title);

} // namespace corvane::library
