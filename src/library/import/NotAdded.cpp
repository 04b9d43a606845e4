/*
 * Tallies import outcomes by failure reason and turns the tallies into messages. count raises one
 * counter for each failing outcome and ignores Known and Added, so total counts only files that
 * were not added. lines gives one sentence per non-zero counter, in a fixed order, each opened by
 * filesWere.
 */
#include "library/import/NotAdded.h"

#include "library/import/ImportNames.h"

namespace corvane::library {

void NotAdded::count(FileAdded result)
{
    switch (result) {
    case FileAdded::TooLong: ++tooLong; break;
    case FileAdded::NoTitle: ++noTitle; break;
    case FileAdded::NoMedia: ++noMedia; break;
    case FileAdded::NotWritten: ++failed; break;
    case FileAdded::Known:
    case FileAdded::Added: break;
    }
}

QString filesWere(int count)
{
    // filesWere(3) gives "3 files were"; zero also takes the plural form.
    return count == 1 ? QStringLiteral("1 file was") : QStringLiteral("%1 files were").arg(count);
}

QStringList NotAdded::lines() const
{
    QStringList lines;
    if (tooLong > 0)
        lines << filesWere(tooLong) +
                     QStringLiteral(" not added: the path is longer than %1 characters, or the artist or title "
                                    "longer than %2.")
                         .arg(kMaxPath)
                         .arg(kMaxArtist);
    if (noTitle > 0)
        lines << filesWere(noTitle) + QStringLiteral(" not added: no title could be read from the name.");
    if (noMedia > 0)
        lines << filesWere(noMedia) + QStringLiteral(" not added: not a media file.");
    if (failed > 0)
        lines << filesWere(failed) + QStringLiteral(" not added: the library could not be written.");
    return lines;
}

} // namespace corvane::library
