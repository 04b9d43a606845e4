#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace corvane::library {

// A playlist file (".mpl"): one line per track, "artist - title", each line
// ended by CR LF and the file by one more CR LF. This is the one place that
// knows the format: the import reads it, the back-up writes it.

// What the reader takes at most. A file past these limits, a FIFO, a device
// or a file holding a NUL byte is no playlist file: it is refused as
// unreadable without reading on, so it can neither hang nor fill memory.
constexpr qint64 kMostPlayListFileBytes = 1024 * 1024;
constexpr qsizetype kMostPlayListLineBytes = 4096;
constexpr int kMostPlayListLines = 1000;

// One track of a playlist file: the artist and title of its line.
struct PlayListLine {
    QString artist;
    QString title;
    friend bool operator==(const PlayListLine&, const PlayListLine&) = default;
};

struct PlayListFileText {
    enum class Outcome {
        Read,        // lines holds every line that is not blank, in file order
        Unreadable,  // missing, no regular file, too large, a line too long or a NUL byte
        TooManyLines // a line past kMostPlayListLines that is not blank
    };
    Outcome outcome = Outcome::Unreadable;
    QStringList lines; // as read, blanks round them kept
};

// Reads a playlist file. CR LF, a lone CR and a lone LF end a line; a line
// whose text, trimmed of blanks, is empty is skipped. The bytes are read as
// UTF-8 when the whole file is valid UTF-8 (a leading byte-order mark is
// dropped), else as Windows-1252. `path` is taken byte for byte
// (platform::fileNameToBytes).
PlayListFileText readPlayListFile(const QString& path);

// A line split at its first " - ": the text before it and the text after
// it, each trimmed of blanks. A line without " - " is the artist "Unknown"
// and the whole line, trimmed, as title.
PlayListLine splitTrackLine(const QString& line);

// The playlist's name a file gives: its file name (after the last "/")
// without its last four characters (".mpl"), not trimmed.
QString playListNameOf(const QString& path);

// The bytes of a playlist file holding these tracks, in UTF-8: a line per
// track, "artist - title" and CR LF, then one more CR LF. A CR, LF or any
// other control character inside an artist or title is written as a blank,
// so no text can split or end a line.
QByteArray playListFileBytes(const std::vector<PlayListLine>& tracks);

} // namespace corvane::library
