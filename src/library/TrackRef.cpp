/*
 * Tells song-id references apart from file paths, and builds a track's one-line text with only
 * spaces trimmed.
 */
#include "library/TrackRef.h"

namespace corvane::library {

bool isSongId(const QString& ref)
{
    if (ref.isEmpty())
        return false;
    for (const QChar c : ref)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    // All digits is not enough: toLongLong rejects values beyond qint64, so "9223372036854775808"
    // is a path.
    bool fits = false;
    ref.toLongLong(&fits);
    return fits;
}

qint64 songIdOf(const QString& ref)
{
    // Gives 0 for a reference that is not a song id.
    return ref.toLongLong();
}

QString trimBlanks(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    // The original string is returned when there is nothing to trim.
    return first == 0 && last == text.size() ? text : text.mid(first, last - first);
}

QString TrackText(const QString& artist, const QString& title)
{
    return trimBlanks(artist) + QStringLiteral(" - ") + trimBlanks(title);
}

} // namespace corvane::library
