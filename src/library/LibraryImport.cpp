// Files handed to the program go into the library.
#include "data/DataError.h"
#include "library/ImportNames.h"
#include "library/LibraryPart.h"
#include "library/LibraryStore.h"
#include "library/SongWriter.h"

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
void LibraryPart::AddMediaFromCommand(const QString& filename)
{
    LibraryChanged = false;
    if (AlreadyInLibrary(filename))
        return;
    LibraryChanged = true;
    // A name whose extension cannot be cut keeps its whole name as the title.
    const TrackName name = splitTrackFileName(filename);
    try {
        addMediaFile(*songs(), filename, name.artist, name.title);
    } catch (const std::exception&) {
    }
}

} // namespace corvane::library
