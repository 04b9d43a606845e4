/*
 * Trims only space characters, not tabs or other whitespace, and joins a track's artist and title
 * as "artist - title".
 */
#include "library/views/TrackText.h"

namespace corvane::library {

QString trimBlanks(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    // When nothing needs trimming, the input itself is returned rather than a mid() copy.
    return first == 0 && last == text.size() ? text : text.mid(first, last - first);
}

QString TrackText(const QString& artist, const QString& title)
{
    return trimBlanks(artist) + QStringLiteral(" - ") + trimBlanks(title);
}

} // namespace corvane::library
