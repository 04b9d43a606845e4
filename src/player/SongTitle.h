#pragma once

#include <QString>

namespace corvane::player {

// Artist and title of a media file read from its name: "Artist - Title.ext";
// without " - " the artist is "Unknown" and the title the whole name. The
// artist keeps the blank before the dash; the title loses the extension
// with its dot (a title shorter than that keeps its text).
struct SongTitle {
    QString artist;
    QString title;
    // Trimmed artist, " - ", trimmed title: the now-playing line.
    QString caption() const;
};

// The title of the file at `path`; a video's title ends with " [Video]".
SongTitle songTitleOf(const QString& path, bool isVideo);

// Seconds as minutes, ":" and two-digit seconds (185 gives "3:05"); the
// seconds are rounded first, halves to even, so 59.6 gives "1:00".
QString minutesSeconds(double seconds);

} // namespace corvane::player
