/*
 * Wraps an import in a scope that commits it and adds single media files through a SongWriter.
 * ImportScope commits when commit is called, and otherwise when it is destroyed.
 */
#include "library/import/SongWriter.h"

#include "library/import/ImportNames.h"

#include <exception>

namespace corvane::library {

ImportScope::~ImportScope()
{
    if (done_)
        return;
    // An exception from this commit is swallowed, because a throw escaping a destructor would
    // terminate the program.
    try {
        writer_.commitImport();
    } catch (const std::exception&) {
    }
}

void ImportScope::commit()
{
    done_ = true;
    writer_.commitImport();
}

std::optional<qint64> addMediaFile(SongWriter& writer, const QString& path, const QString& artist,
                                   const QString& title)
{
    const auto row = songRow(path, artist, title);
    if (!row)
        return std::nullopt;
    return writer.addSong(row->path, row->artist, row->title);
}

} // namespace corvane::library
