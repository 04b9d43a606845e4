/*
 * Tells SongIDs from file paths: a reference counts as a SongID only when it is all ASCII digits
 * and the number fits in qint64.
 */
#include "core/TrackRef.h"

namespace corvane::core {

bool isSongId(const QString& ref)
{
    if (ref.isEmpty())
        return false;
    for (const QChar c : ref)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    bool fits = false;
    ref.toLongLong(&fits);
    return fits;
}

qint64 songIdOf(const QString& ref)
{
    return ref.toLongLong();
}

} // namespace corvane::core
