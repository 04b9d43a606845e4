// What the library does not do yet: the media import and the playlist
// files fill these in.
#include "library/LibraryPart.h"

namespace corvane::library {

void LibraryPart::AddPlayList(const QString&) {}
void LibraryPart::AddMediaFromCommand(const QString&) {}
void LibraryPart::ShowAddMedia() {}

} // namespace corvane::library
