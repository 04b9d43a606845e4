// Files handed to the program go into the library.
#include "data/DataError.h"
#include "library/import/ImportNames.h"
#include "library/page/LibraryPart.h"
#include "library/store/LibraryStore.h"
#include "library/import/SongWriter.h"

namespace corvane::library {

std::shared_ptr<SongWriter> LibraryPart::songs()
{
    if (!songs_)
        songs_ = songWriterOver([self = self_]() -> LibraryStore& {
            if (!*self)
                throw data::DataError(QStringLiteral("The library is closed."));
            return (*self)->store();
        });
    return songs_;
}

bool LibraryPart::AlreadyInLibrary(const QString& filename)
{
    return songs()->AlreadyInLibrary(filename);
}

// Each step that fails is passed over and the next one runs.
FileAdded LibraryPart::AddMediaFromCommand(const QString& filename)
{
    LibraryChanged = false;
    if (AlreadyInLibrary(filename))
        return FileAdded::Known;
    LibraryChanged = true;
    if (mediaKind(filename) == MediaKind::None)
        return FileAdded::NoMedia;
    // A name whose extension cannot be cut keeps its whole name as the title.
    const TrackName name = splitTrackFileName(filename);
    try {
        return addMediaFile(*songs(), filename, name.artist, name.title) ? FileAdded::Added : FileAdded::TooLong;
    } catch (const std::exception&) {
        return FileAdded::NotWritten;
    }
}

} // namespace corvane::library
