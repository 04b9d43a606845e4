#pragma once

#include <QString>
#include <QStringList>

namespace corvane::library {

// What came of one file given to the import.
enum class FileAdded {
    Known,      // the library holds it already
    Added,      // a new song
    TooLong,    // the path, artist or title is too long
    NoTitle,    // no title could be read from the name
    NoMedia,    // not a media file
    NotWritten, // the row could not be written
};

// What an import could not add, and why, in the lines the user reads.
struct NotAdded {
    int tooLong = 0;
    int noTitle = 0;
    int noMedia = 0;
    int failed = 0;

    void count(FileAdded result);
    int total() const { return tooLong + noTitle + noMedia + failed; }
    // One line per reason; none when every file was added.
    QStringList lines() const;
};

// "1 file was" or "N files were".
QString filesWere(int count);

} // namespace corvane::library
