/*
 * Splits a file name into artist and title around its first " - ", and formats seconds as m:ss.
 */
#include "player/SongTitle.h"

#include "core/Useful.h"

#include <cmath>

namespace corvane::player {

namespace {
constexpr int kExtensionLength = 4; // ".mp3"
}

QString SongTitle::caption() const
{
    return artist.trimmed() + QStringLiteral(" - ") + title.trimmed();
}

SongTitle songTitleOf(const QString& path, bool isVideo)
{
    const QString name = Useful::GetFileName(path);
    SongTitle song;
    // The artist runs up to the blank before the first " - ".
    const qsizetype dash = name.indexOf(QStringLiteral(" - "));
    // left(dash + 1) keeps the trailing blank. For "X - Y.mp3", the dash is at 1, so the artist is
    // "X " and the title is right(9 - 2 - 2) = "Y.mp3".
    song.artist = dash < 0 ? QString() : name.left(dash + 1);
    if (!song.artist.isEmpty()) {
        song.title = name.right(name.size() - song.artist.size() - 2);
    } else {
        song.artist = QStringLiteral("Unknown");
        song.title = name;
    }
    if (song.title.size() >= kExtensionLength)
        song.title.chop(kExtensionLength);
    if (isVideo)
        song.title += QStringLiteral(" [Video]");
    return song;
}

QString minutesSeconds(double seconds)
{
    // For example, 125.6 s rounds to 126 and shows "2:06". A non-finite value shows "0:00".
    const double rounded = std::nearbyint(seconds);
    const qint64 whole = std::isfinite(rounded) ? static_cast<qint64>(rounded) : 0;
    return QString::number(whole / 60) + QLatin1Char(':') + QString::number(whole % 60).rightJustified(2, '0');
}

} // namespace corvane::player
