#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace corvane::test {

// A song written straight into the media database file, as another part of
// the program would write it.
void putSong(const QString& mediaFile, qint64 id, const QString& path, const QString& artist = QStringLiteral("A"),
             const QString& title = QStringLiteral("T"));

// Every song in key order: the given columns as text, joined by "|".
QStringList songRows(const QString& mediaFile, const QStringList& columns);
// Every playlist row in key order, likewise.
QStringList playListRows(const QString& mediaFile, const QStringList& columns);

} // namespace corvane::test
